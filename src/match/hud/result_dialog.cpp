// The standard layout of the result dialog, the countdown shared by both
// layouts and the leave that closes the dialog.
#include "match/hud/result_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/figures/figures.h"
#include "match/hud/result_dialog_internal.h"
#include "net/net.h"
#include "platform/platform.h"
#include "ui/ui.h"
#include "common/common.h"
#include "text_util.h"

namespace {

const char* const kImg = "V/Game/ResultImg";
const char* const kDlg = "V/Game/PatResultDlg";
const char* const kBar = "V/Game/ResultInfoBar";

// Frame `frame` of `sheet` stretched over the logical rectangle dst; false
// when the sheet lacks it.
bool stretchResultPiece(const char* sheet, int frame, SDL_FRect dst, uint8_t alpha) {
  // A missing sheet, texture or frame gives false, which lets drawResultBox stop at the first
  // piece it cannot draw.
  Sheet* s = gfx.sheet(sheet);
  if (!s || !s->tex || frame >= static_cast<int>(s->frames.size())) return false;
  const Frame& f = s->frames[static_cast<size_t>(frame)];
  const int k = std::max(s->scale, 1);
  const SDL_Rect src{f.l * k, f.t * k, (f.r - f.l) * k, (f.b - f.t) * k};
  // The top-left corner lands on a whole device pixel.
  const float u = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  // At a uiScale of 1.5, x 59 is device pixel 88.5, which rounds to 89 and goes back as 59.33.
  // Only the corner moves; width and height stay as given.
  dst.x = std::round(dst.x * u) / u;
  dst.y = std::round(dst.y * u) / u;
  gfx.copy(s->tex, &src, dst, alpha);
  return true;
}

void drawResultBox() {
  // Three columns by two rows: a 10-pixel top strip and a 230-pixel body. They end at y 387, where
  // frame 9 of the same sheet continues the box.
  const SDL_FRect pieces[6] = {{59, 147, 10, 10},  {69, 147, 540, 10},  {609, 147, 10, 10},
                               {59, 157, 10, 230}, {69, 157, 540, 230}, {609, 157, 10, 230}};
  if (!gfx.sheet(kDlg)) return;
  for (int i = 0; i < 6; ++i)
    if (!stretchResultPiece(kDlg, i, pieces[i], 140)) break;
  gfx.drawPivot(kDlg, 9, 59, 387, 140);
  gfx.drawPivot("V/Game/PatResultDlg_1p", 0, 125, 395, 165);
}

int outcomeFrame(const std::string& res) { return res == "win" ? 61 : res == "draw" ? 64 : 63; }

// Draws table line i, 25 pixels below the one before. f30 counts thirtieths of a second since the
// dialog showed and drives the gauge; cycle is the same count modulo 66 and switches the own line
// between digits and gauge.
void drawRow(const json& row, int i, const ResultLayout& L, int cycle, int f30) {
  const int y0 = 194 + 25 * i;
  const int ry = 25 * i + 199;
  const bool own = resultText(row, "pid") == myPid;
  if (own) gfx.drawPivot(kImg, 59, 73, static_cast<float>(y0));
  // A row without a rank takes its place in the table. The clamp to 1-12 keeps the picture within
  // frames 65 to 76.
  gfx.drawPivot(kImg, 64 + static_cast<int>(std::clamp<int64_t>(resultInt(row, "rank", i + 1), 1, 12)), 80,
                static_cast<float>(y0));
  gfx.drawPivot(kImg, outcomeFrame(resultText(row, "res")), 98, static_cast<float>(y0));
  const int64_t lgrade = resultInt(row, "lgrade", 0);
  // A positive ladder grade shows a badge, anything else the level icon. Both values are limited
  // before the cast, since a 64-bit number from the row might not fit an int.
  if (lgrade > 0)
    drawGradeBadge(static_cast<int>(std::min<int64_t>(lgrade, 1 << 20)), resultText(row, "slad"), false, 171,
                   static_cast<float>(25 * i + 197));
  else
    drawLevelIcon(static_cast<int>(std::clamp<int64_t>(resultInt(row, "lv", 1), -1 << 20, 1 << 20)), 179, 25 * i + 213);
  gfx.text(resultRowName(row), 190, ry, 9, own ? Color{255, 240, 120, 255} : kWhite, true, 0, L.nameW, true);
  // With a ladder in the table, the point change takes the place of both the kills and the saves
  // column, for rows without a grade too.
  if (L.hasLadder) {
    drawResultCount(resultInt(row, "ldelta", 0), own, true, 323, static_cast<float>(ry));
  } else {
    drawResultCount(resultInt(row, "kills", 0), own, false, static_cast<float>(L.killsX), static_cast<float>(ry));
    drawResultCount(resultInt(row, "saves", 0), own, false, static_cast<float>(L.savesX), static_cast<float>(ry));
  }
  if (L.showGrades) {
    const int g = W.mode == "BOSS" ? bossGradeOf(row) : arenaGradeOf(row);
    if (g >= 0)
      gfx.drawPivot(kImg, (own ? 170 : 164) + g, 355, static_cast<float>(ry));
    else if (own)
      gfx.drawPivot(kImg, 46, 354, static_cast<float>(ry));
    else
      gfx.drawPivot(kImg, 14, 355, static_cast<float>(ry));
  }
  const int gy = 25 * i + 196;
  // A numeric pexp selects the experience display; without one the cell shows the level, or the
  // level-up text.
  auto pe = row.find("pexp");
  if (pe != row.end() && pe->is_number()) {
    // Tenths of a percent of a level: 1000 is a full gauge.
    const int64_t bexp = jsonnum::within(jsonnum::at(row, "bexp"), 0, 0, 1000);
    const int64_t pexp = jsonnum::within(jsonnum::at(row, "pexp"), 0, 0, 1000);
    // The own line shows the gained experience for ticks 0 to 32, about 1.1 seconds, then the
    // gauge for the other 33 ticks, and repeats.
    if (own && cycle <= 32) {
      gfx.drawPivot(kImg, 83, 397, static_cast<float>(gy));
      const std::string v = std::to_string(std::clamp<int64_t>(resultInt(row, "dexp", 0), 0, 99999));
      int cell = 441;
      // Digits are laid from the right in 8-pixel cells: 250 puts 0 at x 441, 5 at 433 and 2 at
      // 425. A narrower picture is pushed to the right edge of its cell, so one 5 wide starts 3
      // pixels later.
      for (size_t k = v.size(); k-- > 0; cell -= 8) {
        const int frame = v[k] - '0' + 32;
        const int w = resultFrameW(kImg, frame, 8);
        gfx.drawCell(kImg, frame, static_cast<float>(w < 8 ? cell + 8 - w : cell), static_cast<float>(ry));
      }
    } else if (own) {
      // Uses the full f30, not cycle, so the gauge keeps climbing behind the digits and does not
      // restart with each turn.
      drawExpGauge(resultGaugeValue(bexp, pexp, f30), gy, true);
    } else {
      drawExpGauge(pexp, gy, false);
    }
  } else {
    gfx.drawPivot(kImg, 77, 397, static_cast<float>(gy));
    const int w = resultFrameW(kImg, 77, 0);
    const bool up = jsonnum::flag(row, "lvUp", false);
    gfx.text(up ? "+1 CẤP" : "Cấp " + std::to_string(resultInt(row, "lv", 1)), 397 + w / 2, 25 * i + 198, 10,
             up ? kLevelUpColour : kWhite, true, 1, std::max(w - 4, 1), true);
  }
  gfx.drawPivot(kImg, 82, 468, static_cast<float>(gy));
  drawResultGold(resultInt(row, "gold", 0), 468, static_cast<float>(gy));
}

void drawOwnSummary(const json& own) {
  const bool up = jsonnum::flag(own, "lvUp", false);
  gfx.text("Cấp " + std::to_string(resultInt(own, "lv", 1)) + (up ? " (+1)" : ""), 303, 439, 13,
           up ? kLevelUpColour : kWhite, true, 1, 150, true);
  drawResultNumber(resultInt(own, "gold", 0), 0, 505, 435, 1.3f);
  const int64_t lgrade = resultInt(own, "lgrade", 0);
  if (lgrade > 0) {
    const int g = static_cast<int>(std::min<int64_t>(lgrade, 1 << 20));
    drawGradeBadge(g, resultText(own, "slad"), false, 229, 461);
    const int64_t delta = resultInt(own, "ldelta", 0), gud = resultInt(own, "lgud", 0);
    // Only the plus is added here, also for 0; a negative number brings its own minus.
    std::string line = std::string(delta >= 0 ? "+" : "")
                           .append(std::to_string(delta))
                           .append(" điểm (")
                           .append(std::to_string(resultInt(own, "lwp", 0)))
                           .append(")");
    if (gud > 0) line += " · LÊN " + gradeName(static_cast<unsigned>(g)) + "!";
    if (gud < 0) line += " · xuống " + gradeName(static_cast<unsigned>(g));
    // A grade gained outranks the sign of the point change; without one, the change alone picks
    // the colour.
    const Color c = gud > 0 ? kLevelUpColour : delta > 0 ? kGainColour : delta == 0 ? kNeutralColour : kLossColour;
    gfx.text(line, 251, 463, 10, c, true, 0, 296, true);
  } else {
    const int64_t gpts = resultInt(own, "gpts", 0);
    // Zero points have two meanings: a profile without a guild gets the invitation to join, a
    // guild member gets a plain +0.
    if (gpts != 0)
      gfx.text("Điểm hội +" + std::to_string(gpts), 468, 463, 10, kGainColour, true, 1, 150, true);
    else
      gfx.text(jsonnum::str(PROF, "guild", "").empty() ? "Vào hội để nhận điểm hội" : "Điểm hội +0", 468, 463, 10,
               kNeutralColour, true, 1, 150, true);
  }
  if (matchPractice) {
    gfx.text("Luyện tập: không tính thưởng", 303, 463, 10, kNeutralColour, false, 1, 150, true);
  } else if (bossMap.rpg && rpgResult.is_object() && resultInt(rpgResult, "heroLv", 0) > 0) {
    const bool heroUp = jsonnum::flag(rpgResult, "heroUp", false);
    std::string line = "Anh hùng cấp " + std::to_string(resultInt(rpgResult, "heroLv", 0));
    if (resultInt(rpgResult, "heroExp", 0) > 0) line += " +" + std::to_string(resultInt(rpgResult, "heroExp", 0)) + " EXP";
    if (heroUp) line += " · LÊN CẤP!";
    gfx.text(line, 303, 463, 10, heroUp ? kLevelUpColour : kGainColour, true, 1, 160, true);
  }
}

// The boss grade appears at once. The arena grade fades in over 350 ms while sliding down from y
// 310 to 320: at 175 ms p is 0.5, alpha 127 and y 317.5.
void drawOwnGrade(const json& own, bool arena, uint32_t t) {
  if (W.mode == "BOSS") {
    const int g = bossGradeOf(own);
    if (g >= 0) gfx.drawPivot("V/Game/Rank", g + 6, 517, 320);
    return;
  }
  if (!arena) return;
  const int g = arenaGradeOf(own);
  if (g < 0) return;
  const float p = std::min(static_cast<float>(t) / 350.f, 1.f);
  const auto alpha = static_cast<uint8_t>(255 * p);
  const float y = 320 - 10 * (1 - p) * (1 - p);
  gfx.drawPivot("V/Game/Rank", g + 6, 517, y, alpha);
  // Passing -1 as the missing width tells an absent picture from a narrow one. The caption is
  // centred on the picture, taken as at least 40 wide, or at x 537 without one.
  const int w = resultFrameW("V/Game/Rank", g + 6, -1);
  const int x = w < 0 ? 537 : 517 + std::max(w, 40) / 2;
  gfx.text("Hạng Đấu trường", x, static_cast<int>(y) - 13, 10, Color{255, 230, 120, alpha}, true, 1, 110, true);
}

}  // namespace

