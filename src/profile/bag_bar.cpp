// The row of buttons over the bag: act on the selected entry, or mark many
// entries and delete them at once.
#include <SDL2/SDL.h>

#include "gfx/gfx.h"
#include "json_num.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "records/records.h"

// Draws the row of buttons for the bag and carries out what they do, in one of two modes chosen by
// bagMultiSelect. The normal mode works on bagSelItem, a copy of the entry that bagSelKey names,
// refreshed by bagResolveSelection; the marking mode works on the ids held in bagMarks.
// bagActionBarPass drops stale marks, handles the toggle, runs the mode in force and ends with
// bagFinish, which draws the hint the buttons left in bagHint. The grid calls bagMarkCell for its
// cells while marking is on.
std::string bagLastSubTab;
json bagSelItem;
// Holds a bagEntryKey value, not a plain id, so the two entries of a split stack can be selected
// apart. Empty means nothing is selected.
std::string bagSelKey;

using prof::isStr;

namespace {

constexpr SDL_Rect kToggle{524, 372, 66, 15};
constexpr SDL_Rect kFirst{593, 372, 62, 15};
constexpr SDL_Rect kDelete{701, 372, 40, 15};
constexpr Color kFirstColour{40, 150, 90, 255};
constexpr Color kDeleteColour{190, 60, 60, 255};


// Consumables, emotes and entries with a numeric "bag" cannot be worn or used from the bar. A
// premium card passes only as "bombslot" or when premCardUsable accepts it.
bool actionable(const json& e) {
  if (isStr(e, "cons") || isStr(e, "emote") || jsonnum::at(e, "bag").is_number()) return false;
  if (isStr(e, "prem")) return jsonnum::str(e, "prem", "") == "bombslot" || premCardUsable(e);
  return true;
}

// A missing or non-boolean "playable" does not block marking; only an explicit true does.
bool markable(const json& e) {
  const json& playable = jsonnum::at(e, "playable");
  return !isStr(e, "cons") && !itemInUse(e) && !isStr(e, "prem") && !(playable.is_boolean() && playable.get<bool>());
}

bool button(SDL_Rect r, const std::string& label, bool enabled, Color c) {
  return bagActionButton(r.x, r.y, r.w, 15, label, enabled, c);
}

// Both lists are gathered again from bagList on each call, so a marked id with no markable entry
// in the list is neither counted nor deleted. The pointers lead into bagList and hold only while
// it is unchanged.
void multiMode() {
  // What can be marked, and what is.
  std::vector<const json*> canMark, marked;
  for (const json& e : bagList) {
    if (!markable(e)) continue;
    canMark.push_back(&e);
    if (bagMarks.count(jsonnum::str(e, "id", ""))) marked.push_back(&e);
  }
  // Without the empty test, a list with nothing to mark would compare 0 with 0 and count as fully
  // marked.
  const bool allMarked = !canMark.empty() && canMark.size() == marked.size();
  // Mark all, or none when all are marked.
  if (button(kFirst, allMarked ? "BỎ CHỌN" : "TẤT CẢ", !canMark.empty(), kFirstColour)) {
    // Cleared in both cases, so marking all also drops ids that are no longer in the list. The
    // count drawn below was gathered before this click and follows on the next frame.
    bagMarks.clear();
    if (!allMarked)
      for (const json* e : canMark) bagMarks.insert(jsonnum::str(*e, "id", ""));
  }
  // Discard the marked items at once.
  if (button(kDelete, "XÓA", !marked.empty(), kDeleteColour)) {
    std::vector<json> items;
    for (const json* e : marked) items.push_back(*e);
    bagBulk("discard", items);
  }
  // The hints of the two buttons.
  if (mouseIn(kFirst))
    bagHint = allMarked ? "Bỏ đánh dấu tất cả" : "Đánh dấu mọi món chọn được (mọi trang)";
  if (mouseIn(kDelete)) bagHint = "Xóa " + std::to_string(marked.size()) + " món đã đánh dấu (không hoàn vàng)";
  // How many are marked.
  gfx.text("Đã chọn " + std::to_string(marked.size()) + " món", 430, 372, 9, {255, 225, 138, 255});
}

void normalMode() {
  const json& sel = bagSelItem;
  const bool has = sel.is_object();
  const bool inUse = has && itemInUse(sel);
  const bool wearable = has && itemWearable(sel);
  const std::string name = jsonnum::str(sel, "name", "");
  // Take off what is in use; wear, or use a card, otherwise.
  const std::string label = inUse ? "CỞI" : (has && premCardUsable(sel) ? "DÙNG" : "TRANG BỊ");
  // An entry in use can only be taken off here, so the button stays disabled when such an entry is
  // not wearable.
  if (button(kFirst, label, has && actionable(sel) && (!inUse || wearable), kFirstColour)) {
    if (inUse)
      bagUnequip(sel);
    else
      bagEquip(sel);
  }
  // Discard, not while in use nor for a card.
  if (button(kDelete, "XÓA", has && !inUse && !isStr(sel, "prem"), kDeleteColour)) bagDiscard(sel);
  // The hints of the two buttons.
  if (mouseIn(kFirst))
    bagHint = has ? (inUse ? "Cởi " + name : "Mặc / dùng " + name) : "Bấm 1 món trong túi để chọn rồi bấm TRANG BỊ";
  if (mouseIn(kDelete))
    bagHint = !has   ? "Bấm 1 món trong túi để chọn rồi bấm XÓA"
              : inUse ? "Đang dùng — cởi ra rồi mới xóa được"
                      : "Xóa hẳn " + name + " (không hoàn vàng)";
}

}  // namespace

