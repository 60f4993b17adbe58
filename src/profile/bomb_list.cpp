// The water-bomb list (Dialog::BombList): ten ordered slots the server keeps, the
// turns each bomb takes in a match, and the player's bombs to register.
#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "json_num.h"

// Shows ten slots above a paged grid of owned bombs, and sends registering, swapping and removing
// to the server through blCall. The slot ids are read again from bombListIds in each frame and are
// not edited here. A BlFrame carries the ids, the turn plan, the hovered slot and the tip from
// step to step: slots are drawn first, then come the grid, the slot input and the controls, and a
// step that returns false ends the frame. Selection, page and drag outlive the frame in the bl
// variables, which blLoadInv resets on opening.
json blItems = json::array();
// True from sending a bomb-list request until its reply; blCall drops further calls meanwhile.
bool blBusy = false;
// The selected slot, 0 to 9, or -1 for none; the grid registers the clicked bomb there.
int32_t blSel = -1;
int32_t blPage = 0;
// The slot being dragged, or -1. It is set on the press, before it is known whether the press is a
// click or a drag.
int32_t blDrag = -1;
// Where the press began, so that blSlotInput can measure how far the mouse has moved.
int32_t blDragX = 0, blDragY = 0;
bool blHelpOpen = false;

namespace {

constexpr int kBlSlots = 10;
constexpr int kBlMaxTurns = 10;
// Two rows of nine, matching the k % 9 and k / 9 layout in blDrawGrid.
constexpr int kBlPerPage = 18;
constexpr Color kBlTipInk{255, 225, 138, 255};
constexpr Color kBlRedInk{255, 138, 138, 255};
constexpr Color kBlLockInk{150, 170, 200, 255};
// Both the title of the card prompt and the text that blAskCard hands to the shop search.
const char* const kBlCardName = "Thẻ mở Bóng";

struct BlRotation {
  int count[kBlSlots] = {};
  // Turns granted out of count; fewer than count when the cap of kBlMaxTurns cuts the bomb short.
  int turns[kBlSlots] = {};
  // The sum of turns, or 0 when fewer than two kinds are registered and nothing rotates.
  int total = 0;
};
// The profile's flag alone decides whether slots 3 to 10 are open; anything but a JSON true counts
// as closed.
bool blCardActive() { return jsonnum::at(PROF, "bombslot") == true; }
bool blSlotUsable(int i) { return i < 2 || blCardActive(); }

// Used for display only: the result depends on the local clock, so it does not decide whether a
// slot is usable.
int64_t blCardSecondsLeft() {
  const json& end = jsonnum::at(jsonnum::at(PROF, "premium"), "bombslot");
  const int64_t until = jsonnum::numI64(end, 0);
  return jsonnum::subSat(until, nowUnix());
}

bool blIsCard(const json& item) { return jsonnum::str(item, "prem", "") == "bombslot"; }

// A kind whose name ends in kFlat counts as one picture whatever the manifest says. Otherwise the
// entries of "st" are counted, with 1 as the floor when it is missing and 1000 as the cap before
// narrowing to int.
int blPictureCount(const std::string& kind) {
  static const std::string kFlat = "Bomb135";
  if (kind.size() >= kFlat.size() && kind.compare(kind.size() - kFlat.size(), kFlat.size(), kFlat) == 0) return 1;
  const json& st = jsonnum::at(jsonnum::at(gfx.spriteManifest, kind.c_str()), "st");
  const size_t n = st.is_array() || st.is_object() ? st.size() : 0;
  return std::max<int>(1, static_cast<int>(std::min<size_t>(n, 1000)));
}

// Hands out turns in slot order. The ids are indexed without a check, so the vector needs at least
// kBlSlots entries. A skipped slot keeps count and turns at 0.
BlRotation BlRotationOf(const std::vector<std::string>& ids) {
  BlRotation r;
  std::vector<std::string> kinds;
  for (int i = 0; i < kBlSlots; ++i) {
    // Skipped before its kind is noted, so a bomb in a locked slot does not block the same kind in
    // a later usable one.
    if (!blSlotUsable(i)) continue;
    const json* item = blFindItem(ids[i]);
    if (!item || !jsonnum::at(*item, "bomb").is_string()) continue;
    const std::string kind = jsonnum::at(*item, "bomb").get<std::string>();
    // Different items can share a kind; only the first slot holding it gets turns.
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
    kinds.push_back(kind);
    r.count[i] = blPictureCount(kind);
    // Gives what is left under the cap. With 5 and 8 pictures, the first bomb gets 5 turns and the
    // second min(8, 10 - 5) = 5, shown as 5/8; a third kind gets 0.
    r.turns[i] = std::max(0, std::min(r.count[i], kBlMaxTurns - r.total));
    r.total += r.turns[i];
  }
  // Only total is cleared here; turns keep their values, so callers must test total first.
  if (kinds.size() < 2) r.total = 0;
  return r;
}

// Marks the click as taken but leaves in.click set; a caller that must stop later handlers clears
// that itself.
void blClick() {
  uiSound(1);
  clickTaken = true;
}

// Texts for the error codes particular to this list; blCall uses errText for the rest.
const std::map<std::string, std::string>& blRefusalTexts() {
  static const std::map<std::string, std::string> kTexts = {
      {"BOMBLIST_DUP", "Bóng này đã đăng ký ở ô khác rồi (không đăng ký trùng)."},
      {"BOMBLIST_FULL", "Không còn ô trống dùng được. Gỡ bớt bóng, hoặc mua Thẻ mở Bóng để mở ô 3–10."},
      {"BOMBSLOT_LOCKED", "Ô 3–10 cần Thẻ mở Bóng còn hạn (30 ngày) — mua ở Cửa hàng > Vật phẩm."},
      {"NOT_A_BOMB", "Chỉ đăng ký được bóng nước."},
      {"BAD_SLOT", "Ô không hợp lệ."},
      {"CHANGE_IN_MATCH", "Đang trong trận — đổi danh sách bóng sau khi trận kết thúc nhé."},
  };
  return kTexts;
}

// What one frame of the dialog found under the mouse and left to do.
struct BlFrame {
  std::vector<std::string> ids;
  BlRotation rot;
  int hovered = -1;  // the slot under the mouse
  // Each step may overwrite it, so the last one to find the mouse over its area wins.
  std::string tip;
};

void blDrawSlot(BlFrame& f, int i) {
  const int x = 81 + 64 * i;
  const bool usable = blSlotUsable(i);
  const bool active = blCardActive();
  const std::string& id = f.ids[i];
  // Points into blItems and is null for an empty slot or an id that the list does not hold.
  const json* item = blFindItem(id);
  const bool hovered = mouseIn({x, 164, 61, 120});
  if (hovered) f.hovered = i;
  const std::string n = std::to_string(i + 1);
  gfx.text(n, x + 30, 167, 11, usable ? kWhite : Color{120, 160, 210, 255}, true, 1, 0, true);
  blImage("cell", static_cast<float>(x), 184, 0, 0, usable ? 255 : 150);
  // The dragged bomb is left out of its slot because blSlotInput draws it at the mouse.
  if (item && blDrag != i) drawItemIcon(*item, {x + 3, 187, 55, 48});
  // Marks an id with no matching item. It waits for a non-empty list, since an empty one may just
  // not have loaded yet.
  if (!id.empty() && !item && !blItems.empty())
    gfx.text("?", x + 30, 198, 18, {160, 190, 230, 255}, true, 1, 0, true);
  if (!usable) {
    gfx.fill({x, 184, 61, 54}, {0, 20, 60, 120});
    blImage("ticket", static_cast<float>(x + 23), 202, 0, 0, 255);
  }
  // Frames the selected slot, or the slot that a dragged bomb would be swapped with.
  if (i == blSel || (blDrag >= 0 && blDrag != i && hovered)) blImage("sel", static_cast<float>(x - 2), 182, 0, 0, 255);
  // A card that is owned but not active is shown as expired; one that is not owned leaves the slot
  // merely locked.
  const bool owned = hasBombSlotCard();
  if (i < 2) {
    gfx.text("Cố định", x + 30, 241, 10, {143, 240, 176, 255}, true, 1, 0, true);
  } else {
    blImage("ticket", static_cast<float>(x + 6), 240, 0, 0, active ? 255 : 120);
    if (active)
      gfx.text(remainText(blCardSecondsLeft()), x + 37, 241, 9, kBlTipInk, true, 1, 44, true);
    else if (owned)
      gfx.text("Hết hạn", x + 37, 241, 9, kBlRedInk, true, 1, 44, true);
    else
      gfx.text("Khoá", x + 37, 241, 9, kBlLockInk, true, 1, 44, true);
  }
  const int turns = f.rot.turns[i], count = f.rot.count[i];
  // With no rotation the total is 0 and no turn text appears. Zero turns here mean that the cap
  // was reached or that the kind is already in an earlier slot.
  if (f.rot.total > 0 && usable && item) {
    if (turns == 0)
      gfx.text("bỏ", x + 30, 259, 10, kBlRedInk, true, 1, 0, true);
    else if (turns < count)
      gfx.text(std::to_string(turns) + "/" + std::to_string(count) + " bước", x + 30, 259, 10, kBlTipInk, true, 1, 0,
               true);
    else
      gfx.text(std::to_string(turns) + " bước", x + 30, 259, 10, {159, 196, 240, 255}, true, 1, 0, true);
  } else if (item && !usable) {
    gfx.text("không dùng", x + 30, 259, 9, kBlLockInk, true, 1, 0, true);
  }
  // The remove button.
  if (item && blDrag < 0 && (hovered || i == blSel)) {
    // The hit box for the plain button, replaced below by a larger one when the sprite is
    // available.
    SDL_Rect box{x + 47, 185, 13, 13};
    const Sheet* sheet = gfx.sheet("V/Etc/BtCloseSmall");
    if (sheet && !sheet->frames.empty()) {
      box = {x + 45, 184, 16, 16};
      const bool over = mouseIn(box);
      gfx.drawPivot("V/Etc/BtCloseSmall", over ? (in.leftHeld ? 1 : 3) : 0, static_cast<float>(x + 45), 184, 255);
    } else {
      const bool over = mouseIn(box);
      gfx.round(box, 3, over ? Color{255, 90, 90, 255} : Color{200, 50, 60, 230});
      gfx.text("x", x + 53, 184, 11, kWhite, true, 1, 0, true);
    }
    if (in.click && mouseIn(box)) {
      blClick();
      // A null itemId empties the slot, as dropping a bomb on the grid also does.
      blCall({{"act", "set"}, {"a", i}, {"itemId", nullptr}});
      // Consumed so that the later steps of this frame do not act on the same click.
      in.click = false;
      if (blSel == i) blSel = -1;
    }
  }
  if (!hovered) return;
  if (item) {
    const std::string name = jsonnum::str(*item, "name", "");
    if (usable) {
      f.tip = "Ô " + n + ": " + name;
      if (count >= 2) f.tip += " · " + std::to_string(count) + " trạng thái";
      f.tip += " — kéo sang ô khác để đổi chỗ, dấu x để gỡ";
    } else {
      f.tip = "Ô " + n + ": " + name + " — ô khoá: cần Thẻ mở Bóng còn hạn (bóng vẫn giữ)";
    }
  } else if (usable) {
    f.tip = "Ô " + n + " trống — chọn ô rồi bấm bóng ở dưới";
  } else if (owned) {
    f.tip = "Ô " + n + " khoá — Thẻ mở Bóng hết hạn: bấm để mua lại (+30 ngày)";
  } else {
    f.tip = "Ô " + n + " khoá — bấm để mua Thẻ mở Bóng (30 ngày)";
  }
}

// The cell's click; false when the card prompt took the place of the dialog.
bool blGridClick(const json& item, int s) {
  blClick();
  const std::string name = jsonnum::str(item, "name", "");
  // The card sits in the grid among the bombs but is not registered: it reports its time left or
  // offers a renewal.
  if (blIsCard(item)) {
    if (blCardActive()) {
      showNotice(std::string("Thẻ mở Bóng còn ") + remainText(blCardSecondsLeft()) +
                 ": ô 3–10 đang mở. Mua thêm ở Cửa hàng > Vật phẩm để cộng 30 ngày.");
      return true;
    }
    blAskCard();
    return false;
  }
  if (blDrag >= 0) return true;
  // A bomb already in a slot is answered here without asking the server, and the selection stays.
  if (s >= 0) {
    showNotice("Bóng này đã ở ô " + std::to_string(s + 1) + ".");
    return true;
  }
  // The selection must still be set at this point, because blAskCard remembers it for reopening
  // the dialog.
  if (blSel >= 2 && !blCardActive()) {
    blAskCard();
    return false;
  }
  // With no slot selected, "a" goes out as -1.
  blCall({{"act", "set"}, {"a", blSel}, {"itemId", jsonnum::str(item, "id", "")}});
  blSel = -1;
  return true;
}

bool blDrawGrid(BlFrame& f) {
  const int n = static_cast<int>(blItems.size());
  for (int k = 0; k < kBlPerPage; ++k) {
    // On page 1 the cell k = 4 shows item 1 * 18 + 4 = 22.
    const int at = blPage * kBlPerPage + k;
    if (at >= n) break;
    // A copy, so it stays valid even if a click leads to blItems being replaced.
    const json item = blItems[at];
    const int x = 103 + 66 * (k % 9), y = 319 + 57 * (k / 9);
    const std::string id = jsonnum::str(item, "id", "");
    // The slot holding this item, or -1. Items without an id are not compared, or they would match
    // the empty slots.
    int s = -1;
    for (int i = 0; i < kBlSlots; ++i)
      if (!id.empty() && f.ids[i] == id) s = i;
    const bool hovered = mouseIn({x, y, 61, 54});
    if (hovered) blImage("sel", static_cast<float>(x - 2), static_cast<float>(y - 2), 0, 0, 255);
    drawItemIcon(item, {x + 3, y + 3, 55, 48});
    if (s >= 0) {
      gfx.fill({x, y, 61, 54}, {10, 50, 110, 140});
      gfx.text("ô " + std::to_string(s + 1), x + 58, y + 38, 10, kBlTipInk, true, 2, 0, true);
    }
    if (!hovered) continue;
    const std::string name = jsonnum::str(item, "name", "");
    if (blIsCard(item))
      f.tip = blCardActive() ? name + " — còn " + remainText(blCardSecondsLeft()) + ": mở ô 3–10" : name + " — đã hết hạn";
    else if (s >= 0)
      f.tip = name + " — đã ở ô " + std::to_string(s + 1);
    else
      f.tip = name + " — bấm để đăng ký" + (blSel >= 0 ? " vào ô " + std::to_string(blSel + 1) : std::string());
    // Stops at once when the prompt has opened, so nothing more of the dialog is drawn or handled.
    if (in.click && !blGridClick(item, s)) return false;
  }
  if (blItems.empty())
    gfx.text("Chưa có bóng nước nào — mua ở Cửa hàng > Đồ khác > Bóng.", 399, 368, 12, kWhite, true, 1, 0, true);
  return true;
}

// Pressing, dragging and releasing slots; false when the card prompt opened.
bool blSlotInput(BlFrame& f) {
  // Only a filled slot can be dragged; an empty one is handled as a plain click further down.
  if (in.leftPressed && f.hovered >= 0 && blDrag < 0 && !f.ids[f.hovered].empty()) {
    const int x = 81 + 64 * f.hovered;
    if (!mouseIn({x + 47, 185, 13, 13})) {
      blDrag = f.hovered;
      blDragX = in.x;
      blDragY = in.y;
      // Cut short, the drag neither swaps nor empties a slot.
      dragHold(&blDrag, [] { blDrag = -1; });
    }
  }
  if (blDrag >= 0) {
    dragDrawn(&blDrag);
    // Horizontal plus vertical distance. A press at (100, 200) released at (103, 201) gives 4,
    // below the limit of 5, and counts as a click.
    const int d = std::abs(in.x - blDragX) + std::abs(in.y - blDragY);
    const json* item = blFindItem(f.ids[blDrag]);
    if (d >= 5 && item) drawItemIcon(*item, {in.x - 27, in.y - 24, 55, 48});
    if (!in.leftHeld) {
      // Kept aside because blDrag is cleared before the release is acted on.
      const int from = blDrag;
      blDrag = -1;
      if (d < 5 || f.hovered == from) {
        // A short move, or a return to the same slot, toggles the selection.
        blSel = blSel == from ? -1 : from;
      } else if (f.hovered >= 0) {
        blCall({{"act", "swap"}, {"a", from}, {"b", f.hovered}});
        // Dropping on the grid area removes the bomb; a drop outside both slots and grid changes
        // nothing.
        blSel = -1;
      } else if (mouseIn({93, 311, 706 - 93, 445 - 311})) {
        blCall({{"act", "set"}, {"a", from}, {"itemId", nullptr}});
        blSel = -1;
      }
      // The release ends here, so blControls does not also read it as a click on a button.
      in.click = false;
    }
    return true;
  }
  if (!in.click || f.hovered < 0 || !f.ids[f.hovered].empty()) return true;
  const int i = f.hovered;
  in.click = false;
  // An empty locked slot offers the card and is not selected; the earlier selection stays for the
  // prompt to remember.
  if (i >= 2 && !blCardActive()) {
    blAskCard();
    return false;
  }
  blSel = blSel == i ? -1 : i;
  return true;
}

// True only in the frame of a click on an enabled button. The enabled test keeps blPage from
// leaving its range in blControls.
bool blButton(const std::string& name, int x, bool enabled) {
  const bool hovered = enabled && mouseIn({x, 439, 29, 21});
  const int frame = !enabled ? 3 : hovered ? (in.leftHeld ? 2 : 1) : 0;
  blImage(name, static_cast<float>(x), 439, frame, 21, 255);
  if (!enabled || !hovered || !in.click) return false;
  blClick();
  return true;
}

// Paging, help and confirm; false when the dialog closed.
bool blControls(BlFrame& f, int pages) {
  if (blButton("left", 311, blPage > 0)) --blPage;
  if (blButton("right", 461, blPage < pages - 1)) ++blPage;
  gfx.text(std::to_string(blPage + 1) + " / " + std::to_string(pages), 399, 442, 12, kWhite, true, 1, 0, true);
  const bool overHelp = mouseIn({695, 97, 37, 25});
  blImage("info", 695, 97, blHelpOpen ? 1 : overHelp ? 3 : 0, 25, 255);
  if (overHelp && in.click) {
    blClick();
    blHelpOpen = !blHelpOpen;
    in.click = false;
  }
  if (overHelp) f.tip = "Hướng dẫn";
  const bool overOk = mouseIn({350, 487, 102, 30});
  blImage("btok", 350, 487, overOk ? (in.leftHeld ? 1 : 3) : 0, 30, 255);
  gfx.text("Xác nhận", 401, 494, 13, kWhite, true, 1, 0, true);
  const bool okClicked = overOk && in.click;
  if (okClicked) blClick();
  // Confirm, Enter and Esc all just close: each change was already sent when it was made, so there
  // is nothing to save or undo.
  if (okClicked || in.escape || in.enter) {
    closeDialog();
    in.enter = in.escape = in.click = false;
    blDrag = -1;
    return false;
  }
  return true;
}

void blHelpBox() {
  gfx.round({158, 178, 483, 175}, 8, {6, 40, 100, 240});
  gfx.rect({158, 178, 483, 175}, {120, 220, 255, 255});
  drawWrappedText(
      "Chọn bóng nước rồi đăng ký. Trong trận, các bóng sẽ lần lượt xuất hiện theo thứ tự ô. Bóng 1 hình = 1 "
      "lượt, bóng nhiều hình (chữ D-R-E-A-M, bóng nối...) = mỗi hình 1 lượt; tối đa 10 lượt, đủ 10 thì các bóng "
      "sau bị bỏ, hết lượt cuối quay lại ô đầu. Ô 1–2 luôn dùng được, ô 3–10 cần Thẻ mở Bóng còn hạn (30 ngày, "
      "mua lại cộng thêm 30 ngày; hết hạn thì bóng ô 3–10 vẫn giữ nhưng không dùng). Kéo ô sang ô để đổi chỗ, kéo "
      "ra lưới hoặc bấm dấu x để gỡ.",
      172, 190, 455, 12, kWhite, 18, 9);
}

// A total of 0 means no rotation, so the line then asks for two or more bombs.
std::string blStatusLine(int total) {
  std::string s;
  if (blCardActive())
    s = std::string("Thẻ mở Bóng còn ") + remainText(blCardSecondsLeft()) + ": dùng đủ 10 ô.";
  else if (hasBombSlotCard())
    s = "Thẻ mở Bóng đã HẾT HẠN: chỉ dùng 2 ô đầu (bóng ô 3–10 vẫn giữ).";
  else
    s = "Chưa có Thẻ mở Bóng (30 ngày): chỉ dùng 2 ô đầu.";
  if (total > 0) return s + "  Trong trận: " + std::to_string(total) + " bước rồi quay lại ô đầu.";
  return s + "  Đăng ký từ 2 bóng trở lên để xoay vòng.";
}

}  // namespace

