// The number pictures of the result dialog (digits, counts, gold, the
// experience gauge), the grades of a row and the row readers.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "gfx/gfx.h"
#include "json.h"
#include "match/hud/result_dialog.h"
#include "match/state/state.h"
#include "json_num.h"

namespace {

// Draws the result dialog's numbers from one sheet, where digit d is frame d and its large twin is
// frame d + 32. The row readers turn loosely typed server JSON into plain values with fallbacks,
// and the two grade functions build on them, returning 0 to 5 or -1 for no grade. The number
// functions differ in anchor: digits and counts run rightward from x in fixed steps, while gold
// and scaled numbers are laid from the last digit leftward.
const char* const kResultImg = "V/Game/ResultImg";

int resultImgFrames() { return gfx.frames(kResultImg); }

// The value of a grade text "g0" … "g5", else -1.
int gradeTextOf(const json& row) {
  // A missing or non-text grade reads as an empty string and fails the length test, so "g3" gives
  // 3 while "g6" and "g10" give -1.
  const std::string g = resultText(row, "grade");
  if (g.size() == 2 && g[0] == 'g' && g[1] >= '0' && g[1] <= '5') return g[1] - '0';
  return -1;
}

}  // namespace

int64_t resultInt(const json& row, const char* key, int64_t def) {
  if (!row.is_object()) return def;
  auto it = row.find(key);
  if (it == row.end()) return def;
  if (it->is_number_integer()) return jsonnum::numI64(*it, 0);
  if (it->is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX));
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // Casting a double outside int64 is undefined, so larger values fall through to def, as does
    // NaN, which fails both comparisons. In range, 2.9 becomes 2.
    if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
  }
  return def;
}

std::string resultText(const json& row, const char* key) {
  if (!row.is_object()) return "";
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? it->get<std::string>() : "";
}

int resultFrameW(const char* sheet, int frame, int missing) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || frame < 0 || frame >= static_cast<int>(s->frames.size())) return missing;
  return s->frames[static_cast<size_t>(frame)].r - s->frames[static_cast<size_t>(frame)].l;
}

// Negative values show as 0. Large digits step 10 pixels instead of 9 and start one pixel further
// left.
void drawResultDigits(int64_t value, int minDigits, int x, int y, bool big) {
  std::string text = std::to_string(std::max<int64_t>(value, 0));
  if (static_cast<int>(text.size()) < minDigits) text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
  const int b = big ? 1 : 0;
  for (size_t k = 0; k < text.size(); ++k)
    gfx.drawCell(kResultImg, text[k] - '0' + (big ? 32 : 0), static_cast<float>(x - b + static_cast<int>(k) * (9 + b)),
                 static_cast<float>(y));
}

void drawResultCount(int64_t value, bool big, bool withSign, float x, float y) {
  const int b = big ? 1 : 0;
  if (withSign && value < 0) gfx.drawCell(kResultImg, big ? 46 : 14, x - b - 9, y);
  // INT64_MIN has no positive counterpart, so it becomes INT64_MAX before the cap. The cap at 99
  // keeps the tens digit a single frame: 150 shows 99, and 7 shows 07.
  const int64_t v = std::min<int64_t>(value < 0 ? (value == INT64_MIN ? INT64_MAX : -value) : value, 99);
  const int digits[2] = {static_cast<int>(v / 10), static_cast<int>(v % 10)};
  for (int k = 0; k < 2; ++k) gfx.drawCell(kResultImg, digits[k] + (big ? 32 : 0), x - b + k * (9 + b), y);
}

void drawResultGold(int64_t value, float x, float y) {
  const bool negative = value < 0;
  const int64_t shown =
      negative ? std::min<int64_t>(value == INT64_MIN ? INT64_MAX : -value, 99999) : std::min<int64_t>(value, 999999);
  const std::string text = std::to_string(shown);
  const int count = resultImgFrames();
  float right = x + 52;
  for (size_t k = text.size(); k-- > 0;) {
    const int frame = text[k] - '0';
    // Each digit is right-aligned in an 8 pixel column by its own width, so a narrow 1 still ends
    // on the column's edge.
    const int w = frame < count ? resultFrameW(kResultImg, frame, 8) : 0;
    gfx.drawCell(kResultImg, frame, right - static_cast<float>(w), y + 3);
    right -= 8;
  }
  if (negative) drawResultMinus(text.size() >= 4 ? x + 12 : x + 20, y + 3, 1);
}

