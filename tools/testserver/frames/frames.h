// The frame writers: the bodies of the frames the server sends, one
// header per group of features.
#pragma once
#include "frames/frames_boss_views.h"      // boss map, wriggle, adventure, stage and bonus-key blocks
#include "frames/frames_event_features.h"  // quest, gift, mail-note and event pushes
#include "frames/frames_field_modes.h"     // rabbit, bula, clover, lava nest, snowball and kart blocks
#include "frames/frames_fight_modes.h"     // survival, dark hero, time bomb, seal and other fight blocks
#include "frames/frames_guild_ladder.h"    // guild and ladder pushes
#include "frames/frames_lobby_features.h"  // social and adventure pushes
#include "frames/frames_match_start.h"     // match start, loadout and adventure map
#include "frames/frames_put.h"             // the nested records and lists the writers share
#include "frames/frames_writers.h"         // lobby, room, match state and result frames
