// The mission dialogs that explain a game mode's goal for the first seconds
// of the match, and the counters, gauges and status lines of the modes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "gfx/gfx.h"
#include "json_num.h"
#include "match/figures/figures.h"
#include "match/hud/hud_internal.h"
#include "match/hud/hud_state.h"
#include "match/modes/modes.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"

namespace {

// Places the art and its text separately: sx and sy belong to the sheet, while tx, ty and tw set
// the text's corner and width. The last two values are the line height and the number of lines
// handed to drawWrappedText().
struct Mission {
  const char* sheet;
  int sx, sy;
  int tx, ty, tw, size;
  Color colour;
  int lineH, lines;
};

// Draws the dialog and its text while shown.
void missionDialog(const Mission& m, const std::string& text, uint8_t alpha = 255) {
  gfx.drawPivot(m.sheet, 0, static_cast<float>(m.sx), static_cast<float>(m.sy), alpha);
  // The text takes the alpha of the art, so both fade together.
  Color c = m.colour;
  c.a = alpha;
  drawWrappedText(text, m.tx, m.ty, m.tw, m.size, c, m.lineH, m.lines);
}

// Opaque until 3600 ms, then fading until it disappears at 4500 ms.
uint8_t fadingAlpha(uint32_t elapsed) {
  if (elapsed < 3600) return 255;
  // The remainder starts at 0 at 3600 ms, so 4050 ms gives 127 and 4499 ms gives 0. At 4500 ms it
  // would start again at 255, so callers must stop drawing before then.
  return static_cast<uint8_t>(255 - ((elapsed * 256 / 900) % 256));
}

const Color kBrown{80, 40, 10, 255};

void statusLine(const std::string& text, Color box, Color ink) {
  gfx.round({180, 6, 440, 24}, 8, box);
  gfx.text(text, 400, 9, 12, ink, true, 1, 430, true);
}

std::string clockText(int32_t seconds) {
  char buf[24];
  // A clock that has run below zero shows 0:00, and 95 seconds show as 1:35.
  const int32_t s = std::max(seconds, 0);
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

Color teamColour(int32_t team) {
  static const Color colours[8] = {{74, 163, 255, 255}, {255, 83, 104, 255}, {255, 214, 60, 255}, {255, 150, 40, 255},
                                   {120, 210, 60, 255}, {40, 210, 210, 255}, {170, 110, 255, 255}, {255, 110, 200, 255}};
  // Team numbers beyond the eight colours start again from the first. The second remainder is for
  // negative numbers, so -1 gives index 7 and not an invalid one.
  return colours[((team % 8) + 8) % 8];
}

void teamChips(const std::map<int32_t, int32_t>& scores) {
  int k = 0;
  // The map is sorted by team number, so a chip keeps its place while the scores change.
  for (const auto& [team, score] : scores) {
    gfx.round({200 + 60 * k, 34, 54, 20}, 6, teamColour(team));
    gfx.text(std::to_string(score), 227 + 60 * k, 36, 13, kWhite, true, 1, 0, true);
    ++k;
  }
}

// Each mode is tested on its own, with its own start time and display time. Where the art is also
// tested, the text is left out when the sheet is missing, as it would have no background.
void dialogs(uint32_t now) {
  if (bossTb.active && now - bossTb.startTicks <= 3999)
    missionDialog({"V/Dialog/DlgMissionTimebomb", 254, 22, 324, 102, 190, 12, {90, 30, 0, 255}, 17, 5},
                  "Bom hẹn giờ sẽ trao ngẫu nhiên cho một người! Chạm vào người khác để chuyền bom trước khi nó nổ!");
  if (bossCapt.active && now - bossCapt.startTicks <= 4499) {
    if (bossCapt.isHedgehog)
      missionDialog({"V/Dialog/DlgHedgehog", 180, 22, 260, 84, 200, 12, kBrown, 17, 5},
                    "Vỡ bóng sẽ hoá thành nhím! Nhím dùng gai chọc vỡ bong bóng nước — chạm đối thủ bị nhốt để làm vỡ, "
                    "chạm đồng đội để cứu!");
    if (bossCapt.isCaptain)
      missionDialog({"V/Dialog/DlgMissionCaptain", 180, 22, 242, 72, 220, 12, kBrown, 17, 5},
                    "Tìm đội trưởng địch có cờ trên đầu! Bảo vệ đội trưởng phe mình, bắt đội trưởng địch là thắng!");
  }
  if (bossZomb.active && now - bossZomb.since <= 4499 && gfx.sheet("V/Dialog/DlgMissionZombie"))
    missionDialog({"V/Dialog/DlgMissionZombie", 180, 22, 250, 80, 220, 12, kBrown, 17, 5},
                  "Zombie chạm vào là bị nhiễm! Nhặt thuốc giải trong 5 giây để khỏi hoá zombie. Sống sót tới hết giờ là "
                  "thắng!");
  if (bossRabb.active && now - bossRabb.since < 4500 && gfx.sheet("V/Dialog/DlgMissionRabbitCatch"))
    missionDialog({"V/Dialog/DlgMissionRabbitCatch", 180, 22, 250, 80, 220, 12, kBrown, 17, 5},
                  "Đặt bóng nước nhốt con thỏ trồi lên từ hang rồi chạm vào để bắt! " + rabbitKind() +
                      " 5 điểm. Đội nào đủ 20 điểm trước thắng!");
  if (bossWrig.active && now - bossWrig.startedAt < 4500 && gfx.sheet("V/Dialog/DlgMissionWriggle"))
    missionDialog({"V/Dialog/DlgMissionWriggle", 180, 22, 250, 112, 280, 13, kBrown, 18, 4},
                  "Bắt sâu trong khu mình rồi ném sang đội bạn! Ném được nhiều sâu hơn thì thắng!");
  if (bossBula.active && now - bossBula.since < 4500 && gfx.sheet("V/Dialog/DlgMissionBula"))
    missionDialog({"V/Dialog/DlgMissionBula", 180, 22, 250, 80, 220, 12, kBrown, 17, 5},
                  "Tránh xác ướp và dơi, tô hết đá Bula quanh hộp bằng màu của mình để lấy kho báu! Đội lấy được nhiều "
                  "kho báu hơn thắng!");
  if (bossClov.active && now - bossClov.startTick <= 4499 && gfx.sheet("V/Dialog/DlgMissionClover"))
    missionDialog({"V/Dialog/DlgMissionClover", 116, 30, 256, 100, 160, 11, {225, 255, 200, 255}, 15, 5},
                  "Nhặt Cỏ may mắn trên sân! Bị đối thủ bắt sẽ làm rơi cỏ. Đội đang thua được tăng tốc. Hết 90 giây, "
                  "đội nhiều cỏ hơn thắng!",
                  fadingAlpha(now - bossClov.startTick));
  if (bossSnowf.active && now - bossSnowf.startTick <= 4499 && gfx.sheet("V/Dialog/DlgMissionSnowFight")) {
    const uint8_t a = fadingAlpha(now - bossSnowf.startTick);
    const Color ink{0, 38, 148, a};
    // This dialog has two texts in different sizes, which missionDialog() cannot draw, so the fade
    // is put into the ink by hand.
    gfx.drawPivot("V/Dialog/DlgMissionSnowFight", 0, 100, 40, a);
    drawWrappedText("Mùa đông ném tuyết! Đừng đặt, hãy ném!", 217, 201, 290, 12, ink, 15, 1);
    drawWrappedText("Ném trúng đối thủ 3 lần sẽ biến thành người tuyết! Lăn người tuyết đi, làm vua tuyết nào!", 217, 219,
                    290, 11, ink, 14, 3);
  }
  // Left out while bossNcap is active, because darkHeroSpeech() then fills the opening seconds
  // with its own lines.
  if (bossSurv.active && !bossNcap.active && now - bossSurv.startTicks <= 3999)
    missionDialog({"V/Dialog/DlgMissionSurvival", 180, 22, 262, 92, 215, 12, {90, 40, 0, 255}, 17, 4},
                  "Trong thời gian giới hạn, hạ càng nhiều đối thủ càng tốt! Ai nhiều KILL nhất sẽ thắng!");
  if (bossMagn.active && now - bossMagn.startTick <= 4999)
    gfx.text("Tránh dung nham! Dùng bóng nước hạ đối thủ: +3 điểm. Người chết vì lý do khác: đội đối phương +1 điểm.", 400,
             70, 12, kHudGold, true, 1, 560, true);
}

// The left `w` pixels of a frame, unscaled and opaque, its top-left corner at
// (x, y) or, with `pivot`, its pivot there.
void missionFrameLeft(const char* sheet, int frame, int w, int x, int y, bool pivot) {
  Sheet* sh = gfx.sheet(sheet);
  if (!sh || !sh->tex || frame < 0 || static_cast<size_t>(frame) >= sh->frames.size() || w <= 0) return;
  const Frame& f = sh->frames[static_cast<size_t>(frame)];
  // A width beyond the frame would show the neighbouring picture on the sheet, so it is cut to the
  // frame.
  w = std::min(w, f.r - f.l);
  // The texture may be stored larger than the frame's numbers say. With scale 2 and w = 40, 80
  // texture pixels are read and drawn 40 wide. A scale below 1 counts as 1.
  const int k = std::max(sh->scale, 1);
  const SDL_Rect src{f.l * k, f.t * k, w * k, (f.b - f.t) * k};
  const SDL_FRect dst{static_cast<float>(pivot ? x - f.ax : x), static_cast<float>(pivot ? y - f.ay : y),
                      static_cast<float>(w), static_cast<float>(f.b - f.t)};
  gfx.copy(sh->tex, &src, dst);
}

int missionFrameW(const char* sheet, int frame) {
  Sheet* sh = gfx.sheet(sheet);
  if (!sh || frame < 0 || static_cast<size_t>(frame) >= sh->frames.size()) return 0;
  const Frame& f = sh->frames[static_cast<size_t>(frame)];
  return f.r - f.l;
}

void zombieHud() {
  if (!bossZomb.active) return;
  auto sIt = bossZomb.zs.find(myPid);
  // A player missing from the list counts as 0, not infected. The status line treats 1 as infected
  // and anything higher as a zombie, and only zombies get the gauge.
  const int32_t s = sIt == bossZomb.zs.end() ? 0 : sIt->second;
  if (s >= 2 && !W.over) {
    const SDL_Point o = hudWorldOrigin();
    const int pct = zombieGaugePercent(s);
    gfx.drawPivot("V/Game/ZombieGaugeBg", 0, static_cast<float>(o.x), static_cast<float>(o.y + 472), 175);
    gfx.drawPivot("V/Game/ZombieImg", 0, static_cast<float>(o.x), static_cast<float>(o.y + 474));
    // The percentage is used directly as a width in pixels, so a full gauge is 100 pixels wide.
    missionFrameLeft("V/Game/ZombieImg", 8, pct, o.x + 32, o.y + 499, true);
  }
  const std::string prefix =
      s > 1 ? "Bạn là ZOMBIE · " : s == 1 ? "ĐANG NHIỄM — tìm thuốc giải! · " : "Sống sót tới cuối · ";
  statusLine(prefix + "Còn " + std::to_string(bossZomb.nh) + " người · " + clockText(bossZomb.left),
             Color{20, 10, 30, 210}, s >= 1 ? Color{180, 255, 140, 255} : kWhite);
}

void rabbitHud(uint32_t now) {
  if (!bossRabb.active) return;
  statusLine("BẮT THỎ · đủ " + std::to_string(bossRabb.goal) + " điểm thắng · " + clockText(bossRabb.left),
             Color{20, 30, 10, 210}, kWhite);
  teamChips(bossRabb.sc);
  // Old pops are removed before drawing. A pop rises one pixel every 30 ms, which makes 40 pixels
  // over its 1200 ms.
  std::erase_if(bossRabb.pops, [now](const RabbPop& p) { return now - p.at > 1200; });
  const SDL_Point o = hudWorldOrigin();
  for (const RabbPop& p : bossRabb.pops) {
    const Pl* pl = matchPlayer(p.id);
    // A pop over a hidden opponent would give away where it stands.
    if (!pl || isHiddenFromMe(*pl)) continue;
    std::string gain = "+";
    gain += std::to_string(p.points);
    gfx.text(gain, static_cast<int>(pl->drawX) + o.x,
             static_cast<int>(pl->drawY) + o.y - 60 - static_cast<int>((now - p.at) / 30), 16,
             p.points < 2 ? kWhite : kHudGold, true, 1, 0, true);
  }
}

void bulaHud() {
  if (!bossBula.active) return;
  statusLine("BULA · tô đá quanh hộp để chiếm kho báu · " + clockText(bossBula.left), Color{30, 20, 10, 210},
             bossBula.hurry ? Color{255, 138, 138, 255} : kWhite);
  teamChips(bossBula.sc);
}

void threeDigits(const char* sheet, int value, const int xs[3], int y) {
  // Three digits are all there is room for: 7 is drawn as 007, and 1042 as 999. Negative values
  // show as 000.
  const int v = std::clamp(value, 0, 999);
  const int d[3] = {v / 100, v / 10 % 10, v % 10};
  for (int k = 0; k < 3; ++k) gfx.drawPivot(sheet, d[k], static_cast<float>(xs[k]), static_cast<float>(y));
}

void survivalHud(uint32_t now) {
  if (!bossSurv.active) return;
  const SDL_Point o = hudWorldOrigin();
  if (bossSurv.revives.is_object())
    for (const auto& [id, v] : bossSurv.revives.items()) {
      // An entry that is not a pair of numbers is skipped, because a default of 0 would put a
      // marker in the map's corner. The numbers are cells, hence the 40 pixels below.
      if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) continue;
      gfx.drawPivot("V/Game/Kill_RevivePoint", static_cast<int>((now / 60) % 8),
                    static_cast<float>(o.x - 14 + 40 * jsonnum::cell(v[0], 0)),
                    static_cast<float>(o.y - 71 + 40 * jsonnum::cell(v[1], 0)));
    }
  gfx.drawPivot("V/Game/Kill_Image", 0, 230, -17);
  const int32_t left = std::max(bossSurv.left, 0);
  drawKillCount(left / 60, 3, 243, 4, 33);
  drawKillCount(left % 60, 3, 327, 4, 33);
  gfx.drawPivot("V/Game/Kill_Image", 13, 303, 4);
  for (int i = 0; i < 8; ++i) {
    const int y = 98 + 43 * i;
    // Eight rows are drawn in any case, and those without a player get the empty frame.
    if (static_cast<size_t>(i) >= W.players.size()) {
      gfx.drawPivot("V/Game/Kill_Image", 34, 609, static_cast<float>(y));
      continue;
    }
    const Pl& p = W.players[static_cast<size_t>(i)];
    // A negative lead means that no team leads. It is tested first so that a player with the same
    // negative team number does not get the crown.
    const bool lead = bossSurv.lead >= 0 && bossSurv.lead == p.team;
    const int kills = mread::numI(jsonnum::at(bossSurv.kills, p.id.c_str()), 0);
    gfx.drawPivot("V/Game/Kill_Image", 35, 609, static_cast<float>(y));
    drawKillCount(kills, lead ? 14 : 24, 618, static_cast<float>(y + 17), 16);
    if (lead) gfx.drawPivot("V/Game/Kill_Crown", static_cast<int>((now / 150) % 3), 626, static_cast<float>(y - 11));
  }
}

void cloverHud(uint32_t now) {
  if (!bossClov.active) return;
  gfx.drawPivot("V/Game/Clover_Image", 0, 142, 0);
  int mine = -1000, other = -1000;
  cloverTeamPair(&mine, &other);
  const int xsMine[3] = {202, 225, 248}, xsOther[3] = {409, 432, 455};
  // A side that is still at the starting -1000 is drawn as 000.
  threeDigits("V/Game/Clover_Image", std::max(mine, 0), xsMine, 10);
  threeDigits("V/Game/Clover_Image", std::max(other, 0), xsOther, 10);
  // Notices disappear after 3000 ms, and the ones below move up because rows are counted anew each
  // frame.
  std::erase_if(bossClov.notices, [now](const ClovNotice& n) { return now - n.tick > 3000; });
  int k = 0;
  for (const ClovNotice& n : bossClov.notices) gfx.text(n.text, 320, 66 + 16 * k++, 12, kHudGold, true, 1, 460, true);
  const uint32_t elapsed = now - bossClov.startTick;
  // Fully visible for four seconds, then fading during the fifth: at 4500 ms the alpha is 127.
  // Drawing must end before 5000 ms, where the remainder would jump back to full.
  if (elapsed < 5000)
    gfx.drawPivot("V/Game/CloverTip", 0, 626, 132,
                  elapsed < 4000 ? 255 : static_cast<uint8_t>(255 - ((elapsed * 256 / 1000) % 256)));
}

void magnetHud() {
  if (!bossMagn.active) return;
  gfx.drawPivot("V/Game/MagNestScore", 0, 222, 0);
  int left = 0, right = 0;
  const Pl* me = ownMatchPlayer();
  const auto& sc = bossMagn.sc;
  // With exactly two teams the sides are fixed: team 1 is on the left for everyone, or the lowest
  // team number if there is no team 1.
  if (sc.size() == 2) {
    auto one = sc.find(1);
    const auto first = one != sc.end() ? one : sc.begin();
    left = first->second;
    for (auto it = sc.begin(); it != sc.end(); ++it)
      if (it != first) right = it->second;
  } else if (!sc.empty()) {
    // With any other number of teams the own team is on the left and the best rival on the right.
    // Scores of 5, 9 and 7 for teams 1, 2 and 3 show a player of team 3 the pair 7 and 9. Someone
    // without a listed team gets the first team on the left.
    auto mine = me ? sc.find(me->team) : sc.end();
    if (mine == sc.end()) mine = sc.begin();
    left = mine->second;
    bool found = false;
    // The flag lets the first rival replace the starting 0 even if its score is lower.
    for (auto it = sc.begin(); it != sc.end(); ++it)
      if (it != mine && (!found || it->second > right)) right = it->second, found = true;
  }
  const int xsL[3] = {282, 304, 326}, xsR[3] = {488, 510, 532};
  threeDigits("V/Game/MagNestScore", left, xsL, 11);
  threeDigits("V/Game/MagNestScore", right, xsR, 11);
  auto rv = bossMagn.rv.find(myPid);
  if (rv != bossMagn.rv.end())
    gfx.text(respawnLine(rv->second), 400, 260, 18, kHudGold, true, 1, 0, true);
}

void wriggleHud(uint32_t now) {
  if (!bossWrig.active) return;
  const char* sheet = "V/Game/Wriggle_Image";
  const int gm = bossWrig.gm;
  for (int t = 0; t < 2; ++t) {
    const int x0 = t == 0 ? 96 : 344;
    gfx.drawPivot(sheet, t, static_cast<float>(x0), 0);
    const int sc = std::clamp(bossWrig.sc[t], 0, 99);
    const int tensX = t == 0 ? 106 : 497;
    gfx.drawPivot("V/Game/Wriggle_Image_count01", sc / 10, static_cast<float>(tensX), 11);
    gfx.drawPivot("V/Game/Wriggle_Image_count01", sc % 10, static_cast<float>(tensX + 19), 11);
    // No more marks are drawn than the goal gm, even if the count has gone beyond it.
    const int m = std::min(gm, bossWrig.gg[t]);
    const int step = gm < 5 ? 23 : 13;
    const int from = x0 + (t == 0 ? 70 : 46);
    for (int i = 0; i < m; ++i) {
      int frame;
      // Goals below five use large marks 23 pixels apart. Higher goals use a closed chain 13
      // pixels apart: with a goal of 6 and all reached, the frames are 6, 8, 7, 8, 7, 9. The end
      // piece 9 therefore appears only when the goal is met.
      if (gm < 5) frame = 2 + std::min(i, 3);
      else if (i == gm - 1) frame = 9;
      else if (i == 0) frame = 6;
      else frame = i % 2 == 1 ? 8 : 7;
      gfx.drawPivot(sheet, frame, static_cast<float>(from + step * i), 16);
    }
    if (bossWrig.myTeam == t) gfx.drawPivot(sheet, 10, static_cast<float>(t == 0 ? x0 + 165 : x0 + 13), 8);
  }
  const SDL_Point o = hudWorldOrigin();
  for (const WrigFx& e : bossWrig.fx) {
    // Only entries of kind 's' are drawn, for 1500 ms each. The winning art goes over the side
    // that scored and the losing art over the other.
    if (e.kind != 's' || now - e.addedAt >= 1500) continue;
    const uint32_t age = now - e.addedAt;
    const int frame = age < 900 ? 0 : age < 1200 ? 1 : 2;
    const bool leftScored = e.side == 0;
    gfx.drawPivot("V/Game/WriggleEffect_Win", frame, static_cast<float>(o.x + (leftScored ? 108 : 408)),
                  static_cast<float>(o.y + 190));
    gfx.drawPivot("V/Game/WriggleEffect_Lose", frame, static_cast<float>(o.x + (leftScored ? 395 : 95)),
                  static_cast<float>(o.y + 190));
  }
}

void snowballHud(uint32_t now) {
  if (!bossSnowf.active || !bossSnowf.st.is_object() || !bossSnowf.st.contains(myPid)) return;
  const char* ui = "V/Game/SnowBallFightPlayerUI";
  // Filled from index 1 to 6 so that the positions match the numbers snowfStat() takes. Index 5
  // falls back to 1, the others to 0.
  int stat[7] = {0, 0, 0, 0, 0, 1, 0};
  for (int i = 1; i <= 6; ++i) stat[i] = snowfStat(myPid, i, i == 5 ? 1 : 0);
  // The panel and its row of marks.
  gfx.drawPivot(ui, 0, 20, 505);
  for (int k = 0; k < std::min(stat[3], 4); ++k) gfx.drawPivot(ui, 25, static_cast<float>(55 + 23 * k), 514);
  if (stat[5] <= 3)
    for (int k = 0; k < std::min(4 - stat[5], 4); ++k) gfx.drawPivot(ui, 26, static_cast<float>(124 - 23 * k), 514);
  // The third group starts where the second one ends. With stat[5] = 2 the second group has marks
  // at 124 and 101, so this one begins at 78 and also runs to the left.
  const int from = 124 - 23 * std::max(4 - stat[5], 0);
  for (int k = 0; k < std::min(stat[4], 4); ++k) gfx.drawPivot(ui, 27, static_cast<float>(from - 23 * k), 514);
  // The snowball count and the charge bar.
  gfx.drawPivot(ui, 15 + std::clamp(stat[2], 0, 9), 31, 540);
  if (stat[1] > 0) {
    // The full bar is 90 pixels wide, so a charge of 50 shows 45 of them. Charges over 100 count
    // as 100.
    const SDL_Rect clip{54, 543, std::min(stat[1], 100) * 90 / 100, 13};
    SavedRenderState saved(gfx.renderer);
    saved.replaceClip(clip);
    gfx.drawPivot(ui, 8, 54, 543);
  }
  // The big snowball is ready when charged and allowed.
  const bool ready = stat[1] >= 100 && stat[2] > 0 && stat[6] == 0;
  // Compares with the state of the previous frame to catch the moment of change, so barOn must be
  // overwritten only after both tests.
  if (ready && !bossSnowf.barOn) bossSnowf.barOnTick = now;
  if (!ready && bossSnowf.barOn) bossSnowf.barOffTick = now;
  bossSnowf.barOn = ready;
  if (ready && (now / 150) % 2 == 1) gfx.drawPivot(ui, 28, 25, 538);
  // The space-bar hint blinks while ready and fades after.
  const char* bar = "V/Game/SnowBallFightSpaceBar";
  if (ready)
    gfx.drawPivot(bar, static_cast<int>(((now - bossSnowf.barOnTick) / 120) % 2), 47, 497);
  else if (bossSnowf.barOffTick != 0 && now - bossSnowf.barOffTick < 360)
    gfx.drawPivot(bar, 2 + static_cast<int>((now - bossSnowf.barOffTick) / 120), 47, 497);
  // Say when no big snowball cell is left.
  if (bossSnowf.noBigTick != 0 && now - bossSnowf.noBigTick < 3000) {
    gfx.fill({38, 470, 150, 30}, Color{20, 40, 80, 220});
    gfx.text("Không còn ô Tuyết lớn", 113, 474, 11, kWhite, true, 1, 0, true);
    gfx.text("dùng được.", 113, 487, 11, kWhite, false, 1, 0, true);
  }
}

void kartHud() {
  if (!bossKart.active) return;
  const Pl* me = ownMatchPlayer();
  auto mine = bossKart.progress.find(myPid);
  // The gauge needs a living record of both kinds: an own player who is riding a kart and a
  // progress entry for the same id.
  if (!me || me->ride != "kart" || mine == bossKart.progress.end()) return;
  const KartProgress& k = mine->second;
  const char* img = "V/Game/GaugeImg";
  gfx.drawPivot("V/Game/GaugeBg", 1, 21, 492, 128);
  // Shows the laps still to go, limited to the ten digit frames.
  gfx.drawPivot(img, 7 + std::clamp(bossKart.laps - k.lap, 0, 9), 29, 499);
  const auto place = std::find(bossKart.rank.begin(), bossKart.rank.end(), myPid);
  // There are badges for the first eight places only; a player further back gets none.
  if (place != bossKart.rank.end() && place - bossKart.rank.begin() < 8)
    gfx.drawPivot(img, 17 + static_cast<int>(place - bossKart.rank.begin()), 65, 495);
  gfx.drawPivot(img, 4, 92, 495);
  gfx.drawPivot(img, 0, 24, 536);
  const int w = missionFrameW(img, 3);
  // The bar loses one pixel for every 8 that k.third lies below 680, so 280 makes it 50 pixels
  // shorter. If the sheet is missing, w is 0 and nothing is drawn.
  missionFrameLeft(img, 3, w - std::clamp((680 - k.third) / 8, 0, w), 102, 541, false);
  if (k.fin != 0) gfx.text("VỀ ĐÍCH!", 400, 60, 20, kHudGold, true, 1, 0, true);
}

void darkHeroSpeech(uint32_t now) {
  if (!bossNcap.active) return;
  const Pl* me = ownMatchPlayer();
  // Without an own player the viewer is given side 0 and sees that side's lines.
  const int s = me && me->team == bossNcap.team2 ? 1 : 0;
  // At -2 the opening runs: three lines of 1.5 seconds each, then three seconds of start art that
  // loops through 4 pictures of 120 ms.
  if (bossNcap.win == -2) {
    const uint32_t e = now - bossNcap.startTicks;
    if (e < 1500)
      drawChatWindowFrame(0, 0, "Dark Hero! Hãy trả lại [Trái tim thiên thần] cho tôi!");
    else if (e < 3000)
      drawChatWindowFrame(1, 0, "Muốn lấy lại thì cứ xông vào đây...");
    else if (e <= 4499)
      drawChatWindowFrame(s, 0, s == 0 ? "Mọi người, hãy chặn Dark Hero lại!" : "Tất cả, hạ gục White Angel!");
    else if (e <= 7499)
      gfx.drawPivot("V/WhiteAngel/WhiteAngelStart", static_cast<int>(((e - 4500) / 120) % 4), 45, 59);
    return;
  }
  // Other negative values show nothing. From 0 on, win names the winning side, and the closing
  // line stays for 15 seconds.
  if (bossNcap.win < 0 || now - bossNcap.winTicks >= 15000) return;
  if (bossNcap.win == s)
    drawChatWindowFrame(s, 2, s == 0 ? "Cảm ơn mọi người ★" : "Đừng đuổi theo ta nữa...");
  else
    drawChatWindowFrame(s, 1, s == 0 ? "Tình yêu thương vẫn chưa đủ sao..." : "Chưa kết thúc đâu... ta sẽ quay lại...");
}

}  // namespace