// Names that already begin with "Máy" get no suffix, so a bot is not marked twice.
std::string resultRowName(const json& row) {
  std::string name = resultText(row, "name");
  if (jsonnum::flag(row, "bot", false) && !txt::startsWith(name, "Máy")) name += " (máy)";
  return name;
}

// A start above the end means a level was crossed. From 900 to 120, f30 99 gives 999, 100 gives 0,
// 150 gives 50, and from 220 on it rests at 120. Without a crossing, 200 to 350 climbs one step
// per tick and rests from f30 150.
int64_t resultGaugeValue(int64_t bexp, int64_t pexp, int f30) {
  int64_t v = bexp + f30;
  if (bexp <= pexp) return std::min(v, pexp);
  return v <= 999 ? v : std::min(v - 1000, pexp);
}

// When no row matches, own stays as the caller passed it, so the return value must be checked
// before own is read.
bool resultOwnRow(json& own) {
  if (matchResult.is_array())
    for (const json& row : matchResult)
      if (row.is_object() && resultText(row, "pid") == myPid) {
        own = row;
        return true;
      }
  return false;
}

// Without a login or a profile object the character is drawn with an empty decoration list. The
// time passed on starts at 1.98 seconds for a win and at 0 otherwise.
void drawResultCharacter(bool win, uint32_t t, float x, float y, float w, float h) {
  const DecoList deco = loggedIn && PROF.is_object() ? parseDeco(PROF) : DecoList{};
  drawCharLayers(myCharId(), deco, x, y, w, h, win ? "Hurrah" : "Blink", "",
                 static_cast<float>(t) / 1000.f + (win ? 1.98f : 0.f));
}

