// Dialog::BearGame, the bear key game: bears broken with bear keys, each hiding a
// prize the server chooses; a paid three-hit challenge and a lucky board of
// twelve bought with luck-gauge points. The rules the client checks before it
// asks, the replies and the phases that pace reveals, shuffles and new boards.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/records.h"
#include "events/event_json.h"
#include "events/event_ui.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

const char* const kKeyHint = "Gấu mở bằng chìa! Bấm MUA NGAY bên trái để mua Chìa gấu.";
const char* const kLuckyHello = "MAY MẮN: 12 con gấu tím — đồ xịn hơn!";
constexpr Color kBearInk{255, 236, 190, 255};

// One bear animation: sheet part, (frame, ticks of 30 ms) pairs, looping.
struct BearAnim {
  // Middle of the sheet name: bearSheet puts it between the common prefix and the colour letter.
  const char* part;
  // Only the first `count` pairs are read; bearAnimFrame adds up their ticks, so `count` must
  // match the pairs given.
  int frames[8][2];
  int count;
  bool loops;
};

// Stamps the time along with the text: rotateHint leaves a message alone until it is 2401 ms old,
// so each call here holds back the rotating hints for that long.
void bearSay(const std::string& text) {
  bearState.message = text;
  bearState.messageAt = nowTicks();
}

json bearBody(const char* op) { return {{"game", "bear"}, {"op", op}}; }
json bearBody(const char* op, int flag) { return {{"game", "bear"}, {"op", op}, {"flag", flag}}; }

// Ticks of 30 ms since `at`; 0 when `at` lies ahead.
uint32_t ticksSince(uint32_t at, uint32_t now) { return at >= now ? 0 : (now - at) / 30; }

// A set member of a reply limited to the twelve places of the board.
int32_t setCount(const json& j, int32_t def) { return std::clamp(jsonnum::atI(j, "r", def), 0, 12); }

// ---- phases -------------------------------------------------------------

void revealStep(uint32_t now) {
  BearState& s = bearState;
  const json& got = jsonnum::at(s.hitReply, "got");
  if (s.hitIdx >= 0 && s.hitIdx < 12) {
    EggSlot& slot = s.slots[s.hitIdx];
    slot.got = got;
    slot.state = 5;
    slot.startedAt = now;
  }
  gfx.play("Ui_MarbleDisplayItemPrecious");
  // A preview leaves the other slots alone. Phase 7 shows the prize for a while, then phaseSteps
  // puts the bear back.
  if (jsonnum::flag(s.hitReply, "preview", false)) {
    s.phase = 7;
    s.phaseAt = now;
    bearSay("Trong gấu này là: " + rewardName(got));
    return;
  }
  if (!s.bonus) {
    const json& others = jsonnum::at(s.hitReply, "others");
    const int count = std::clamp(s.count, 0, 12);
    for (int d = 0; d < count; ++d) {
      EggSlot& slot = s.slots[d];
      // The hit bear already has its own prize, and a slot in state -1 has left the board and must
      // not come back.
      if (d == s.hitIdx || slot.state == -1) continue;
      // `others` is matched by slot index. A short or absent list gives a null prize, and
      // drawBears then removes that bear after its death animation instead of showing an item.
      slot.got = others.is_array() && others.size() > static_cast<size_t>(d) ? others[static_cast<size_t>(d)] : json();
      slot.state = 6;
      slot.startedAt = now;
    }
  }
  if (s.blood)
    bearSay("Đã đập " + std::to_string(s.hits) + "/3 — món giữ tạm: " + rewardName(got));
  else
    bearSay("Bạn nhận được " + rewardName(got) + "!");
  // The lucky board takes clicks again at once. Its opened bear stays in state 5, which drawBears
  // does not accept for a hit, so the same slot cannot be opened twice.
  s.phase = s.bonus ? 0 : 2;
  s.phaseAt = now;
}