std::string respawnLine(float seconds) {
  // Rounds up, so 2.1 seconds show as 3 and the line reads 0 only when no time is left.
  return "Hồi sinh sau " + std::to_string(mread::dblI(std::ceil(seconds), 0)) + " giây";
}

std::string rabbitKind() {
  if (bossRabb.rb.is_array())
    for (const json& e : bossRabb.rb)
      if (e.is_array() && e.size() >= 6 && e[5].is_string() && e[5].get<std::string>() == "Game/Rabbit02")
        return "Thỏ đen";
  return "Thỏ vàng";
}

int zombieGaugePercent(int32_t state) {
  const int full = state == 3 ? 200 : 266;
  auto it = bossZomb.zi.find(myPid);
  const int v = it == bossZomb.zi.end() ? 0 : mread::dblI(it->second, 0);
  if (v <= 0) return 100;
  // The gauge falls as the stored value rises: in state 3, where full is 200, a value of 50 gives
  // 75. A value at or above full gives 0, while a missing or zero one gives 100 through the test
  // above.
  return ((full - std::min(v, full)) * 500 / full) / 5;
}

void matchMissionDialogs() {
  const uint32_t now = nowTicks();
  // The order of these calls is the drawing order, so the counters appear over the dialogs. Each
  // method checks whether its own mode is active, which is why none of them is guarded here.
  dialogs(now);
  zombieHud();
  rabbitHud(now);
  bulaHud();
  cloverHud(now);
  magnetHud();
  wriggleHud(now);
  snowballHud(now);
  kartHud();
  survivalHud(now);
  darkHeroSpeech(now);
}
