// Edit fields: focus by click, the input-method window beside the focused
// field, and drawing of the text with the pending composition and caret.
// Typed text reaches the field through the text pump, not here.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "text_util.h"


namespace {

const Color kLoginInk{10, 45, 87, 255};

}  // namespace

size_t shownStart(const std::string& shown, int room, size_t least,
                  const std::function<int(const std::string&)>& width) {
  auto shows = [&](size_t at) { return shown.size() - at < least || width(shown.substr(at)) <= room; };
  std::vector<size_t> starts;  // starts[k - 1]: where the tail of k characters starts
  const size_t most = lineHold(room) + 1;
  for (size_t i = shown.size(); i > 0 && starts.size() < most;) {
    i = txt::lastCharStart(std::string_view(shown).substr(0, i));
    starts.push_back(i);
  }
  // A text that fits is measured once.
  if ((starts.empty() || starts.back() == 0) && shows(0)) return 0;
  // The tail of lo characters shows (none always does); that of hi does not.
  size_t lo = 0, hi = 1;
  while (hi <= starts.size() && shows(starts[hi - 1])) {
    lo = hi;
    hi *= 2;
  }
  hi = std::min(hi, starts.size() + 1);
  while (hi - lo > 1) {
    const size_t mid = lo + (hi - lo) / 2;
    if (shows(starts[mid - 1]))
      lo = mid;
    else
      hi = mid;
  }
  return lo == 0 ? shown.size() : starts[lo - 1];
}

namespace {

// The start of the end of `shown` a box shows, measured in the boxes' font.
size_t boxShownStart(const std::string& shown, int size, int room, size_t least) {
  return shownStart(shown, room, least, [size](const std::string& t) { return gfx.textW(t, size, false); });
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

// The caret blinks where typing goes: a box whose layer does not get the
// typed text (a window over it has the keyboard) keeps the focus but shows
// no caret.
bool caretOn() { return in.textLive && (nowTicks() / 500) % 2 == 1; }

}  // namespace

std::string pendingTextFor(const TextField& f) {
  if (imeText.empty()) return {};
  if (f.password) {
    if (keyEchoValid && !keyEcho.empty()) return std::string(keyEcho.size(), '*');
    return std::string(txt::charCount(imeText), '*');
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
  std::string base = f.password ? std::string(txt::charCount(f.text), '*') : f.text;
  std::string pending = focused ? pendingTextFor(f) : std::string();
  std::string shown = base + pending;
  // Long text shows its end.
  const size_t dropped = boxShownStart(shown, 12, w - padX - 6, 1);
  shown.erase(0, dropped);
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
  const size_t dropped = boxShownStart(shown, 13, w - 14, 2);
  shown.erase(0, dropped);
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
