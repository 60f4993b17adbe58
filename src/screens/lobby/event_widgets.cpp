// The lobby's top-left corner: one widget per running event mini-game (pet
// care, plant tree, treasure island), arrows between them, and the pet
// care's login popup.
#include <algorithm>
#include <array>

#include "events/events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

int32_t eventWidgetSel = 0;

namespace {

constexpr int kWidgets = 3;
constexpr const char* kPlantBack = "V/Lobby/EventPlantTree_LB_Dlg";
constexpr const char* kPlantButton = "V/Lobby/EventPlantTree_LB_Bt";
constexpr const char* kMarbleBack = "V/Quest/Marble_main_Back3";
constexpr const char* kMarbleButton = "V/GlobalUI/Marble_GlobalBar_Bt_VI";

bool mouseOver(const std::string& sheet, int x, int y) {
  Sheet* s = gfx.sheet(sheet);
  if (!s || s->frames.empty()) return false;
  const Frame& f = s->frames[0];
  return in.x >= x && in.x < x + (f.r - f.l) && in.y >= y && in.y < y + (f.b - f.t);
}

void takeClick() {
  in.click = false;
  in.leftPressed = false;
}

// Pet care, plant tree, treasure island.
std::array<bool, kWidgets> availability() {
  return {careGame.state.is_object() && jsonnum::flag(careGame.state, "on", false),
          marble.state.is_object() && jsonnum::flag(marble.state, "plantOn", false) && gfx.frames(kPlantBack) > 0,
          marble.state.is_object() && jsonnum::flag(marble.state, "on", false) && gfx.frames(kMarbleBack) > 0};
}

void drawPlantWidget() {
  gfx.drawPivot(kPlantBack, 0, 0, 0);
  if (sceneButton(kPlantButton, 3, 69)) ptOpen();
  if (!overlayOpen && mouseOver(kPlantButton, 3, 69))
    eventMsg = "HÃY TRỒNG CÂY — online để cây kết trái, hái quả nhận quà!";
}

void drawDigit(const char* sheet, int frame, int x, int y) { gfx.drawPivot(sheet, frame, x, y); }

void drawCareWidget() {
  const CareSkin& skin = crSkin();
  const CareWidgetPlaces& l = skin.lobby;
  const uint32_t now = nowTicks();
  // The back art; the animated skin blinks once a second.
  gfx.drawPivot(skin.lobbyBack, skin.animated && now % 2000 > 999 ? 1 : 0, l.backX, l.backY);
  // The rice earned by time online, one or two digits.
  const int64_t rice = jsonnum::atI64(careGame.state, "rice", 0);
  if (rice > 9) drawDigit(skin.riceDigits, 1, l.riceX, l.riceY);
  drawDigit(skin.riceDigits, static_cast<int>(((rice % 10) + 10) % 10), l.riceX + 19, l.riceY);
  // The countdown runs from when the state arrived.
  int64_t remain = 0;
  const int64_t left = jsonnum::atI64(careGame.state, "left", -1);
  if (careGame.state.is_object() && left >= 0)
    remain = std::max<int64_t>(0, left - static_cast<int64_t>((now - careGame.updatedAt) / 1000));
  const int64_t m = std::min<int64_t>(remain / 60, 99), s = remain % 60;
  drawDigit(skin.timeDigits, static_cast<int>(m / 10), l.minutesX, l.timeY);
  drawDigit(skin.timeDigits, static_cast<int>(m % 10), l.minutesX + 7, l.timeY);
  if ((now / 1000) % 2 == 1) drawDigit(skin.timeDigits, 10, l.colonX, l.timeY);
  drawDigit(skin.timeDigits, static_cast<int>(s / 10), l.secondsX, l.timeY);
  drawDigit(skin.timeDigits, static_cast<int>(s % 10), l.secondsX + 7, l.timeY);
  // The button opens the care game at its feeding step.
  if (sceneButton(skin.lobbyButton, l.buttonX, l.buttonY)) {
    openDialog(Dialog::EventGame);
    eventGame = 2;
    carePhase = 1;
    careGame.rewards = nullptr;
    takeClick();
  }
  // Its rules show as the event hint while the pointer is on the button.
  if (!overlayOpen && mouseOver(skin.lobbyButton, l.buttonX, l.buttonY))
    eventMsg = std::string(&skin == &CARE_CAT ? "NUÔI MÈO" : "CHĂM SÓC CÚN YÊU") +
               " — 10 phút online được 1 cơm (tối đa 11/ngày). Bấm để cho ăn nhận quà!";
}

void drawMarbleWidget() {
  const uint32_t now = nowTicks();
  // The panel behind the treasure-island widget.
  gfx.round({24, 26, 150, 112}, 10, {10, 30, 90, 200});
  gfx.rect({24, 26, 150, 112}, {120, 190, 255, 255});
  // Title, dice left and chests won.
  gfx.drawPivot("V/Quest/Marble_main_Uni", static_cast<int>((now / 250) % 2), 30, 36);
  gfx.text("ĐẢO KHO BÁU", 132, 34, 12, {255, 222, 0, 255}, true, 1, 0, true);
  gfx.drawPivot("V/Quest/Marble_item_Dice", 0, 90, 44);
  gfx.text(std::string("x").append(std::to_string(jsonnum::atI64(marble.state, "dice", 0))), 134, 66, 14, kWhite, true, 0, 0, true);
  gfx.text("Hòm báu " + std::to_string(jsonnum::atI64(marble.state, "chests", 0)), 120, 88, 10, {255, 240, 150, 255},
           true, 1, 0, true);
  // The button opens the island game.
  if (sceneButton(kMarbleButton, 57, 106)) {
    openDialog(Dialog::EventGame);
    eventGame = 3;
    marble.gotList = nullptr;
    takeClick();
    if (marble.phase == 0) mbLoad(false);
  }
}

// The next available widget from sel, trying sel + step, then sel + 2 * step.
int32_t stepWidget(const std::array<bool, kWidgets>& avail, int32_t sel, int step) {
  for (int k = 1; k <= 2; ++k) {
    int32_t i = ((sel + k * step) % kWidgets + kWidgets) % kWidgets;
    if (avail[i]) return i;
  }
  return sel;
}

}  // namespace

