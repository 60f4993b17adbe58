// The notice line: toastText near the bottom of the canvas until toastUntil.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "app/app.h"
#include "common/common.h"

static constexpr Color kBox{12, 30, 66, 235};

// The space nearest the middle byte; right of the middle wins a tie, and the
// first byte is never taken. npos when there is none.
static size_t splitByte(const std::string& t) {
  size_t n = t.size(), m = n / 2;
  for (size_t k = 0; k < n / 2; ++k) {
    if (m + k < n && t[m + k] == ' ') return m + k;
    if (k <= m && t[m - k] == ' ') return m - k;
  }
  return std::string::npos;
}

void drawNoticeLine() {
  if (toastText.empty() || !(nowTicks() < toastUntil)) return;
  int w = gfx.textW(toastText, 13, true);
  if (w <= 670) {
    gfx.round({400 - (w + 30) / 2, 520, w + 30, 32}, 10, kBox);
    gfx.text(toastText, 400, 527, 13, kWhite, true, 1, w + 10, true);
    return;
  }
  size_t p = splitByte(toastText);
  std::string first = toastText, second;
  if (p != std::string::npos) {
    first = toastText.substr(0, p);
    second = toastText.substr(p + 1);
  }
  int b = std::min(std::max(gfx.textW(first, 13, true), gfx.textW(second, 13, true)), 730);
  gfx.round({400 - (b + 30) / 2, 506, b + 30, 50}, 10, kBox);
  gfx.text(first, 400, 512, 13, kWhite, true, 1, b + 10, true);
  gfx.text(second, 400, 532, 13, kWhite, true, 1, b + 10, true);
}
