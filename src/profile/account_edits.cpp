// Dialog::ChangePassword, the password change, and Dialog::RenameCharacter,
// the rename: both check what they can here and leave the request and its
// reply to the profile edits.
#include "records/records.h"
#include "profile/account_dialogs.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "json_num.h"
#include "text_util.h"

namespace {

constexpr Color kEditHint{200, 230, 255, 255};
constexpr Color kEditTitle{255, 225, 138, 255};

TextField passwordField() {
  TextField f;
  f.password = true;
  f.maxLen = 30;
  return f;
}

void focusOn(TextField* f) { setFocus(f, Composing::Commit); }

void closeWithoutFocus() {
  closeDialog();
  setFocus(nullptr);
}

std::string trimNick(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

int64_t nickCards() {
  const json& inv = jsonnum::at(PROF, "inventory");
  if (!inv.is_object()) return 0;
  const json& n = jsonnum::at(inv, "item:nickcard");
  return jsonnum::numI64(n, 0);
}

void submitNick() {
  const std::string name = trimNick(nickField.text);
  if (name.empty()) return showNotice("Hãy nhập tên mới.");
  if (name.find(' ') != std::string::npos) return showNotice(errText("NICK_SPACE"));
  if (txt::charCount(name) < 2) return showNotice(errText("NICK_SHORT"));
  if (name == myName) return showNotice(errText("NICK_SAME"));
  const bool free = jsonnum::at(PROF, "nickFree") == true;
  if (!free && nickCards() < 1) return showNotice(errText("NICK_NEED_CARD"));
  setFocus(nullptr);
  askConfirm("ĐỔI TÊN NHÂN VẬT",
             "Đổi tên thành \"" + name + "\"?" + (free ? " (lần miễn phí duy nhất)" : " (tốn 1 Thẻ đổi tên)"), "ĐỔI",
             [name] { renameConfirmed(name); }, [] { renameCancelled(); });
}

}  // namespace

TextField nickField, findField;
TextField pwOldField = passwordField(), pwNewField = passwordField(), pwNew2Field = passwordField();

void drawPassModal() {
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/MyInfo/Dlg_MI-PassChange", 0, 235, 170);
  // The labels.
  accountText("Mật khẩu cũ", 329, 244, 11, kWhite, true, 1, 130, true);
  accountText("Mật khẩu mới", 329, 271, 11, kWhite, true, 1, 130, true);
  accountText("Nhập lại mật khẩu mới", 275, 310, 11, kWhite, true, 0, 120, true);
  // The three fields, the passwords hidden.
  const bool enterOld = textInputBox(pwOldField, {406, 243, 135, 18}, "", true, kWhite, kFieldInk);
  const bool enterNew = textInputBox(pwNewField, {406, 270, 135, 18}, "6–12 ký tự", true, kWhite, kFieldInk);
  const bool enterNew2 = textInputBox(pwNew2Field, {406, 308, 135, 18}, "", true, kWhite, kFieldInk);
  // The length rule.
  accountText("Mật khẩu 6–12 ký tự.", 275, 338, 10, kEditHint, false, 0, 260, true);
  // Enter moves on to the next field.
  if (enterOld) focusOn(&pwNewField);
  if (enterNew) focusOn(&pwNew2Field);
  // Enter in the last field or OK sends, once both new passwords agree.
  if (spriteButton("V/Etc/BtOk", 291, 385) || enterNew2) {
    in.enter = false;
    if (pwNewField.text != pwNew2Field.text)
      showNotice("Hai lần nhập mật khẩu mới không khớp.");
    else
      passwordChange(pwOldField.text, pwNewField.text);
    return;
  }
  // The passwords are not kept for a later opening.
  if (spriteButton("V/Etc/BtCancel", 407, 385) || in.escape) {
    in.escape = false;
    for (TextField* f : {&pwOldField, &pwNewField, &pwNew2Field}) {
      f->text.clear();
      f->composed.clear();
      f->composedBase.clear();
    }
    closeWithoutFocus();
  }
}

void drawNickModal() {
  // Dim the screen behind the dialog.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  // The title and the name as it is.
  accountText("ĐỔI TÊN NHÂN VẬT", 387, 245, 12, kEditTitle, true, 1, 236, true);
  accountText("Tên hiện tại: " + myName, 387, 267, 11, kWhite, false, 1, 236, true);
  // The new name.
  const bool enter = textInputBox(nickField, {279, 287, 216, 22}, "Tên mới (2–12 ký tự)", true, kWhite, kFieldInk);
  // What the change costs: the first is free, later ones take a rename card.
  if (jsonnum::at(PROF, "nickFree") == true)
    accountText("Lần đổi đầu tiên MIỄN PHÍ.", 387, 317, 11, Color{150, 255, 150, 255}, true, 1, 236, true);
  else
    accountText("Cần 1 Thẻ đổi tên (đang có " + std::to_string(nickCards()) + " thẻ).", 387, 317, 11,
             Color{255, 230, 120, 255}, true, 1, 236, true);
  // The width warning only advises: the server judges the width.
  accountText("Viết liền, có dấu, ký tự như _ . - • † ‹ › ~ ^", 387, 335, 10, kEditHint, false, 1, 236, true);
  if (!nickField.text.empty() && gfx.textW(nickField.text, 9, true) >= 79)
    accountText("Tên quá rộng khi hiển thị — bớt ký tự / dùng ký tự hẹp hơn.", 387, 350, 10, Color{255, 150, 120, 255},
             true, 1, 236, true);
  else
    accountText("Không trùng tên người khác.", 387, 350, 10, kEditHint, false, 1, 236, true);
  // Enter or OK sends.
  if (spriteButton("V/Etc/BtOk", 290, 380) || enter) {
    in.enter = false;
    submitNick();
  }
  // Cancel only while the dialog is still open after a send.
  if (modal != Dialog::RenameCharacter) return;
  if (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape) {
    in.escape = false;
    closeWithoutFocus();
  }
}

void accountText(const std::string& text, int x, int y, int size, Color c, bool bold, int align, int maxW,
                 bool shadow) {
  // One line: lines wrapped below would run into the next label.
  gfx.text(text, x, y, size, c, bold, align, maxW, shadow);
}
