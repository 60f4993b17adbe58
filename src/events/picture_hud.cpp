// The running stage's bars and clock, the rules that ask for the gauge's
// magnifier, declare the timeout and start the hurry-up, and the continue
// and result dialogs.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "events/events.h"
#include "events/picture_stage.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Draws the bars and dialogs of a running stage from the shared hcgState and sends the requests
// its clock and gauge call for. hcgHudDraw paints the two bars, while hcgEndDraw applies the clock
// rules and then shows the continue or the result dialog. hcgRemaining and hcgGaugeNow derive the
// current time and gauge from tick stamps set by hcgApplyState, so both keep moving between
// replies. The reply handlers write each outcome back into hcgState, where the next frame picks it
// up.
constexpr Color kHudInk{255, 255, 255, 255};


// Two is a minimum width: 7 gives 07 but 123 keeps its three digits, so a caller with room for two
// must limit the value first.
std::string clockTwoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*lld", 2, static_cast<long long>(v));
  return buf;
}

// The sheet's frames 0 to 9 must be the digits in order, and the string may hold digits only,
// since the character code picks the frame.
void digitRow(const std::string& sheet, const std::string& digits, int x, int step, int y) {
  for (char c : digits) {
    gfx.drawPivot(sheet, c - '0', static_cast<float>(x), static_cast<float>(y));
    x += step;
  }
}

void topBar(uint32_t now) {
  HcgState& g = hcgState;
  gfx.drawPivot("V/SpotDiff/HC_Img", 14, 197, 0);
  gfx.drawPivot("V/SpotDiff/HC_Img", 15, 341, 10);
  const int64_t value = hcgGaugeNow(now);
  // The full bar is 151 pixels wide: with gaugeMax 60000, a value of 30000 fills 75. The product
  // is taken in 64 bits before dividing.
  const int64_t fill = value * 151 / std::max(1, g.gaugeMax);
  if (fill >= 1) gfx.drawPivotW("V/SpotDiff/HC_Img", 16, 343, 10, static_cast<float>(std::min<int64_t>(fill, 151)));
  if (fill >= 151) gfx.drawPivot("V/SpotDiff/HC_Img", 17, 492, 10);
  // A full gauge must also be at least 301 ms past its stamp. Moving gaugeAt 100000 ms ahead makes
  // the elapsed time negative, so the request is not repeated each frame; hcgApplyState sets the
  // stamp back to the present when the reply carries a game.
  if (value >= g.gaugeMax && hcgSince(now, g.gaugeAt) >= 301 && g.inStage) {
    // The gauge shows empty until the reply brings the new values.
    g.gaugeAt = now + 100000;
    gfx.playOnce("spotdiff_hintfull");
    hcgSend({{"op", "gauge"}});
  }
  gfx.drawPivot("V/SpotDiff/HC_mode_Icon", 6, 30, 9);
  // The index comes from a reply and may be as large as int32 allows, so it is widened before
  // adding 1.
  gfx.text(std::to_string(g.stage) + "-" + std::to_string(static_cast<int64_t>(g.picIndex) + 1), 70, 9, 13, kHudInk, true, 0, 0, true);
  const auto [minutes, seconds] = hcgClockDigits(hcgRemaining(nowTicks()));
  digitRow("V/Game/Timer", minutes, 716, 15, 9);
  digitRow("V/Game/Timer", seconds, 748, 15, 9);
}

