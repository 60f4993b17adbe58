// The host's room information panel of the art look, used while the
// renewed room settings art is missing: the invitation and the mode rows.
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/room/mode_rows.h"
#include "screens/room/room.h"
#include "records/records.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace {


bool isCurrent(const RoomFrame& f, const ModeRow& row) {
  const std::string mode = f.mode.empty() ? "FFA" : f.mode;
  // A row without a capacity of its own fits any capacity.
  return mode == row.mode && (!f.teamUi || row.cap == 0 || row.cap == f.cap);
}

std::string panelTitle(const RoomFrame& f, const std::string& code) {
  const std::string half = std::to_string(f.cap / 2);
  return "Phòng " + code + (f.teamUi ? " · Đấu đội " + half + "vs" + half : " · Tự do");
}
}  // namespace

void drawHostInfoPanel(const RoomFrame& f) {
  const std::string code = playerStr(*f.roomRec, "code", "");
  const SDL_Rect box{250, 86, 196, f.isBoss ? 64 : 118};
  // A click outside closes the panel once the controls have had their turn.
  const bool outside = in.click && !mouseIn(box) && !mouseIn(roomInfoButtonBox());
  gfx.round(box, 6, {12, 50, 120, 248});
  gfx.rect(box, {120, 190, 255, 255});
  gfx.text(panelTitle(f, code), 258, 92, 12, {255, 225, 138, 255}, true, 0, 180, true);
  if (textButton({258, 116, 180, 24}, "Mời bạn (chép mã phòng)", 0, 11, true, false)) {
    copyInvite("Vào chơi Zindra với mình nhé! Mở app Zindra Zedire -> Vào bằng mã -> " + code, code);
    roomInfoShown = false;
  }
  if (!f.isBoss) {
    gfx.text("Chế độ:", 258, 148, 11, {255, 255, 255, 255}, true, 0, 0, true);
    for (int k = 0; k < 5; ++k) {
      const ModeRow& row = kModeRows[k];
      const bool current = isCurrent(f, row);
      if (textButton({256 + 37 * k, 168, 35, 24}, row.label, current ? 6 : 3, 9, true, false) && !current) {
        net.send({{"t", "room_mode"}, {"mode", row.mode}, {"cap", row.cap ? row.cap : f.cap}});
        roomInfoShown = false;
      }
    }
  }
  if (outside) roomInfoShown = false;
}
