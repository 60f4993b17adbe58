// The use items of a match: the kinds, the remaining counts the loadout
// brings, and the local player's choice of the item to use: by hand (the
// item keys and the item panel), announced by the server, or proposed
// automatically from the player's situation.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

constexpr int kItemKinds = 39;
// The kind names; a kind is an index into this table.
extern const char* const ITEM_KEYS[kItemKinds];
// The sheet drawn for each kind; setItemSprite patches it at start-up.
extern std::string ITEM_SPRITES[kItemKinds];
// The name the item bar shows for each kind.
extern const char* const ITEM_NAMES[kItemKinds];
// The kind of a name (first exact match), -1 when none.
int32_t itemKindOf(const char* name);

extern nlohmann::json loadout;      // kind name -> remaining count (an object)
extern int32_t itemPick;            // the automatic choice, -1 none
extern int32_t itemPick2;           // the kind the server announced, -1 none
extern int32_t itemPick3;           // the kind chosen by hand, -1 none
extern int32_t itemSel;             // the kind the last choice returned, -1 none
extern bool usePanelPicked;         // the item panel made the last choice
extern std::vector<int32_t> itemSlots;  // history of chosen kinds, oldest first

// The remaining count of a kind (0 for none or an unknown kind).
int64_t itemCount(int32_t kind);
// Appends a kind to the history unless it is the last entry; keeps 23.
void itemSlotsPush(int32_t kind);
// Pins a kind chosen by hand: itemSel and itemPick3 take it, the automatic
// choice is dropped and the history grows.
void pinItem(int32_t kind);

// Applies the item the server announced for the local player.
void selectItemSlot(int32_t kind);
// Re-evaluates the automatic choice from the local player's situation and
// returns itemPick.
int32_t pickUseItem();
// The kind of `name` when some of it remains, else -1.
int32_t usableIndex(const char* name);
// What the automatic choice saw on its previous call, so that it proposes
// once when the situation changes rather than on every frame. It outlives
// matches.
struct PickMemory {
  bool trapped = false, hg = false, cur = false, partnerTrapped = false;
  bool ok = true;
  std::string ride;
  int32_t s2tk = 0;
};
extern PickMemory pickMemory;

// ---- using items, the item panel, spectating ---------------------------------

// Sends one item use, with the mount, "gof" and revive rules.
void sendUseItem(const std::string& kind);
// The kind the use key uses now, -1 none.
int32_t currentUseItem();
// Applies the item panel's selected cell (item or emote) and closes it.
void commitItemPanel();
// The slot number of an item panel cell (centre: -1).
int32_t itemPanelSlot(int32_t x, int32_t y);
// The kinds of the first eight slot values, -1 where none.
std::vector<int32_t> itemSlotKinds();
// The emote id of a slot value "emo:<id>", else "".
std::string emoteKeyFromSlot(const std::string& slot);
// The emote an item panel slot plays, "" for none.
std::string emoteOfSlot(int32_t slot);
// The digit 1-8 of a main-row or keypad key code, 0 for any other key.
int32_t keyDigit(int32_t keycode);
// A key pressed while spectating: arrows free the camera, digits follow a player.
void spectateKey(int32_t keycode);
// Plays one emote when the player and the character can; "" does nothing.
void sendEmote(const std::string& code);