// Without an own row the match outcome decides, which knows no draw. An own row with an empty res
// counts as lost, even if matchOutcome is set.
std::string resultOwnOutcome(const json& own, bool hasOwn) {
  if (!hasOwn) return matchOutcome ? "win" : "lose";
  const std::string res = resultText(own, "res");
  return res.empty() ? "lose" : res;
}

// Whole seconds are cut off, so 0 to 999 ms shows 5, 4999 shows 1 and 5000 onwards shows 0. The 5
// has to agree with kLeaveAfterMs in the modal, which does the actual leaving.
std::string resultCountdownText(uint32_t t) {
  const int64_t left = std::max<int64_t>(5 - static_cast<int64_t>(t / 1000), 0);
  return (leaveToLobby ? "Tự về sảnh sau " : "Tự về phòng chờ sau ") + std::to_string(left) + " giây";
}

void drawMatchResult() {
  const uint32_t now = nowTicks();
  // The signed difference stays right when the tick counter wraps between the two times. Before
  // resultShowAt nothing is touched, not even startFx.
  if (static_cast<int32_t>(now - resultShowAt) < 0) return;
  startFx = -1;
  const uint32_t t = now - resultShowAt;
  // The 64-bit factor keeps 30 * t from overflowing 32 bits.
  const int f30 = static_cast<int>(30ull * t / 1000);
  const int cycle = f30 % 66;
  // A season-2 stage whose background sheet is not there falls through to the standard layout.
  if (bossMap.active && txt::startsWith(bossMap.map, "MonS2") && gfx.sheet("V/MonsterSeason2/UI_Mon2Result_BG")) {
    drawMatchResultSeason2(t);
    return;
  }
  drawResultBox();
  const bool rows = matchResult.is_array();
  // The whole table is scanned before anything is drawn from it, because a single graded row
  // changes the header and columns for every line.
  ResultLayout L;
  bool anyArena = false;
  if (rows)
    for (const json& row : matchResult) {
      anyArena = anyArena || arenaGradeOf(row) >= 0;
      L.hasLadder = L.hasLadder || resultInt(row, "lgrade", 0) > 0;
    }
  L.showGrades = W.mode == "BOSS" || (W.mode == "AIB" && anyArena);
  const bool arena = L.showGrades && W.mode != "BOSS";
  gfx.drawPivot(kBar, L.showGrades ? 8 : L.hasLadder ? 1 : 0, 168, 161);
  L.killsX = L.showGrades ? 268 : 288;
  L.savesX = L.showGrades ? 310 : 349;
  L.nameW = L.hasLadder ? 118 : L.showGrades ? 75 : 95;
  if (rows) {
    // Eight lines fill the box: the last starts at y 369 and the body ends at 387.
    const size_t n = std::min<size_t>(matchResult.size(), 8);
    for (size_t i = 0; i < n; ++i) {
      const json& row = matchResult[i];
      if (!row.is_object()) continue;  // a broken row leaves its line empty
      drawRow(row, static_cast<int>(i), L, cycle, f30);
    }
  }
  // Stays null without an own row, so the summary and grade are drawn only under hasOwn; otherwise
  // the match title takes their place.
  json own;
  const bool hasOwn = resultOwnRow(own);
  const std::string ownRes = resultOwnOutcome(own, hasOwn);
  drawResultCharacter(ownRes == "win", t, 129, 399, 86, 86);
  gfx.drawPivot(kBar, 5, 223, 399);
  if (hasOwn) {
    drawOwnSummary(own);
    drawOwnGrade(own, arena, t);
  } else {
    gfx.text(resultTitle, 386, 443, 14, matchOutcome ? Color{255, 225, 138, 255} : kWhite, true, 1, 320, true);
  }
  gfx.text(resultCountdownText(t), 339, 507, 14, kWhite, true, 1, 300, true);
}

void leaveRoomAfterResult() {
  closeDialog();
  // The flag is read before it is cleared, and the leave message goes out before the local room is
  // dropped. In the other branch room stays, since the waiting room follows.
  if (leaveToLobby) {
    net.send({{"t", "room_leave"}});
    room = nullptr;
    leaveToLobby = false;
    up.goScene(Scene::Lobby);
  } else {
    up.goScene(Scene::Room);
  }
  apiRequest("GET", "/api/profile", nullptr, nullptr);
}
