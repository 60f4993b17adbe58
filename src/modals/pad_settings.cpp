// Dialog::PadSettings, the controller settings. Controller use on or off, which
// controller is connected, one button per pad function and which control
// moves the character. The button itself is caught by the input layer
// (padButton); every change is saved at once.
#include <string>

#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {


bool isDpad(int32_t b) { return b >= 11 && b <= 14; }

// The controller the player used last, else the first one open; call only
// while one is open.
SDL_GameController* shownPad() {
  auto it = pads.find(lastPadId);
  return it != pads.end() ? it->second : pads.begin()->second;
}

// The SDL type that picks the family of button names; without a controller
// the plain one.
int shownPadType() { return pads.empty() ? 0 : padIdentity(shownPad()).type; }

// A font wider than the art was made for gets a smaller size, not a cut text.
void statusLine(const std::string& text, Color ink) {
  gfx.text(text, 352, 88, 11, ink, true, 1, 320, true);
}

void status() {
  if (padOff) {
    statusLine("Tay cầm đang TẮT (bấm BẬT để dùng)", Color{255, 170, 120, 255});
  } else if (!pads.empty()) {
    std::string name = padIdentity(shownPad()).name;
    if (name.empty()) name = "Tay cầm";
    statusLine("Đang nối: " + name, Color{150, 255, 150, 255});
  } else {
    statusLine("Chưa nối tay cầm (USB / Bluetooth) — nối rồi bấm thử nút", kSettingsBlue);
  }
}

void onOffSwitch() {
  const SDL_Rect r{518, 85, 80, 20};
  gfx.round(r, 6, padOff ? Color{40, 120, 60, 255} : Color{140, 50, 40, 255});
  gfx.rect(r, Color{120, 180, 240, 200});
  const bool hover = mouseIn(r);
  gfx.text(padOff ? "BẬT" : "TẮT", 558, 88, 11, hover ? kSettingsGold : kWhite, true, 1, 76, true);
  if (!in.click || !hover) return;
  uiSound(1);
  clickTaken = true;
  padOff = !padOff;
  // A direction held when use stops must not keep the player walking.
  padReleaseAll();
  savePadMap();
  showNotice(padOff ? "Đã TẮT tay cầm." : "Đã BẬT tay cầm — bấm 1 nút trên tay cầm để dùng.");
}

void functionRow(int i, int type) {
  const int y = 110 + 26 * i;
  gfx.text(padFunctionNames[i], 206, y + 4, 12, kWhite, true, 0, 200, true);
  const SDL_Rect cell{424, y, 170, 22};
  const bool waits = padCaptureRow == i;
  const bool hover = mouseIn(cell);
  settingsCellBox(cell, waits);
  if (waits)
    gfx.text("Bấm 1 nút…", 509, y + 4, 12, kSettingsWaitInk, true, 1, 162, true);
  else
    gfx.text(padButtonLabel(padButtons[i], type), 509, y + 4, 12, hover ? kSettingsGold : kWhite, true, 1, 162, true);
  if (in.click && hover) {
    uiSound(1);
    clickTaken = true;
    padCaptureRow = waits ? -1 : i;
  }
  if (in.rightClick && hover) {
    padButtons[i] = -1;
    padCaptureRow = -1;
    savePadMap();
    in.rightClick = false;
  }
}

void chooseLayout(int layout) {
  padLayout = layout;
  // The D-pad now moves the character; its buttons can't also act.
  if (layout != 1)
    for (int32_t& b : padButtons)
      if (isDpad(b)) b = -1;
  padArrowKeys();
  savePadMap();
}

void layoutRow() {
  gfx.text("Di chuyển", 206, 458, 12, kWhite, true, 0, 120, true);
  for (int j = 0; j < 3; ++j) {
    const SDL_Rect box{424 + 58 * j, 454, 54, 22};
    const bool current = padLayout == j, hover = mouseIn(box);
    settingsCellBox(box, current);
    gfx.text(padLayoutNames[j], 451 + 58 * j, 458, 11, current ? kSettingsWaitInk : hover ? kSettingsGold : kWhite, true, 1, 50,
             true);
    if (in.click && hover && !current) {
      uiSound(1);
      clickTaken = true;
      chooseLayout(j);
    }
  }
}

void padBackToOptions() {
  padCaptureRow = -1;
  in.escape = false;
  openDialog(Dialog::Options);
}

void padButtonsRow() {
  const bool waiting = padCaptureRow >= 0 && padCaptureRow < kPadFunctions;
  if (textButton({204, 504, 110, 34}, "MẶC ĐỊNH", 3, 13, true, true)) {
    padButtons = kDefaultPadButtons;
    padLayout = 0;
    padCaptureRow = -1;
    savePadMap();
  }
  if (textButton({324, 504, 110, 34}, "BỎ TRỐNG", 3, 13, waiting, true) && waiting) {
    padButtons[padCaptureRow] = -1;
    padCaptureRow = -1;
    savePadMap();
  }
  if (textButton({476, 504, 120, 34}, "ĐÓNG", 5, 14, true, true)) padBackToOptions();
}

}  // namespace

void padSettingsDraw() {
  settingsPanel({180, 44, 440, 512}, "CÀI ĐẶT TAY CẦM", 420);
  status();
  onOffSwitch();
  const int type = shownPadType();
  for (int i = 0; i < kPadFunctions; ++i) functionRow(i, type);
  layoutRow();
  gfx.text(padCaptureRow >= 0 ? "Bấm 1 nút trên tay cầm để gán (trùng việc khác thì đổi chỗ) · bấm lại ô để huỷ"
                              : "Bấm ô bên phải rồi bấm nút trên tay cầm · chuột phải = bỏ trống",
           400, 480, 10, kSettingsBlue, false, 1, 416, true);
  padButtonsRow();
  if (modal != Dialog::PadSettings || !in.escape) return;
  if (padCaptureRow >= 0) {
    in.escape = false;
    padCaptureRow = -1;
  } else {
    padBackToOptions();
  }
}
