// The entry screens' demo art: the login screen and the channel select, the
// account dialogs, the data updater, the novice course.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// Appends the images of the login and channel screens to `out` and their
// sheets to the sprite manifest.
void addEntryScreenArt(std::vector<Entry>& out, json& manifest);
// The art of the data updater's screen.
void addUpdateArt(std::vector<Entry>& out, nlohmann::json& manifest);
// The novice course's pages and lesson signs (demo_tutorial.cpp).
void addTutorialDemo(std::vector<Entry>& out, json& manifest);
// The account dialogs (demo_account.cpp).
void addAccountDemo(std::vector<Entry>& out, json& manifest);

}  // namespace mkpack
