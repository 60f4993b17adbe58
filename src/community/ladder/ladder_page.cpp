// The ladder page of the personal info screen: grade, points, rules and the
// grade's visibility switch; the results view, the top list and the season
// page are in ladder_views.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "community/ladder/ladder.h"
#include "community/ladder/ladder_page_parts.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "json_num.h"

namespace ladpage {

// A season code is the year times 100 plus the first month, and the last month counts as part of
// the season. Code 202611 gives m = 11, y = 2026 and, with its extra month, e = 14, so the text is
// "11/2026 – 02/2027".
std::string seasonRange(int64_t code) {
  const int64_t m = code % 100, y = code / 100;
  // That season was stretched by a month when the calendar moved.
  const int64_t e = m + 2 + (code == 202611 ? 1 : 0);
  // With a start month up to 12, e is at most 14, so taking off 12 once is enough to carry into
  // the next year.
  const int64_t endM = e >= 13 ? e - 12 : e, endY = e >= 13 ? y + 1 : y;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02lld/%lld – %02lld/%lld", static_cast<long long>(m), static_cast<long long>(y),
                static_cast<long long>(endM), static_cast<long long>(endY));
  return buf;
}

// A float past what a double counts exactly reads as the default.
int64_t num(const json& j, const char* key, int64_t def) {
  const json& v = jsonnum::at(j, key);
  // The comparison is negated so that a NaN, which fails every comparison, takes the default too.
  if (v.is_number_float() && !(std::fabs(jsonnum::numD(v, 0)) < 9e15)) return def;
  return jsonnum::numI64(v, def);
}

// Grade 10 has no grade above it, so next is left out of its text.
std::string barText(int64_t grade, int64_t wp, int64_t next) {
  if (grade == 10) return std::to_string(wp) + " điểm (đẳng cao nhất)";
  return std::to_string(wp) + " / " + std::to_string(next) + " điểm";
}

// The differences are taken in double, so extreme values cannot overflow an integer. For example
// wp 150 between prev 100 and next 300 gives f = 0.25 and a width of 72. The clamp keeps points
// outside the range within 0 to 288.
int barWidth(int64_t wp, int64_t prev, int64_t next) {
  // Without a span there is nothing to divide by, so the bar is full. This is also the case when
  // prev and next are both missing and read as 0.
  if (next <= prev) return 288;
  const double f = std::clamp((static_cast<double>(wp) - static_cast<double>(prev)) /
                                  (static_cast<double>(next) - static_cast<double>(prev)),
                              0.0, 1.0);
  return std::max(0, static_cast<int>(288 * f));
}

// Grades 101 to 105 share entry 0 of the rewards, and other grades use their own number as the
// index. The index is checked against both ends before the cast to size_t.
int64_t seasonReward(const json& info, int64_t grade) {
  const int64_t index = grade >= 101 && grade <= 105 ? 0 : grade;
  const json& rewards = jsonnum::at(info, "rewards");
  if (!rewards.is_array() || index < 0 || static_cast<int64_t>(rewards.size()) <= index) return 0;
  const json& v = rewards[static_cast<size_t>(index)];
  return jsonnum::numI64(v, 0);
}

// A grade outside 1 to 10 counts as 0 for the defaults. Grade 3 gives 6000 and 7000, grade 101
// gives 3000 and 4000, and the server's "gwin" and "glose" go before both.
std::string goldLine(const json& info, int64_t grade) {
  const int64_t G = grade >= 1 && grade <= 10 ? grade : 0;
  const int64_t win = num(info, "gwin", 1000 * G + 3000), lose = num(info, "glose", 1000 * G + 4000);
  return "Vàng: thắng +" + fmtThousands(win) + " · thua -" + fmtThousands(lose);
}

// Rounds up: 7 entries give 13 / 7 = 1 page and 8 give 14 / 7 = 2. No entries give 0 pages, which
// the caller must allow for.
int topPages(int64_t entries) { return jsonnum::toI32(jsonnum::addSat(entries, 6) / 7); }

// Draws count as games played, so one win, one loss and one draw make 33.3%.
std::string winRate(int64_t w, int64_t l, int64_t d) {
  const double games = static_cast<double>(w) + static_cast<double>(l) + static_cast<double>(d);
  if (games <= 0) return "—";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(w) * 100.0 / games);
  return buf;
}