// The popup fades in over about a second in 30 ms steps, stays until 3 s,
// fades out and ends at 4.02 s.
void drawLobbyCarePopup() {
  if (carePopupAt == 0 || !loggedIn || !channel.is_object()) return;
  const uint32_t t = nowTicks() - carePopupAt;
  if (t >= 4020) {
    carePopupAt = 0;
    return;
  }
  const CareSkin& skin = crSkin();
  gfx.drawPivot(skin.loginPopup, 0, skin.popupX, skin.popupY, carePopupAlpha(t));
}

uint8_t carePopupAlpha(uint32_t t) {
  const int q = static_cast<int>(t / 30);
  int a = 255;
  if (t < 990)
    a = 255 + (255 * q - 8415) / 33;
  else if (t > 3000)
    a = (133 - q) * 255 / 33;
  return static_cast<uint8_t>(std::clamp(a, 0, 255));
}

void drawLobbyEventWidget() {
  const uint32_t now = nowTicks();
  // The games' clocks tick here, and the island state is reloaded while it is missing.
  crTick();
  if (!marble.loaded && !marble.busy && now - marble.loadedAt > 5000) mbLoad(true);
  // Only the events running now; a chosen one that stopped gives way to the first left.
  const std::array<bool, kWidgets> avail = availability();
  const int count = avail[0] + avail[1] + avail[2];
  if (count == 0) return;
  if (eventWidgetSel < 0 || eventWidgetSel >= kWidgets || !avail[eventWidgetSel])
    eventWidgetSel = avail[0] ? 0 : avail[1] ? 1 : 2;
  if (eventWidgetSel == 0)
    drawCareWidget();
  else if (eventWidgetSel == 1)
    drawPlantWidget();
  else
    drawMarbleWidget();
  // Arrows page between widgets only when there is more than one.
  if (count >= 2) {
    if (sceneButton("V/Etc/HScroll_BtLeft", 2, 147)) eventWidgetSel = stepWidget(avail, eventWidgetSel, -1);
    if (sceneButton("V/Etc/HScroll_BtRight", 176, 147)) eventWidgetSel = stepWidget(avail, eventWidgetSel, 1);
  }
  // The login popup is drawn at the end of the lobby's frame
  // (drawLobbyCarePopup): here the room list would cover it.
  if (!overlayOpen && !eventMsg.empty()) drawTooltip();
}
