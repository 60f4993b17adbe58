// Small pieces that dialogs of every screen combine: the notice frame, the
// shared yes/no question, check boxes, tooltips, fitted icons, opening a
// player's profile and one question about the channel list.
#include <cmath>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"

// Draws the pieces dialogs are built from, mostly by cutting sheet frames into caps that keep
// their size and middles that stretch. When a sheet is missing or has too few frames, many of the
// pieces fall back to plain rounded boxes. Strips and fitted icons are placed on the grid of
// gfx.uiScale. The confirm variables are the shared state of the one yes/no question: askConfirm
// fills them all and then opens the dialog. The tooltip text in eventMsg is used up by each draw.
std::string confirmTitle, confirmText, confirmLabel;
std::function<void()> onConfirm, onCancel;
uint32_t confirmOpenedAt = 0;
bool exitAskOpen = false;

namespace {

// A coordinate on the pixel grid of the UI scale, so strips never seam.
float snap(float v) {
  // At scale 1.5 the value 10.4 becomes 15.6, rounds to 16 and returns as 10.67, a whole device
  // pixel.
  float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  return std::round(v * s) / s;
}



// Copies a piece of frame f (source relative to its top-left, in 1x
// pixels) to a canvas rectangle.
void copyPiece(Sheet* s, const Frame& f, SDL_Rect src, SDL_Rect dst) {
  const int k = s->scale;
  SDL_Rect from{(f.l + src.x) * k, (f.t + src.y) * k, src.w * k, src.h * k};
  gfx.copy(s->tex, &from, dst);
}

}  // namespace

// Dims the 800 by 600 canvas, then builds the frame from a top band of 36 pixels, a stretched
// middle and a bottom band of 58.
void drawNoticeDialog(SDL_Rect r, const std::string& title) {
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  gfx.fill({0, 0, 800, 600}, Color{0, 8, 24, 160});
  Sheet* s = gfx.sheet("V/Etc/Dlg_Notice");
  if (s && !s->frames.empty() && s->tex) {
    const Frame& f = s->frames[0];
    const int W = std::max(w, 40);
    // The two bands take 94 pixels, so the middle is drawn only from height 95 up and is H - 94
    // tall: a height of 200 leaves 106. Anything lower is drawn 94 tall.
    const int H = h >= 95 ? h : 94;
    const bool wide = w > 40, tall = h >= 95;
    copyPiece(s, f, {0, 0, 20, 36}, {x, y, 20, 36});
    // A source column one pixel wide is stretched between the two 20-pixel caps; at width 40 or
    // less there is no gap to fill.
    if (wide) copyPiece(s, f, {300, 0, 1, 36}, {x + 20, y, W - 40, 36});
    copyPiece(s, f, {302, 0, 20, 36}, {x + W - 20, y, 20, 36});
    if (tall) {
      copyPiece(s, f, {0, 58, 20, 138}, {x, y + 36, 20, H - 94});
      if (wide) copyPiece(s, f, {21, 58, 1, 138}, {x + 20, y + 36, W - 40, H - 94});
      copyPiece(s, f, {302, 58, 20, 138}, {x + W - 20, y + 36, 20, H - 94});
    }
    copyPiece(s, f, {0, 196, 20, 58}, {x, y + H - 58, 20, 58});
    if (wide) copyPiece(s, f, {30, 196, 1, 58}, {x + 20, y + H - 58, W - 40, 58});
    copyPiece(s, f, {302, 196, 20, 58}, {x + W - 20, y + H - 58, 20, 58});
  } else {
    gfx.round(r, 14, Color{191, 234, 255, 255});
    gfx.round({x + 3, y + 3, w - 6, h - 6}, 12, Color{22, 128, 220, 255});
  }
  gfx.text(title, x + 22, y + 9, 17, kWhite, true, 0, w - 40, true);
}

// Replaces whatever question was stored before. The callbacks are only kept here; nothing in this
// function runs them.
void askConfirm(const std::string& title, const std::string& text, const std::string& label,
                std::function<void()> yes, std::function<void()> no) {
  exitAskOpen = false;
  confirmTitle = title;
  confirmText = text;
  confirmLabel = label;
  // The callbacks of a question still open are dropped without running.
  onConfirm = std::move(yes);
  onCancel = std::move(no);
  confirmOpenedAt = nowTicks();
  openDialog(Dialog::Confirm);
  in.click = false;  // the click that asked cannot answer
}

// Allows the text to shrink by at most two sizes.
int fitTextSize(const std::string& text, int size, bool bold, int maxW) {
  return fitTextSize(text, size, bold, maxW, size - 2);
}

// Steps down until the text fits or the smallest size is reached. That last size is returned
// unmeasured, so the text may still be wider than maxW: from 12 with smallest 10, only 12 and 11
// are measured.
int fitTextSize(const std::string& text, int size, bool bold, int maxW, int smallest) {
  while (size > smallest && gfx.textW(text, size, bold) > maxW) --size;
  return size;
}

