// The lobby's, the waiting rooms' and the map dialogs' demo art, with the
// seasonal decoration (the touch controls draw themselves and have none).
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// The lobby's art (demo_lobby.cpp).
void addLobbyDemo(std::vector<Entry>& out, json& manifest);
// The waiting room's stage, slots and buttons (demo_room.cpp).
void addRoomDemo(std::vector<Entry>& out, json& manifest);
// The room's team and map area (demo_room_map.cpp).
void addRoomMapDemo(std::vector<Entry>& out, json& manifest);
// The waiting room's map and room-information dialogs (demo_map_dialogs.cpp).
void addMapDialogsDemo(std::vector<Entry>& out, json& manifest);
// The waiting room's character grid and panels (demo_room_panels.cpp).
void addRoomPanelsDemo(std::vector<Entry>& out, json& manifest);
// The ranked and adventure rooms and the extended create dialog (demo_room_layouts.cpp).
void addRoomLayoutsDemo(std::vector<Entry>& out, json& manifest);
// The seasonal particles and the waiting room's greeting bubble (demo_season.cpp).
void addSeasonDemo(std::vector<Entry>& out, json& manifest);
// The lobby's create-room dialogs and the practice question (demo_room_create.cpp).
void addRoomCreateDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack
