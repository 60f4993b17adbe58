// Dialog::KeySettings, the keyboard settings, two key cells per game action;
// Dialog::CtrlNotice, the notice that macOS takes Control + arrow for
// itself. The key a waiting cell receives is caught by the input layer
// (rebindKey); these dialogs only pick the cell and edit the table.
#include <algorithm>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws both dialogs anew each frame and acts on that frame's input as it draws. The waiting cell
// is held in keyCaptureRow and keyCaptureSlot, and each change made here to keyMap is followed at
// once by saveKeyMap, so closing the dialog has nothing left to confirm or undo. The rows run
// before the hint and the buttons, which therefore already see a wait that began or ended in the
// same frame. The notice keeps its tick and scroll position in these two globals between frames.
bool ctrlNoticeCheck = false;
int32_t ctrlNoticeScroll = 0;

namespace {

constexpr Color kEmptyInk{150, 170, 200, 200};

const char* const kCtrlNoticeText =
    "macOS đang dùng Ctrl + mũi tên để chuyển màn hình. Hãy dùng phím Cmd (Cmd = Dùng vật phẩm, cố định) hoặc "
    "đổi phím Dùng vật phẩm trong Tùy chọn › Bàn phím, hoặc tắt phím tắt ở Cài đặt hệ thống › Bàn phím › Phím "
    "tắt bàn phím › Mission Control (bỏ Mission Control, Cửa sổ ứng dụng, Di chuyển sang trái/phải một không "
    "gian).";
constexpr int kNoticeRows = 7;

// Row -1 alone means that no cell waits; keyCaptureSlot keeps its old value, so test the row
// before using it.
void stopWait() { keyCaptureRow = -1; }

void keyCell(int row, int slot, int r) {
  // r is the row's lower edge: row 0 has r = 100, so its cell covers y 79 to 99, and row 1 starts
  // at 103.
  const SDL_Rect cell{slot == 0 ? 358 : 502, r - 21, 136, 21};
  const bool waits = keyCaptureRow == row && keyCaptureSlot == slot;
  const bool hover = mouseIn(cell);
  settingsCellBox(cell, waits);
  const int32_t sc = keyMap[row][slot];
  const int cx = slot == 0 ? 426 : 570;
  if (waits)
    gfx.text("Bấm 1 phím…", cx, r - 18, 12, kSettingsWaitInk, true, 1, 128, true);
  else
    gfx.text(keyDisplayName(sc), cx, r - 18, 12, hover ? kSettingsGold : sc != 0 ? kWhite : kEmptyInk, true, 1, 128, true);
  if (in.click && hover) {
    uiSound(1);
    clickTaken = true;
    // A second click on the waiting cell cancels the wait; a click on another cell simply moves
    // the wait there.
    if (waits) {
      stopWait();
    } else {
      keyCaptureRow = row;
      keyCaptureSlot = slot;
    }
  }
  // Scancode 0 marks an empty cell. Clearing one also ends a wait on any other cell.
  if (in.rightClick && hover) {
    keyMap[row][slot] = 0;
    stopWait();
    saveKeyMap();
    in.rightClick = false;
  }
}

void keyRows() {
  for (int i = 0; i < kKeyRows; ++i) {
    const int r = 100 + 24 * i;
    if (i == 4 || i == 6 || i == 14) gfx.fill({158, r - 23, 484, 1}, Color{120, 180, 240, 70});
    gfx.text(actionNames[i], 166, r - 18, 12, kWhite, true, 0, 184, true);
    keyCell(i, 0, r);
    keyCell(i, 1, r);
  }
}

void keysBackToOptions() {
  stopWait();
  // Consumed so that optionsDraw cannot take the same Escape as its own cancel.
  in.escape = false;
  openDialog(Dialog::Options);
}

// One line: a font wider than the art was made for gets up to two sizes
// smaller, and past that the line is cut.
void hintLine(const char* text, int y, Color ink) {
  gfx.text(text, 400, y, 10, ink, false, 1, 496, true);
}

void keyButtons() {
  const bool waiting = keyCaptureRow >= 0 && keyCaptureRow < kKeyRows;
  if (textButton({164, 531, 110, 34}, "MẶC ĐỊNH", 3, 13, keyMap != kDefaultKeyMap, true)) {
    keyMap = kDefaultKeyMap;
    stopWait();
    saveKeyMap();
    showNotice("Đã trả bàn phím về mặc định.");
  }
  // The row is -1 when nothing waits, so the second test keeps the body from indexing keyMap with
  // it.
  if (textButton({284, 531, 110, 34}, "BỎ TRỐNG", 3, 13, waiting, true) && waiting) {
    keyMap[keyCaptureRow][keyCaptureSlot ? 1 : 0] = 0;
    stopWait();
    saveKeyMap();
  }
  if (textButton({516, 531, 120, 34}, "ĐÓNG", 5, 14, true, true)) keysBackToOptions();
}

// Keeps the first shown line within the text and moves it by the arrows
// and the wheel.
void noticeScroll(int n) {
  if (in.click && in.x >= 511 && in.x < 531) {
    const bool up = in.y >= 249 && in.y < 267, down = in.y >= 335 && in.y < 353;
    if (up || down) {
      ctrlNoticeScroll += up ? -1 : 1;
      uiSound(1);
      clickTaken = true;
    }
  }
  if (in.wheel != 0) ctrlNoticeScroll += in.wheel > 0 ? -1 : 1;
  // With 10 lines the first shown line ranges from 0 to 3; with 7 or fewer the upper bound is 0
  // and the text stays put.
  ctrlNoticeScroll = std::clamp(ctrlNoticeScroll, 0, std::max(0, n - kNoticeRows));
}

void closeNotice() {
  in.escape = false;
  closeDialog();
  // An unticked box leaves the setting alone. With an empty macCtrlPath the choice is kept in
  // memory only.
  if (!ctrlNoticeCheck || ctrlNoticeOff) return;
  ctrlNoticeOff = true;
  if (!macCtrlPath.empty()) writeFile(macCtrlPath, std::string("MACCTRL1 ") + "1" + "\n");
}

}  // namespace

