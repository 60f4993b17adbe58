// Least bodies of what the figures read from records that other mode
// families and the use-item tables own; their owners replace them.
#include "match/player_queries.h"
#include "match/scene_helpers.h"

std::string ITEM_SPRITES[kItemKinds] = {  // TODO(unbuilt): owned by the use-item tables
    "V/Item/Dart",           "V/Item/Niddle",          "V/Item/Shield",
    "V/Item/Spring",         "V/Item/Potion",          "V/Item/ResurrectionItem",
    "V/Item/ItemWildGinseng", "V/Item/ItemMyriadGinseng", "V/Item/Scanner",
    "V/Item/Can",            "V/Item/Spanner",         "V/Item/Banana00",
    "V/Item/Pushpin",        "V/Item/Trap",            "V/Item/ItemAutoShield",
    "V/Item/Mask",           "V/Item/TeamShield",      "V/Item/Bond",
    "V/Item/Drill",          "V/Item/Sensor",          "V/Item/RadioBomb",
    "V/Item/HollowBomb",     "V/Item/Oxygen",          "V/Item/FakeHedgehog",
    "V/Item/SuperHedgehog",  "V/Item/ItemRescueCoin",  "V/Item/ItemCoupleAutoShield",
    "V/Item/ItemCpNiddle",   "V/Item/ItemNiddleplus",  "V/Item/Shieldplus",
    "V/Item/ItemNeedleE",    "V/Item/ItemNeedleL",     "V/Item/ShieldE",
    "V/Item/ShieldL",        "V/Item/ItemWildGinsengE", "V/Item/ItemWildGinsengL",
    "V/Item/ItemRescueCoinE", "V/Item/ItemRescueCoinL", "V/Item/ResurrectionItemAIBattle"};

bool ncapNpcIds(std::string&, std::string&) { return false; }                  // TODO(unbuilt)
bool survProtects(const std::string&) { return false; }                        // TODO(unbuilt)
bool zombStunnedSince(const std::string&, uint32_t&) { return false; }         // TODO(unbuilt)
bool zombFlashAt(const std::string&, uint32_t&) { return false; }              // TODO(unbuilt)
std::map<int32_t, int32_t> cloverScores() { return {}; }                       // TODO(unbuilt)
std::string kartLeaderId() { return {}; }                                      // TODO(unbuilt)
uint32_t magnUpdTick() { return 0; }                                           // TODO(unbuilt)
