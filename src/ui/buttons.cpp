// Buttons and the one-UI-sound-per-frame rule. A button fires on the
// frame the left button is released over it, wherever the press began.
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

// Draws clickable controls and reports the click in the same call, so a control exists only on
// frames where its function runs. The pointer is tested against a rectangle, a frame is picked for
// the state (0 idle, 1 pressed, 2 disabled, 3 hovered), and a click inside ends in fire(), which
// plays the sound and sets clickTaken. An open overlay silences the controls that check
// overlayOpen, unless the caller passes force.
bool clickTaken = false;
// Holds for one textButton call: the next one reads and clears it, whichever look that button ends
// up with.
bool skinAltOnce = false;

namespace {

// One row of the text-button skins: corner width, top and bottom heights
// and the source column stretched across the middle.
struct ButtonSkin {
  const char* sheet;
  // Measured in 1x pixels; m counts from the frame's left edge.
  int c, t, b, m;
};
// Row 0 only fills the place of style 0, which drawButtonSkin turns into 1 or 2 by height, so a
// style number indexes the table directly.
const ButtonSkin kButtonSkins[5] = {
    {"", 0, 0, 0, 0},
    {"V/MyInfo/MP_BtGuildControl-OK", 3, 3, 3, 8},
    {"V/Etc/BtOk", 7, 6, 4, 8},
    {"V/MyInfo/MP_BtChangePW", 7, 5, 5, 10},
    {"V/MyInfo/UP_BtRefresh", 3, 3, 3, 8},
};


// A button fires and answers for the click.
bool fire() {
  uiSound(1);
  clickTaken = true;
  return true;
}

}  // namespace

