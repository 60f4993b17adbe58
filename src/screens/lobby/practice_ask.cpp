// The practice question: what a practice match is, before the lobby starts one; its box
// stops the lobby from asking again, for good.
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

bool practiceTipHide = false, practiceTipRead = false;

namespace {

constexpr const char* kPracticeSheet = "V/Lobby/Dlg_LB-PracticeTutorial";

void setPracticeTipHidden(bool hide) {
  practiceTipHide = hide;
  const std::string path = practiceTipPath();
  if (hide)
    writeFile(path, "1");
  else if (!path.empty())
    deleteFile(widen(path));
}

}  // namespace

void practiceAskDraw() {
  if (!practiceTipRead) {
    practiceTipHide = practiceTipOff();
    practiceTipRead = true;
  }
  // The dialog is centred on its art's size.
  int w = 0, h = 0;
  if (Sheet* s = gfx.sheet(kPracticeSheet); s && !s->frames.empty()) {
    w = s->frames[0].r - s->frames[0].l;
    h = s->frames[0].b - s->frames[0].t;
  }
  const int x = (800 - w) / 2, y = (600 - h) / 2;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
  gfx.drawPivot(kPracticeSheet, 0, x, y);
  // What practice is for, and the call to start.
  drawWrappedText("Luyện tập cùng máy để làm quen cách chơi: đặt bóng nước, nhặt vật phẩm, nhốt và cứu đồng đội. "
                  "Trận luyện tập không tính thắng thua và không mất vật phẩm.",
                  x + 34, y + 78, 252, 12, {230, 244, 255, 255}, 16, 5);
  gfx.text("Bấm BẮT ĐẦU để vào luyện tập ngay!", x + 160, y + 160, 12, {255, 225, 138, 255}, true, 1, 260, true);
  // Start (or Enter) makes the practice room.
  if (spriteButton("V/Lobby/LB_Bt_AdviceQuickjoin", x + 109, y + 198) || in.enter) {
    closeDialog();
    in.enter = false;
    sendRoomCreate();
    return;
  }
  // The player may hide this tip for good.
  const char* hide = "Không hiện lại thông báo này";
  gfx.text(hide, x + 18, y + 260, 11, kWhite, false, 0, 150, true);
  if (checkBox(x + 172, y + 259, practiceTipHide, true)) setPracticeTipHidden(!practiceTipHide);
  // Close or Escape leaves it without a room.
  if (spriteButton("V/Etc/BtClose", x + 201, y + 252) || in.escape) {
    closeDialog();
    in.escape = false;
  }
}