// Chooses what follows a shown prize: the keep-or-refund question, a whole new board after the
// third hit, or a shuffle with fewer bears.
void afterRevealStep(uint32_t now) {
  BearState& s = bearState;
  // Tested before the hit count, because a finished challenge also has more than two hits and
  // would otherwise get a new board before the player has answered.
  if (jsonnum::flag(s.hitReply, "ask", false)) {
    s.keepAsk = true;
    s.phase = 0;
    bearSay("Xong 3 con! CÓ = nhận cả 3 món · KHÔNG = trả món, nhận lại 2 chìa.");
    return;
  }
  if (s.hits > 2) {
    bearSay("Đã đập đủ 3 con — ra bộ gấu mới!");
    brRegen(bearBody("regen"));
    return;
  }
  // The server's count wins; without it one bear fewer is assumed, so 6 becomes 5 and anchorOf
  // changes to its five-place layout.
  s.count = setCount(s.hitReply, std::max(0, s.count - 1));
  // All twelve slots are cleared, prizes included, so that nothing is drawn under the shuffle.
  // shuffleStep brings back the first `count` of them.
  for (EggSlot& slot : s.slots) {
    slot.state = -1;
    slot.got = nullptr;
  }
  s.phase = 3;
  s.phaseAt = now;
  gfx.play("UI_MarbleCoinShuffle");
  if (bearKeys() < 1 && !s.blood)
    bearSay(kKeyHint);
  else if (s.hits == 1)
    bearSay("Thử tiếp với 5 con? Con thứ 2 cần 1 chìa.");
  else
    bearSay("Thử tiếp với 4 con? Con thứ 3 cần 2 chìa.");
}

// Plays the shuffle for ticks 0 to 20, then sets out the bears and frees the board. They start in
// state 1, already blinking, so the appear animation is not played after a shuffle.
void shuffleStep(uint32_t now) {
  BearState& s = bearState;
  const uint32_t e = ticksSince(s.phaseAt, now);
  if (e <= 20) {
    // The middle of the shuffle runs at half speed: ticks 0-3 show frames 0-3, ticks 4-15 show
    // frames 4-9 for two ticks each, ticks 16-19 show frames 10-13, and tick 20 shows frame 14.
    // Tick 9, for example, gives 4 + 5 / 2 = 6.
    int f = 14;
    if (e < 4)
      f = static_cast<int>(e);
    else if (e <= 15)
      f = 4 + static_cast<int>(e - 4) / 2;
    else if (e <= 19)
      f = static_cast<int>(e) - 6;
    const std::string sheet =
        std::string("V/Shop/S_DlgMarbleCoin_Shuffle_0").append(s.hits > 1 ? "2" : "1").append(s.mode == 1 ? "B" : "");
    gfx.drawPivot(sheet, f, 203, 276);
    return;
  }
  const int count = std::clamp(s.count, 0, 12);
  for (int i = 0; i < count; ++i) {
    s.slots[i].state = 1;
    s.slots[i].startedAt = now;
  }
  s.phase = 0;
}

void newBoardStep() {
  BearState& s = bearState;
  // A copy, not a reference: regenReply is cleared on the next line, while `lk` below still points
  // into this object.
  const json reply = s.regenReply;
  s.regenReply = nullptr;
  const json& lk = jsonnum::at(reply, "lk");
  // An empty reply still gives a board: the lucky state stays as it was, with six bears and an
  // empty list.
  brSetBoard(jsonnum::flag(reply, "lucky", s.bonus), setCount(reply, 6), lk.is_array() ? lk : json::array());
  s.phase = 0;
  // Challenge mode with no round running asks for the start again on each new normal board, since
  // brHit refuses hits until the round has begun.
  if (s.mode == 1 && !s.blood && !s.bonus) s.startAsk = true;
}

// Runs the timed phases once a frame. Phase 0 is idle, 1 waits for a hit, 2 shows the prizes, 3
// shuffles, 4 waits for a new board and 7 shows a preview. Phase 8, a mode or lucky request under
// way, has no step here and is ended by its reply handler.
void phaseSteps(uint32_t now) {
  BearState& s = bearState;
  // Counted from the reply, not from the click. The break animation takes 20 ticks, 600 ms, so it
  // is over before the reveal, and a slow server just lengthens the loop of state 4.
  if (s.phase == 1 && s.hitReplied && now - s.hitRepliedAt >= 900) revealStep(now);
  if (s.phase == 2 && ticksSince(s.phaseAt, now) > 44) afterRevealStep(now);
  // Must follow the phase 2 line: when that one starts the shuffle, its first frame is drawn in
  // the same pass, and the cleared board is never seen empty.
  if (s.phase == 3) shuffleStep(now);
  // Needs both 30 ticks (900 ms) for the old bears to leave and a stored reply. A null regenReply
  // means that the answer is still awaited.
  if (s.phase == 4 && ticksSince(s.phaseAt, now) > 29 && s.regenReply.is_object()) newBoardStep();
  if (s.phase == 7 && ticksSince(s.phaseAt, now) > 44) {
    // The preview is over: the prize is dropped and the bear appears again, ready to be hit or
    // previewed like the rest.
    if (s.hitIdx >= 0 && s.hitIdx < 12) {
      EggSlot& slot = s.slots[s.hitIdx];
      slot.got = nullptr;
      slot.state = 0;
      slot.startedAt = now;
    }
    s.phase = 0;
  }
}

