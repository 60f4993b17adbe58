// The pack writer's door, one room a line, bottom first. A room includes
// only the rooms listed before it, through their doors; the tests, the
// benchmarks and the fuzz targets reach the pack writer through this file.
#pragma once
#include "mkpack/pack/pack.h"                  // the pack format and writer, surfaces, PNG and raw pictures
#include "mkpack/art/art.h"                    // the drawing helpers of the demo art: boxes, discs, labels, sheets
#include "mkpack/screens/match/match.h"        // the match: stage, map, figures, overlays, HUD, boss stages
#include "mkpack/screens/player/player.h"      // the shop, bomb list, bag, pets, personal info, adventure
#include "mkpack/screens/events/events.h"      // the mini-games and the picture game's pack
#include "mkpack/screens/community/community.h"  // couples, guilds, mail, profiles, ladder, quests
#include "mkpack/screens/plaza/plaza.h"        // the plaza and fishing
#include "mkpack/screens/entry/entry.h"        // login, channels, account dialogs, updater, novice course
#include "mkpack/screens/rooms/rooms.h"        // the lobby, the waiting rooms, the map dialogs, the seasons
#include "mkpack/screens/dialogs/dialogs.h"    // the dialogs and overlays over every scene
#include "mkpack/demo/demo.h"                  // the demo packs gathered and written
