// The pack writer's door: the pack format and writer, and the demo packs
// with the art of every screen.
#pragma once
#include "mkpack/pack/pack.h"
#include "mkpack/screens/screens.h"