// ---- the board ----------------------------------------------------------

// The anchor of slot i on the current board; false when it has none.
bool anchorOf(int i, int& x, int& y) {
  const BearState& s = bearState;
  if (s.bonus) {
    static const int kX[6] = {76, 147, 218, 289, 360, 431};
    x = kX[i % 6];
    // Two rows of six: slot 7, for example, stands at x 147, y 398.
    y = i < 6 ? 338 : 398;
    return true;
  }
  static const int kSix[6][2] = {{147, 341}, {234, 341}, {321, 341}, {184, 395}, {271, 395}, {358, 395}};
  static const int kFive[5][2] = {{208, 341}, {295, 341}, {165, 395}, {252, 395}, {339, 395}};
  static const int kFour[4][2] = {{127, 368}, {210, 368}, {293, 368}, {376, 368}};
  // Four or fewer bears share the layout of four.
  const int(*table)[2] = s.count >= 6 ? kSix : s.count == 5 ? kFive : kFour;
  const int size = s.count >= 6 ? 6 : s.count == 5 ? 5 : 4;
  // x and y stay untouched here, so a caller must not use them after false.
  if (i >= size) return false;
  x = table[i][0];
  y = table[i][1];
  return true;
}

bool inHitBox(int x, int y) {
  // The lucky rows are only 60 pixels apart, so a height of 70 would make the boxes of the two
  // rows overlap.
  const int h = bearState.bonus ? 55 : 70;
  return mouseIn({x + 114, y - 54, 61, h});
}