// Returns true on the frame of the click and leaves the value alone; the caller has to flip its
// own flag and pass it back as checked.
bool checkBox(int x, int y, bool checked, bool enabled) {
  const char* kSheet = "V/Etc/BtCheckBox";
  bool hover = mouseIn(frameZeroRect(kSheet, x, y));
  if (!enabled) {
    gfx.drawPivot(kSheet, 0, x, y, 80);
    // Swallowed, so nothing drawn underneath reacts to it.
    if (in.click && hover) in.click = false;
    return false;
  }
  // A checked box looks the same hovered or not; a sheet without frame 4 shows frame 0 for hover.
  int frame = checked ? 3 : (hover ? 4 : 0);
  gfx.drawPivot(kSheet, frameOrZero(frame, gfx.frames(kSheet)), x, y, 255);
  if (!in.click || !hover) return false;
  uiSound(2);
  clickTaken = true;
  return true;
}

void drawTooltip() {
  if (eventMsg.empty()) return;
  int tw = gfx.textW(eventMsg, 11, false);
  // The box is tw + 14 wide, so its right edge stops at 798.
  int bx = std::min(in.x + 14, 784 - tw);
  // The box starts 26 pixels above this height, so its top is never less than 2.
  int my = std::max(in.y, 28);
  gfx.round({bx, my - 26, tw + 14, 20}, 4, Color{20, 30, 60, 235});
  gfx.text(eventMsg, bx + 7, my - 23, 11, kWhite);
  // Cleared after each draw, so a tooltip stays up only while something sets the message again
  // every frame.
  eventMsg.clear();
}

// The side letter picks the edge that carries the pointer, and at is the canvas position of its
// middle: an x for D and U, a y for L and R. Any other letter draws no pointer.
void drawShopTooltip(SDL_Rect r, char side, int at) {
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  Sheet* s = gfx.sheet("V/Shop/S_ToolTip");
  // Frames 0 to 8 are the box, row by row, and 9 to 12 the four pointers, so fewer than 13 can't
  // be used.
  if (!s || s->frames.size() < 13) {
    gfx.round(r, 6, Color{0, 55, 119, 245});
    gfx.rect(r, Color{120, 190, 255, 255});
    return;
  }
  // Corners stay 10 by 10, so both sides of the rectangle need more than 20 pixels for the middle
  // pieces to have any size.
  const float pieces[9][4] = {
      {float(x), float(y), 10, 10},          {float(x + 10), float(y), float(w - 20), 10},
      {float(x + w - 10), float(y), 10, 10}, {float(x), float(y + 10), 10, float(h - 20)},
      {float(x + 10), float(y + 10), float(w - 20), float(h - 20)},
      {float(x + w - 10), float(y + 10), 10, float(h - 20)},
      {float(x), float(y + h - 10), 10, 10}, {float(x + 10), float(y + h - 10), float(w - 20), 10},
      {float(x + w - 10), float(y + h - 10), 10, 10}};
  for (int i = 0; i < 9; ++i) drawSlice(s, i, pieces[i][0], pieces[i][1], pieces[i][2], pieces[i][3]);
  // The pointer overlaps the frame's edge by one pixel.
  switch (side) {
    case 'D': drawSlice(s, 9, at - 5, y + h - 1, 11, 15); break;
    case 'L': drawSlice(s, 10, x - 14, at - 5, 15, 11); break;
    case 'U': drawSlice(s, 11, at - 5, y - 14, 11, 15); break;
    case 'R': drawSlice(s, 12, x + w - 1, at - 5, 15, 11); break;
    default: break;
  }
}

void drawSpriteFit(const std::string& sheet, SDL_Rect box, uint8_t alpha) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty() || !s->tex) return;
  const Frame& f = s->frames[0];
  int l = f.l, t = f.t, r = f.r, b = f.b;
  if (f.hasOb) l = f.ob[0], t = f.ob[1], r = f.ob[2], b = f.ob[3];
  // At least 1, because the scale below divides by both.
  const int fw = std::max(r - l, 1), fh = std::max(b - t, 1);
  // The cap of 1 means an icon is shrunk but never enlarged. An 80 by 40 frame in a 40 by 40 box
  // gets 0.5 and is drawn 40 by 20, 10 pixels below the top.
  const float sc = std::min({static_cast<float>(box.w) / fw, static_cast<float>(box.h) / fh, 1.0f});
  const int dw = std::max(static_cast<int>(std::lround(fw * sc)), 1);
  const int dh = std::max(static_cast<int>(std::lround(fh * sc)), 1);
  const float S = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
  auto snap = [S](float v) { return std::round(v * S) / S; };
  SDL_FRect dst{snap(box.x + (box.w - dw) / 2.0f), snap(box.y + (box.h - dh) / 2.0f), float(dw), float(dh)};
  const int k = s->scale;
  SDL_Rect src{l * k, t * k, fw * k, fh * k};
  DrawLook look;
  if (sc < 1.0f) look.filter = DrawLook::Filter::Linear;
  gfx.copy(s->tex, &src, dst, alpha, look);
}

