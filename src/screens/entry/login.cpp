// The login scene: account login with one silent retry in the
// other spelling of the password, guest play, the doors to the
// forgotten-password page and the new-account dialog, and the completion
// of the saved-session resume that start-up began.
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"

std::shared_ptr<HttpJob> loginJob;
std::shared_ptr<HttpJob> autoLoginJob;
std::string loginAltPassword;
std::string loginSentUser;

void moveFocus(TextField* to) { setFocus(to, Composing::Commit); }

namespace {

// The maker's web address printed under the login table.
const char* const kMakerWebAddress = "www.korvane.example";
const char* const kForgotPasswordPath = "/quen-mat-khau";
// Until this instant the opening notice is shown; until kFreeTrialEnds it
// also announces the free trial.
constexpr int64_t kNoticeEnds = 1795280339;
constexpr int64_t kFreeTrialEnds = 1795193999;
const char* const kTable = "V/LoginStage/LO_LogTable00";
const char* const kNoticeSheet = "V/Etc/Dlg_Notice_NoBt";

bool busy() { return loginJob && !loginJob->done; }

void drawOpeningNotice() {
  const int64_t now = nowUnix();
  if (now > kNoticeEnds) return;
  if (gfx.frames(kNoticeSheet) > 0) {
    drawWideStrip(kNoticeSheet, 0, 90, 196);
    drawWideStrip(kNoticeSheet, 100, 40, 286);
    drawWideStrip(kNoticeSheet, 181, 36, 326);
    gfx.fill({196, 268, 408, 63}, {2, 111, 197, 255});
  } else {
    gfx.round({170, 196, 460, 166}, 10, {4, 120, 200, 235});
  }
  const Color ring{0, 40, 90, 255};
  if (now <= kFreeTrialEnds) {
    drawOutlinedPair(&ring, "THỬ NGHIỆM MIỄN PHÍ ", {255, 220, 70, 255}, "đến hết 24:00 ngày 20/11", 275, 14);
    drawOutlinedPair(&ring, "CHÍNH THỨC MỞ CỬA ", {255, 170, 200, 255}, "11:00 ngày 21/11", 299, 14);
  } else {
    drawOutlinedPair(&ring, "CHÍNH THỨC MỞ CỬA ", {255, 170, 200, 255}, "11:00 ngày 21/11", 286, 16);
  }
}

void drawWebAddressAndTable() {
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (dx != 0 || dy != 0) gfx.text(kMakerWebAddress, 400 + dx, 566 + dy, 14, {0, 30, 80, 255}, true, 1);
  gfx.text(kMakerWebAddress, 400, 566, 14, kWhite, true, 1);

  {
    SavedRenderState clip(gfx.renderer);
    clip.replaceClip({275, 366, 250, 139});
    gfx.drawPivot(kTable, 0, 188, 366);
  }
  gfx.fill({275, 382, 1, 105}, {36, 36, 36, 255});
  gfx.fill({524, 382, 1, 105}, {36, 36, 36, 255});
}

// Draws both fields and keeps the focus on one of them; true when Enter
// was pressed in the password field.
bool loginFields() {
  bool enterUser = textInput(loginUserField, {403, 416, 91, 19}, 3, 2, false);
  bool enterPw = textInput(loginPwField, {403, 441, 91, 19}, 3, 2, false);
  if (modal != Dialog::None) return false;
  if (focusField != &loginUserField && focusField != &loginPwField)
    moveFocus(&loginUserField);
  else if (!SDL_IsTextInputActive())
    setFocus(focusField);
  bool tab = false;
  for (int32_t k : in.keys) tab = tab || k == SDLK_TAB;
  if (tab || enterUser) moveFocus(enterUser || focusField == &loginUserField ? &loginPwField : &loginUserField);
  return enterPw;
}

void sendLogin(const std::string& password) {
  loginJob = net.request("POST", "/api/login", {{"username", loginUserField.text}, {"password", password}});
}

void startLogin() {
  loginAltPassword.clear();
  loginSentUser = loginUserField.text;
  // Under the Vietnamese input method the field holds the plain keys that
  // were typed; the composed letters may be what the player meant.
  const TextField& pw = loginPwField;
  if (pw.composedBase == pw.text && !pw.composed.empty() && pw.composed != pw.text)
    loginAltPassword = pw.composed;
  sendLogin(pw.text);
}

void resetBlockList() {
  blockListAsked = false;
  blockRepOn = false;
  blockedNames.clear();
}

// The password leaves memory with the screen.
void forgetPassword() {
  loginPwField.text.clear();
  loginPwField.composed.clear();
  loginPwField.composedBase.clear();
  loginAltPassword.clear();
}

void enterChannels() {
  forgetPassword();
  resetBlockList();
  net.wsConnect();
  up.goScene(Scene::Channel);
}

void startGuestPlay() {
  loggedIn = false;
  myName = "Khách";
  net.token.clear();
  enterChannels();
}

void guestPanel() {
  gfx.round({10, 10, 318, 74}, 8, {6, 40, 96, 200});
  gfx.text("Chơi khách — chọn nhân vật:", 20, 16, 11, kWhite, false, 0, 0, true);
  for (int i = 0; i < 8; ++i) {
    std::string cid = "C0" + std::to_string(i);
    gfx.round({18 + 30 * i, 34, 27, 33}, 4, cid == myCid ? Color{255, 200, 80, 255} : Color{20, 70, 140, 255});
    gfx.drawCharThumb(cid, {}, {19 + 30 * i, 35, 25, 31}, 1.0f, true);
    bool inside = in.x >= 18 + 30 * i && in.x < 45 + 30 * i && in.y >= 34 && in.y < 67;
    if (in.leftPressed && inside && !overlayOpen) {
      uiSound(1);
      clickTaken = true;
      myCid = cid;
    }
  }
  if (textButton({262, 36, 58, 30}, "VÀO", 0, 12, !busy(), false)) startGuestPlay();
}

void drawBusyOverlay() {
  gfx.drawPivot("V/LoginStage/Dlg_LO-Wait", 0, 276, 176);
  gfx.drawCentered("Bomb/Bomb00", static_cast<int>(nowTicks() / 120), 399, 304);
  gfx.text("Đang kết nối…", 399, 386, 12, kWhite, false, 1);
}

bool okOf(const json& result) {
  const json& ok = jsonnum::at(result, "ok");
  return ok.is_boolean() && ok.get<bool>();
}

const json& profileOf(const json& result) {
  static const json empty = json::object();
  const json& p = jsonnum::at(result, "profile");
  return p.is_object() ? p : empty;
}

void signedIn(const json& result) {
  storeProfile(profileOf(result));
  loggedIn = true;
  myName = jsonnum::str(PROF, "username", "Bạn");
}

bool retryable(const std::string& code) {
  return code == "BAD_LOGIN" || code == "BAD_CREDENTIALS" || code == "BAD_PASSWORD";
}

void finishLogin() {
  if (!loginJob || !loginJob->done) return;
  json result = std::move(loginJob->result);
  loginJob.reset();
  if (okOf(result)) {
    net.token = jsonnum::str(result, "token", "");
    signedIn(result);
    writeSecretFile(sessionPath, net.token);
    // A registration closes its dialog here; its password copies go with it.
    if (modal == Dialog::NewAccount) newAccountForget();
    closeDialog();
    setFocus(nullptr);
    enterChannels();
    return;
  }
  const std::string code = jsonnum::str(result, "error", "NET_ERROR");
  if (!loginAltPassword.empty() && modal != Dialog::NewAccount && loginUserField.text == loginSentUser &&
      retryable(code)) {
    std::string alt = std::move(loginAltPassword);
    loginAltPassword.clear();
    sendLogin(alt);
    return;
  }
  loginAltPassword.clear();
  // A login the closing link failed does not cover the server's reason
  // for the close (a client too old, say), which came with it.
  const NoticeMark before = noticeMark();
  // A refused registration is told in the new-account dialog's own line.
  if (modal == Dialog::NewAccount)
    newAccountRefused(code);
  else
    showNotice(errText(code));
  callNoticeDone(before, code);
}

void finishResume() {
  if (!autoLoginJob || !autoLoginJob->done) return;
  json result = std::move(autoLoginJob->result);
  autoLoginJob.reset();
  if (!okOf(result)) return;
  signedIn(result);
  enterChannels();
}

}  // namespace

void sceneLogin() {
  drawSkyBackdrop();
  drawTitleLogo(400, 92, 58);
  drawOpeningNotice();
  drawWebAddressAndTable();
  bool enterPw = loginFields();

  if (sceneButton("V/LoginStage/LO_BtLogPW", 187, 513, !busy())) {
    std::string url = "https://" + netSettings().webHost + kForgotPasswordPath;
    SDL_OpenURL(url.c_str());
    setFocus(nullptr);
    in.click = false;
  }
  if (sceneButton("V/LoginStage/LO_BtLogNewId", 296, 513, !busy())) newAccountOpen(loginUserField.text);
  bool logIn = sceneButton("V/LoginStage/LO_BtLogOk", 405, 513, !busy());
  if ((logIn || (enterPw && modal == Dialog::None)) && !busy()) startLogin();
  if (sceneButton("V/LoginStage/LO_BtLogExit", 514, 513, true)) {
    openDialog(Dialog::QuitAsk);
    in.click = false;
  }
  if (scene != Scene::Login) return;
  guestPanel();
  if (scene != Scene::Login) return;
  if (busy()) drawBusyOverlay();
  finishLogin();
  if (scene != Scene::Login) return;
  finishResume();
}