// Ranks cards before everything else and treats two of the same sort as equal, so a stable sort
// keeps their order.
bool bombSlotItemFirst(const json& a, const json& b) { return blIsCard(a) && !blIsCard(b); }

// The pointer goes into blItems and dangles once blInventoryReply replaces the list; do not keep
// it between frames.
const json* blFindItem(const std::string& id) {
  if (id.empty() || !blItems.is_array()) return nullptr;
  for (const json& item : blItems)
    if (jsonnum::str(item, "id", "") == id) return &item;
  return nullptr;
}

// Looks for a key that starts with the prefix. It says nothing about expiry, which is what
// blCardActive is for.
bool hasBombSlotCard() {
  const json& inv = jsonnum::at(PROF, "inventory");
  if (!inv.is_object()) return false;
  for (auto it = inv.begin(); it != inv.end(); ++it)
    if (it.key().rfind("prem:bombslot:", 0) == 0) return true;
  return false;
}

// Keeps bombs and cards only, with the cards moved to the front. A reply without an items array
// leaves the list empty.
void blInventoryReply(const json& reply) {
  json list = json::array();
  const json& items = jsonnum::at(reply, "items");
  if (items.is_array())
    for (const json& item : items)
      if (jsonnum::at(item, "bomb").is_string() || blIsCard(item)) list.push_back(item);
  std::stable_sort(list.begin(), list.end(), bombSlotItemFirst);
  blItems = std::move(list);
}