// Maps a slot state to its animation: 0 appears, 1 blinks, 2 is hovered, 3 breaks, 4 loops while
// broken, 5 shows the won prize, 6 dies, 7 shows another bear's prize. Only states 0 and 1 have
// slower versions, used on the lucky and challenge boards.
const BearAnim& animOf(int state) {
  const bool slow = bearState.bonus || bearState.mode == 1;
  static const BearAnim kAppearSlow{"Appear", {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}, 8, false};
  static const BearAnim kAppear{"Appear", {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}, 8, false};
  static const BearAnim kBlinkSlow{"Blink", {{0, 7}, {1, 7}, {2, 7}, {3, 7}}, 4, true};
  static const BearAnim kBlink{"Blink", {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 4, true};
  static const BearAnim kRest[6] = {
      {"Blink", {{4, 4}, {5, 4}, {6, 4}, {7, 4}}, 4, true},
      {"Break", {{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 3}, {5, 3}}, 6, false},
      {"Break", {{6, 3}, {7, 3}, {8, 3}, {9, 3}}, 4, true},
      {"DisplayItem", {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 4, true},
      {"Die", {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 3}, {5, 3}, {6, 3}}, 7, false},
      {"DisplayItem", {{4, 4}, {5, 4}, {6, 4}, {7, 4}}, 4, true},
  };
  if (state == 0) return slow ? kAppearSlow : kAppear;
  if (state == 1) return slow ? kBlinkSlow : kBlink;
  // State 2 is entry 0 of the table. The clamp keeps an unexpected state inside it.
  return kRest[std::clamp(state, 2, 7) - 2];
}

// Finds the frame at tick t by taking off each frame's length in turn. In the breaking animation
// (3, 3, 4, 4, 3, 3 ticks) t = 7 leaves 1 after two frames and gives frame 2; from t = 20 on it is
// finished and holds frame 5.
int bearAnimFrame(const BearAnim& a, uint32_t t, bool& finished) {
  uint32_t total = 0;
  for (int k = 0; k < a.count; ++k) total += static_cast<uint32_t>(a.frames[k][1]);
  finished = !a.loops && t >= total;
  if (finished) return a.frames[a.count - 1][0];
  // `total` must not be zero here, so a looping animation needs at least one frame with a length.
  if (a.loops) t %= total;
  for (int k = 0; k < a.count; ++k) {
    const uint32_t d = static_cast<uint32_t>(a.frames[k][1]);
    if (t < d) return a.frames[k][0];
    t -= d;
  }
  return a.frames[a.count - 1][0];
}

std::string bearSheet(int state, const BearAnim& a) {
  // The prize display has a single sheet for all colours.
  if (state == 5 || state == 7) return "V/Shop/S_DlgMarbleCoin_DisplayItem";
  // The lucky board is tested first, so its purple bears show even if challenge mode is set
  // beneath it.
  const char colour = bearState.bonus ? 'P' : bearState.mode == 1 ? 'B' : 'G';
  return std::string("V/Shop/S_DlgMarbleCoin_") + a.part + colour;
}

// Draws and runs the bears; true when one is hovered.
bool drawBears(uint32_t now, bool free) {
  BearState& s = bearState;
  bool anyHovered = false;
  for (int i = 0; i < 12; ++i) {
    EggSlot& slot = s.slots[i];
    // A start time ahead of now keeps the bear hidden and out of reach until then, and keeps the
    // unsigned subtraction below from wrapping.
    if (slot.state == -1 || slot.startedAt > now) continue;
    int x = 0, y = 0;
    if (!anchorOf(i, x, y)) continue;
    const bool under = inHitBox(x, y);
    if (slot.state == 1 && under && free) {
      slot.state = 2;
      slot.startedAt = now;
      gfx.play("UI_MarbleCoinMouseOver");
    } else if (slot.state == 2 && !(under && free)) {
      // Hover also ends when the board stops being free, for instance when a question opens under
      // a resting mouse.
      slot.state = 1;
      slot.startedAt = now;
    }
    if (slot.state == 2) anyHovered = true;
    const BearAnim& a = animOf(slot.state);
    bool finished = false;
    const int f = bearAnimFrame(a, (now - slot.startedAt) / 30, finished);
    gfx.drawPivot(bearSheet(slot.state, a), f, static_cast<float>(x + 99), static_cast<float>(y - 94));
    if ((slot.state == 5 || slot.state == 7) && slot.got.is_object()) {
      drawRewardIcon(slot.got, x + 129, y - 29, 34, 36);
      drawRewardQty(slot.got, x + 154, y - 13, {117, 23, 0, 255});
      if (under) eventMsg = rewardName(slot.got) + (slot.state == 7 ? " (con khác)" : "");
    }
    // One-shot animations hand over here: appearing to blinking, breaking to the broken loop,
    // dying to the other prize or to an empty slot. The new state is drawn from the next frame.
    if (finished) {
      if (slot.state == 0) {
        slot.state = 1;
        slot.startedAt = now;
      } else if (slot.state == 3) {
        slot.state = 4;
        slot.startedAt = now;
      } else if (slot.state == 6) {
        slot.state = slot.got.is_object() ? 7 : -1;
        slot.startedAt = now;
      }
    }
    // A bear takes a hit only in the blinking or hovered state, not while it appears, breaks, dies
    // or shows a prize.
    if ((slot.state == 1 || slot.state == 2) && under && free && in.click) {
      brHit(i);
      // The boxes of the two normal rows overlap a little, so one click could lie on two bears.
      // The first takes it, and those later in the loop lose their hover too.
      free = false;
    }
  }
  return anyHovered;
}

// ---- the rest of the screen ---------------------------------------------

void drawKeys(int64_t keys) {
  const BearState& s = bearState;
  if (s.keyItem.is_object()) drawItemIcon(s.keyItem, {244, 473, 41, 45});
  const std::string text = bearKeyText(keys);
  gfx.text(text, 274, 501, 12, {255, 222, 0, 255}, true, 1, 0, true);
  if (mouseIn({244, 473, 41, 45})) eventMsg = "Chìa gấu — còn " + text;
}

// Gauge widths in 64 bits: the server's numbers may be anything.
int64_t gaugeWidth(int64_t value) {
  // Keeps the divisor at 1 or more. With gmax 300 a gauge of 150 gives 150 * 267 / 300 = 133
  // pixels.
  const int64_t max = bearState.gmax < 2 ? 1 : bearState.gmax;
  return value * 267 / max;
}

void drawGauge(uint32_t now) {
  BearState& s = bearState;
  const int64_t w = gaugeWidth(s.gauge);
  if (w > 0) {
    SavedRenderState saved(gfx.renderer);
    // The whole bar is drawn and the clip cuts it to the filled part, at most 266 pixels.
    saved.replaceClip({318, 556, static_cast<int>(std::min<int64_t>(w, 266)), 11});
    gfx.drawPivot("V/Shop/MarbleCoin_GaugeBar", 0, 318, 556);
  }
  if (mouseIn({318, 553, 267, 16}))
    eventMsg = "Thanh may mắn " + std::to_string(s.gauge) + "/" + std::to_string(s.gmax) +
               " — đập gấu xanh lá để nạp; đủ điểm thì bấm CHÌA GẤU VÀNG";
  // The gain floats up for 3 seconds. A positive gadd is needed below as well, since its
  // characters are turned into digit frames and a minus sign has none.
  if (s.gadd <= 0 || now < s.gaddAt || now - s.gaddAt > 2999) return;
  const uint32_t d = now - s.gaddAt;
  const double p = d / 3000.0;
  // Fades in over the first 600 ms and out over the last 600 ms: at 300 ms p is 0.1, which gives
  // half strength, an alpha of 127.
  const double a = std::min({1.0, (1 - p) * 5, p * 5}) * 255;
  gfx.globalAlpha = a < 1 ? 0 : static_cast<uint8_t>(a);
  // Starts from the gauge value stored with the gain, so the number does not slide as the gauge
  // changes. The clamp comes before the narrowing to int.
  const int gx = static_cast<int>(std::clamp<int64_t>(gaugeWidth(s.gaugeAtGadd), -10000, 10000));
  const int dy = static_cast<int>(p * 15);
  gfx.drawPivot("V/Shop/MarbleCoin_Bonus_Effect", static_cast<int>((d / 90) % 6), static_cast<float>(gx + 279),
                static_cast<float>(517 - dy));
  const char* const sheet = "V/Shop/MarbleCoin_Bt_BonusNumber";
  gfx.drawPivot(sheet, 0, static_cast<float>(gx + 309), static_cast<float>(547 - dy));
  const std::string digits = std::to_string(s.gadd);
  for (size_t k = 0; k < digits.size(); ++k)
    gfx.drawPivot(sheet, digits[k] - '0' + 1, static_cast<float>(gx + 323 + 14 * static_cast<int>(k)),
                  static_cast<float>(547 - dy));
  // Without this reset, everything drawn afterwards would be faded too.
  gfx.globalAlpha = 255;
}

void rotateHint(uint32_t now) {
  BearState& s = bearState;
  // Leaves an open question's text in place: while keepAsk is set, bearFrame shows s.message as
  // the question itself.
  if (s.phase != 0 || s.startAsk || s.keepAsk || now - s.messageAt < 2401) return;
  // The clock picks the hint. The message is set directly, not through bearSay, because a fresh
  // messageAt would hold back the next hint.
  const uint32_t k = now / 2400;
  if (s.bonus) {
    static const char* const kLucky[2] = {kLuckyHello, "Đập 1 con tốn 300 điểm · Xem trước 100 · Gấu mới 150."};
    s.message = kLucky[k % 2];
  } else if (s.mode == 1) {
    static const char* const kChallenge[2] = {"THÁCH THỨC: 3 cơ hội liền! Thanh may mắn x2.",
                                              "Đập đủ 3 con rồi chọn nhận cả 3 món hoặc hoàn 2 chìa."};
    s.message = kChallenge[k % 2];
  } else {
    static const char* const kNormal[3] = {"Chọn 1 con gấu mà đập! Báu vật đầy ắp không đâu có!!",
                                           "Đập con 1, 2 mỗi con 1 chìa; con thứ 3 cần 2 chìa.",
                                           "Đập gấu xanh lá để nạp thanh may mắn, đủ điểm thì bấm CHÌA GẤU VÀNG!"};
    s.message = kNormal[k % 3];
  }
}

void drawArrow(const char* sheet, int x) { gfx.drawPivot(sheet, gfx.frames(sheet) >= 3 ? 2 : 0, static_cast<float>(x), 482); }

// Refused during a running challenge. Otherwise the server is told without waiting for an answer
// and the dialog closes at once.
void closeBear() {
  BearState& s = bearState;
  if (s.blood) {
    bearSay("Đang Thách thức thì không đóng được — đập xong 3 con trước nhé.");
    return;
  }
  apiRequest("POST", "/api/gacha", bearBody("close"), nullptr);
  closeDialog();
}

void luckyButtons(bool free) {
  BearState& s = bearState;
  // Arming changes only what the next hit means: brHit sends it with flag 1. Drawing one button or
  // the other also keeps a single click from cancelling and arming again in the same frame.
  if (s.previewArmed) {
    if (spriteButton("V/Shop/MarbleCoin_Bt_PreviewCancel", 256, 410, free) && free) {
      s.previewArmed = false;
      bearSay(kLuckyHello);
    }
  } else if (spriteButton("V/Shop/MarbleCoin_Bt_PreviewSelect", 256, 410, free && s.pvLeft > 0) && free &&
             s.pvLeft > 0) {
    s.previewArmed = true;
    bearSay("XEM TRƯỚC: chọn 1 con để xem món bên trong (100 điểm, còn " + std::to_string(s.pvLeft) + " lần).");
  }
  if (spriteButton("V/Shop/MarbleCoin_Bt_BonusRegenerate", 400, 410, free) && free) brRegen(bearBody("regen"));
  if (spriteButton("V/Shop/MarbleCoin_Bt_BonusClose", 598, 405, free) && free) {
    // Phase 8 blocks the bears and the other board buttons until the reply handler sets phase 0.
    s.phase = 8;
    s.previewArmed = false;
    bearApi(bearBody("lucky", 0), bearLuckyOffReply);
  }
}

void boardButtons(bool free) {
  BearState& s = bearState;
  // The mode can change only before the first hit of a set.
  const bool modeOn = free && !s.blood && s.hits == 0;
  if (spriteButton("V/Shop/MarbleCoin_Bt_NormalMode", 127, 476, modeOn, s.mode == 0) && modeOn && s.mode != 0) {
    s.phase = 8;
    bearApi(bearBody("mode", 0), bearNormalModeReply);
  }
  if (spriteButton("V/Shop/MarbleCoin_Bt_BloodMode", 126, 512, modeOn, s.mode == 1) && modeOn && s.mode != 1) {
    s.phase = 8;
    bearSay("THÁCH THỨC: 3 cơ hội! Thanh may mắn x2. Bắt đầu (trả trước 4 chìa)?");
    bearApi(bearBody("mode", 1), bearChallengeModeReply);
  }
  const bool open = free && !s.blood;
  if (spriteButton("V/Shop/MarbleCoin_Bt_Regenerate", 328, 410, open) && open) brRegen(bearBody("regen"));
  if (spriteButton("V/Shop/MarbleCoin_Bt_BonusOpen", 229, 552, open) && open) {
    s.phase = 8;
    s.previewArmed = false;
    bearApi(bearBody("lucky", 1), bearLuckyOnReply);
  }
}

// Draws yes and no for the open question and handles the answer; the start question goes first if
// both flags are set. Both buttons are off while the buy dialog is open.
void questionButtons(bool buying) {
  BearState& s = bearState;
  if (!s.startAsk && !s.keepAsk) return;
  const bool on = !buying;
  const bool yes = spriteButton("V/Shop/MarbleCoin_Bt_Yes", 407, 518, on) && on;
  const bool no = !yes && spriteButton("V/Shop/MarbleCoin_Bt_No", 469, 518, on) && on;
  if (!yes && !no) return;
  if (s.startAsk) {
    const int64_t keys = bearKeys();
    if (yes) {
      if (keys > 3)
        bearApi(bearBody("bstart"), bearStartReply);
      else
        bearSay("Gấu mở bằng chìa! Cần 4 chìa — bấm MUA NGAY để mua.");
      // With enough keys the question stays open until bearStartReply closes it; with too few it
      // closes now, so that the player can reach the shop button.
      s.startAsk = keys >= 4;
    } else {
      s.startAsk = false;
      bearSay("Bấm vào gấu hoặc thẻ THÁCH THỨC khi muốn bắt đầu.");
    }
    return;
  }
  s.keepAsk = false;
  // Starts the leaving animation without a request, as the refund reply brings the new board. It
  // must come before bearApi, because it clears regenReply and would wipe an answer already
  // stored.
  brRegen(nullptr);
  const bool keep = yes;
  bearApi(bearBody("refund", keep ? 1 : 0), [keep](const json& bear) { bearRefundReply(keep, bear); });
}

void hoverTexts() {
  const BearState& s = bearState;
  if (s.bonus) {
    if (mouseIn({400, 410, 143, 42})) eventMsg = "Gấu mới: thay cả 12 con (150 điểm may mắn)";
    return;
  }
  if ((s.blood || s.hits > 0) && mouseIn({126, 476, 86, 72})) eventMsg = "Đập xong bộ đang dở mới đổi được chế độ";
  if (s.blood && mouseIn({500, 93, 62, 56})) eventMsg = "Đang Thách thức: đập xong 3 con mới đóng được";
}

// Draws one frame and handles its input. The order matters: phases move first, then the bears take
// clicks, then the buttons, each on the state left by the step before.
void bearFrame(bool buying) {
  BearState& s = bearState;
  const uint32_t now = nowTicks();
  // Dim the screen; the board's background shows the lucky round.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot(s.bonus ? "V/Shop/MarbleCoin_Dlg_Back_Bonus" : "V/Shop/MarbleCoin_Dlg_Back", 0, 114, 13);
  const int64_t keys = bearKeys();
  drawKeys(keys);
  // Move the board's animations on.
  phaseSteps(now);
  // The bears take clicks only while no question, animation or purchase is open.
  const bool free = !s.keepAsk && !s.startAsk && s.phase == 0 && !buying;
  const bool hovered = drawBears(now, free);
  // Without keys the bears say how to buy them.
  if (hovered && !s.bonus && bearKeys() < 1 && !s.blood) bearSay(kKeyHint);
  drawGauge(now);
  // A hint in turn; while a question is open the message gives way to it.
  rotateHint(now);
  const bool asking = s.startAsk || s.keepAsk;
  if (!asking) drawWrappedText(s.message, 360, 491, 220, 11, kBearInk, 15, 4);
  drawArrow("V/Shop/MarbleCoin_Bt_Left", 215);
  drawArrow("V/Shop/MarbleCoin_Bt_Right", 297);
  // The board may have changed under the bears' clicks.
  const bool freeNow = !s.keepAsk && !s.startAsk && s.phase == 0 && !buying;
  // Opens the buy dialog with ten keys preset; the click is used up so that the dialog does not
  // take it as well.
  if (spriteButton("V/Shop/MarbleCoin_Bt_Goshop", 229, 526, freeNow) && freeNow && s.keyItem.is_object()) {
    shopPending = s.keyItem;
    buyQty = 10;
    in.click = false;
  }
  if (s.bonus)
    luckyButtons(freeNow);
  else
    boardButtons(freeNow);
  // The open question, with its buttons; the close button only while nothing moves.
  if (asking) {
    drawWrappedText(s.startAsk ? "THÁCH THỨC: trả trước 4 chìa, đập liền 3 con (thanh may mắn x2). Bắt đầu?"
                               : s.message,
                    360, 487, 220, 11, kBearInk, 14, 2);
  }
  questionButtons(buying);
  // Phase 8 is included, so the dialog can still be closed while a mode or lucky request is
  // unanswered.
  const bool closable = s.phase == 0 || s.phase == 8;
  if ((spriteButton("V/Shop/MarbleCoin_Bt_Close", 500, 93, closable) && closable) ||
      (in.escape && closable && !buying)) {
    in.escape = false;
    closeBear();
  }
  // The hover texts over the buttons.
  hoverTexts();
  // The tooltip last, over everything.
  ::drawTooltip();
}

}  // namespace

