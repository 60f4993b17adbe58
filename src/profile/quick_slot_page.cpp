// The items tab's "deco" page: the character with the quick item slots taken
// into matches around it, eight fixed and up to four bought qsBlocks of four.
// The bag owns the drop rules and the saving; this page draws the slots,
// explains them and starts drags from filled ones.
#include <algorithm>
#include <string>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"
#include "json_num.h"

namespace {

constexpr int kQsPageX = 423, kQsPageY = 129;
constexpr int kQsQuickSlots = 24;
constexpr int kQsBlocks = 4;

struct QsOffset {
  int dx, dy;
};
// Indexed by slot number: the first row holds slots 0 to 7, then each run of four is one block, in
// the order of kQsBlockAt. The page's block test counts on this order.
constexpr QsOffset kQsSlotAt[kQsQuickSlots] = {
    {143, 44},  {63, 104},  {143, 164}, {223, 104}, {143, 9},   {24, 104},  {143, 199}, {262, 104},
    {67, 47},   {28, 47},   {67, 13},   {28, 13},   {219, 47},  {258, 47},  {219, 13},  {258, 13},
    {67, 161},  {28, 161},  {67, 195},  {28, 195},  {219, 161}, {258, 161}, {219, 195}, {258, 195}};
constexpr QsOffset kQsBlockAt[kQsBlocks] = {{442, 136}, {633, 136}, {442, 283}, {633, 283}};

// Held to 0 to 4 whatever the profile says, so 6 gives 4 and -1 gives 0.
int qsOpenBlocks() {
  const json& bags = jsonnum::at(PROF, "bags");
  const int64_t n = jsonnum::numI64(bags, 0);
  return static_cast<int>(std::clamp<int64_t>(n, 0, kQsBlocks));
}

// The pointer and icon area of a slot; slot 0 gives (572, 178), 29 by 27. Boxes from slot 8 on
// begin two pixels further left and up, but end at the same right and bottom offsets.
SDL_Rect qsSlotBox(int k) {
  const QsOffset o = kQsSlotAt[k];
  return k < 8 ? SDL_Rect{429 + o.dx, 134 + o.dy, 29, 27} : SDL_Rect{427 + o.dx, 132 + o.dy, 31, 29};
}

// A list shorter than k, or a place that holds no string, reads as an empty slot.
std::string qsSlotValue(int k) {
  const json& slots = jsonnum::at(PROF, "itemslots");
  if (!slots.is_array() || static_cast<size_t>(k) >= slots.size() || !slots[k].is_string()) return "";
  return slots[k].get<std::string>();
}

// The owned item a slot value stands for, null when none.
json qsOwnedItemOf(const std::string& value) {
  // An emote value is matched by the item's "emote", any other by its "cons"; the first match is
  // returned as a copy.
  const std::string emote = emoteKeyFromSlot(value);
  if (!myInfo.items.is_array()) return nullptr;
  for (const json& item : myInfo.items) {
    if (!emote.empty() ? jsonnum::str(item, "emote", "") == emote : jsonnum::str(item, "cons", "") == value) return item;
  }
  return nullptr;
}

// False when a locked block sent the player to the shop.
bool qsBlocks(int open) {
  // An open block always shows its frame, a locked one only under the pointer, where a click leads
  // to the shop.
  for (int b = 0; b < kQsBlocks; ++b) {
    const std::string sheet = "V/MyInfo/MP_BtItemBack0" + std::to_string(b);
    const QsOffset at = kQsBlockAt[b];
    if (b < open) {
      gfx.drawPivot(sheet, 2, static_cast<float>(at.dx), static_cast<float>(at.dy));
      continue;
    }
    const SDL_Rect box{at.dx, at.dy, 96, 82};
    if (!mouseIn(box)) continue;
    gfx.drawPivot(sheet, 1, static_cast<float>(at.dx), static_cast<float>(at.dy));
    bagHint = "Khối 4 ô vật phẩm — bấm để mua \"Slot mở rộng\": mỗi thẻ mở ngay 1 khối (tối đa 4)";
    if (clickArea(box, true)) {
      uiSound(1);
      clickTaken = true;
      openShopSearch("Slot mở rộng");
      // The screen is gone: nothing below may take this frame's input.
      in.click = in.leftPressed = in.rightClick = in.doubleClick = false;
      return false;
    }
  }
  return true;
}

// Draws one slot and, under the pointer, sets the hint and the tooltip and offers the slot to the
// drag. A filled slot stays blank while the drag that began on it runs.
void qsQuickSlot(int k) {
  const std::string v = qsSlotValue(k);
  const QsOffset o = kQsSlotAt[k];
  const float px = static_cast<float>(425 + o.dx), py = static_cast<float>(130 + o.dy);
  const SDL_Rect box = qsSlotBox(k);
  const bool over = mouseIn(box);
  if (v.empty()) {
    // Slots 6 and 7 take their pictures from a sheet of their own, as frames 0 and 1, and show
    // them even when empty.
    if (k == 6 || k == 7) gfx.drawPivot("V/MyInfo/MP_Img_Num78", k - 6, px, py);
  } else if (myInfo.dragFrom != k) {
    if (over) gfx.drawPivot("V/MyInfo/MP_Img", 15, px, py);
    drawSlotValueIcon(v, box);
    if (k < 6)
      gfx.drawPivot("V/MyInfo/MP_Img", 16 + k, px, py);
    else if (k < 8)
      gfx.drawPivot("V/MyInfo/MP_Img_Num78", k - 6, px, py);
  }
  if (!over) return;
  const std::string keyName = k < 8 ? "phím " + std::to_string(k + 1) : "Alt chọn rồi Ctrl";
  if (v.empty())
    bagHint = "Ô " + std::to_string(k + 1) + " (" + keyName + ") — kéo vật phẩm / biểu cảm từ túi bên dưới thả vào ô này";
  else if (!emoteKeyFromSlot(v).empty())
    bagHint = slotValueName(v) + " · " + keyName + " = diễn biểu cảm — kéo sang ô khác để đổi chỗ, kéo xuống túi để bỏ";
  else
    bagHint = slotValueName(v) + " x" + std::to_string(consumableCount(v)) + " · " + keyName +
              " — kéo sang ô khác để đổi chỗ, kéo xuống túi để bỏ";
  // A value with no owned item behind it leaves slotTipItem untouched.
  if (!v.empty()) {
    const json item = qsOwnedItemOf(v);
    if (item.is_object()) {
      slotTipItem = item;
      slotTipRect = box;
    }
  }
  // Set for empty slots too, since they can receive a drop.
  myInfo.dropSlot = k;
  // Starts a drag only when none is under way, so a running one keeps its value and origin. The
  // press position is kept with it.
  if (in.leftPressed && myInfo.dragKey.empty() && !v.empty()) {
    myInfo.dragKey = v;
    myInfo.dragFrom = k;
    myInfo.dragArmed = true;
    myInfo.dragStart[0] = in.x;
    myInfo.dragStart[1] = in.y;
  }
}

}  // namespace

bool quickSlotPagePass() {
  gfx.drawPivot("V/MyInfo/MP_Back_ItemDeco", 0, kQsPageX, kQsPageY);
  drawCharLayers(myCharId(), loggedIn ? parseDeco(PROF) : DecoList(), 533, 209, 106, 84, "Blink", "",
                 static_cast<float>(nowTicks()) / 1000.f);
  // Cleared before the slots run, so a pointer that is over none of them leaves -1 and not the
  // slot of an earlier frame.
  myInfo.dropSlot = -1;
  const int open = qsOpenBlocks();
  // The blocks come first so that the slots draw over their frames; after a jump to the shop no
  // slot is handled.
  if (!qsBlocks(open)) return false;
  // Slots of locked blocks are skipped, so they can neither start a drag nor become the drop
  // target. Slot 13 is in block (13 - 8) / 4 = 1 and needs two open blocks.
  for (int k = 0; k < kQsQuickSlots; ++k)
    if (k < 8 || (k - 8) / 4 < open) qsQuickSlot(k);
  return true;
}
