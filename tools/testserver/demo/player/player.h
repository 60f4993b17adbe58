// The demo player: the profile, the bag, the shop, pets, titles, quests and
// the other services that read or change what a player owns.
#pragma once
#include "demo/player/demo_adventure.h"
#include "demo/player/demo_bag.h"
#include "demo/player/demo_bomblist.h"
#include "demo/player/demo_emoslot.h"
#include "demo/player/demo_fishing.h"
#include "demo/player/demo_info_page.h"
#include "demo/player/demo_ladder.h"
#include "demo/player/demo_pets.h"
#include "demo/player/demo_profile.h"
#include "demo/player/demo_quests.h"
#include "demo/player/demo_shop.h"
#include "demo/player/demo_titles.h"
#include "demo/player/demo_wardrobe.h"