// Read from the profile on each call, with 0 when the entry is absent, so no separate key count
// has to be kept in step.
int64_t bearKeys() { return jsonnum::atI64(jsonnum::at(PROF, "inventory"), "item:bearkey", 0); }

// At least two digits and at most 999: 7 gives "07", 120 gives "120" and 5000 gives "999".
std::string bearKeyText(int64_t keys) {
  const int v = static_cast<int>(std::clamp<int64_t>(keys, 0, 999));
  char buf[8];
  std::snprintf(buf, sizeof buf, v > 99 ? "%.3d" : "%.2d", v);
  return buf;
}

// Clears the board and waits in phase 4 until regenReply is filled. A null request means that the
// caller gets the reply by another way, as the refund answer does.
void brRegen(const json& request) {
  BearState& s = bearState;
  // Every bear still on the board leaves; those already gone are removed.
  const uint32_t now = nowTicks();
  for (EggSlot& slot : s.slots) {
    if (slot.state < 0 || slot.state == 7) continue;
    slot.state = 6;
    slot.startedAt = now;
    // With no prize the bear goes from dying straight to gone, instead of turning into a prize
    // display.
    slot.got = nullptr;
  }
  for (EggSlot& slot : s.slots)
    if (slot.state == 7) slot.state = -1;
  // The leaving and the coming back are heard together.
  gfx.play("UI_MarbleCoinDisappear");
  gfx.play("UI_MarbleCoinRegenerate");
  // The board waits for its new bears.
  s.phase = 4;
  s.phaseAt = now;
  // Cleared before the request goes out, otherwise an old reply would end the wait.
  s.regenReply = nullptr;
  // The request for them, when this turn needs one.
  if (!request.is_null()) bearApi(request, bearRegenReply);
}

