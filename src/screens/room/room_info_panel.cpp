// The read-only panel of the room's settings a guest of the room can open,
// with the invite that copies the room code. The password itself is never
// shown: the panel only tells whether there is one.
#include <SDL2/SDL.h>

#include "gfx/gfx.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

namespace {
void label(const char* text, int y) { gfx.text(text, 260, y, 11, kWhite, true, 1, 84, true); }

void checkRow(int boxX, int y, bool ticked, const char* text, int textX, int cut) {
  gfx.drawPivot("V/Etc/BtCheckBox", ticked ? 3 : 0, boxX, y - 1);
  gfx.text(text, textX, y, 11, kWhite, true, 0, cut, true);
}

std::string modeLine(const json& roomRec, bool boss, bool teamUi, int cap) {
  std::string line = "Phòng " + roomRec.value("code", std::string());
  if (roomRec.value("mode", std::string()) == "SF") return line + " · Vozuv Uvovara";
  if (teamUi) return line + " · Đấu đội " + std::to_string(cap / 2) + "vs" + std::to_string(cap / 2);
  return line + (boss ? " · Đánh quái" : " · Đại chiến");
}

// The invite: the room code as a ready-made message on the clipboard.
bool inviteClicked(int B, const std::string& code) {
  bool over = mouseIn({290, B - 47, 104, 32});
  gfx.round({290, B - 47, 104, 32}, 5, over ? Color{255, 214, 107, 255} : Color{255, 186, 50, 255});
  gfx.text("MỜI BẠN", 342, B - 39, 12, {94, 63, 18, 255}, true, 1, 0, true);
  if (!over || !in.click || overlayOpen) return false;
  uiSound(1);
  clickTaken = true;
  std::string text = "Vào chơi Zindra với mình nhé! Mở app Zindra Zedire -> Vào bằng mã -> " + code;
  SDL_SetClipboardText(text.c_str());
  showNotice("Đã sao chép lời mời (mã " + code + ")");
  return true;
}

}  // namespace

void drawRoomInfoPanel(const json& roomRec, bool teamUi, int cap) {
  const bool boss = roomRec.value("mode", std::string()) == "BOSS";
  const int h = boss ? 430 : 457;
  const int Y = (600 - h) / 2, B = Y + h, o = boss ? 98 : 125;
  const std::string code = roomRec.value("code", std::string());
  // The panel and its rows.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 100});
  gfx.drawPivot(boss ? "V/Prepare/Dlg_PRE-MMRoominfo" : "V/Prepare/Dlg_PRE-NMRoominfo", 0, 192, Y);
  label("Tên phòng", Y + 75);
  gfx.text(roomRec.value("name", std::string()), 314, Y + 75, 12, {10, 45, 87, 255}, true, 0, 262, true);
  if (!boss) {
    int way = jsonnum::valueI(roomRec, "way", 1);
    label("Cách chơi", Y + 102);
    checkRow(313, Y + 102, way == 0, "Lịch sự", 352, 100);
    checkRow(476, Y + 102, way != 0, "Tự do", 514, 60);
  }
  label("Chế độ", Y + o + 4);
  gfx.text(modeLine(roomRec, boss, teamUi, cap), 314, Y + o + 4, 11, kWhite, true, 0, 262, true);
  bool locked = roomRec.value("locked", false);
  gfx.drawPivot("V/Etc/BtCheckBox", locked ? 3 : 0, 476, Y + o + 30);
  gfx.text(locked ? "Có mật khẩu" : "Không mật khẩu", 362, Y + o + 31, 11, kWhite, true, 1, 150, true);
  // The invite closes the panel and ends the frame's handling.
  if (inviteClicked(B, code)) {
    roomInfoShown = false;
    in.click = false;
    return;
  }
  // Closing: the close button, Escape, or a click outside.
  if (sceneButton("V/Etc/BtClose", 406, B - 47) || in.escape) {
    in.escape = false;
    roomInfoShown = false;
  } else if (in.click && !mouseIn({192, Y, 416, B - Y})) {
    roomInfoShown = false;
  }
  // Nothing under the panel sees the click.
  in.click = false;
}
