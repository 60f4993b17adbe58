// Dialog::PlayHelp, the short help card of controls and items, with the start of
// the novice course for a logged-in player in the channel or lobby screen.
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

const char* const kHelpLines[10] = {
    "↑ ↓ ← →  : di chuyển",
    "Space  : đặt bóng nước (có găng: ném bom qua tường)",
    "Ctrl : dùng vật phẩm đang chọn · Alt : đổi vật phẩm · 1–6 : dùng ngay",
    "Bị nhốt: bấm liên tục phím di chuyển để thoát",
    "Enter  : trò chuyện (trong trận: Enter mở ô chat, Esc đóng)",
    "",
    "Vật phẩm: thêm bóng · nước mạnh · patin · nước siêu mạnh ·",
    "giày đá bom · găng ném bom · cú / rùa / UFO (thú cưỡi:",
    "dính nước chỉ mất thú, không bị nhốt).",
    "Luyện tập = phòng riêng với 3 máy (AI chạy trên server).",
};

}  // namespace

void playHelpDraw() {
  drawNoticeDialog({170, 120, 460, 340}, "HƯỚNG DẪN CHƠI TAFFO");
  for (int k = 0; k < 10; ++k)
    gfx.text(kHelpLines[k], 194, 166 + 24 * k, 13, kWhite, false, 0, 420);
  if (textButton({330, 406, 140, 38}, "ĐÃ HIỂU", 5, 14, true, true) || in.escape || in.enter) {
    in.escape = in.enter = in.click = false;
    closeDialog();
    return;
  }
  if (!loggedIn || (scene != Scene::Channel && scene != Scene::Lobby)) return;
  if (textButton({482, 406, 132, 38}, "TÂN BINH", 2, 13, true, true)) {
    in.click = false;
    closeDialog();
    tutorialGate();
  }
}
