// The use-item table, the counts and the choice of the item to use: the
// server's announcement and the automatic proposal that follows the local
// player's situation (trapped, dead, riding, hurt, a trapped partner).
#include "match/scene/use_items.h"

#include <cstring>

#include "match/state/state.h"
#include "json.h"
#include "common/common.h"
#include "json_num.h"

// A kind is a position in this table, and ITEM_SPRITES and ITEM_NAMES use the same positions, so a
// new kind goes at the same place in all three and raises kItemKinds. An entry short here would
// leave a null pointer for itemKindOf to compare.
const char* const ITEM_KEYS[kItemKinds] = {
    "dart",       "needle",     "shield",    "spring",    "potion",      "revive",     "ginseng",   "sginseng",
    "scanner",    "can",        "spanner",   "banana",    "pin",         "trap",       "autoshield", "cloak",
    "tshield",    "glue",       "drill",     "radar",     "remote",      "hbomb",      "oxygen",    "fakehedge",
    "superhedge", "rescuecoin", "cautoshield", "cneedle", "needleplus",  "shieldplus", "needle_e",  "needle_l",
    "shield_e",   "shield_l",   "ginseng_e", "ginseng_l", "rescue_e",    "rescue_l",   "revive_aib"};

std::string ITEM_SPRITES[kItemKinds] = {
    "V/Item/Dart",           "V/Item/Niddle",
    "V/Item/Shield",         "V/Item/Spring",
    "V/Item/Potion",         "V/Item/ResurrectionItem",
    "V/Item/ItemWildGinseng", "V/Item/ItemMyriadGinseng",
    "V/Item/Scanner",        "V/Item/Can",
    "V/Item/Spanner",        "V/Item/Banana00",
    "V/Item/Pushpin",        "V/Item/Trap",
    "V/Item/ItemAutoShield", "V/Item/Mask",
    "V/Item/TeamShield",     "V/Item/Bond",
    "V/Item/Drill",          "V/Item/Sensor",
    "V/Item/RadioBomb",      "V/Item/HollowBomb",
    "V/Item/Oxygen",         "V/Item/FakeHedgehog",
    "V/Item/SuperHedgehog",  "V/Item/ItemRescueCoin",
    "V/Item/ItemCoupleAutoShield", "V/Item/ItemCpNiddle",
    "V/Item/ItemNiddleplus", "V/Item/Shieldplus",
    "V/Item/ItemNeedleE",    "V/Item/ItemNeedleL",
    "V/Item/ShieldE",        "V/Item/ShieldL",
    "V/Item/ItemWildGinsengE", "V/Item/ItemWildGinsengL",
    "V/Item/ItemRescueCoinE", "V/Item/ItemRescueCoinL",
    "V/Item/ResurrectionItemAIBattle"};

const char* const ITEM_NAMES[kItemKinds] = {
    "Phi tiêu",   "Kim",        "Khiên",       "Lò xo",       "Thuốc",      "Hồi sinh",   "Nhân sâm",
    "Siêu sâm",   "Kính soi",   "Cá hộp",      "Cờ lê",       "Vỏ chuối",   "Đinh bẫy",   "Bẫy chuột",
    "Khiên TĐ",   "Tàng hình",  "Khiên đội",   "Keo dính",    "Khoan",      "Radar",      "Bóng ĐK",
    "Bóng TH",    "Bình oxy",   "Nhím giả",    "Siêu nhím",   "Xu giải cứu", "Khiên đôi", "Kim đôi",
    "Kim Plus",   "Khiên Plus", "Kim +EXP",    "Kim +vàng",   "Khiên +EXP", "Khiên +vàng", "Sâm +EXP",
    "Sâm +vàng",  "Xu cứu +EXP", "Xu cứu +vàng", "Hồi sinh Đấu trường"};

json loadout = json::object();
int32_t itemPick = -1;
int32_t itemPick2 = -1;
int32_t itemPick3 = -1;
int32_t itemSel = -1;
bool usePanelPicked = false;
std::vector<int32_t> itemSlots;
PickMemory pickMemory;

namespace {

constexpr size_t kSlotHistory = 23;

// Proposes X when some of it remains.
void propose(const char* name) {
  // With none left the standing choice stays, and a later successful proposal in the same call
  // replaces an earlier one.
  int32_t k = usableIndex(name);
  if (k >= 0) itemPick = k;
}

// The order of the names is the priority: with no "needle" and two "needleplus" left, itemPick
// becomes 28.
void proposeFirst(std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (usableIndex(n) >= 0) {
      itemPick = usableIndex(n);
      return;
    }
}

// The pointer leads into W.players, so it holds only until that list changes. Should an id occur
// twice, the last record wins.
const Pl* lastOwnRecord() {
  const Pl* found = nullptr;
  for (const Pl& p : W.players)
    if (!myPid.empty() && p.id == myPid) found = &p;
  return found;
}

bool partnerTrapped() {
  auto mine = W.ringColor.find(myPid);
  // A negative colour counts as having no partner.
  if (mine == W.ringColor.end() || mine->second < 0) return false;
  for (const Pl& p : W.players) {
    if (p.id == myPid) continue;
    auto c = W.ringColor.find(p.id);
    if (c != W.ringColor.end() && c->second == mine->second && p.trapped && p.alive && !p.dead) return true;
  }
  return false;
}

void vehicleStep(const Pl& p) {
  // Compares with the previous call, so pickUseItem must run this before it stores the new ride
  // and s2tk.
  if (p.ride == pickMemory.ride && p.s2tk == pickMemory.s2tk) return;
  if (p.ride == "turtle" || p.ride == "octopus") propose("can");
  if (p.ride == "s2tank" && p.s2tk == 1) propose("spanner");
  if (p.ride == "ufobroken") propose("spanner");
  // When s2tk leaves 1, only a spanner is withdrawn; another choice stays.
  if (p.s2tk != 1 && pickMemory.s2tk == 1 && itemPick == itemKindOf("spanner")) itemPick = -1;
}

}  // namespace