// Opens the dialog with the given slot selected; a value outside 0 to 9 selects none. Any earlier
// blItems stay on show until the inventory reply arrives.
void blLoadInv(int32_t slot) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để dùng Danh sách bóng.");
    return;
  }
  openDialog(Dialog::BombList);
  blSel = slot >= 0 && slot < kBlSlots ? slot : -1;
  blPage = 0;
  blDrag = -1;
  blHelpOpen = false;
  // Otherwise the click that opened the dialog could also act on what lies under the mouse in it.
  in.click = false;
  apiRequest("GET", "/api/inventory", nullptr, blInventoryReply);
  apiRequest("GET", "/api/profile", nullptr, nullptr);
}

// A call made while another is waiting is dropped without notice, not queued.
void blCall(const json& body) {
  if (blBusy) return;
  blBusy = true;
  apiRequest("POST", "/api/bomblist", body, [](const json& reply) {
    blBusy = false;
    if (jsonnum::at(reply, "ok") == true) {
      // The reply's profile is already kept by the shared reply step.
      sendLook();
      return;
    }
    const std::string code = jsonnum::str(reply, "error", "");
    const auto& texts = blRefusalTexts();
    const auto found = texts.find(code);
    showNotice(found != texts.end() ? found->second : errText(code));
  });
}

