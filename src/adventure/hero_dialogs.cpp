// The adventure hero pick and the four-page introduction of a new hero,
// both full-screen dialogs over the adventure screens.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

// Per hero card: the two lines of what the hero is good at.
const char* const kHeroFirstLine[2] = {"Máu cực nhiều, trâu bò thật sự", "Sức tấn công rất mạnh"};
const char* const kHeroSecondLine[2] = {"Công thủ cân bằng", "Giỏi đánh tầm xa"};

// The format must take exactly two ints. With "V/RPG/RPG_SelCha_Box%02d_%d", 1 and 3 it gives
// "V/RPG/RPG_SelCha_Box01_3"; a result over 95 characters would be cut.
std::string heroSheet(const char* fmt, int a, int b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// Runs when the introduction is left by its button or Esc. A next other than 0 or 1 opens nothing.
void introFollowUp() {
  if (rqHero.next == 0)
    rqqOpenTab(0);
  else if (rqHero.next == 1)
    rqOpen();
}

// The card not chosen, drawn with sheet state 3. u is 0 or 1, for hero numbers 5 and 6, and puts
// the card at x 59 or 330; rqqPickDraw tests its click at those same places.
void drawHeroCardBehind(int u) {
  const int level = rqHeroLv(u != 0);
  const std::string name = rqHeroName(u ? 6 : 5);
  gfx.drawPivot(heroSheet("V/RPG/RPG_SelCha_Box%02d_%d", u + 1, 3), 0, static_cast<float>(59 + 271 * u), 142);
  const int cx = 162 + 271 * u;
  gfx.text(level > 0 ? "Cấp " + std::to_string(level) + " " + name : name, cx, 338, 13, kWhite, true, 1, 190, true);
  if (level > 0)
    gfx.text("Đã tạo", cx, 364, 11, {150, 255, 150, 255}, true, 1, 190, true);
  else
    gfx.text("Chưa tạo", cx, 364, 11, {220, 236, 255, 255}, true, 1, 190, true);
  gfx.text(kHeroFirstLine[u], cx, 383, 10, kWhite, false, 1, 190, true);
}

// The chosen card, at x 59 or 263. Sheet state 2 stands for a hero with a level, 1 for one not
// made yet.
void drawHeroCardChosen(int s) {
  const int level = rqHeroLv(s != 0);
  const int state = level > 0 ? 2 : 1;
  const float x = static_cast<float>(59 + 204 * s);
  gfx.drawPivot(heroSheet("V/RPG/RPG_SelCha_Box%02d_%d", s + 1, state), 0, x, 120);
  // Four frames of 300 ms each: at tick 1000, 1000 / 30 = 33 and 33 / 10 gives frame 3; the cycle
  // restarts after 1200 ms.
  const int frame = static_cast<int>((nowTicks() / 30) % 40) / 10;
  gfx.drawPivot(heroSheet("V/RPG/RPG_SelCha_BT%02d_%dAni", s + 1, state), frame, x, 120);
  const int off = 204 * s;
  gfx.text(std::string("Anh hùng phép thuật · ") + rqHeroName(s ? 6 : 5), 196 + off, 138, 12, {255, 240, 150, 255},
           true, 1, 250, true);
  if (level > 0) {
    gfx.drawPivot("V/RPG/RPG_SelCha_Lv", 20, static_cast<float>(93 + off), 342);
    // Digits stand 18 apart, centred as a group: two start at x 94 and 112, three at 85, 103 and
    // 121. The cap at 999 keeps the row to three.
    const std::string digits = std::to_string(std::min(level, 999));
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i)
      gfx.drawPivot("V/RPG/RPG_SelCha_Lv", digits[static_cast<size_t>(i)] - '0',
                    static_cast<float>(112 + off - 9 * n + 18 * i), 366);
  } else {
    gfx.text("Chưa tạo", 112 + off, 358, 11, kWhite, true, 1, 66, true);
  }
  gfx.text(kHeroFirstLine[s], 233 + off, 348, 10, kWhite, false, 1, 160, true);
  gfx.text(kHeroSecondLine[s], 233 + off, 370, 10, kWhite, false, 1, 160, true);
  gfx.text("Chỉ số", 196 + off, 401, 10, {255, 230, 160, 255}, true, 1, 0, true);
  gfx.text("Công", 113 + off, 418, 11, kWhite, true, 1, 0, true);
  gfx.text("Thủ", 113 + off, 440, 11, kWhite, true, 1, 0, true);
}

