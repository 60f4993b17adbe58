// The items tab's "slot" page: the ten kinds of waiting-room slot decoration
// and the switch that shows or hides the ladder grade next to the name.
#include "community/community.h"
#include "gfx/gfx.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "shop/shop.h"

namespace {

constexpr int kDecoX = 423, kDecoY = 129;

struct DecoKind {
  const char* key;
  const char* label;
};
constexpr DecoKind kDecoKinds[10] = {{"sbg", "Hình nền"},      {"sflag", "Cờ"},         {"sprop", "Trang trí"},
                                     {"sfx", "Hiệu ứng"},      {"sfan", "Kèn hiệu"},    {"sname", "Viền tên"},
                                     {"slvl", "Hiệu ứng cấp"}, {"sfake", "Cấp giả"},   {"slad", "Viền đẳng"},
                                     {"sbadge", "Nền đẳng"}};
constexpr int kPictureOffset[5] = {7, 69, 131, 193, 255};

void ladderSwitch() {
  const bool hidden = jsonnum::at(myLadder(), "hide") == true;
  const SDL_Rect box{kDecoX + 260, kDecoY + 212, 12, 14};
  const bool over = mouseIn(box);
  gfx.drawPivot("V/MyInfo/MP_BtLadderCheckBox", !hidden ? 3 : (over ? 4 : 0), box.x, box.y);
  if (over) bagHint = "Hiện đẳng Siêu cấp cạnh tên";
  if (clickArea({kDecoX + 258, kDecoY + 210, 16, 18}, true)) ladderReveal(hidden);
}

// The picture behind a worn item stays inside its cell, within whatever clip
// the caller already set.
void cellPicture(const SDL_Rect& r, int col) {
  SavedRenderState saved(gfx.renderer);
  SDL_Rect clip = r;
  if (saved.clipped() && !SDL_IntersectRect(&r, &saved.clip(), &clip)) return;
  saved.clipTo(r);
  gfx.drawPivot("V/MyInfo/MP_Img", 8, kDecoX + kPictureOffset[col], r.y - 3);
}

void decoCell(int i) {
  const DecoKind& kind = kDecoKinds[i];
  const int col = i % 5;
  const bool top = i < 5;
  const SDL_Rect r{kDecoX + 10 + 62 * col, kDecoY + (top ? 15 : 130), 59, 74};
  // What is worn in the slot, drawn in it.
  const json item = equippedItem(myItemsById, kind.key);
  const bool worn = item.is_object();
  if (worn) {
    cellPicture(r, col);
    drawItemIcon(item, {r.x + 1, r.y + 5, 54, 60});
    drawItemTimeBadge(item, r.x, r.y, r.w, r.h);
  }
  // The slot's label.
  const int labelY = kDecoY + 4 + (top ? 93 : 208);
  if (i == 9)
    gfx.text(kind.label, r.x + 36, labelY, 9, kWhite, true, 1, 47, true);
  else
    gfx.text(kind.label, r.x + 29, labelY, 9, kWhite, true, 1, 61, true);
  // The frame of the slot filtering the bag, or of the slot under the pointer.
  const bool selected = myInfo.slotFilterKey == kind.key;
  const bool over = mouseIn(r);
  if (selected)
    gfx.rect(r, {255, 214, 107, 255});
  else if (over)
    gfx.rect(r, {255, 255, 255, 110});
  if (!over) return;
  // The tooltip of what is worn, and the hint.
  const std::string label = kind.label;
  if (worn) {
    slotTipItem = item;
    slotTipRect = r;
    bagHint = label + ": " + jsonnum::str(item, "name", "") + " — bấm: lọc túi theo ô · chuột phải: cởi";
  } else if (selected) {
    bagHint = label + " — đang lọc túi theo ô này (bấm lại để bỏ lọc)";
  } else {
    bagHint = label + " — bấm để lọc túi bên dưới theo ô này";
  }
  // A right click takes it off.
  if (worn && in.rightClick) {
    in.rightClick = false;
    bagUnequip(item);
    return;
  }
  // A click filters the bag by the slot, or stops filtering.
  if (clickArea(r, false)) {
    uiSound(1);
    clickTaken = true;
    if (selected) {
      myInfo.slotFilter.clear();
      myInfo.slotFilterKey.clear();
    } else {
      myInfo.slotFilter = {kind.key};
      myInfo.slotFilterKey = kind.key;
    }
    myInfo.bagPage = 0;
  }
}

}  // namespace

void slotDecoPagePass() {
  gfx.drawPivot("V/MyInfo/MP_Back_SlotDeco", 0, kDecoX, kDecoY);
  // The switch for the ladder decorations, for a player logged in.
  if (loggedIn) ladderSwitch();
  // The ten slots.
  for (int i = 0; i < 10; ++i) decoCell(i);
}
