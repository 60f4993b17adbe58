// Dialog::Whisper: one private conversation. The dialog never files the lines it
// sends: the server echoes each whisper and the message handler files the
// echo, so the log shows only what the server really took.
#include <SDL2/SDL.h>

#include "community/messages/messages.h"
#include "community/state/state.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

TextField pmField;

namespace {

constexpr SDL_Rect kBox{192, 169, 415, 214};

void drawLines(const std::vector<ChatLine>& lines) {
  if (lines.empty()) {
    gfx.text("Chưa có tin nhắn. Gõ bên dưới rồi Enter.", 399, 269, 12, {159, 196, 240, 255}, false, 1, 0, true);
    return;
  }
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(kBox);
  int y = 361;
  for (auto it = lines.rbegin(); it != lines.rend() && y > 151; ++it, y -= 19) {
    const Color ink = it->mine ? Color{143, 240, 176, 255} : Color{255, 225, 138, 255};
    gfx.text((it->mine ? std::string("Bạn") : it->sender) + ": " + it->text, 200, y, 12, ink, false, 0, 399, true);
  }
}

void sendLine() {
  if (!net.send({{"t", "pm"}, {"to", pmTo}, {"text", pmField.text}})) showNotice("Chưa kết nối máy chủ.");
  pmField.text.clear();
  setFocus(&pmField);
}

}  // namespace

void openWhisper(const std::string& name) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để nhắn tin.");
    return;
  }
  pmTo = name;
  pmUnread[name] = 0;
  openDialog(Dialog::Whisper);
  pmField.maxLen = 120;
  setFocus(&pmField);
}

void pmDraw() {
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/NM/Dlg_NM-MsgGlobal", 0, 162, 83);
  gfx.round(kBox, 6, {8, 40, 96, 255});
  gfx.text("Nhắn riêng với " + pmTo, 202, 175, 12, {255, 222, 90, 255}, true, 0, 395, true);
  // Lines that arrive while the conversation is open are read already.
  const std::vector<ChatLine>& lines = pmLog[pmTo];
  pmUnread[pmTo] = 0;
  drawLines(lines);
  const bool enter = textInputBox(pmField, {192, 391, 415, 22}, "Nhập tin nhắn… (Enter để gửi)", true, kWhite,
                                  {10, 45, 87, 255});
  const bool button = spriteButton("V/NM/Dlg_NM-MsgBt_Send", 293, 472, !pmField.text.empty());
  if ((enter || button) && !pmField.text.empty()) {
    in.enter = false;
    sendLine();
  }
  gfx.text("Mẹo: gõ /r <tin> ở ô chat để trả lời nhanh.", 399, 419, 10, {207, 228, 255, 255}, false, 1, 400, true);
  if (spriteButton("V/Etc/BtClose", 517, 472) || in.escape) {
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
  }
}