void drawResultNumber(int64_t value, int minDigits, float rightX, float y, float scale) {
  std::string text = std::to_string(value < 0 ? (value == INT64_MIN ? INT64_MAX : -value) : value);
  if (static_cast<int>(text.size()) < minDigits) text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
  float pen = rightX;
  for (size_t k = text.size(); k-- > 0;) {
    const int frame = text[k] - '0';
    const int w = resultFrameW(kResultImg, frame, 0);
    // The pen moves before drawing because drawCell takes the left edge. Each digit uses its width
    // plus a one pixel gap, both scaled.
    pen -= static_cast<float>(w + 1) * scale;
    gfx.drawCell(kResultImg, frame, pen, y, scale);
  }
  if (value >= 0) return;
  // Must match what drawResultMinus draws: its plain bar is 5 wide, so 6 with the gap, and a sheet
  // sign counts as at least 5.
  const float minusW =
      resultImgFrames() < 15 ? 6 * scale : static_cast<float>(std::max(resultFrameW(kResultImg, 14, 0), 5) + 1) * scale;
  drawResultMinus(pen - minusW, y, scale);
}

void drawResultMinus(float x, float y, float scale) {
  if (resultImgFrames() >= 15 && resultFrameW(kResultImg, 14, 0) > 0) {
    gfx.drawCell(kResultImg, 14, x, y, scale);
    return;
  }
  // A small scale would round the bar's height to 0, so it stays at least one pixel.
  const int h = std::max(static_cast<int>(2 * scale), 1);
  gfx.fill({static_cast<int>(x), static_cast<int>(y + 4 * scale), static_cast<int>(5 * scale), h},
           Color{255, 225, 138, 255});
}

void drawExpGauge(int64_t exp, int y, bool big) {
  const int64_t e = std::clamp<int64_t>(exp, 0, 1000);
  gfx.drawPivot(kResultImg, 77, 397, static_cast<float>(y));
  // 17 is the first value that fills a step: 60 * 17 / 999 is 1, while 16 still gives 0. The bar
  // reaches its full 60 steps at 999.
  if (exp > 16) {
    const int64_t n = 60 * e / 999;
    for (int64_t k = 0; k < n; ++k) {
      const int frame = k < 30 ? 78 : k < 45 ? 79 : k < 55 ? 80 : 81;
      gfx.drawPivot(kResultImg, frame, static_cast<float>(398 + k), static_cast<float>(y));
    }
  }
  const int percent = big ? 42 : 10, point = big ? 43 : 11;
  if (exp >= 1000) {
    drawResultDigits(100, 3, 407, y + 3, big);
    gfx.drawCell(kResultImg, percent, big ? 435.f : 436.f, static_cast<float>(y + 3));
    return;
  }
  // exp counts tenths of a percent, so 456 is drawn as 45, the point, then 6. A full 1000 needs
  // three digits and has its own layout above.
  drawResultDigits(e / 10, 2, 406, y + 3, big);
  gfx.drawCell(kResultImg, point, big ? 423.f : 424.f, static_cast<float>(y + 3));
  drawResultDigits(e % 10, 1, 430, y + 3, big);
  gfx.drawCell(kResultImg, percent, big ? 438.f : 439.f, static_cast<float>(y + 3));
}

int bossGradeOf(const json& row) {
  if (!row.is_object()) return -1;
  auto m = row.find("mrank");
  if (m != row.end() && m->is_number_integer()) {
    const int64_t v = m->get<int64_t>();
    // An integer mrank settles the grade even when out of range; it never falls back to the text
    // or the traps.
    return v >= 0 && v <= 5 ? static_cast<int>(v) : -1;
  }
  if (resultText(row, "res") != "win") return -1;
  const int g = gradeTextOf(row);
  if (g >= 0) return g;
  auto t = W.trapCounts.find(resultText(row, "pid"));
  const int traps = t == W.trapCounts.end() ? 0 : std::max(t->second, 0);
  // Without a usable grade text a winner is graded by trap count, held to 0 to 5: 7 traps give 5,
  // no entry gives 0.
  return std::min(traps, 5);
}

int arenaGradeOf(const json& row) {
  if (W.mode != "AIB" || !row.is_object()) return -1;
  return gradeTextOf(row);
}
