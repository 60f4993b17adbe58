// The demo rooms: the lobby's room list, a room's settings and maps, and the
// match played in it (the world, the items, training and adventure stages).
#pragma once
#include "demo/rooms/demo_adventure_stage.h"  // the scripted adventure stage
#include "demo/rooms/demo_match.h"            // the scripted match
#include "demo/rooms/demo_match_items.h"      // the match's use items
#include "demo/rooms/demo_match_world.h"      // the match's small world
#include "demo/rooms/demo_room_create.h"      // room creation beyond the plain room
#include "demo/rooms/demo_room_layouts.h"     // the rooms with layouts of their own
#include "demo/rooms/demo_room_map.h"         // the map catalogues
#include "demo/rooms/demo_rooms.h"            // the lobby's room list
#include "demo/rooms/demo_rooms_state.h"      // the rooms' shared state and members
#include "demo/rooms/demo_training.h"         // the novice course's training ground
