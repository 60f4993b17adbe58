/*
 * Draws the pieces that several room layouts share and reads the player list so that malformed
 * entries become empty objects. The list is read afresh from the global room on each call, so the
 * pointers from players() refer into room or to one shared empty object and must not be kept once
 * room changes. autoReadyBox flips the global autoReady, which autoReadyTick reads before it sends
 * a request; the caller owns the time of the last send.
 */
#include "screens/room/room_layout_pieces.h"

#include <cmath>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace roomlayout {

const json& objectOr(const json& v) {
  static const json empty = json::object();
  return v.is_object() ? v : empty;
}

namespace {

const json& rawPlayers() {
  // A null value rather than an empty list, so that playerCount can return 0 for a missing room or
  // key before it looks at types.
  static const json none;
  if (!room.is_object()) return none;
  auto it = room.find("players");
  return it == room.end() ? none : *it;
}

}  // namespace

std::vector<const json*> players() {
  std::vector<const json*> out;
  const json& list = rawPlayers();
  if (list.is_array() || list.is_object())
    for (const json& p : list) out.push_back(&objectOr(p));
  return out;
}

int playerCount() {
  const json& list = rawPlayers();
  if (list.is_null()) return 0;
  if (list.is_array() || list.is_object()) return static_cast<int>(list.size());
  return 1;
}

const json& slotOf(const json& p) { return objectOr(jsonnum::at(p, "slot")); }

void drawHeader(int nameMaxW) {
  bool fire = false;
  for (const json* p : players())
    if (playerInt(slotOf(*p), "imp", 0) != 0) fire = true;
  if (fire && sheetHasFrames("V/Etc/FireSessionIcon"))
    gfx.drawPivot("V/Etc/FireSessionIcon", static_cast<int>((nowTicks() / 150) % 4), 27, 58);
  drawRoomNo(roomStr("code", ""), 10, 31, 67);
  gfx.text(roomStr("name", ""), 92, 62, 12, Color{10, 45, 87, 255}, true, 0, nameMaxW, false);
}

void drawEmoteFigure(const std::string& base, int frame, float pivotX, float fallbackX, float y) {
  const std::string adjust = base + "LayerAdjust";
  float x = fallbackX;
  Sheet* s = gfx.sheet(adjust);
  if (s && !s->frames.empty()) {
    const int n = static_cast<int>(s->frames.size());
    // The second modulo keeps a negative frame in range: with n = 4, frame -1 gives -1 + 4 = 3.
    const Frame& f = s->frames[((frame % n) + n) % n];
    // The left edge that puts the frame's pivot on pivotX, plus half the width, is the frame's
    // centre: pivotX 97, ax 30 and a width of 80 give 107. Both layers are drawn at this x so they
    // stay aligned.
    x = pivotX - f.ax + (f.r - f.l) / 2.0f;
  }
  gfx.drawSprite(adjust, frame, x, y, 1, 0, 0, 255);
  gfx.drawSprite(base + "LayerStatic", frame, x, y, 1, 0, 0, 255);
}

bool drawNamePlate(const json& slot, int x, int y) {
  const json& name = jsonnum::at(slot, "sname");
  if (!name.is_string()) return false;
  const std::string sheet = name.get<std::string>();
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return false;
  const int n = static_cast<int>(s->frames.size());
  const int frame = static_cast<int>((nowTicks() / 150) % static_cast<uint32_t>(n));
  const Frame& f = s->frames[frame];
  gfx.drawCell(sheet, frame, std::round(static_cast<float>(x - f.ax)), std::round(static_cast<float>(y - f.ay)), 1);
  return true;
}

// The order is the priority: a host who is in the shop gets 3, not 2.
int statusFrame(const json& p) {
  if (playerBool(p, "shop", false)) return 3;
  if (playerBool(p, "host", false)) return 2;
  if (playerBool(p, "ready", false)) return 1;
  return 0;
}

void autoReadyBox(int x, int y) {
  const char* sheet = "V/Prepare/PRE_Bt_CheckBox";
  SDL_Rect box = sheetFrameBox(sheet, x, y);
  const bool hover = !overlayOpen && mouseIn(box);
  // The ticked frame wins over the hover frame, so a ticked box looks the same under the mouse.
  gfx.drawPivot(sheet, autoReady ? 3 : hover ? 4 : 0, x, y);
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    autoReady = !autoReady;
  }
}

// The unsigned subtraction below stays correct when the tick counter wraps. A *lastAt of 0 holds
// the first request back until the counter reaches 1501.
void autoReadyTick(bool blocked, uint32_t* lastAt) {
  if (!autoReady || blocked || iAmHost()) return;
  const json* me = roomMe();
  if (!me || playerBool(objectOr(*me), "ready", false)) return;
  const uint32_t now = nowTicks();
  // At most one request per 1.5 s while the server has not yet reported the
  // player ready: the room update that does so may take a moment.
  if (now - *lastAt < 1501) return;
  *lastAt = now;
  net.send({{"t", "room_ready"}, {"ready", true}});
}

int readyCount() {
  int n = 0;
  for (const json* p : players())
    if (playerBool(*p, "ready", false)) ++n;
  return n;
}

bool plainStartButton(bool host, bool ready, bool enabled) {
  const SDL_Rect box{510, 497, 196, 50};
  if (host) return textButton(box, "BẮT ĐẦU", 0, 18, enabled, false);
  return textButton(box, ready ? "Bỏ sẵn sàng" : "SẴN SÀNG", ready ? 4 : 0, 16, enabled, false);
}

}  // namespace roomlayout