// Checks the local rules, then starts the break and sends the hit. Lucky hits skip the mode, count
// and key checks.
void brHit(int i) {
  BearState& s = bearState;
  if (i < 0 || i >= 12) return;
  const uint32_t now = nowTicks();
  uiSound(1);
  clickTaken = true;
  // The click is used up before the checks, so a refused hit does not reach the buttons drawn
  // later in the frame.
  in.click = false;
  const int64_t keys = bearKeys();
  if (!s.bonus) {
    if (s.mode == 1 && !s.blood) {
      bearSay("Thách thức: bấm CÓ để bắt đầu (trả trước 4 chìa).");
      s.startAsk = true;
      return;
    }
    if (s.hits >= 3) {
      bearSay("Mỗi bộ 6 con chỉ đập tối đa 3 con. Bấm GẤU MỚI.");
      return;
    }
    if (!s.blood && keys <= 0) {
      bearSay(kKeyHint);
      return;
    }
    // Keys for the first, second and third hit. They add up to the 4 that a challenge pays in
    // advance, which is why a running challenge skips both key checks. The limit of three hits
    // above keeps the index in range.
    static const int kCost[3] = {1, 1, 2};
    if (!s.blood && keys < kCost[std::max(0, s.hits)]) {
      bearSay(s.hits == 1 ? "Đập con thứ 2 cần 1 chìa." : "Đập con thứ 3 cần 2 chìa.");
      return;
    }
  }
  gfx.play("UI_MarbleCoinClick");
  gfx.play("UI_MarbleCoinBreaking");
  s.slots[i].state = 3;
  s.slots[i].startedAt = now;
  s.hitIdx = i;
  // Must be reset before the request, or phaseSteps would reveal the previous hit's reply.
  s.hitReplied = false;
  s.phase = 1;
  s.phaseAt = now;
  const bool preview = s.previewArmed && s.bonus;
  bearSay(preview ? "Đang xem trước món trong gấu..." : "Gấu đang vỡ! Chờ xem nhé~");
  bearApi({{"game", "bear"}, {"op", "hit"}, {"idx", i}, {"flag", preview ? 1 : 0}},
          [i](const json& bear) { bearHitReply(i, bear); });
}