namespace {

const Color kLadWhite{255, 255, 255, 255}, kLadRule{10, 45, 87, 255};

// The latest ladder reply goes before the profile's record, and an empty object stands in when
// neither has one. The result is a copy, so it stays whole if either source is replaced.
json myLad() {
  const json& fresh = jsonnum::at(ladder.info, "lad");
  if (fresh.is_object()) return fresh;
  const json& prof = jsonnum::at(PROF, "lad");
  return prof.is_object() ? prof : json::object();
}

// A missing or mistyped "hide" counts as a visible grade.
bool hidden(const json& lad) {
  const json& h = jsonnum::at(lad, "hide");
  return h.is_boolean() && h.get<bool>();
}

// The head: grade badge, its name and the points.
void ladderHead(const json& lad) {
  const int64_t g = num(lad, "g", 101), wp = num(lad, "wp", 0);
  gfx.drawPivot("V/MyInfo/MP_BackProfile", 0, 421, 126);
  drawGradeBadge(static_cast<int>(g), mySlad(), true, 441, 139);
  gfx.text(gradeName(static_cast<unsigned>(g)), 495, 138, 14, kLadWhite, true, 0, 110, true);
  gfx.text(seasonRange(num(lad, "s", 0)), 725, 139, 12, {191, 230, 255, 255}, true, 2, 110, true);
  gfx.round({441, 159, 290, 13}, 4, {20, 40, 70, 255});
  const int w = barWidth(wp, num(lad, "prev", 0), num(lad, "next", 0));
  // The fill starts one pixel inside the 290 pixel frame, and its full 288 leaves the same edge on
  // the right.
  if (w > 0) gfx.round({442, 160, w, 11}, 4, {255, 196, 60, 255});
  gfx.text(barText(g, wp, num(lad, "next", 0)), 586, 157, 11, kLadWhite, true, 1, 0, true);
  gfx.text("Luật điểm", 476, 186, 11, kLadWhite, true, 1, 0, true);
  const json& info = ladder.info;
  gfx.text("Thắng +" + std::to_string(num(info, "win", 20)) + " · Thua -" + std::to_string(num(info, "lose", 15)) +
               " · Hoà 0",
           527, 186, 11, kLadRule, true, 0, 206, true);
  gfx.text(goldLine(info, g), 527, 202, 11, kLadRule, false, 0, 206, true);
  gfx.text("Cuối mùa: +" + fmtThousands(seasonReward(info, g)) + " vàng (từ " +
               std::to_string(num(info, "minGames", 5)) + " trận)",
           527, 218, 11, {170, 90, 0, 255}, true, 0, 206, true);
  // The label names the view the button leads to, not the one on show.
  if (textButton({436, 210, 80, 26}, ladder.showTop ? "CHIẾN TÍCH" : "XẾP HẠNG", 0, 11, true, true)) {
    ladder.showTop = !ladder.showTop;
    if (ladder.showTop) ladderTopReq();
  }
  // The box shows what the server says, so it changes only on the reply.
  const bool hide = hidden(lad);
  const bool over = in.x >= 599 && in.x < 611 && in.y >= 245 && in.y < 259;
  // The box is ticked (frame 3) while the grade is visible; only the empty box has a hover frame.
  gfx.drawPivot("V/MyInfo/MP_BtLadderCheckBox", !hide ? 3 : over ? 4 : 0, 599, 245);
  gfx.text("Hiện đẳng cạnh tên", 617, 243, 11, kLadWhite, true, 0, 0, true);
  // The clickable area takes in the label as well as the box.
  if (in.click && in.x >= 597 && in.x < 732 && in.y >= 243 && in.y < 262) {
    uiSound(1);
    clickTaken = true;
    in.click = false;
    // Passing the present state asks for the opposite one: a hidden grade sends 1 to show it.
    ladderReveal(hide);
  }
}

}  // namespace

}  // namespace ladpage

void ladderMyInfo(const std::string& page) {
  // A guest has no ladder standing.
  if (!loggedIn) {
    gfx.text("Khách chưa có điểm Siêu cấp.", 583, 216, 13, {255, 255, 255, 255}, true, 1, 0, true);
    return;
  }
  // The standing is asked for again when it is over half a minute old.
  const uint32_t now = nowTicks();
  // An infoAt of 0 asks at once; onLadderStat sets it so after a ranked match.
  if (ladder.infoAt == 0 || now - ladder.infoAt > 30000) ladderInfoReq();
  // The season page, or the player's own.
  const json lad = ladpage::myLad();
  if (page == "lsn") {
    ladpage::drawSeasons();
    return;
  }
  // The head goes first because its button may flip showTop, and the view below then changes in
  // the same frame.
  ladpage::ladderHead(lad);
  if (ladder.showTop)
    ladpage::drawTopList(lad);
  else
    ladpage::drawResults(lad);
}