void blAskCard() {
  // Copied because blLoadInv sets blSel anew; declining the prompt reopens the dialog on the same
  // slot.
  const int32_t remembered = blSel;
  const std::string text = hasBombSlotCard()
                               ? "Thẻ mở Bóng đã hết hạn — ô 3–10 đang khoá. Đến Cửa hàng mua lại (+30 ngày)?"
                               : "Ô 3–10 cần Thẻ mở Bóng (30 ngày, Cửa hàng > Vật phẩm). Đến Cửa hàng mua ngay?";
  askConfirm(kBlCardName, text, "MUA", [] { openShopSearch(kBlCardName); }, [remembered] { blLoadInv(remembered); });
}

void bombListDraw() {
  if (scene == Scene::Match) {
    closeDialog();
    blDrag = -1;
    return;
  }
  BlFrame f;
  f.ids = bombListIds();
  f.rot = BlRotationOf(f.ids);
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  blImage("back", 48, 68, 0, 0, 255);
  gfx.text("Danh sách bóng", 70, 83, 20, kWhite, true, 0, 0, true);
  // The longest status line is wider than the dialog at size 11: it shrinks
  // rather than lose its end.
  const std::string status = blStatusLine(f.rot.total);
  gfx.text(status, 399, 141, 11, kWhite, true, 1, 640, true);
  // Must come before blSlotInput, which relies on the hovered slot found here.
  for (int i = 0; i < kBlSlots; ++i) blDrawSlot(f, i);
  const int n = static_cast<int>(blItems.size());
  // Rounds up, with at least one page: 19 items give (19 + 17) / 18 = 2.
  const int pages = std::max(1, (n + kBlPerPage - 1) / kBlPerPage);
  // A new inventory reply can shorten the list and leave the old page past the end.
  blPage = std::clamp(blPage, 0, pages - 1);
  if (!blDrawGrid(f)) return;
  if (!blSlotInput(f)) return;
  if (!blControls(f, pages)) return;
  // Drawn last, after every step has had its chance to set the tip, and hidden during a drag.
  if (!f.tip.empty() && blDrag < 0) gfx.text(f.tip, 399, 465, 11, kBlTipInk, true, 1, 640, true);
}

void bombListHelpDraw() {
  if (modal != Dialog::BombList || !blHelpOpen) return;
  // The box lies over the slots and the grid: a click meant to close it,
  // on the help button too, changes nothing below it.
  if (in.click) {
    // There is no position test, so a click anywhere closes the help.
    blHelpOpen = false;
    in.click = false;
    return;
  }
  blHelpBox();
}
