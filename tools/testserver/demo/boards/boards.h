// The demo boards served over the web: the rankings and the season pages.
#pragma once
#include "demo/boards/demo_rankings.h"
#include "demo/boards/demo_season.h"
