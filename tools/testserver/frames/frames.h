// The frame writers: the bodies of the frames the server sends, one
// header per group of features.
#pragma once
#include "frames/frames_boss_views.h"
#include "frames/frames_event_features.h"
#include "frames/frames_field_modes.h"
#include "frames/frames_fight_modes.h"
#include "frames/frames_guild_ladder.h"
#include "frames/frames_lobby_features.h"
#include "frames/frames_match_start.h"
#include "frames/frames_put.h"
#include "frames/frames_writers.h"