int32_t itemKindOf(const char* name) {
  for (int32_t k = 0; k < kItemKinds; ++k)
    if (std::strcmp(ITEM_KEYS[k], name) == 0) return k;
  return -1;
}

void setItemSprite(const std::string& itemKey, const std::string& sprite) {
  int32_t k = itemKindOf(itemKey.c_str());
  if (k >= 0) ITEM_SPRITES[k] = sprite;
}

int64_t itemCount(int32_t kind) {
  // The range check comes before the table is indexed, so the -1 of itemKindOf simply counts as 0.
  if (kind < 0 || kind >= kItemKinds || !loadout.is_object()) return 0;
  auto it = loadout.find(ITEM_KEYS[kind]);
  if (it == loadout.end() || !it->is_number()) return 0;
  return jsonnum::numI64(*it, 0);
}

void itemSlotsPush(int32_t kind) {
  // Only a repeat in a row is skipped: 4, 4, 9, 4 is kept as 4, 9, 4.
  if (!itemSlots.empty() && itemSlots.back() == kind) return;
  itemSlots.push_back(kind);
  // One push adds one entry, so dropping the oldest once restores the limit.
  if (itemSlots.size() > kSlotHistory) itemSlots.erase(itemSlots.begin());
}

void pinItem(int32_t kind) {
  itemSel = kind;
  itemPick = -1;
  itemPick3 = kind;
  itemSlotsPush(kind);
}

int32_t usableIndex(const char* name) {
  int32_t k = itemKindOf(name);
  return itemCount(k) > 0 ? k : -1;
}

void selectItemSlot(int32_t kind) {
  usePanelPicked = false;
  itemPick2 = kind;
  // A negative kind clears the announcement but leaves the hand choice, itemSel and the history as
  // they were.
  if (kind < 0) return;
  itemPick = -1;
  itemPick3 = kind;
  itemSlotsPush(kind);
  itemSel = kind;
  // Runs after itemPick is cleared, so a change of situation not yet seen can still propose an
  // item at once.
  pickUseItem();
}

int32_t pickUseItem() {
  const Pl* p = lastOwnRecord();
  if (!p || W.over) {
    // Forgetting these makes a state already present when a record returns count as new, so it
    // proposes again.
    pickMemory.trapped = pickMemory.hg = pickMemory.cur = false;
    pickMemory.ride.clear();
    return itemPick;
  }
  const bool ok = p->alive && !p->dead;
  const bool hasCur = !p->cur.empty();
  if (p->trapped && !pickMemory.trapped) proposeFirst({"needle", "needleplus", "needle_e", "needle_l", "oxygen"});
  // Getting free drops whatever was proposed, not just a needle.
  if (!p->trapped && pickMemory.trapped && ok) itemPick = -1;
  if (!ok && pickMemory.ok) itemPick = -1;
  // Unlike the other proposals this repeats on every call while the offer stands, since the offer
  // may come after the death. It follows the clearing above, which would otherwise wipe it.
  if (!ok && reviveOffered) propose(reviveKind == 2 ? "revive_aib" : "revive");
  vehicleStep(*p);
  if (hasCur && !pickMemory.cur) propose("potion");
  if (p->hg && !pickMemory.hg) propose("superhedge");
  const bool partner = partnerTrapped();
  if (partner && !pickMemory.partnerTrapped && ok && !p->trapped) propose("cneedle");
  if (!partner && pickMemory.partnerTrapped && itemPick == itemKindOf("cneedle")) itemPick = -1;
  // The memory is written after all the comparisons; stored earlier, it would equal the current
  // state and no change would be noticed.
  pickMemory.partnerTrapped = partner;
  pickMemory.trapped = p->trapped;
  pickMemory.hg = p->hg;
  pickMemory.cur = hasCur;
  pickMemory.ok = ok;
  pickMemory.ride = p->ride;
  pickMemory.s2tk = p->s2tk;
  // Checked on every call because a count can run out without any change of situation: a pick of 9
  // with no "can" left becomes -1.
  if (itemPick >= 0 && itemCount(itemPick) <= 0) itemPick = -1;
  return itemPick;
}