void chasingFigure(const HcBar& bar, uint32_t now) {
  HcgState& g = hcgState;
  const int64_t rem = hcgRemaining(now);
  const double spent = 1.0 - static_cast<double>(rem) / std::max(1, g.limit);
  // The figure's goal follows the time spent: with limit 60000 and 30000 left, a bar from 39 of
  // length 570 gives 324. In the last 4999 ms the goal is the bar's end, so the figure has time to
  // walk there.
  const float target = rem <= 4999 ? static_cast<float>(bar.end)
                                   : static_cast<float>(bar.start + bar.length * spent);
  if (g.npcX <= 0) g.npcX = static_cast<float>(bar.start - 35);
  std::string sprite;
  // After a freeze the figure stands still for 2340 ms, with one sprite up to 1980 and another
  // after it; -1 means there was no freeze.
  const int32_t frozen = g.freezeAt != 0 ? hcgSince(now, g.freezeAt) : -1;
  if (frozen >= 0 && frozen < 1980) {
    sprite = "V/SpotDiff/HC_NPC_Fluster";
  } else if (frozen >= 0 && frozen < 2340) {
    sprite = "V/SpotDiff/HC_NPC_Escape";
  } else if (g.npcX < target - 0.5f) {
    // One pixel per 30 ms, capped at the goal so it cannot overshoot.
    g.npcX = std::min(target, g.npcX + static_cast<float>(now - g.npcAt) / 30.0f);
    sprite = "V/SpotDiff/HC_NPC_Walk";
  } else {
    // Compares the share of differences found in this picture with the share of time spent: 2 of 5
    // found is 0.4, so at half time the hurried sprite shows.
    const double progress = static_cast<double>(g.found.size()) / std::max(g.need, 1);
    sprite = spent > progress ? "V/SpotDiff/HC_NPC_Hurry" : "V/SpotDiff/HC_NPC_Blink";
  }
  // Stamped on every frame, standing or walking, so time spent frozen is not walked off in one
  // jump afterwards.
  g.npcAt = now;
  const int frame = static_cast<int>(sprite == "V/SpotDiff/HC_NPC_Hurry" ? (now / 60) % 2 : (now / 180) % 2);
  gfx.drawPivot(sprite, frame, g.npcX - 35, 480);
}

void bottomBar(uint32_t now) {
  HcgState& g = hcgState;
  const HcBar bar = hcgBarOf(g.npic);
  gfx.drawPivot("V/SpotDiff/HC_Bottomback", 0, 0, 484);
  for (int32_t i = 0; i < bar.bigTicks; ++i)
    gfx.drawPivot("V/SpotDiff/HC_Stagebar_L", 0, static_cast<float>(bar.start + i * bar.bigStep), 484);
  for (int32_t i = 0; i <= bar.npic * 5; ++i)
    gfx.drawPivot("V/SpotDiff/HC_Stagebar_S", 0, static_cast<float>(bar.start + i * bar.smallStep), 558);
  for (const auto& [frame, x] : hcgBarLabels(bar)) gfx.drawPivot("V/SpotDiff/HC_Count", frame, static_cast<float>(x), 505);

  // Each hit is one small tick: 7 hits at 38 pixels from 39 put the pointer at 305. It closes a
  // fifth of the gap per drawn frame and snaps once within half a pixel, as the easing alone would
  // only creep closer.
  const float target = static_cast<float>(bar.start + static_cast<int64_t>(bar.smallStep) * g.hits);
  g.pointX += (target - g.pointX) * 0.2f;
  if (std::abs(target - g.pointX) < 0.5f) g.pointX = target;
  gfx.drawPivot("V/SpotDiff/HC_Point", static_cast<int>((now / 120) % 6), g.pointX - 44, 501);

  chasingFigure(bar, now);
  gfx.drawPivot("V/SpotDiff/HC_Img", 0, 232, 564);

  const int64_t n = static_cast<int64_t>(g.hints) + g.ghints;
  if (n > 0) gfx.drawPivot("V/Item/ItemHCHint", 0, 666, 507);
  gfx.drawPivot("V/SpotDiff/HC_ItemCount", 12, 724, 546);
  digitRow("V/SpotDiff/HC_ItemCount", hcgCountDigits(n), 736, 14, 546);

  // Leaving does not wait for the answer to the quit; the selection screen opens at once and asks
  // for fresh info.
  if (sceneButton("V/SpotDiff/HC_Bt_Close", 759, 572)) {
    hcgSend({{"op", "quit"}});
    hcgBackToSelection();
  }
}

