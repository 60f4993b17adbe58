// The game modes' records and the handlers of their state blocks: each mode
// block from the server is applied to its own record here; the scene and the
// drawing layers read the records.
#pragma once
#include "match/modes/field_mode_records.h"  // rabbit, bula, clover, lava-nest, snowball and kart records
#include "match/modes/fight_mode_records.h"  // survival, seal, captain/hedgehog, NPC captain, zombie records
#include "match/modes/mode_events.h"         // event lists applied once by sequence, per-player tables
#include "match/modes/mode_records.h"        // all mode records as one, put back at each match start
#include "match/modes/mode_wriggle.h"        // the wriggle record: the sides' numbers, own side, worm effects
