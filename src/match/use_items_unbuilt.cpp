// Least state of the use-item choice; the kinds table is complete.
#include "match/use_items.h"

#include <cstring>

#include "json.h"

// Keeps the use-item choice state and maps names to kinds by position in this table. Inserting or
// reordering names renumbers the kinds after them: "dart" is 0 and "revive_aib" 38.
const char* const ITEM_KEYS[kItemKinds] = {
    "dart",       "needle",     "shield",    "spring",    "potion",      "revive",     "ginseng",   "sginseng",
    "scanner",    "can",        "spanner",   "banana",    "pin",         "trap",       "autoshield", "cloak",
    "tshield",    "glue",       "drill",     "radar",     "remote",      "hbomb",      "oxygen",    "fakehedge",
    "superhedge", "rescuecoin", "cautoshield", "cneedle", "needleplus",  "shieldplus", "needle_e",  "needle_l",
    "shield_e",   "shield_l",   "ginseng_e", "ginseng_l", "rescue_e",    "rescue_l",   "revive_aib"};

// Compares whole names, case included, so "needle" gives 1 and "needle_e" 30; name must not be
// null.
int32_t itemKindOf(const char* name) {
  for (int32_t k = 0; k < kItemKinds; ++k)
    if (std::strcmp(ITEM_KEYS[k], name) == 0) return k;
  return -1;
}

json loadout = json::object();
int32_t itemPick = -1;
int32_t itemPick2 = -1;
int32_t itemPick3 = -1;
int32_t itemSel = -1;
bool usePanelPicked = false;
std::vector<int32_t> itemSlots;

void selectItemSlot(int32_t) {}  // TODO(unbuilt)
