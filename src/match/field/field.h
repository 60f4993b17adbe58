// The playfield: the camera step and the world pass (floor, tiles, objects,
// monsters, players in their forms, mode marks) and the in-world overlays
// drawn over it (effects, labels, chat log, fog of war).
#pragma once
#include "match/field/chat_log.h"        // chat lines as coloured pixel-font rows
#include "match/field/name_labels.h"     // labels over players and the emote icons queued with them
#include "match/field/overlay_view.h"    // where this frame's in-world overlays draw
#include "match/field/pixel_font.h"      // the chat pixel font
#include "match/field/sight_fog.h"       // tile effects, the zombie fog of war
#include "match/field/world_effects.h"   // short-lived world effects: trap flashes, web shots, pet speech
#include "match/field/world_pass.h"      // what the world pass leaves for later passes: view geometry, heads

// The field's passes of the match frame: the camera; the world pass (tiles,
// items, bombs and fire, monsters, characters, mode layers, map objects);
// ground effects (phase 0 ground objects and item effects, 1 tile effects,
// bubbles and ghosts, 2 darts); mode overlays (phase 0 the overlays, 1 zombie
// fog, 2 snowball warnings); name labels.
void matchCamera();
void matchWorldPass(float dt);
void matchWorldEffects(int phase);
void matchModeOverlays(int phase);
void drawNameLabels();