void clockRules(uint32_t now) {
  HcgState& g = hcgState;
  const bool running = g.inStage && !g.failed && hcgSince(now, g.startAt) >= 0;
  const int64_t rem = hcgRemaining(now);
  // timeoutSent limits this to one request until beginStage or hcgContReply clears it. While a
  // next picture is queued the timeout is held back.
  if (running && rem == 0 && !g.timeoutSent && !g.nextPic.is_object()) {
    g.timeoutSent = true;
    hcgSend({{"op", "timeout"}});
  }
  if (running && !g.hurryShown && rem > 0 && g.hurryMs >= rem) {
    g.hurryShown = true;
    gfx.playOnce("spotdiff_hurryup");
    gfx.bgm("spotdiff_copetitionmode");
    hcgPushFx(5, 0, 400, 250);
  }
  // Rearms the warning only when the time is well above the threshold: with hurryMs 10000 it takes
  // more than 12000 left. The margin keeps a small correction from a reply from replaying the
  // sound and music.
  if (g.hurryShown && rem > static_cast<int64_t>(g.hurryMs) + 2000) g.hurryShown = false;
}

void resultDraw(uint32_t now) {
  HcgState& g = hcgState;
  // hcgSendReply sets clearAt 1200 ms ahead, so the last hit's effects are seen before the board
  // covers them.
  if (!g.clear.is_object() || hcgSince(now, g.clearAt) < 0) return;
  const json& c = g.clear;
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 120});
  gfx.drawPivot("V/SpotDiff/HC_Single_ResultDlg", 0, 86, 130);
  gfx.drawPivot("V/SpotDiff/HC_ImgGameEndClear", 0, 234, 70);
  // Ranks 1 to 6 are the sheet's frames 0 to 5.
  gfx.drawPivot("V/SpotDiff/HC_Single_Rank", jsonnum::within(jsonnum::at(c, "rank"), 1, 1, 6) - 1, 156, 240);
  gfx.text("Giai đoạn " + std::to_string(jsonnum::atI64(c, "stage", 1)) + " hoàn thành!", 466, 196, 16,
           Color{255, 230, 120, 255}, true, 1, 0, true);
  gfx.text("Sai " + std::to_string(jsonnum::atI64(c, "misses", 0)) + " lần · Kính lúp " +
               std::to_string(jsonnum::atI64(c, "hints", 0)) + " · Combo cao nhất " + std::to_string(jsonnum::atI64(c, "combo", 0)),
           466, 226, 12, kHudInk, false, 1, 0, true);
  const json& rewards = jsonnum::at(c, "reward");
  const bool first = jsonnum::at(c, "first").is_boolean() && c["first"].get<bool>();
  int y = 260;
  if (rewards.is_array())
    for (const json& r : rewards) {
      // Lines start at 260 and are 20 apart, so at most 17 are drawn.
      if (y >= 600) break;  // the rest would fall below the canvas
      const bool ten = jsonnum::at(r, "ten").is_boolean() && r["ten"].get<bool>();
      std::string line = ten ? "Thưởng mốc 10: " : first ? "Thưởng: " : "Thưởng chơi lại: ";
      line += jsonnum::str(r, "name", "");
      const std::string kind = jsonnum::str(r, "kind", "");
      if (kind == "cons" || kind == "item") line += " x" + std::to_string(jsonnum::atI64(r, "qty", 1));
      gfx.text(line, 466, y, 13, Color{150, 240, 255, 255}, true, 1, 0, true);
      y += 20;
    }
  if (jsonnum::at(c, "complete").is_boolean() && c["complete"].get<bool>())
    gfx.drawPivot("V/SpotDiff/HC_Complete", 0, 117, 93);
  const bool button = spriteButton("V/SpotDiff/HC_Challenge_bt", 349, 380);
  if (button || in.enter || in.escape) {
    // Both keys are consumed so that the same press does not also act on whatever reads the input
    // next.
    in.enter = in.escape = false;
    g.clear = nullptr;
    hcgBackToSelection();
  }
}

}  // namespace

// Before the start the whole limit is reported, so the clock stands still during the introduction.
// A failed or ended stage reports 0, which is why clockRules checks that the stage is running
// before it trusts a zero.
int64_t hcgRemaining(uint32_t now) {
  const HcgState& g = hcgState;
  if (g.failed || !g.inStage) return 0;
  if (hcgSince(now, g.startAt) < 0) return g.limit;
  return std::max<int64_t>(0, hcgSince(g.endAt, now));
}

