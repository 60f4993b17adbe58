// The bag tab of the hero screen: sixteen cells a page of pieces and
// stacks, the selected item's description and action, deleting, and the
// delete question's opening and reply.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

TextField rqDelAsk;

namespace {

constexpr Color kBagWhite{255, 255, 255, 255};
constexpr Color kBagSoft{159, 196, 240, 255};
constexpr Color kBagGreyArrow{120, 140, 170, 255};
constexpr const char* kDeleteSheet = "V/RPGMyInfo/RPG_MP_Dig_BtDelete";
constexpr const char* kEquippedRefusal = "Món đang mặc — tháo ra trước rồi mới xoá.";

// One cell of the bag: item number and unique id (0 for a stack).
struct BagCell {
  uint32_t sn = 0;
  uint64_t uid = 0;
};

// A json number as an unsigned 64-bit id, 0 for anything else.
uint64_t bagU64(const json& v) { return jsonnum::idU64(v); }
// The piece object of uid in the bag, or null.
const json* bagPiece(uint64_t uid) { return uid != 0 ? bagEntryOf(static_cast<int64_t>(uid)) : nullptr; }

std::vector<BagCell> bagCells() {
  std::vector<BagCell> pieces, stacks;
  const json& bag = jsonnum::at(rqState.rpg, "bag");
  if (bag.is_array() || bag.is_object())
    for (const json& e : bag) {
      const uint64_t u = bagU64(jsonnum::at(e, "u"));
      if (u == 0 || rqIsEquipped(u)) continue;
      pieces.push_back({static_cast<uint32_t>(jsonnum::numI64(jsonnum::at(e, "sn"), 0)), u});
    }
  const json& it = jsonnum::at(rqState.rpg, "it");
  if (it.is_object())
    for (const auto& [key, value] : it.items())
      if (value.is_number() && value.get<double>() > 0)
        stacks.push_back({static_cast<uint32_t>(std::strtoul(key.c_str(), nullptr, 10)), 0});
  const auto order = [](const BagCell& a, const BagCell& b) { return a.sn != b.sn ? a.sn < b.sn : a.uid < b.uid; };
  std::sort(pieces.begin(), pieces.end(), order);
  std::sort(stacks.begin(), stacks.end(), order);
  pieces.insert(pieces.end(), stacks.begin(), stacks.end());
  return pieces;
}

// The new-item badge's tag key of a cell.
std::string bagTagKey(const BagCell& c) {
  return c.uid != 0 ? "~rpg:u" + std::to_string(c.uid) : "~rpg:s" + std::to_string(c.sn);
}

// Draws the badge of a new cell, or marks it seen when pressed or released on.
void bagNewBadge(const BagCell& c, const SDL_Rect& box) {
  if (!newTagsOk || newTagsUser != myName || !newTags.count("~rpg:#")) return;
  const std::string key = bagTagKey(c);
  const auto now = newTagsNow.find(key);
  if (now == newTagsNow.end() || now->second <= 0) return;
  const auto seen = newTags.find(key);
  if (seen != newTags.end() && seen->second >= now->second) return;
  if ((in.leftPressed || in.click) && mouseIn(box)) {
    newTags[key] = now->second;
    newTagsSave();
    return;
  }
  drawNewBadge(box);
}

bool bagDimmed(uint32_t sn, const json* entry) {
  if (!entry) return false;
  const json& lv = jsonnum::at(rqItemDef(sn), "lv");
  const json& heroLv = jsonnum::at(rqState.rpg, "hero_lv");
  return lv.is_number() && heroLv.is_number() && lv.get<double>() > heroLv.get<double>();
}

void bagSelect(const BagCell& c) {
  rqState.selUid = c.uid;
  rqState.selSn = static_cast<int32_t>(c.sn);
  rqState.selSlot = -1;
}

void bagCell(const BagCell& c, const SDL_Rect& box, std::vector<std::string>& tip) {
  // The cell: the piece or the stack, selected or dimmed, with its level.
  const json* entry = c.uid != 0 ? bagPiece(c.uid) : nullptr;
  const bool selected = c.uid != 0 ? rqState.selUid == c.uid
                                   : rqState.selSn == static_cast<int32_t>(c.sn) && rqState.selUid == 0;
  rqDrawLevel(box, c.sn, entry, rqItemCount(c.sn), selected, bagDimmed(c.sn, entry));
  // The badge of an item new to the bag.
  bagNewBadge(c, box);
  // Its tooltip under the pointer.
  const bool inside = mouseIn(box);
  if (inside) tip = rpgItemInfoText(c.sn, entry ? *entry : json());
  // A field item can be dragged, or double-clicked, onto the shortcut bar.
  if (c.uid == 0 && rqItemCat(c.sn) == "field") {
    const bool pressedHere = pressX >= box.x && pressX < box.x + box.w && pressY >= box.y && pressY < box.y + box.h;
    if (rqHero.dragKind < 0 && in.leftHeld && pressedHere && std::abs(in.x - pressX) + std::abs(in.y - pressY) >= 7 &&
        jsonnum::at(rqState.rpg, "sc").is_array()) {
      rqHero.dragKind = 1;
      rqHero.dragSn = static_cast<int32_t>(c.sn);
      rqHero.dragSid = -1;
      dragHold(&rqHero.dragKind, [] { rqHero.dragKind = -1; });
    }
    if (in.doubleClick && inside) {
      in.doubleClick = false;
      rqScPut(1, c.sn);
    }
  }
  // A click selects; a double click on a piece of gear wears it.
  if (in.click && inside) {
    uiSound(1);
    clickTaken = true;
    if (c.uid != 0 && in.doubleClick)
      rqOp({{"op", "equip"}, {"uid", c.uid}}, [](const json&) { rqSay("Đã mặc."); });
    bagSelect(c);
  }
  // A right click asks to delete it.
  if (in.rightClick && inside && !rqState.strengthenOpen) {
    in.rightClick = false;
    bagSelect(c);
    rqDelAskOpen(c.uid, static_cast<int>(c.sn));
  }
}

void bagPageControls(int pages) {
  const int page = rqState.bagPage;
  gfx.text("<", 459, 359, 13, page > 0 ? kBagWhite : kBagGreyArrow, true, 1, 0, true);
  gfx.text(">", 615, 359, 13, page + 1 < pages ? kBagWhite : kBagGreyArrow, true, 1, 0, true);
  if (in.click && mouseIn({444, 356, 30, 22})) {
    uiSound(1);
    clickTaken = true;
    if (page > 0) --rqState.bagPage;
  }
  if (in.click && mouseIn({600, 356, 30, 22})) {
    uiSound(1);
    clickTaken = true;
    if (page + 1 < pages) ++rqState.bagPage;
  }
  // The page this frame's arrow click turned to.
  gfx.text("Túi · " + std::to_string(rqState.bagPage + 1) + "/" + std::to_string(pages), 537, 359, 11, kBagWhite, true, 1, 0,
           true);
  if (rqState.rpg.is_object())
    gfx.text(std::to_string(jsonnum::numI64(jsonnum::at(rqState.rpg, "used"), 0)) + "/" +
                 std::to_string(jsonnum::numI64(jsonnum::at(rqState.rpg, "slots"), 48)) + " ô",
             690, 359, 10, kBagSoft, false, 1, 0, true);
}

void craftReply(const json& reply) {
  const json& craft = jsonnum::at(reply, "craft");
  rqSay("Ghép xong: +" + std::to_string(jsonnum::numI64(jsonnum::at(craft, "n"), 0)) + " " +
        rqItemName(jsonnum::numI64(jsonnum::at(craft, "to"), 0)) + ".");
}

// The one action button of the selected item.
void bagAction(int32_t sn, const json* entry) {
  const bool live = !rqState.busy;
  const std::string cat = rqItemCat(sn);
  if (rqState.selSlot >= 0) {
    if (textButton({412, 468, 80, 20}, "THÁO", 1, 11, live, true))
      rqOp({{"op", "unequip"}, {"slot", rqState.selSlot}}, [](const json&) {
        rqSay("Đã tháo về túi.");
        rqState.selUid = 0;
        rqState.selSn = 0;
        rqState.selSlot = -1;
      });
  } else if (entry) {
    if (textButton({412, 468, 80, 20}, "MẶC", 2, 11, live, true))
      rqOp({{"op", "equip"}, {"uid", rqState.selUid}}, [](const json&) { rqSay("Đã mặc."); });
  } else if (cat == "field" && jsonnum::at(rqState.rpg, "sc").is_array()) {
    if (textButton({412, 468, 120, 20}, "GẮN VÀO Ô TẮT", 1, 10, live, true)) rqScPut(1, static_cast<uint32_t>(sn));
  } else if (cat == "field") {
    for (int j = 0; j < 3; ++j)
      if (textButton({412 + 66 * j, 468, 62, 20}, "Ô phím " + std::to_string(j + 6), 1, 10, live, true))
        rqOp({{"op", "key"}, {"slot", j}, {"sn", sn}},
             [j](const json&) { rqSay("Đã đặt vào ô phím " + std::to_string(j + 6) + "."); });
  } else if (cat == "mat") {
    const json& grade = jsonnum::at(rqItemDef(sn), "grade");
    if (!grade.is_number() || grade.get<double>() != 0) return;
    const int64_t need = jsonnum::numI64(jsonnum::at(jsonnum::at(rqState.cat, "craft"), "need"), 5);
    if (textButton({412, 468, 200, 20}, "GHÉP " + std::to_string(need) + " viên → 1 ngọc hạ cấp", 2, 10,
                   live && rqItemCount(sn) >= need, true))
      rqOp({{"op", "craft"}, {"sn", sn}, {"n", 1}}, craftReply);
  }
}

// The delete button and its keys; a hover replaces the pending tooltip.
void bagDeleteButton(int32_t sn, std::vector<std::string>& tip) {
  int w = 0, h = 0;
  if (Sheet* s = gfx.sheet(kDeleteSheet); s && !s->frames.empty()) {
    w = s->frames[0].r - s->frames[0].l;
    h = s->frames[0].b - s->frames[0].t;
  }
  const SDL_Rect hit{590, 395, w + 30, h + 4};
  const bool equipped = rqState.selSlot >= 0;
  const bool disabled = equipped || rqState.busy;
  const bool hovered = mouseIn(hit);
  // The button, greyed while the piece is worn or a request runs.
  const Color label = equipped ? Color{150, 160, 180, 255} : hovered ? Color{255, 220, 200, 255} : Color{255, 170, 160, 255};
  int frame = disabled ? 2 : hovered ? (in.leftHeld ? 1 : 3) : 0;
  if (frame >= gfx.frames(kDeleteSheet)) frame = 0;
  gfx.drawPivot(kDeleteSheet, frame, 618, 397, equipped ? 130 : 255);
  gfx.text("Xoá", 615, 399, 10, label, true, 2, 0, true);
  // Why a worn piece cannot go.
  if (equipped) gfx.text("Tháo ra trước mới xoá được", 500, 471, 9, kBagSoft, false, 0, 130, true);
  // Its tooltip.
  if (hovered) {
    tip = {"Xoá đồ", equipped ? "Đang mặc — tháo ra trước rồi mới xoá" : "Xoá vĩnh viễn, không bán, không hoàn lại"};
    if (!disabled) hoverRect = hit;
  }
  // A click asks to delete, or says to take the piece off first.
  if (in.click && hovered) {
    uiSound(1);
    clickTaken = true;
    if (equipped)
      rqSay(kEquippedRefusal);
    else if (!rqState.busy)
      rqDelAskOpen(rqState.selUid, sn);
  }
  // Delete or Backspace asks too, when no field has the keys.
  if (!disabled && !focusField && !rqState.delOpen &&
      std::any_of(in.keys.begin(), in.keys.end(), [](int32_t k) { return k == SDLK_DELETE || k == SDLK_BACKSPACE; }))
    rqDelAskOpen(rqState.selUid, sn);
}

void bagStrengthenButton() {
  if (!spriteButton("V/RPGMyInfo/RPG_MP_BtStrengthen", 640, 411)) return;
  rqState.strengthenOpen = true;
  rqHero.dragKind = -1;
  rqState.upRes = nullptr;
  rqState.upLogic = 0;
  rqState.upKind = 0;
  rqState.upProtect = false;
  rqState.upPage = 0;
  rqState.upUid = rqState.selSlot < 0 && bagPiece(rqState.selUid) ? rqState.selUid : 0;
}

}  // namespace

bool rqIsEquipped(uint64_t uid) {
  if (uid == 0) return false;
  const json& eq = jsonnum::at(rqState.rpg, "eq");
  if (!eq.is_array() && !eq.is_object()) return false;
  for (const json& v : eq)
    if (v.is_number() && bagU64(v) == uid) return true;
  return false;
}

void rqDrawItemTab(int, int) {
  // The tab's background.
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_Item", 0, 400, 108);
  // The cells, and the pages the bag's capacity needs.
  const std::vector<BagCell> cells = bagCells();
  const int64_t capacity = jsonnum::numI64(jsonnum::at(rqState.rpg, "slots"), 48);
  const int64_t total = std::max<int64_t>(capacity, static_cast<int64_t>(cells.size()));
  const int pages = static_cast<int>(std::clamp<int64_t>((total + 15) / 16, 1, 1 << 20));
  rqState.bagPage = std::clamp(rqState.bagPage, 0, pages - 1);
  // The sixteen cells of the page.
  std::vector<std::string> tip;
  for (int k = 0; k < 16; ++k) {
    const size_t index = static_cast<size_t>(rqState.bagPage) * 16 + static_cast<size_t>(k);
    if (index >= cells.size()) break;
    bagCell(cells[index], {420 + 72 * (k % 4), 118 + 59 * (k / 4), 66, 55}, tip);
  }
  bagPageControls(pages);
  // The item to describe: the one in the selected gear slot, or the one selected in the bag.
  int32_t sn = 0;
  const json* entry = nullptr;
  if (rqState.selSlot >= 0) {
    const json& eq = jsonnum::at(rqState.rpg, "eq");
    const size_t slot = static_cast<size_t>(rqState.selSlot);
    const uint64_t u = eq.is_array() && eq.size() > slot ? bagU64(eq[slot]) : 0;
    entry = bagPiece(u);
    sn = entry ? jsonnum::numI(jsonnum::at(*entry, "sn"), 0) : 0;
    if (sn == 0) entry = nullptr;
  } else if (rqState.selSn != 0) {
    sn = rqState.selSn;
    entry = bagPiece(rqState.selUid);
  }
  if (sn == 0) {
    // Nothing selected: how the bag is used.
    const std::string hint = jsonnum::at(rqState.rpg, "sc").is_array()
                                 ? "Bấm đúp trang bị để mặc · bấm đúp / kéo vật phẩm sân vào ô tắt"
                                 : "Bấm đúp trang bị để mặc · chọn vật phẩm sân rồi bấm ô 6/7/8";
    gfx.text(hint, 515, 408, 10, kBagSoft, false, 1, 200, true);
  } else {
    // Its name, its lines, its action and the delete button.
    gfx.text(rqItemName(sn), 515, 400, 11, {255, 230, 120, 255}, true, 1, 150, true);
    const std::vector<std::string> lines = rpgItemInfoText(sn, entry ? *entry : json());
    for (size_t i = 1; i < lines.size() && i < 4; ++i)
      gfx.text(lines[i], 412, 420 + 15 * static_cast<int>(i - 1), 10, {220, 236, 255, 255}, false, 0, 218, true);
    bagAction(sn, entry);
    if (!rqState.strengthenOpen) bagDeleteButton(sn, tip);
  }
  // The strengthen button, and the tooltip unless the strengthen panel covers it.
  bagStrengthenButton();
  if (!rqState.strengthenOpen) drawTextListBox(tip);
}

