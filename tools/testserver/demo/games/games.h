// The demo's event games: the event pages, the marble bear, the basket and
// the picture game.
#pragma once
#include "demo/games/demo_basket.h"        // the egg basket and its coupons
#include "demo/games/demo_events.h"        // the lobby's event games, kept per account
#include "demo/games/demo_picture_game.h"  // the scripted picture game
