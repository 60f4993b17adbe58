// The info page of another player's profile: online state, activity,
// self-introduction, the overall record, the switchable record block
// (ladder, win streaks, arena) and the two letter ranks.
#include <cstdio>
#include <string>

#include "community/cards/cards.h"
#include "community/players/players.h"
#include "json_num.h"
#include "community/players/user_profile_parts.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "ui/ui.h"

int32_t recordTab = 0;

namespace {

// Indexed by the rank's "g", from 0 for SS to 5 for D. letterRank checks that range with its own
// literal 5, so the two must change together.
constexpr const char* kLetters[6] = {"SS", "S", "A", "B", "C", "D"};
constexpr const char* kNone = "…";
constexpr Color kSwitchOn{1, 101, 31, 255}, kSwitchOff{12, 246, 255, 255}, kSwitchHover{130, 252, 10, 255};

void leftLabel(const char* text, int y) { gfx.text(text, 476, y, 11, kWhite, true, 1, 80, true); }
void rightLabel(const char* text, int y) { gfx.text(text, 631, y, 11, kWhite, true, 1, 70, true); }
// A value with the whole row to itself, up to 204 wide; rows holding two cells use fitted.
void value(const std::string& text, int y) { gfx.text(text, 528, y, 12, kWhite, true, 0, 204, true); }

// A value in a half-width cell: a wide text steps down a size to fit.
void fitted(const std::string& text, bool right, int rowTop) {
  // The text is measured bold at size 12 first. Below 60 wide (55 in the right cell) it stays at
  // 12; from that width on it drops to 11, starts 3 pixels further left and may run 5 pixels
  // wider.
  const bool narrow = gfx.textW(text, 12, true) < (right ? 55 : 60);
  const int size = narrow ? 12 : 11;
  // Line height is taken as 1.33 times the size, rounded: 16 for size 12 and 15 for size 11.
  // Centred in the 21-pixel row, that puts the text 2 or 3 pixels below rowTop.
  const int h = static_cast<int>(size * 1.33 + 0.5);
  const int x = (right ? 678 : 528) - (narrow ? 0 : 3);
  const int maxW = (right ? 54 : 59) + (narrow ? 0 : 5);
  gfx.text(text, x, rowTop + (21 - h) / 2, size, kWhite, true, 0, maxW, true);
}

// The default of -1 fails the range check, so a rank without a grade ends in the caller's fallback
// text and the table is not indexed outside its bounds.
std::string letterRank(const json& rank, const char* none) {
  const int64_t g = jsonnum::atWholeI64(rank, "g", -1);
  return g >= 0 && g <= 5 ? std::string(kLetters[g]) + " Hạng" : none;
}

// Zero and negative counts give the fallback; streakRecord passes an empty one, which leaves its
// cell blank.
std::string countOr(int64_t n, const char* unit, const std::string& none) {
  return n >= 1 ? std::to_string(n) + unit : none;
}

// Online or not, when last seen, and what the player is doing.
void drawPresence(const json& user, bool has) {
  const bool online = jsonnum::flag(user, "zedire", false);
  gfx.round({444, 144, 10, 10}, 5, online ? Color{80, 230, 120, 255} : Color{140, 150, 170, 255});
  std::string status = kNone;
  if (has && online) {
    status = "Đang online";
  } else if (has) {
    status = "Offline";
    // A lastSeen of 0 or less counts as unknown and leaves the plain offline text, since the
    // difference to now would otherwise read as thousands of days.
    const int64_t seen = jsonnum::atWholeI64(user, "lastSeen", 0);
    if (seen > 0) status += " · hoạt động " + lastSeenAgo(nowUnix() - seen);
  }
  gfx.text(status, 459, 141, 12, kWhite, true, 0, 270, true);
  // The activity is dropped for an offline player, while the guild stays. The separator goes in
  // when both are present, so neither stands next to a stray dot.
  const std::string doing = online ? jsonnum::str(user, "status", "") : "";
  const std::string guild = jsonnum::str(user, "guild", "");
  std::string line = doing;
  if (!doing.empty() && !guild.empty()) line += " · ";
  if (!guild.empty()) line += "Bang hội: " + guild;
  if (!line.empty()) gfx.text(line, 444, 158, 11, {191, 230, 255, 255}, false, 0, 288, true);
}

// The introduction the player wrote.
void drawBio(const json& user) {
  gfx.text("Giới thiệu", 477, 188, 11, kWhite, true, 1, 78, true);
  const std::string bio = jsonnum::str(user, "bio", "");
  if (!bio.empty())
    drawWrappedText(bio, 530, 186, 201, 12, {198, 247, 255, 255}, 16, 3);
  else
    gfx.text("Chưa có lời giới thiệu.", 530, 189, 12, {150, 205, 245, 255}, false, 0, 201, true);
}

int64_t drawsOf(const json& user) {
  const json& mstats = jsonnum::at(user, "mstats");
  int64_t draws = 0;
  // Iterating works alike for an array of modes and an object keyed by mode; a missing or scalar
  // value leaves the sum at 0. The addition saturates, so huge counts cannot wrap around.
  if (mstats.is_structured())
    for (const json& m : mstats) draws = jsonnum::addSat(draws, jsonnum::atWholeI64(m, "d", 0));
  return draws;
}

// Wins, draws and losses over all modes.
void drawOverall(const ProfileFacts& f, const json& user) {
  const int64_t draws = drawsOf(user);
  // Losses are not read but derived: 10 played with 2 draws and 5 wins gives 3. Counts that
  // disagree, such as 4 played with 5 wins, stop at 0 instead of going negative.
  const int64_t losses = std::max<int64_t>(jsonnum::subSat(jsonnum::subSat(f.played, draws), f.wins), 0);
  leftLabel("Kết quả", 297);
  value(f.has ? winDrawLossText(f.wins, draws, losses, true) : kNone, 296);
  leftLabel("Tỷ lệ thắng", 321);
  value(f.has ? winPercent(f.wins, losses) : kNone, 320);
  leftLabel("EXP", 345);
  const int64_t need = jsonnum::atWholeI64(user, "xpNeed", 0);
  // A need below 2 is shown as a dash, which also covers a record without "xpNeed".
  const std::string xp = need >= 2 ? std::to_string(jsonnum::atWholeI64(user, "xpIn", 0)) + " / " + std::to_string(need) : "-";
  value(f.has ? xp : kNone, 344);
}

// The switch between the three records.
void drawSwitch() {
  const char* labels[3] = {"S.Cấp", "L.Thắng", "Đ.Trường"};
  // The third label starts after the measured width of the second, so a wider font moves it along:
  // 50 wide puts it at 541.
  const int xs[3] = {431, 481, 491 + gfx.textW("L.Thắng", 12, true)};
  for (int i = 0; i < 3; ++i) {
    const int x = xs[i];
    const int w = gfx.textW(labels[i], 12, true);
    const bool selected = recordTab == i;
    // The marker is built from two end pieces with a middle drawn at the label's width, so one
    // sheet serves labels of any length.
    if (selected && gfx.frames("V/MyInfo/MP_BarSubTap") > 0) {
      gfx.drawPivot("V/MyInfo/MP_BarSubTap", 0, x, 363);
      gfx.drawPivotW("V/MyInfo/MP_BarSubTap", 1, x + 2, 363, w);
      gfx.drawPivot("V/MyInfo/MP_BarSubTap", 2, x + w + 2, 363);
    }
    // The text starts 2 pixels inside x, and the hit box is 4 wider than the text, leaving a
    // margin on both sides.
    const bool hover = in.x >= x && in.x < x + w + 4 && in.y >= 364 && in.y < 377;
    gfx.text(labels[i], x + 2, 364, 12, selected ? kSwitchOn : hover ? kSwitchHover : kSwitchOff, true);
    if (hover && in.click) {
      uiSound(1);
      clickTaken = true;
      // selected was worked out before this, so the marker moves on the next call, while the
      // record block drawn afterwards already follows the new value.
      recordTab = i;
    }
  }
}

void ladderRecord(const json& lad, bool has) {
  const int64_t g = jsonnum::atWholeI64(lad, "g", 0), w = jsonnum::atWholeI64(lad, "w", 0), l = jsonnum::atWholeI64(lad, "l", 0), d = jsonnum::atWholeI64(lad, "d", 0);
  const int64_t rank = jsonnum::atWholeI64(lad, "rank", 0);
  leftLabel("Cấp", 383);
  // Grades 1 to 10 and 101 to 106 reach gradeName; others, including the default 0, show a dash.
  // The check also keeps negative numbers out of the unsigned cast.
  fitted(!has ? kNone : (g >= 1 && g <= 10) || (g >= 101 && g <= 106) ? gradeName(static_cast<unsigned>(g)) : "-",
         false, 380);
  rightLabel("Tỷ lệ thắng", 383);
  fitted(has ? winPercent(w, l) : kNone, true, 380);
  leftLabel("Thứ hạng", 407);
  fitted(has ? (rank >= 1 ? "Hạng " + std::to_string(rank) : "-") : kNone, false, 404);
  rightLabel("Điểm thắng", 407);
  fitted(has ? std::to_string(jsonnum::atWholeI64(lad, "wp", 0)) + " điểm" : kNone, true, 404);
  leftLabel("Kết quả", 431);
  // The last argument is true only when there is a draw, unlike the overall row, which passes true
  // regardless.
  value(has ? winDrawLossText(w, d, l, d > 0) : kNone, 430);
}

void streakRecord(const json& lad, bool has) {
  leftLabel("Cao nhất", 383);
  fitted(has ? countOr(jsonnum::atWholeI64(lad, "mx", 0), " trận", "") : kNone, false, 380);
  rightLabel("Hiện tại", 383);
  fitted(has ? countOr(jsonnum::atWholeI64(lad, "st", 0), " trận", "") : kNone, true, 380);
  leftLabel("Tổng thắng", 407);
  value(has ? countOr(jsonnum::atWholeI64(lad, "w", 0), " trận", "") : kNone, 406);
  leftLabel("Thứ hạng", 431);
  const int64_t rank = jsonnum::atWholeI64(lad, "rank", 0);
  value(has ? (rank >= 1 ? "Hạng " + std::to_string(rank) : "") : kNone, 430);
}

void arenaRecord(const json& user, bool has) {
  const json& aib = jsonnum::object(user, "aib");
  int64_t w = 0, l = 0, d = 0;
  // Both are read, whichever is missing.
  const bool hasW = jsonnum::wholeAt(aib, "w", w);
  const bool hasL = jsonnum::wholeAt(aib, "l", l);
  // Result and rate need both counts and otherwise keep their dash; a missing draw count simply
  // becomes 0.
  const bool both = hasW && hasL;
  if (!jsonnum::wholeAt(aib, "d", d)) d = 0;
  leftLabel("Kết quả", 383);
  std::string result = "—";
  if (both) {
    result = "Thắng " + std::to_string(w);
    if (d >= 1) result += " · Hòa " + std::to_string(d);
    result += " · Thua " + std::to_string(l);
  }
  value(has ? result : kNone, 382);
  leftLabel("Tỷ lệ thắng", 407);
  std::string rate = "—";
  if (both) {
    // A numeric "pct" is taken as already scaled to 100, so 62.5 prints as 62.5%. Without one the
    // rate is worked out from wins and losses.
    const json& pct = jsonnum::at(aib, "pct");
    if (pct.is_number()) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.1f%%", pct.get<double>());
      rate = buf;
    } else {
      rate = winPercent(w, l);
    }
  }
  value(has ? rate : kNone, 406);
  leftLabel("Hạng", 431);
  value(has ? letterRank(jsonnum::at(user, "arank"), "—") : kNone, 430);
}

}  // namespace

