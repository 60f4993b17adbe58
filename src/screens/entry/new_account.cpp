// The sign-up dialog over the login screen (Dialog::NewAccount), and the
// note on forgotten passwords. The registration itself is the login
// screen's request: its reply logs the new player in like a login does.
#include <cctype>

#include "profile/profile.h"
#include "net/net.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"

TextField regUserField, regPwField, regPw2Field;
std::string regMsg;
Color regMsgColor = kRegProblem;
std::string regCheckedName;
std::shared_ptr<HttpJob> nameCheckJob;

namespace {

constexpr Color kRegInk{10, 45, 87, 255};
constexpr Color kRegHint{120, 140, 170, 255};
constexpr Color kRegLabelBlue{150, 190, 230, 255};
const char* const kBadName = "Tên 3–16 ký tự: chữ, số, dấu _.";

void regSay(const std::string& text, Color c) {
  regMsg = text;
  regMsgColor = c;
}

void dropCheck() {
  nameCheckJob.reset();
  regCheckedName.clear();
  regMsg.clear();
}

bool checkRunning() { return nameCheckJob && !nameCheckJob->done; }

void startCheck() {
  const std::string name = regUserField.text;
  if (!regNameValid(name)) {
    regSay(kBadName, kRegProblem);
    regCheckedName.clear();
    return;
  }
  regCheckedName = name;
  regSay("Đang kiểm tra…", kWhite);
  nameCheckJob = net.request("POST", "/api/name_check", {{"username", name}});
}

void takeCheck() {
  if (!nameCheckJob || !nameCheckJob->done) return;
  const json result = std::move(nameCheckJob->result);
  nameCheckJob.reset();
  const std::string quoted = "Tên \"" + regCheckedName + "\"";
  if (jsonnum::at(result, "ok") == true) {
    if (jsonnum::at(result, "available") == true)
      regSay(quoted + " chưa có ai dùng — đăng ký được.", kRegFree);
    else
      regSay(quoted + " đã có người đăng ký.", kRegProblem);
    return;
  }
  regSay(jsonnum::str(result, "error", "NET_ERROR") == "BAD_USERNAME" ? kBadName
                                                              : "Chưa kiểm tra được (mạng / máy chủ), thử lại.",
      kRegProblem);
}

void registerAccount() {
  const std::string& name = regUserField.text;
  if (!regNameValid(name)) return regSay(kBadName, kRegProblem);
  const size_t n = txt::charCount(regPwField.text);
  if (n < 6 || n > 12) return regSay("Mật khẩu 6–12 ký tự.", kRegProblem);
  if (regPw2Field.text != regPwField.text) return regSay("Hai lần nhập mật khẩu không khớp.", kRegProblem);
  loginUserField.text = name;
  loginPwField.text = regPwField.text;
  loginPwField.composed.clear();
  loginPwField.composedBase.clear();
  regMsg.clear();
  regCheckedName.clear();
  nameCheckJob.reset();
  loginAltPassword.clear();
  loginJob = net.request("POST", "/api/register", {{"username", name}, {"password", regPwField.text}});
}

void closeRegDialog() {
  closeDialog();
  newAccountForget();
  moveFocus(&loginUserField);
}

void regLabel(const char* text, int y, Color c) { accountText(text, 268, y, 11, c, true, 1, 100, true); }

void regHint(const TextField& f, const char* text, int y) {
  if (f.text.empty() && focusField != &f) gfx.text(text, 331, y, 12, kRegHint, false, 0);
}

}  // namespace

bool regNameValid(const std::string& name) {
  if (name.size() < 3 || name.size() > 16) return false;
  for (unsigned char c : name)
    if (!(c < 0x80 && std::isalnum(c)) && c != '_') return false;
  return true;
}

void newAccountOpen(const std::string& loginName) {
  openDialog(Dialog::NewAccount);
  in.click = false;
  regUserField = TextField{};
  regUserField.text = foldToAlnum(loginName).substr(0, 16);
  regUserField.maxLen = 16;
  for (TextField* f : {&regPwField, &regPw2Field}) {
    *f = TextField{};
    f->password = true;
    f->maxLen = 12;
  }
  dropCheck();
  moveFocus(&regUserField);
}

