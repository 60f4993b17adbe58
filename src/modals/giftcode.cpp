// Dialog::GiftCode, the giftcode prompt. The code goes to the service account
// "code" as a private message; the server answers with a system line in the
// chat, which is why the prompt says so.
#include <SDL2/SDL.h>

#include "gfx/gfx.h"
#include "modals/modals.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "text_util.h"

namespace {

constexpr size_t kCodeBytes = 40;

TextField codeField() {
  TextField f;
  f.maxLen = kCodeBytes;
  return f;
}

// Only the space character is trimmed: a code may hold other blanks.
std::string trimSpaces(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void closePrompt() {
  closeDialog();
  giftcodeField.text.clear();
  setFocus(nullptr);
  giftcodeFocused.clear();
}

void submit() {
  const std::string code = trimSpaces(giftcodeField.text);
  if (code.empty()) {
    showNotice("Hãy nhập giftcode.");
    return;
  }
  if (!net.send({{"t", "pm"}, {"to", "code"}, {"text", code}})) showNotice("Chưa kết nối máy chủ.");
  closePrompt();
}

}  // namespace

TextField giftcodeField = codeField();
FocusOnce giftcodeFocused;

void giftcodeDraw() {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Lobby/Dlg_LB-RoomPw", 0, 238, 221);
  gfx.text("Giftcode", 350, 270, 12, kWhite, true, 1, 88, true);
  // A pasted code is cut between letters, never inside one.
  if (giftcodeField.text.size() > kCodeBytes) giftcodeField.text = txt::fitBytes(giftcodeField.text, kCodeBytes);
  const bool enterInField =
      textInputBox(giftcodeField, {405, 268, 105, 18}, "Nhập mã", true, kWhite, Color{10, 45, 87, 255});
  takeFocusOnce(giftcodeField, giftcodeFocused);
  gfx.text("Kết quả hiện ở khung chat (HỆ THỐNG)", 400, 355, 11, Color{96, 48, 0, 255}, true, 1, 300, true);
  const bool ok = spriteButton("V/Etc/BtOk", 290, 308);
  const bool cancel = spriteButton("V/Etc/BtCancel", 406, 308);
  if (ok || enterInField || in.enter) {
    in.enter = in.click = false;
    submit();
  } else if (cancel || in.escape) {
    in.escape = in.click = false;
    closePrompt();
  }
}