void bearHitReply(int idx, const json& bear) {
  BearState& s = bearState;
  const uint32_t now = nowTicks();
  // Only stores the answer; phaseSteps does the reveal 900 ms later.
  if (bear.is_object()) {
    s.hitReply = bear;
    s.hitReplied = true;
    s.hitRepliedAt = now;
  } else {
    if (idx >= 0 && idx < 12) {
      // The bear becomes whole again and can be clicked.
      s.slots[idx].state = 1;
      s.slots[idx].startedAt = now;
    }
    // An answer with neither a bear nor an error: nothing is coming, so the
    // board takes clicks again and the dialog can close.
    if (s.phase == 1) s.phase = 0;
  }
}

// A failed answer is stored as an empty object, not null, so that phase 4 can end and newBoardStep
// falls back to its defaults.
void bearRegenReply(const json& bear) { bearState.regenReply = bear.is_object() ? bear : json::object(); }

void bearNormalModeReply(const json& bear) {
  // Released on failure as well; the board then stays as it was.
  bearState.phase = 0;
  bearState.startAsk = false;
  if (bear.is_object()) brSetBoard(false, 6, nullptr);
}

// Sets up a fresh board of six and opens the start question. The round itself waits for a yes in
// questionButtons.
void bearChallengeModeReply(const json& bear) {
  bearState.phase = 0;
  if (!bear.is_object()) return;
  brSetBoard(false, 6, nullptr);
  bearState.startAsk = true;
}