bool heroAreaClick(int x, int y, int w, int h) {
  return in.click && mouseIn({x, y, w, h});
}

}  // namespace

void rqIntroDraw() {
  if (!rqHero.introOn) return;
  // A match ends the introduction at once, without the follow-up screen.
  if (scene == Scene::Match) {
    rqHero.introOn = false;
    return;
  }
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 255});
  char path[64];
  // Steps 0 to 3 name pictures 001 to 004; the clamp keeps the name in that range whatever the
  // step holds.
  std::snprintf(path, sizeof path, "sprites/V/RPG/RPG_IntroDlg_Hero_%03d.jpg",
                std::clamp(rqHero.introStep, 0, 3) + 1);
  if (gfx.findPack(path))
    gfx.imageAt(path, 0, 0, 800, 600, 255);
  else
    gfx.text("Giới thiệu anh hùng (thiếu gói rpgeq.dat)", 400, 290, 14, kWhite, true, 1, 0, true);
  bool exit = false;
  if (spriteButton("V/RPG/RPG_IntroDlg_Hero_BtBefore", 318, 563, rqHero.introStep > 0)) {
    uiSound(1);
    rqHero.introStep = std::max(0, rqHero.introStep - 1);
  }
  if (spriteButton("V/RPG/RPG_IntroDlg_Hero_BtNext", 435, 563, rqHero.introStep < 3)) {
    uiSound(1);
    rqHero.introStep = std::min(3, rqHero.introStep + 1);
  }
  if (spriteButton("V/RPG/RPG_IntroDlg_Hero_BtExit", 686, 555, true)) exit = true;
  // The fade-in covers the page and its buttons, which work all the same.
  const uint32_t t = nowTicks() - rqHero.introAt;
  // Black for 480 ms, then fading: alpha is 255 at t = 480, 127 at 680 and 1 at 878. Stopping
  // before 880 also keeps the unsigned 880 - t from wrapping.
  if (t < 480)
    gfx.fill({0, 0, 800, 600}, {0, 0, 0, 255});
  else if (t < 879)
    gfx.fill({0, 0, 800, 600}, {0, 0, 0, static_cast<uint8_t>((880 - t) * 255 / 400)});
  if (exit || in.escape) {
    // Input is cleared and the dialog closed before the follow-up, so the screen it opens doesn't
    // react to the same click or Esc.
    in.escape = false;
    rqHero.introOn = false;
    gfx.bgm(rqHero.introBgm);
    in.click = false;
    introFollowUp();
  }
}

void rqqPickDraw() {
  if (!rqHero.pickOpen) return;
  if (scene == Scene::Match) {
    rqHero.pickOpen = false;
    return;
  }
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
  gfx.drawPivot("V/RPG/RPG_Dig_SelCha", 0, 28, 52);
  const int s = rqHero.pickSel != 0 ? 1 : 0;
  // The chosen card goes second because the two overlap and it must lie on top.
  drawHeroCardBehind(1 - s);
  drawHeroCardChosen(s);
  gfx.drawPivot("V/RPG/RPG_SelCha_ReadyBox", 0, 534, 142);
  // Only the card behind reacts. The new choice shows from the next frame, as s was read before
  // drawing.
  if ((s == 1 && heroAreaClick(59, 142, 207, 332)) || (s == 0 && heroAreaClick(330, 142, 207, 332))) {
    rqHero.pickSel = 1 - s;
    uiSound(1);
    clickTaken = true;
  }
  gfx.text("Mỗi anh hùng có cấp, túi đồ, ô tắt và nhiệm vụ riêng — đổi được bất cứ lúc nào ngoài trận.", 400, 477,
           11, {255, 236, 150, 255}, true, 1, 700, true);
  // OK waits while a request runs, but Cancel and Esc still work. On the frame OK is pressed,
  // neither of them is looked at.
  if (spriteButton("V/Etc/BtOk", 291, 495, !rqState.busy)) {
    rqqPickOk();
  } else if (spriteButton("V/Etc/BtCancel", 408, 495, true) || in.escape) {
    in.escape = false;
    rqHero.pickOpen = false;
  }
}
