// The demo's event games: the event pages, the marble bear, the basket and
// the picture game.
#pragma once
#include "demo/games/demo_basket.h"
#include "demo/games/demo_events.h"
#include "demo/games/demo_picture_game.h"
