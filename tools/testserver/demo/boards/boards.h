// The demo boards served over the web: the rankings and the season pages.
#pragma once
#include "demo/boards/demo_rankings.h"  // the rankings file of the web host
#include "demo/boards/demo_season.h"    // the seasonal decoration feed