// The right and bottom edges are outside: x 10 with width 5 covers 10 to 14. An empty rectangle
// contains no point.
bool pointIn(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

bool mouseIn(const SDL_Rect& r) { return pointIn(r, in.x, in.y); }

int frameOrZero(int frame, int count) { return frame < count ? frame : 0; }

// Frame 0 gives the size for every state, so the hit area stays put while the picture changes. A
// sheet without frames gives an empty rectangle, which can't be hovered or clicked.
SDL_Rect frameZeroRect(const std::string& sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}

bool clickArea(SDL_Rect r, bool force) {
  if (!in.click || !mouseIn(r) || (!force && overlayOpen)) return false;
  return fire();
}

// Unlike sceneButton, this one answers even while an overlay is open.
bool spriteButton(const std::string& sheet, int x, int y, bool enabled, bool selected) {
  SDL_Rect r = frameZeroRect(sheet, x, y);
  int n = gfx.frames(sheet);
  bool hover = mouseIn(r);
  int frame = !enabled ? 2 : (in.leftHeld && hover) ? 1 : (selected || hover) ? 3 : 0;
  gfx.drawPivot(sheet, frameOrZero(frame, n), x, y, 255);
  if (hover && enabled) hoverRect = r;
  if (!enabled || !in.click || !hover) return false;
  if (sheet.find("BtCancel") != std::string::npos || sheet.find("BtNo") != std::string::npos) uiSound(3);
  return fire();
}

bool sceneButton(const std::string& sheet, int x, int y, bool enabled, bool selected) {
  SDL_Rect r = frameZeroRect(sheet, x, y);
  int n = gfx.frames(sheet);
  bool hover = !overlayOpen && mouseIn(r);
  int frame = 0;
  // With nine frames or more the hover look cycles through frames 3 to 8, 90 ms each: at tick
  // 1000, 11 % 6 is 5, so frame 8.
  if (!enabled)
    frame = 2;
  else if (in.leftHeld && hover)
    frame = 1;
  else if (selected || hover)
    frame = n >= 9 ? 3 + static_cast<int>((nowTicks() / 90) % 6) : 3;
  gfx.drawPivot(sheet, frameOrZero(frame, n), x, y, 255);
  if (hover && enabled) hoverRect = r;
  if (!enabled || !in.click || !hover || overlayOpen) return false;
  return fire();
}

bool textButton(SDL_Rect r, const std::string& label, int style, int size, bool enabled, bool force) {
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  const bool inside = mouseIn(r);
  const bool active = enabled && inside && (!overlayOpen || force);
  const bool alt = skinAltOnce;
  skinAltOnce = false;

  const char* kClose = "V/Etc/BtCloseSmall";
  int closeFrames = 0;
  // Without the close sheet the count is 0 and the x is drawn as an ordinary text button.
  if (label == "x" && w < 25 && h < 25 && (closeFrames = gfx.frames(kClose)) > 0) {
    int frame = active ? (in.leftHeld ? 1 : 3) : (enabled ? 0 : 2);
    gfx.drawPivot(kClose, frameOrZero(frame, closeFrames), x + (w - 16) / 2, y + (h - 16) / 2, 255);
    if (active) hoverRect = r;
  } else {
    // Style 6 keeps the pressed look wherever the pointer is.
    const bool pressedLook = (in.leftHeld && active) || style == 6;
    int frame = !enabled ? 2 : pressedLook ? 1 : active ? 3 : 0;
    if (!drawButtonSkin(r, frame, alt ? 3 : 0)) {
      gfx.fill(r, Color{0, 45, 109, 255});
      gfx.fill({x + 1, y + 1, w - 2, h - 2}, enabled ? Color{0, 137, 255, 255} : Color{70, 120, 170, 255});
    }
    const std::vector<std::string> lines = splitAt(label, '\n');
    const int step = size + 4;
    int ly = y + (h - static_cast<int>(lines.size()) * step) / 2 - 1;
    if (in.leftHeld && active) ly += 1;  // the label sinks while pressed
    Color colour = !enabled ? Color{150, 196, 236, 255} : pressedLook ? Color{255, 234, 0, 255} : kWhite;
    for (const std::string& line : lines) {
      gfx.text(line, x + w / 2, ly, size, colour, true, 1, w - 6, true);
      ly += step;
    }
    if (active) hoverRect = r;
  }
  if (!enabled || !in.click || !inside || (overlayOpen && !force)) return false;
  return fire();
}

bool drawButtonSkin(SDL_Rect r, int frame, int style) {
  if (style == 0) style = r.h >= 25 ? 2 : 1;
  if (style < 1 || style > 4) return false;
  const ButtonSkin& skin = kButtonSkins[style];
  Sheet* s = gfx.sheet(skin.sheet);
  // Returns before anything is drawn, so the caller can paint its own fallback.
  if (!s || s->frames.empty() || !s->tex || r.w < 4 || r.h < 4) return false;
  const Frame& f = s->frames[frameOrZero(frame, static_cast<int>(s->frames.size()))];
  const int k = s->scale;
  const int fw = f.r - f.l, fh = f.b - f.t;
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  // Corners shrink to fit narrow buttons: with c 7, width 100 gives 7, 86, 7, while width 10 gives
  // 5, 0, 5 and the empty middle is skipped below.
  const int L = std::min(w / 2, skin.c), R = std::min(w - L, skin.c), M = w - L - R;
  const int T = std::min(h / 2, skin.t), B = std::min(h - T, skin.b), H = h - T - B;
  // Source x and width, destination x and width of the three columns.
  const int cols[3][4] = {{f.l, L, x, L}, {f.l + skin.m, 1, x + L, M}, {f.l + fw - R, R, x + w - R, R}};
  // Source y and height, destination y and height of the three rows.
  const int rows[3][4] = {{f.t, T, y, T}, {f.t + T, fh - T - B, y + T, H}, {f.t + fh - B, B, y + h - B, B}};
  for (const auto& row : rows) {
    if (row[1] <= 0 || row[3] <= 0) continue;
    for (const auto& col : cols) {
      if (col[3] <= 0) continue;
      // Only the source is multiplied by the sheet's scale; the destination stays in canvas units.
      SDL_Rect src{col[0] * k, row[0] * k, col[1] * k, row[1] * k};
      SDL_Rect dst{col[2], row[2], col[3], row[3]};
      gfx.copy(s->tex, &src, dst);
    }
  }
  return true;
}