// The gauge gains one point per millisecond since gaugeAt, up to gaugeMax: 20000 stamped 5000 ms
// ago reads 25000. The result is negative when the stamp lies far enough ahead, and topBar then
// draws no fill.
int64_t hcgGaugeNow(uint32_t now) {
  const HcgState& g = hcgState;
  if (!g.inStage || hcgSince(now, g.startAt) < 0 || g.failed) return g.gauge;
  return std::min<int64_t>(static_cast<int64_t>(g.gauge) + hcgSince(now, g.gaugeAt), g.gaugeMax);
}

// Adding 999 rounds up to whole seconds, so 1 ms left still shows 00:01 and only a true zero shows
// 00:00; 61500 shows 01:02.
std::pair<std::string, std::string> hcgClockDigits(int64_t rem) {
  const int64_t up = std::max<int64_t>(rem, 0) + 999;
  return {clockTwoDigits(up / 60000), clockTwoDigits((up / 1000) % 60)};
}

std::string hcgCountDigits(int64_t n) { return clockTwoDigits(std::clamp<int64_t>(n, 0, 99)); }

// Three layouts, for up to 5, 6 to 8, and 9 or more pictures. In each, five small steps make one
// big step and start plus length is the end; 3 pictures give 15 steps of 38, exactly 570. Clamping
// npic bounds the tick and label loops.
HcBar hcgBarOf(int32_t npic) {
  HcBar b;
  b.npic = std::clamp(npic, 0, 99);
  if (b.npic < 6)
    b = {39, 570, 190, 4, 38, 25, 609, b.npic};
  else if (b.npic <= 8)
    b = {39, 570, 95, 7, 19, 25, 609, b.npic};
  else
    b = {31, 585, 65, 10, 13, 18, 616, b.npic};
  return b;
}

// Returns pairs of sheet frame and x. Numbers from 10 up take two frames from a second digit set
// starting at 10, the tens 27 pixels left of the units: on the first layout, 10 is frame 11 at 392
// and frame 10 at 419.
std::vector<std::pair<int32_t, int32_t>> hcgBarLabels(const HcBar& bar) {
  std::vector<std::pair<int32_t, int32_t>> out{{0, bar.labelX}};
  const int32_t last = bar.npic * 5;
  if (last >= 5) out.push_back({5, bar.labelX + bar.bigStep});
  int32_t x = bar.labelX + 2 * bar.bigStep + 14;
  for (int32_t n = 10; n <= last; n += 5, x += bar.bigStep) {
    out.push_back({10 + n / 10, x - 27});
    out.push_back({10 + n % 10, x});
  }
  return out;
}

void hcgHudDraw() {
  topBar(nowTicks());
  bottomBar(nowTicks());
}

void hcgFailDraw() {
  HcgState& g = hcgState;
  // A clear board takes precedence, so the two dialogs never show together.
  if (!g.failed || g.clear.is_object()) return;
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/SpotDiff/HC_Continue_bg", 0, 205, 170);
  gfx.drawPivot("V/SpotDiff/HC_ImgGameEndFail", 0, 280, 100);
  const std::string ask =
      "Hết giờ! Dùng 1 xu để chơi tiếp tranh này? (còn " + std::to_string(jsonnum::atI64(g.info, "coin", 0)) + " xu)";
  // A wider font gets a smaller size rather than a cut question.
  gfx.text(ask, 400, 260, 12, kHudInk, true, 1, 360, true);
  const bool coin = spriteButton("V/SpotDiff/HC_Coin_bt", 285, 330);
  const bool stop = spriteButton("V/SpotDiff/HC_Stop_bt", 415, 330);
  if (coin || in.enter) {
    in.enter = false;
    // Sent directly instead of through hcgSend because hcgContReply must handle the answer: it
    // clears failed, which closes this dialog, and timeoutSent, which lets the clock run out
    // again.
    apiRequest("POST", "/api/hc", {{"op", "cont"}, {"gid", g.gid}}, hcgContReply);
  } else if (stop || in.escape) {
    in.escape = false;
    hcgSend({{"op", "quit"}});
    // hcgBackToSelection leaves failed alone, and this dialog depends on it, so it is cleared
    // here.
    g.failed = false;
    hcgBackToSelection();
  }
}

void hcgEndDraw() {
  const uint32_t now = nowTicks();
  clockRules(now);
  hcgFailDraw();
  resultDraw(now);
}