// Run after the cells have handled their clicks. When no entry matches, bagSelItem becomes null
// but the key stays, so the selection returns if its entry comes back into the list.
void bagResolveSelection() {
  json found;
  if (!bagSelKey.empty())
    for (const json& e : bagList)
      if (bagEntryKey(e) == bagSelKey) found = e;
  bagSelItem = found;
}

void bagActionBarPass() {
  // Another sub-tab leaves the marking mode.
  if (myInfo.subTab != bagLastSubTab) {
    // Marks belong to the entries of one sub-tab; kept, they would still be set on coming back to
    // it.
    bagLastSubTab = myInfo.subTab;
    bagMultiSelect = false;
    bagMarks.clear();
  }
  // The marking mode's toggle; the match items have none.
  const bool deco = myInfo.subTab == "deco";
  if (button(kToggle, bagMultiSelect ? "XONG" : "CHỌN NHIỀU", !deco,
             bagMultiSelect ? Color{200, 140, 30, 255} : Color{90, 70, 160, 255})) {
    bagMultiSelect = !bagMultiSelect;
    bagMarks.clear();
    bagSelKey.clear();
  }
  if (mouseIn(kToggle))
    bagHint = bagMultiSelect ? "Thoát chọn nhiều"
              : deco         ? "Vật phẩm trận: kéo ra khỏi ô rồi xóa từng món"
                             : "Đánh dấu nhiều món rồi XÓA một lần";
  if (bagMultiSelect)
    multiMode();
  else
    normalMode();
  // Comes last because it draws bagHint and then clears it; a hint set after this would wait for
  // the next frame.
  bagFinish();
}

// Marks are kept by plain id, unlike the selection, which uses bagEntryKey.
void bagMarkCell(const json& e, SDL_Rect cell) {
  const std::string id = jsonnum::str(e, "id", "");
  const bool marked = bagMarks.count(id) > 0;
  const bool can = markable(e);
  const Color box = marked ? Color{255, 209, 102, 255} : can ? Color{20, 40, 70, 200} : Color{80, 80, 80, 160};
  gfx.round({cell.x + 2, cell.y + 2, 12, 12}, 3, box);
  gfx.rect({cell.x + 2, cell.y + 2, 12, 12}, {255, 255, 255, 200});
  if (marked) {
    gfx.text("v", cell.x + 8, cell.y - 1, 10, {40, 30, 10, 255}, true, 1);
    gfx.rect(cell, {255, 209, 102, 255});
  }
  if (!mouseIn(cell)) return;
  if (!can) bagHint = jsonnum::str(e, "name", "") + " — " + (itemInUse(e) ? "đang dùng, cởi ra trước" : "không chọn được");
  // The click is consumed even on a cell that cannot be marked, so nothing handled later reacts to
  // it.
  if (in.click) {
    in.click = false;
    uiSound(1);
    clickTaken = true;
    // erase returns how many ids it removed: 1 means the mark was there and is now gone, 0 leads
    // to the insert. Together they make a toggle.
    if (can && !bagMarks.erase(id)) bagMarks.insert(id);
  }
  // Dropped so that neither can equip or take off an entry while marking.
  in.doubleClick = false;
  in.rightClick = false;
}