void bearLuckyOnReply(const json& bear) {
  bearState.phase = 0;
  if (!bear.is_object()) return;
  const json& lk = jsonnum::at(bear, "lk");
  brSetBoard(true, 6, lk.is_array() ? lk : json::array());
  bearSay(kLuckyHello);
}

void bearLuckyOffReply(const json& bear) {
  bearState.phase = 0;
  // Back to the normal board with the count from the server, six when it sends none.
  if (bear.is_object()) brSetBoard(false, setCount(bear, 6), nullptr);
}

void bearStartReply(const json& bear) {
  // On failure startAsk stays set, so the question remains open and can be answered again.
  if (!bear.is_object()) return;
  bearState.startAsk = false;
  bearSay("Bắt đầu THÁCH THỨC! Chọn 3 con gấu.");
}

void bearRefundReply(bool keep, const json& bear) {
  // Fills the reply that the phase 4 begun in questionButtons is waiting for; an empty object on
  // failure keeps the board from waiting for ever.
  bearState.regenReply = bear.is_object() ? bear : json::object();
  bearSay(keep ? "Đã nhận cả 3 món Thách thức! Xem ở Cá nhân." : "Đã trả món, nhận lại 2 chìa.");
}

void bearDraw() {
  if (scene == Scene::Room || scene == Scene::Match) {
    // During a running challenge the dialog stays open but is not drawn, so the round can go on
    // after the room or match.
    if (!bearState.blood) closeDialog();
    return;
  }
  // The buy dialog over the game is drawn after it and takes the input.
  bearFrame(shopPending.is_object());
}
