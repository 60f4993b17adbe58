// The room's header: the fire-session icon, the room number and title, and
// the room information button (the invitation button without the art).
#include <SDL2/SDL.h>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "records/records.h"
#include "screens/room/room_scene_internal.h"
#include "common/common.h"

namespace {

const Color kHeaderInk{10, 45, 87, 255};
// The plain look's invitation button starts after the emote button (x 318
// to 339), so that one click is one of the two, and ends inside the
// header's bar.
constexpr SDL_Rect kInviteButton{342, 59, 112, 22};

// Some player's slot carries a fire session.
bool fireSession(const json& players) {
  for (const json& p : players) {
    const json& slot = jsonnum::at(p, "slot");
    if (slot.is_object() && playerInt(slot, "imp", 0) != 0) return true;
  }
  return false;
}

}  // namespace

std::string inviteText(const std::string& code) {
  return "Vào chơi Zindra với mình nhé! Mở " + inviteWebAddress + " hoặc app Zindra Zedire → \"Vào bằng mã\" → " + code;
}

void copyInvite(const std::string& text, const std::string& code) {
  SDL_SetClipboardText(text.c_str());
  showNotice("Đã sao chép lời mời (mã " + code + ")");
}

SDL_Rect roomInfoButtonBox() {
  SDL_Rect box{344, 61, 0, 0};
  if (Sheet* s = gfx.sheet("V/Prepare/PRE_Bt_Roominfo"); s && !s->frames.empty()) {
    box.w = s->frames[0].r - s->frames[0].l;
    box.h = s->frames[0].b - s->frames[0].t;
  }
  return box;
}

void drawRoomHeader(const RoomFrame& f) {
  const std::string code = playerStr(*f.roomRec, "code", "");
  // The room's number, with the VIP flame when any player in it brings one.
  if (f.art) {
    if (fireSession(*f.players))
      gfx.drawPivot("V/Etc/FireSessionIcon", static_cast<int>((nowTicks() / 150) % 4), 27, 58);
    drawRoomNo(code, 10, 31, 67);
  } else {
    gfx.text(code, 34, 62, 12, kHeaderInk, true);
  }
  gfx.text(playerStr(*f.roomRec, "name", ""), 92, 62, 12, kHeaderInk, true, 0, 220);
  // The info button: the host changes the settings, others see them.
  if (f.art) {
    if (!sceneButton("V/Prepare/PRE_Bt_Roominfo", 344, 61)) return;
    if (f.isHost && gfx.frames("V/Prepare/Dlg_PRE-RoominfoRenew") > 0)
      roomSettingsOpen();
    else
      roomInfoShown = !roomInfoShown;
  } else if (textButton(kInviteButton, "Mời bạn · " + code, 0, 11, true, false)) {
    copyInvite(inviteText(code), code);
  }
}
