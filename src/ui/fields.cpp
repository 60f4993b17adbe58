// Edit fields: focus by click, the input-method window beside the focused
// field, and drawing of the text with the pending composition and caret.
// Typed text reaches the field through the text pump, not here.
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"


namespace {

const Color kLoginInk{10, 45, 87, 255};

bool isContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += !isContinuation(c);
  return n;
}

// Removes the first code point (its lead byte and the continuation bytes
// after it); returns how many bytes went.
size_t dropFirstCodePoint(std::string& s) {
  size_t n = 1;
  while (n < s.size() && isContinuation(static_cast<unsigned char>(s[n]))) ++n;
  s.erase(0, n);
  return n;
}

void focusByClick(TextField& f, const SDL_Rect& area, bool force) {
  // The field belongs to the layer that draws it: only that layer's keys
  // may type into it.
  noteFieldDrawn(&f);
  if (!in.click || (!force && overlayOpen)) return;
  // What was being composed stays in the field it was typed into.
  if (mouseIn(area))
    setFocus(&f, Composing::Commit);
  else if (focusField == &f)
    setFocus(nullptr, Composing::Commit);
}

// Keeps the input-method window beside the field; a resize alone does not
// move it.
void placeImeRect(TextField& f, const SDL_Rect& r) {
  if (focusField != &f || canvasRect.w <= 0) return;
  if (imeRectOwner == &f && imeRectPos.x == r.x && imeRectPos.y == r.y) return;
  SDL_Rect w{canvasRect.x + r.x * canvasRect.w / 800, canvasRect.y + r.y * canvasRect.h / 600,
             r.w * canvasRect.w / 800, r.h * canvasRect.h / 600};
  SDL_SetTextInputRect(&w);
  imeRectOwner = &f;
  imeRectPos = r;
}

bool caretOn() { return (nowTicks() / 500) % 2 == 1; }

}  // namespace

std::string pendingTextFor(const TextField& f) {
  if (imeText.empty()) return {};
  if (f.password) {
    if (keyEchoValid && !keyEcho.empty()) return std::string(keyEcho.size(), '*');
    return std::string(codePoints(imeText), '*');
  }
  if ((f.alnumOnly || f.userName) && keyEchoValid && !keyEcho.empty())
    return f.alnumOnly ? foldToAlnum(keyEcho) : keyEcho;
  std::string c = composeDiacritics(imeText);
  return (f.alnumOnly || f.userName) ? foldToAlnum(c) : c;
}

bool textInput(TextField& f, SDL_Rect r, int padX, int textDy, bool force) {
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  // A click focuses; the input method's window follows the box.
  focusByClick(f, {x - 2, y - 3, w + 4, h + 6}, force);
  placeImeRect(f, r);
  const bool focused = focusField == &f;
  // What shows: stars for a password, and the text being composed.
  std::string base = f.password ? std::string(codePoints(f.text), '*') : f.text;
  std::string pending = focused ? pendingTextFor(f) : std::string();
  std::string shown = base + pending;
  // Long text shows its end.
  size_t dropped = 0;
  while (!shown.empty() && gfx.textW(shown, 12, false) + 2 > w - padX - 4) dropped += dropFirstCodePoint(shown);
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip({x + 1, y, w - 2, h});
  if (!shown.empty()) gfx.text(shown, x + padX, y + textDy, 12, kLoginInk);
  // The composed text is underlined.
  const int shownW = shown.empty() ? 0 : gfx.textW(shown, 12, false);
  if (!pending.empty()) {
    int u0 = x + padX;
    if (dropped < base.size()) u0 += gfx.textW(shown.substr(0, base.size() - dropped), 12, false);
    int u1 = x + padX + shownW;
    if (u1 > u0) gfx.fill({u0, y + h - 4, u1 - u0, 1}, kLoginInk);
  }
  // The caret after the text.
  if (focused && caretOn()) gfx.fill({x + padX + shownW + 1, y + 3, 1, h - 6}, kLoginInk);
  clip.restore();
  // Enter in a focused box submits it.
  return focused && in.enter;
}

bool textInputBox(TextField& f, SDL_Rect r, const std::string& placeholder, bool force, Color background,
                  Color textColour) {
  const int x = r.x, y = r.y, w = r.w, h = r.h;
  // A click focuses; the box, outlined while focused.
  focusByClick(f, {x - 4, y - 7, w + 8, h + 14}, force);
  const bool focused = focusField == &f;
  gfx.round(r, 5, background);
  if (focused) gfx.rect(r, Color{255, 180, 40, 255});
  // The text, or stars for a password, with the text being composed.
  std::string base = f.password ? std::string(std::min<size_t>(f.text.size(), 20), '*') : f.text;
  std::string pending;
  if (focused) {
    pending = pendingTextFor(f);
    placeImeRect(f, r);
  }
  // An empty unfocused box shows its placeholder.
  if (base.empty() && !focused) {
    gfx.text(placeholder, x + 8, y + (h - 17) / 2, 12, Color{120, 140, 170, 255}, false, 0, w - 12);
    return false;
  }
  // The caret is a character at the end, so it follows the text.
  std::string shown = base + pending + (focused && caretOn() ? "|" : "");
  size_t dropped = 0;
  while (shown.size() >= 2 && gfx.textW(shown, 13, false) > w - 14) dropped += dropFirstCodePoint(shown);
  const int ty = y + (h - 18) / 2;
  gfx.text(shown, x + 8, ty, 13, textColour);
  // The underline covers the pending text, not the caret.
  if (!pending.empty()) {
    size_t k = dropped < base.size() ? base.size() - dropped : 0;
    std::string a = shown.substr(0, std::min(k, shown.size()));
    std::string b = shown.substr(0, std::min(k + pending.size(), shown.size()));
    int aw = a.empty() ? 0 : gfx.textW(a, 13, false);
    int width = (b.empty() ? 0 : gfx.textW(b, 13, false)) - aw;
    if (width > 0) gfx.fill({x + 8 + aw, ty + 17, width, 1}, textColour);
  }
  // Enter in a focused box submits it.
  return focused && in.enter;
}