void newAccountRefused(const std::string& code) { regSay(errText(code), kRegProblem); }

void newAccountForget() {
  dropCheck();
  // The login field keeps the password; these copies need not outlive the dialog.
  for (TextField* f : {&regPwField, &regPw2Field}) {
    f->text.clear();
    f->composed.clear();
    f->composedBase.clear();
  }
}

void newAccountDraw() {
  // Dim the screen under the dialog.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/LoginStage/Dlg_LO-NewID", 0, 192, 152);
  // The labels; the character's rows are the optional ones.
  regLabel("Tên đăng nhập", 227, kWhite);
  regLabel("Mật khẩu", 254, kWhite);
  regLabel("Nhập lại MK", 281, kWhite);
  regLabel("Tên nhân vật", 308, kRegLabelBlue);
  regLabel("Giới tính", 335, kRegLabelBlue);
  regLabel("Email", 362, kRegLabelBlue);
  // The fields, each with the rule it must meet.
  const bool enterUser = textInput(regUserField, {325, 223, 171, 21}, 6, 2, true);
  const bool enterPw = textInput(regPwField, {325, 250, 256, 21}, 6, 2, true);
  const bool enterPw2 = textInput(regPw2Field, {325, 277, 256, 21}, 6, 2, true);
  regHint(regUserField, "3–16: chữ, số, _", 225);
  regHint(regPwField, "6–12 ký tự", 252);
  // The character takes the login name; the gender needs no answer.
  if (regUserField.text.empty())
    accountText("(như tên đăng nhập)", 331, 306, 12, kRegHint, false, 0, 245, false);
  else
    accountText(regUserField.text, 331, 306, 12, kRegInk, false, 0, 245, false);
  gfx.text("(không cần)", 331, 362, 11, Color{20, 70, 130, 255}, false, 0, 0, true);
  // Tab and Enter move to the next field.
  bool tab = false;
  for (int32_t k : in.keys) tab = tab || k == SDLK_TAB;
  if (tab || enterUser || enterPw) {
    TextField* to = &regUserField;
    if (enterUser || (tab && focusField == &regUserField)) to = &regPwField;
    if (enterPw || (tab && focusField == &regPwField)) to = &regPw2Field;
    moveFocus(to);
  }
  // A name changed after its check must be checked again.
  if (!regCheckedName.empty() && regCheckedName != regUserField.text) dropCheck();
  // The name check, one at a time.
  if (spriteButton("V/LoginStage/LO_Bt_IDCheck", 501, 223, !checkRunning())) startCheck();
  // Its answer, when it comes.
  takeCheck();
  // The last message, in its colour.
  if (!regMsg.empty()) accountText(regMsg, 400, 384, 11, regMsgColor, true, 1, 380, true);
  // OK, or Enter in the last field, registers while no login is running.
  const bool canSend = !loginJob || loginJob->done;
  const bool ok = spriteButton("V/Etc/BtOk", 290, 401, canSend);
  if ((ok || enterPw2) && canSend) {
    in.enter = false;
    registerAccount();
    return;
  }
  // Cancel or Escape closes the dialog.
  if (spriteButton("V/Etc/BtCancel", 406, 401) || in.escape) {
    in.escape = false;
    closeRegDialog();
  }
}

void forgotPwDraw() {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/LoginStage/Dlg_LO-PW", 0, 192, 192);
  const struct {
    const char* label;
    const char* value;
    int y;
  } rows[] = {{"Quên mật khẩu", "Chưa có tìm lại tự động", 267},
              {"Liên hệ", "Ban quản trị Zindra Zedire (fanpage)", 294},
              {"Còn nhớ mật khẩu", "Cá nhân > Đổi mật khẩu", 321}};
  for (const auto& r : rows) {
    accountText(r.label, 268, r.y, 11, kWhite, true, 1, 100, true);
    accountText(r.value, 331, r.y - 2, 12, kRegInk, false, 0, 245, false);
  }
  const bool ok = spriteButton("V/Etc/BtOk", 290, 360);
  if (ok || in.enter || in.escape) {
    in.enter = in.escape = false;
    closeDialog();
  } else if (spriteButton("V/Etc/BtCancel", 406, 360)) {
    closeDialog();
  }
}
