// The playfield: the camera step and the world pass (floor, tiles, objects,
// monsters, players in their forms, mode marks) and the in-world overlays
// drawn over it (effects, labels, chat log, fog of war).
#pragma once
#include "match/field/chat_log.h"        // chat lines as coloured pixel-font rows
#include "match/field/monster_sounds.h"  // stage monster kinds, their sounds and loops
#include "match/field/name_labels.h"     // labels over players and the emote icons queued with them
#include "match/field/overlay_view.h"    // where this frame's in-world overlays draw
#include "match/field/pixel_font.h"      // the chat pixel font
#include "match/field/sight_fog.h"       // tile effects, the zombie fog of war, dropping result words
#include "match/field/world_effects.h"   // short-lived world effects: trap flashes, web shots, pet speech
#include "match/field/world_pass.h"      // what the world pass leaves for later passes: view geometry, heads
