// The items tab's "char" page: the ten equipment slots of the character,
// each filtering the bag below, and the water-bomb slot that opens the
// ten-place bomb list.
#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"
#include "json_num.h"

namespace {

// Index of the "Bom nước" row in kEqEquipSlots. eqEquipSlot picks the bomb's drawing, hint and
// click by this number, not by label or key, so reordering the table means changing it too.
constexpr int kEqBombSlot = 8;

// The label is also the filter's identity: it is stored in myInfo.slotFilterKey and compared with
// it, so labels must stay unique and non-empty. The order of the keys is the order of preference
// when several are worn.
struct EquipSlotDef {
  const char* label;
  std::vector<const char*> keys;
};
const EquipSlotDef kEqEquipSlots[10] = {
    {"Biểu hiện", {"aface@"}},        {"Tóc giả", {"ahair@", "dhead"}},
    {"Mũ", {"ahat@", "dtop"}},        {"Mặt nạ", {"aglass@"}},
    {"Y phục", {"abody@", "aset@", "dbody"}}, {"Túi xách", {"abag@"}},
    {"Đôi cánh", {"dback"}},          {"Đặc biệt", {"dfx"}},
    {"Bom nước", {"dbomb"}},          {"Bóng mờ", {"dblur"}},
};

// The first worn item under the slot's keys; "@" keys name the base
// character's own avatar parts.
json eqWornItem(const EquipSlotDef& slot, const std::string& baseCid) {
  for (const char* key : slot.keys) {
    std::string k = key;
    // With a baseCid of "C00", "aface@" is looked up as "aface@C00", while "dback" is looked up as
    // it stands.
    if (!k.empty() && k.back() == '@') k += baseCid;
    json item = equippedItem(myItemsById, k);
    if (item.is_object()) return item;
  }
  // Becomes a JSON null, which is why callers test is_object() before using the result.
  return nullptr;
}

// The bomb list's first entry when it is owned, else the worn bomb.
json eqShownBomb(const json& worn) {
  // An owned first entry is shown even when another bomb is worn. The lookup relies on
  // myItemsById, whose pointers lead into myInfo.items, so itemsTab rebuilds the map before this
  // page runs.
  const std::string first = bombListIds()[0];
  if (!first.empty()) {
    const auto found = myItemsById.find(first);
    if (found != myItemsById.end() && found->second && found->second->is_object()) return *found->second;
  }
  return worn;
}

std::string eqBombHint(bool bombWorn) {
  std::string hint = "Bom nước: danh sách 10 ô — bấm để mở";
  if (jsonnum::at(PROF, "bombslot") == true) {
    const json& end = jsonnum::at(jsonnum::at(PROF, "premium"), "bombslot");
    const int64_t until = jsonnum::numI64(end, 0);
    hint += " · Thẻ mở Bóng còn " + remainText(jsonnum::subSat(until, nowUnix()));
  } else {
    hint += " · chưa có Thẻ mở Bóng: chỉ dùng 2 ô đầu, ô 3–10 tối";
  }
  if (bombWorn) hint += " · chuột phải: cởi bóng đang mặc";
  return hint;
}

void eqEquipSlot(int i, const std::string& baseCid) {
  const EquipSlotDef& slot = kEqEquipSlots[i];
  // Four slots to a row: slot 9 gives c = 1 and r = 2, so its box starts at 515, 292.
  const int c = i % 4, r = i / 4;
  const int ax = 439 + 75 * c, ay = 133 + 78 * r;
  const SDL_Rect box{440 + 75 * c, 136 + 78 * r, 67, 51};
  const SDL_Rect icon{445 + 75 * c, 137 + 78 * r, 52, 49};
  const bool over = mouseIn(box);
  const json worn = eqWornItem(slot, baseCid);
  const bool isBomb = i == kEqBombSlot;
  const std::string label = slot.label;
  if (isBomb) {
    const json shown = eqShownBomb(worn);
    gfx.drawPivot("V/MyInfo/MP_Img", over ? 7 : 6, static_cast<float>(ax), static_cast<float>(ay));
    if (shown.is_object()) drawItemIcon(shown, icon);
    // These fixed coordinates fall on slot 8 only, so the card icon must be moved by hand if the
    // bomb slot changes place.
    if (jsonnum::at(PROF, "bombslot") == true) drawBombCardIcon(json{{"prem", "bombslot"}}, 483, 290, 18, 22);
  } else if (worn.is_object()) {
    gfx.drawPivot("V/MyInfo/MP_Img", 6, static_cast<float>(ax), static_cast<float>(ay));
    if (over) gfx.drawPivot("V/MyInfo/MP_Img", 7, static_cast<float>(ax), static_cast<float>(ay));
    drawItemIcon(worn, icon);
    drawItemTimeBadge(worn, box.x, box.y, box.w, box.h);
  }
  gfx.text(label, 473 + 75 * c, 193 + 78 * r, 10, kWhite, true, 1, 73, true);
  // Read before the click is handled, so below it still tells whether the click sets the filter or
  // lifts it.
  const bool filtering = !myInfo.slotFilterKey.empty() && label == myInfo.slotFilterKey;
  if (!isBomb) {
    if (filtering)
      gfx.rect(box, {255, 214, 107, 255});
    else if (over)
      gfx.rect(box, {255, 255, 255, 110});
  }
  if (!over) return;
  if (isBomb) {
    bagHint = eqBombHint(worn.is_object());
  } else if (worn.is_object()) {
    slotTipItem = worn;
    slotTipRect = box;
    bagHint = label + ": " + jsonnum::str(worn, "name", "") + " — bấm: lọc túi theo ô · chuột phải: cởi";
  } else {
    bagHint = label + (filtering ? " — đang lọc túi theo ô này (bấm lại để bỏ lọc)"
                                 : " — bấm để lọc túi bên dưới theo ô này");
  }
  // Takes off what is really worn, which for the bomb slot may differ from the bomb shown. The
  // click is cleared first so that nothing handled later in the frame acts on it again.
  if (in.rightClick && worn.is_object()) {
    in.rightClick = false;
    bagUnequip(worn);
    return;
  }
  if (!clickArea(box, true)) return;
  uiSound(1);
  clickTaken = true;
  if (isBomb) {
    blLoadInv(-1);
    return;
  }
  // Emptied in both cases, otherwise the previous slot's keys would stay in the filter beside the
  // new ones. Keys are added with their "@" still on the end, without the character id.
  myInfo.slotFilter.clear();
  if (filtering) {
    myInfo.slotFilterKey.clear();
  } else {
    for (const char* key : slot.keys) myInfo.slotFilter.emplace_back(key);
    myInfo.slotFilterKey = label;
  }
  // A changed filter changes the length of the list, so the old page number may no longer exist.
  myInfo.bagPage = 0;
}

}  // namespace

void equipPagePass() {
  gfx.drawPivot("V/MyInfo/MP_Back_CharDeco", 0, 423, 129);
  const std::string baseCid = avBaseCid(normCharId(jsonnum::str(myInfo.equipped, "character", "C00")));
  for (int i = 0; i < 10; ++i) eqEquipSlot(i, baseCid);
}
