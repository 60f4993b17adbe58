// The mini-games' demo art: the plant tree, pet care, card lottery and luck
// box, the bear key game and the treasure-island board, the egg basket, the
// picture game and its pack.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The demo picture pack "hc.dat", fetched by the client on first use.
std::vector<Entry> pictureGamePackEntries();
// The egg basket and the coupon shop (demo_basket.cpp).
void addBasketDemo(std::vector<Entry>& out, json& manifest);
// The plant tree, pet care, card lottery and big luck box (demo_event_games.cpp).
void addEventGamesDemo(std::vector<Entry>& out, json& manifest);
// The bear key game and the treasure-island board, whose picture the lobby's widget also needs (demo_bear_marble.cpp).
void addBearMarbleDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack
