// The AI battle room's chooser of a computer player's character: the
// button under the computer player's slot and the box of twelve characters.
#include <algorithm>

#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "ui/ui.h"

// The order is the layout: the chooser shows entry r * 4 + c at row r, column c, so exactly twelve
// entries fill its three rows of four. The id is compared with the player's "cid" and sent to the
// server.
const NpcChar kNpcChars[12] = {
    {"N01", "V/Prepare/AIBattle_SelChara00", "Bông Bông"},
    {"N02", "V/Prepare/AIBattle_SelChara01", "Tí Nị"},
    {"N03", "V/Prepare/AIBattle_SelChara02", "Gấu Mập"},
    {"N04", "V/Prepare/AIBattle_SelChara03", "Cáo Lửa"},
    {"N09", "V/Prepare/AIBattleSeason2_SelChara_Girl01", "Hoa Mai"},
    {"N10", "V/Prepare/AIBattleSeason2_SelChara_Girl02", "Thu Cúc"},
    {"N11", "V/Prepare/AIBattleSeason2_SelChara_Girl03", "Lan Anh"},
    {"N12", "V/Prepare/AIBattleSeason2_SelChara_Girl04", "Ngọc Hà"},
    {"N13", "V/Prepare/AIBattleSeason2_SelChara_Boy01", "Minh Khôi"},
    {"N14", "V/Prepare/AIBattleSeason2_SelChara_Boy02", "Đức Huy"},
    {"N15", "V/Prepare/AIBattleSeason2_SelChara_Boy03", "Bảo Long"},
    {"N16", "V/Prepare/AIBattleSeason2_SelChara_Boy04", "Quốc Anh"},
};

namespace {

// A second press or an outside click this soon after opening is the same
// gesture that opened the box, not a request to close it.
constexpr uint32_t kCloseGuardMs = 300;

bool closeGuardOver() { return nowTicks() - npcPickAt > kCloseGuardMs; }
// Looks the player up again on each call, so the box disappears once that player leaves the list.
// The result points into the frame's own list and must not outlive it.
const json* pickedPlayer(const RoomFrame& f) {
  if (!f.players || !f.players->is_array()) return nullptr;
  for (const json& p : *f.players)
    if (p.is_object() && jsonnum::str(p, "id", "") == npcPickFor) return &p;
  return nullptr;
}

}  // namespace

// The caps keep the right edge at 796 and the bottom at 596 or less: an npcPickX of 595 is drawn
// at 484.
SDL_Rect npcChooserBox() { return {std::min(npcPickX, 484), std::min(npcPickY, 370), 312, 226}; }

void npcCharButton(const RoomFrame&, const json& bot, int slotX, int slotY) {
  std::string id = jsonnum::str(bot, "id", "");
  if (!spriteButton("V/Prepare/AlBattle_BtSelecCharDown", slotX - 2, slotY + 118, true, npcPickFor == id)) return;
  // Consumed here, so the chooser drawn later in the frame doesn't take the same press for a click
  // outside its box.
  in.click = false;
  if (npcPickFor == id) {
    if (closeGuardOver()) npcPickFor.clear();
    return;
  }
  // Pressing another player's button while the box is open moves it there and restarts the close
  // guard.
  npcPickFor = id;
  npcPickX = slotX - 5;
  npcPickY = slotY + 95;
  npcPickAt = nowTicks();
}

bool npcChooserShown(const RoomFrame& f) { return !npcPickFor.empty() && f.isAIB && pickedPlayer(f); }

void drawNpcChooser(const RoomFrame& f) {
  if (!npcChooserShown(f)) return;
  const json* player = pickedPlayer(f);
  std::string current = jsonnum::str(*player, "cid", "");
  SDL_Rect box = npcChooserBox();
  int px = box.x, py = box.y;
  // The side follows the opening position before capping, not box.x: 300 still takes the left art,
  // 301 the right.
  gfx.drawPivot(npcPickX > 300 ? "V/Prepare/AIBattleSeason2_DlgSelecChar_R" : "V/Prepare/AIBattleSeason2_DlgSelecChar_L",
                0, px, py);
  for (int r = 0; r < 3; ++r) {
    if (mouseIn({px + 4, py + 51 + 56 * r, 304, 55}))
      gfx.drawPivot("V/Prepare/AIBattleSeason2_SelectOver", 0, px + 4, py + 51 + 56 * r);
    for (int c = 0; c < 4; ++c) {
      const NpcChar& npc = kNpcChars[r * 4 + c];
      int x = px + 20 + 68 * c, y = py + 55 + 56 * r;
      bool over = mouseIn({x, y, 68, 46});
      // The character already in use keeps frame 3 even under the mouse; hovering shows frame 4
      // only on the others.
      gfx.drawPivot(npc.sprite, current == npc.id ? 3 : over ? 4 : 0, x, y);
      if (!over) continue;
      gfx.text(npc.name, px + 54 + 68 * c, py + 42 + 56 * r, 10, {255, 225, 138, 255}, true, 1, 0, true);
      if (in.click) {
        uiSound(1);
        clickTaken = true;
        // Sent before npcPickFor is cleared, as it supplies the player id. Nothing is changed
        // locally: the highlighted cell follows the "cid" in the room record.
        net.send({{"t", "room_ainpc"}, {"pid", npcPickFor}, {"npc", npc.id}});
        npcPickFor.clear();
        in.click = false;
        return;
      }
    }
  }
  // A click inside the box but on no cell leaves it open.
  if (in.click && !mouseIn({px, py, box.w, box.h}) && closeGuardOver()) npcPickFor.clear();
}