// Divisions round down: 120 seconds gives 2 minutes, 7199 gives 1 hour and 86400 gives 1 day. A
// negative age, from a clock behind the record's time, falls into the first case.
std::string lastSeenAgo(int64_t s) {
  if (s <= 119) return "vừa xong";
  if (s <= 3599) return std::to_string(s / 60) + " phút trước";
  if (s <= 86399) return std::to_string(s / 3600) + " giờ trước";
  return std::to_string(s / 86400) + " ngày trước";
}

std::string winPercent(int64_t wins, int64_t losses) {
  // Adding as doubles avoids integer overflow, and the test for 0 below avoids a division by zero.
  // 5 wins and 3 losses give 62.5%.
  const double sum = static_cast<double>(wins) + static_cast<double>(losses);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", sum != 0 ? static_cast<double>(wins) * 100.0 / sum : 0.0);
  return buf;
}

void drawProfileInfoPage(const ProfileFacts& f) {
  const json& user = userView.user;
  gfx.drawPivot("V/MyInfo/UP_Back_InfoProfile", 0, 422, 129);
  drawPresence(user, f.has);
  drawBio(user);
  // The record's backdrop depends on which of the three is shown.
  gfx.drawPivot(recordTab != 0 ? "V/MyInfo/MP_BackWinningRecord" : "V/MyInfo/MP_BackLadderRecord", 0, 421, 274);
  drawOverall(f, user);
  drawSwitch();
  const json& lad = jsonnum::object(user, "lad");
  // Read after drawSwitch, so a click changes the block within the same call. Values other than 0
  // and 1 land in the arena block.
  if (recordTab == 0)
    ladderRecord(lad, f.has);
  else if (recordTab == 1)
    streakRecord(lad, f.has);
  else
    arenaRecord(user, f.has);
  // The two letter ranks, with their buttons shown but not live.
  gfx.text(letterRank(jsonnum::at(user, "brank"), "-"), 470, 472, 12, kWhite, true, 1, 0, true);
  gfx.text(letterRank(jsonnum::at(user, "arank"), "-"), 623, 472, 12, kWhite, true, 1, 0, true);
  if (gfx.frames("V/MyInfo/MP_BtRank") > 0) {
    spriteButton("V/MyInfo/MP_BtRank", 508, 467, false);
    spriteButton("V/MyInfo/MP_BtRank", 661, 467, false);
  }
}
