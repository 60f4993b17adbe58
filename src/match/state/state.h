// The match's state layer: the client's copy of the running match as the
// server's messages build it. Everything above it (modes, scene, figures,
// field, HUD, boss overlay) reads these records; only this layer and the
// dispatcher's match handlers write them.
#pragma once
#include "match/state/boss_map.h"       // the boss or adventure map: objects, exits, zones, effects, shots
#include "match/state/effects.h"        // timed effects over players, their counters and emote slots
#include "match/state/int_text.h"       // saturating numbers inside event-code texts ("12,-3,5")
#include "match/state/match_events.h"    // stage parts, item-bar notices, darts, revive offers, ghosts, dashes, the result
#include "match/state/match_flow.h"     // link timers, countdown and holds, intro pan, grid size, item panel
#include "match/state/match_records.h"
#include "match/state/monster_sounds.h"   // stage monster kinds, their sounds and loops
#include "match/state/scene_records.h"   // the frame helpers' records: preload queue, pets following, trails, hit marks  // the match handlers, own character, prediction, bonus keys, lucky card, emotion art
#include "match/state/objects.h"        // the object map of a match or plaza area and item animation states
#include "match/state/reconcile.h"      // server time, position histories, correction of the prediction
#include "match/state/stage_change.h"   // the next-part banner of multi-part stages and AI-battle rewards
#include "match/state/stage_fight.h"    // the stage-fight record: rounds, scores, kill call-outs
#include "match/state/state_internal.h"  // the pieces of the "state" frame: players, bombs, fire, items, traps, grid
#include "match/state/state_read.h"     // typed reads of server JSON that default and never throw
#include "match/state/tower_boss.h"     // the boss of a tower floor or stage and its escort
#include "match/state/world.h"          // W: grid, players, bombs, fire, items, traps, per-player tables
