// The match: the door of the whole match, one layer a line, bottom first.
// A layer includes only the layers listed before it, through their doors;
// the rest of the client reaches the match through this file.
#pragma once
#include "match/state/state.h"      // the client's copy of the running match: world, records, what the server's messages build
#include "match/modes/modes.h"      // the game modes' records and the handlers of their state blocks; the art preload list
#include "match/scene/scene.h"      // frame clocks, input, prediction and collision, sending, item use, camera, link watchdog
#include "match/figures/figures.h"  // animated sheets and layered characters, items, bombs and fire, player cards
#include "match/field/field.h"      // the playfield: camera step, world pass, monsters, overlays, labels, chat log
#include "match/hud/hud.h"          // screen-fixed layers: HUD, item bar, missions, banners, result dialog
#include "match/boss/boss.h"        // the boss and adventure stage overlay
#include "match/events/events.h"    // the match's server messages: the start, the state frames, the events
#include "match/frame/frame.h"      // the frame spine, the match keys and the chat block
