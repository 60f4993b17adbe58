// Starting and getting ready: the host's start button, everyone else's
// ready toggle (both also on F5), the auto-ready box and the ready count.
#include <algorithm>

#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_layout_pieces.h"
#include "records/records.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr uint32_t kAutoReadyMs = 1500;
const Color kCount{143, 240, 176, 255};
const Color kCaption{159, 196, 240, 255};

// F5 counts only while nothing lies over the room and no field takes keys.
bool f5Pressed() {
  return !overlayOpen && !focusField && std::find(in.keys.begin(), in.keys.end(), SDLK_F5) != in.keys.end();
}

void sendStart() { net.send({{"t", "room_start"}}); }
void sendReady(bool ready) { net.send({{"t", "room_ready"}, {"ready", ready}}); }

// The host's start or a player's ready button (F5 presses it too), drawn from the room's art.
void startButtonArt(const RoomFrame& f, bool myReady, bool f5) {
  clickSoundOverride = f.isHost ? "Bt_c_GameStart" : myReady ? "Bt_c_GameReadyOff" : "Bt_c_GameReadyOn";
  bool clicked = f.isHost ? sceneButton("V/Prepare/PRE_Bt_Start", 512, 494)
                          : sceneButton("V/Prepare/PRE_Bt_Ready", 512, 494, true, myReady);
  if (clicked || f5) {
    if (f.isHost)
      sendStart();
    else
      sendReady(!myReady);
    // A key press makes no button sound of its own.
    if (!clicked) gfx.play(clickSoundOverride);
  }
  clickSoundOverride = nullptr;
}

// The same button as a plain text button, when the art is missing.
void startButtonPlain(const RoomFrame& f, bool myReady, bool f5) {
  if (!roomlayout::plainStartButton(f.isHost, myReady, true) && !f5) return;
  if (f.isHost)
    sendStart();
  else
    sendReady(!myReady);
}

// Auto-ready: while the box is ticked, a player who is not the host gets ready after a short wait.
void autoReadyBox(const RoomFrame& f, bool myReady) {
  SDL_Rect box{719, 525, 0, 0};
  if (Sheet* s = gfx.sheet("V/Prepare/PRE_Bt_CheckBox"); s && !s->frames.empty()) {
    box.w = s->frames[0].r - s->frames[0].l;
    box.h = s->frames[0].b - s->frames[0].t;
  }
  const bool hover = !overlayOpen && mouseIn(box);
  gfx.drawPivot("V/Prepare/PRE_Bt_CheckBox", autoReady ? 3 : hover ? 4 : 0, 719, 526);
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    autoReady = !autoReady;
  }
  if (!autoReady || myReady || f.isHost || !f.me) return;
  const uint32_t now = nowTicks();
  if (now - autoReadyAt <= kAutoReadyMs) return;
  sendReady(true);
  autoReadyAt = now == 0 ? 1 : now;
}

// How many of the room's players are ready.
void readyCount(const RoomFrame& f) {
  const int total = static_cast<int>(f.players->size());
  const int ready = static_cast<int>(
      std::count_if(f.players->begin(), f.players->end(), [](const json& p) { return playerBool(p, "ready", false); }));
  const std::string count = std::to_string(ready) + "/" + std::to_string(total);
  if (f.art) {
    gfx.text(count, 731, 545, 10, kCount, true, 1, 0, true);
    return;
  }
  gfx.fill({713, 497, 37, 51}, {11, 58, 133, 255});
  gfx.text("SẴN", 731, 501, 9, kCaption, true, 1, 0, true);
  gfx.text("SÀNG", 731, 512, 9, kCaption, true, 1, 0, true);
  gfx.text(count, 731, 526, 13, kCount, true, 1, 0, true);
}

}  // namespace

void drawStartReady(const RoomFrame& f) {
  const bool myReady = f.me && playerBool(*f.me, "ready", false);
  const bool f5 = f5Pressed();
  if (f.art)
    startButtonArt(f, myReady, f5);
  else
    startButtonPlain(f, myReady, f5);
  if (f.art) autoReadyBox(f, myReady);
  readyCount(f);
}
