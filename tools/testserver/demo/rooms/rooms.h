// The demo rooms: the lobby's room list, a room's settings and maps, and the
// match played in it (the world, the items, training and adventure stages).
#pragma once
#include "demo/rooms/demo_adventure_stage.h"
#include "demo/rooms/demo_match.h"
#include "demo/rooms/demo_match_items.h"
#include "demo/rooms/demo_match_world.h"
#include "demo/rooms/demo_room_create.h"
#include "demo/rooms/demo_room_layouts.h"
#include "demo/rooms/demo_room_map.h"
#include "demo/rooms/demo_rooms.h"
#include "demo/rooms/demo_rooms_state.h"
#include "demo/rooms/demo_training.h"