void settingsPanel(SDL_Rect r, const char* title, int titleMaxW) {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.round({r.x, r.y + 3, r.w, r.h}, 10, Color{0, 0, 0, 90});
  gfx.round(r, 10, Color{120, 180, 240, 255});
  gfx.round({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, 9, Color{10, 40, 90, 250});
  gfx.round({r.x + 2, r.y + 2, r.w - 4, 34}, 9, Color{24, 70, 150, 255});
  // The title is centred on x = 400, so r must be centred on the 800-wide canvas to match.
  gfx.text(title, 400, r.y + 10, 15, kSettingsGold, true, 1, titleMaxW, true);
}
void settingsCellBox(SDL_Rect cell, bool lit) {
  gfx.round(cell, 6, lit ? Color{255, 196, 40, 255} : Color{20, 50, 90, 255});
  gfx.rect(cell, Color{120, 180, 240, 200});
}

void keySettingsDraw() {
  settingsPanel({140, 17, 520, 566}, "CÀI ĐẶT BÀN PHÍM", 500);
  gfx.text("Phím chính", 426, 61, 11, kSettingsBlue, true, 1, 136, true);
  gfx.text("Phím phụ", 570, 61, 11, kSettingsBlue, true, 1, 136, true);
  keyRows();
  hintLine("Cố định: Return = Trò chuyện · Esc / F10 = Tùy chọn · Option + số = Câu lệnh nhanh · Cmd = Dùng vật phẩm",
           485, Color{190, 220, 255, 255});
  hintLine(keyCaptureRow >= 0
               ? "Bấm 1 phím để gán (phím đang dùng ở việc khác sẽ bỏ khỏi việc đó) · Esc / bấm lại ô = huỷ"
               : "Bấm ô rồi bấm phím muốn dùng · chuột phải = bỏ trống · áp dụng trong trận",
           503, kSettingsBlue);
  keyButtons();
  // The close button may already have left this dialog. Otherwise the first Escape only ends a
  // wait, and the next one leaves.
  if (modal != Dialog::KeySettings || !in.escape) return;
  if (keyCaptureRow >= 0) {
    in.escape = false;
    stopWait();
  } else {
    keysBackToOptions();
  }
}

void macCtrlArrowNotice() {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  const std::vector<std::string> lines = wrapText(kCtrlNoticeText, 12, 236);
  const int n = static_cast<int>(lines.size());
  noticeScroll(n);
  // Centres short text by whole rows: 3 lines leave 4 rows free, so the text starts 2 rows down,
  // at y = 281.
  const int top = 249 + 16 * ((kNoticeRows - std::min(n, kNoticeRows)) / 2);
  for (int i = 0; i < kNoticeRows && ctrlNoticeScroll + i < n; ++i)
    gfx.text(lines[ctrlNoticeScroll + i], 387, top + 16 * i, 12, kWhite, true, 1, 240, true);
  // The marker travels 62 pixels: with 9 lines, scroll 1 puts it at 269 + 62 / 2 = 300. The test
  // also keeps the divisor above zero.
  if (n > kNoticeRows)
    gfx.fill({516, 269 + ctrlNoticeScroll * 62 / (n - kNoticeRows), 10, 3}, Color{200, 235, 255, 230});
  const bool ok = spriteButton("V/Etc/BtOk", 290, 380);
  if (checkBox(415, 387, ctrlNoticeCheck, true)) ctrlNoticeCheck = !ctrlNoticeCheck;
  gfx.text("Không hiện lại", 435, 388, 11, kWhite, false, 0, 74, true);
  // Runs after the check box, so a tick made in this frame still counts. Escape stores a ticked
  // box just as OK does.
  if (ok || in.escape) closeNotice();
}