// Does nothing for a missing sheet or a frame out of range. The position is rounded to device
// pixels, but the size is used as given.
void drawSlice(Sheet* sheet, int frame, float x, float y, float w, float h) {
  if (!sheet || !sheet->tex || frame < 0 || static_cast<size_t>(frame) >= sheet->frames.size()) return;
  const Frame& f = sheet->frames[static_cast<size_t>(frame)];
  const int s = sheet->scale;
  const SDL_Rect src{f.l * s, f.t * s, (f.r - f.l) * s, (f.b - f.t) * s};
  const float k = gfx.uiScale > 0 ? gfx.uiScale : 1.0f;
  const SDL_FRect dst{std::round(x * k) / k, std::round(y * k) / k, w, h};
  gfx.copy(sheet->tex, &src, dst, 245);
}

// Uses four frames in a row from a, taking c source rows starting b rows down and stretching them
// to height H. The third frame fills the width the three 12-pixel pieces leave: 88 of 124.
void drawPopupStrip(const std::string& sheet, int a, int b, int c, int x, int y, int W, int H) {
  // Frames a to a + 3 are indexed below without another check.
  if (gfx.frames(sheet) < a + 4) return;
  Sheet* s = gfx.sheet(sheet);
  if (!s || !s->tex) return;
  const float xs[4] = {snap(x), snap(x + 12), snap(x + 24), snap(x + W - 12)};
  const float ws[4] = {12, 12, static_cast<float>(W - 36), 12};
  for (int k = 0; k < 4; ++k) {
    const Frame& f = s->frames[static_cast<size_t>(a + k)];
    SDL_Rect src{f.l * s->scale, (f.t + b) * s->scale, (f.r - f.l) * s->scale, c * s->scale};
    SDL_FRect dst{xs[k], snap(y), ws[k], static_cast<float>(H)};
    gfx.copy(s->tex, &src, dst);
  }
}

// Each of the n rows takes 21 pixels and the whole is 21 * n + 10 tall. For n = 3 the top covers 0
// to 6, the middle 6 to 64 and the bottom 64 to 73.
void drawPopupBack(int x, int y, int n) {
  const char* bg = "V/Etc/Popup_Bg";
  // The bottom strip reaches frame 15.
  if (gfx.frames(bg) >= 16) {
    drawPopupStrip(bg, 0, 0, 6, x, y, 124, 6);
    drawPopupStrip(bg, 4, 0, 1, x, y + 6, 124, 21 * n - 5);
    drawPopupStrip(bg, 12, 14, 9, x, y + 21 * n + 1, 124, 9);
    return;
  }
  SDL_Rect r{static_cast<int>(snap(x)), static_cast<int>(snap(y)), 124, 21 * n + 10};
  gfx.round(r, 5, {0, 190, 255, 255});
  gfx.rect(r, {0, 70, 150, 255});
}

void drawPopupHover(int x, int y) {
  if (gfx.frames("V/Etc/Popup_Over") >= 4)
    drawPopupStrip("V/Etc/Popup_Over", 0, 0, 19, x, y, 116, 19);
  else
    gfx.round({x, y, 116, 19}, 4, {0, 130, 210, 255});
}

// Draws the lines beside the pointer, the first one bold as a title. The width comes from
// measuring the lines in the regular weight.
void drawTextListBox(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, gfx.textW(l, 11, false));
  int n = static_cast<int>(lines.size());
  // Keeps the right edge, widest + 16 further on, at 796 or less; the next line does the same for
  // the bottom edge at 596.
  int x = std::min(in.x + 14, 780 - widest);
  int y = std::min(in.y + 14, 588 - 15 * n);
  SDL_Rect box{x, y, widest + 16, 15 * n + 8};
  gfx.round(box, 5, {8, 24, 56, 235});
  gfx.rect(box, {120, 190, 255, 255});
  for (int i = 0; i < n; ++i) {
    bool title = i == 0;
    gfx.text(lines[static_cast<size_t>(i)], x + 8, y + 4 + 15 * i, 11,
             title ? Color{255, 230, 120, 255} : Color{220, 236, 255, 255}, title, 0, 0, true);
  }
}

void drawNewBadge(SDL_Rect r) {
  const char* sheet = "V/MyInfo/MP_IcoNew";
  if (gfx.sheet(sheet)) {
    gfx.drawPivot(sheet, 0, static_cast<float>(r.x + r.w - 27), static_cast<float>(r.y - 3));
    return;
  }
  gfx.text("MỚI", r.x + r.w - 2, r.y, 9, {255, 70, 60, 255}, true, 2, 0, true);
}

// The outline is the same text drawn four times, one pixel to each side, so the main copy has to
// come last to lie on top.
void drawOutlinedText(const std::string& text, int x, int y, int size, bool bold, int align, int maxW, Color main,
                      Color outline) {
  static constexpr int kAround[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kAround) gfx.text(text, x + d[0], y + d[1], size, outline, bold, align, maxW);
  gfx.text(text, x, y, size, main, bold, align, maxW);
}

SDL_Rect sheetFrameBox(const std::string& sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}

bool sheetHasFrames(const std::string& sheet) { return gfx.frames(sheet) > 0; }
