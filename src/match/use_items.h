// The use items of a match: the kinds, the remaining counts the loadout
// brings, and the local player's choice of the item to use.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

constexpr int kItemKinds = 39;
// The kind names; a kind is an index into this table.
extern const char* const ITEM_KEYS[kItemKinds];
// The kind of a name (first exact match), -1 when none.
int32_t itemKindOf(const char* name);

extern nlohmann::json loadout;      // kind name -> remaining count (an object)
extern int32_t itemPick;            // the automatic choice, -1 none
extern int32_t itemPick2;           // the kind the server announced, -1 none
extern int32_t itemPick3;           // the kind chosen by hand, -1 none
extern int32_t itemSel;             // the kind the last choice returned, -1 none
extern bool usePanelPicked;         // the item panel made the last choice
extern std::vector<int32_t> itemSlots;  // history of chosen kinds, oldest first

// Applies the item the server announced for the local player.
void selectItemSlot(int32_t kind);