void rqDelAskOpen(uint64_t uid, int sn) {
  // Nor under the hero pick or introduction, which keep the keys.
  if (sn == 0 || rqState.delOpen || rqState.busy || rqHero.pickOpen || rqHero.introOn) return;
  int64_t count = 1;
  if (uid != 0) {
    // A piece worn, or gone, cannot be deleted.
    if (rqIsEquipped(uid)) return rqSay(kEquippedRefusal);
    if (!bagPiece(uid)) return rqSay("Không còn món này trong túi.");
  } else {
    // A stack offers all it holds.
    count = rqItemCount(sn);
    if (count <= 0) return rqSay("Không còn món này trong túi.");
  }
  // Open the question with the count filled in.
  rqState.delOpen = true;
  rqState.delUid = uid;
  rqState.delSn = sn;
  rqState.delCount = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
  rqState.delAt = nowTicks();
  rqDelAsk.text = std::to_string(rqState.delCount);
  in.click = false;
  in.rightClick = false;
}

void rqDelReply(uint64_t uid, int sn, int n, const std::string& name, const json& reply) {
  // A reply that is not a deletion means the server cannot delete.
  const bool isDelete = reply.is_object() && (reply.contains("del_uid") || reply.contains("del_sn") ||
                                              jsonnum::str(reply, "op", "") == "del");
  if (!isDelete) {
    const std::string text = "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu.";
    rqSay(text);
    toastText = text;
    toastUntil = nowTicks() + 3200;
    return;
  }
  // Say what went, with the count the server gives.
  int64_t count = jsonnum::numI64(jsonnum::at(reply, "del_n"), n);
  if (count <= 0) count = n;
  rqSay("Đã xoá " + name + (uid == 0 ? " x" + std::to_string(count) : std::string()) + ".");
  // What is gone is no longer selected.
  const bool gone = uid != 0 ? bagPiece(uid) == nullptr : rqItemCount(sn) <= 0;
  if (gone) {
    rqState.selUid = 0;
    rqState.selSn = 0;
    rqState.selSlot = -1;
  }
}
