// The demo player: the profile, the bag, the shop, pets, titles, quests and
// the other services that read or change what a player owns.
#pragma once
#include "demo/player/demo_adventure.h"  // the adventure heroes
#include "demo/player/demo_bag.h"        // the bag: using, discarding and deleting items
#include "demo/player/demo_bomblist.h"   // the water-bomb lists
#include "demo/player/demo_emoslot.h"    // the emote slots
#include "demo/player/demo_fishing.h"    // the fishing gear of the shop
#include "demo/player/demo_info_page.h"  // the info page's bio and records
#include "demo/player/demo_ladder.h"     // the ladder's info and top lists
#include "demo/player/demo_pets.h"       // pets: love, levels, seals
#include "demo/player/demo_profile.h"    // the own profile's edits and inventory
#include "demo/player/demo_quests.h"     // the daily quests
#include "demo/player/demo_shop.h"       // the shop's catalogue and purchases
#include "demo/player/demo_titles.h"     // titles and title missions
#include "demo/player/demo_wardrobe.h"   // the characters and what each wears
