// The player's own profile changes: fields, name and password, and the
// arrow button the birthday dialog steps with.
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"
#include "input/input.h"
#include "common/common.h"

ArrowRepeat arrowRepeat;

namespace {

constexpr int kArrowW = 29, kArrowH = 22;
// A held arrow waits this long before it repeats, then steps at most this often.
constexpr uint32_t kRepeatDelayMs = 400, kRepeatEveryMs = 70;

void focusNickField() {
  openDialog(Dialog::RenameCharacter);
  setFocus(&nickField);
}


}  // namespace

void infoSave(const json& fields, const std::string& notice) {
  apiRequest("POST", "/api/profile/info", fields, [notice](const json& result) {
    if (prof::replyOk(result))
      showNotice(notice);
    else
      prof::showReplyError(result);
  });
}

void openNickDialog() {
  if (!loggedIn) {
    showNotice("Chơi khách không đổi tên được.");
    return;
  }
  nickField.text.clear();
  nickField.maxLen = 24;
  focusNickField();
  in.click = false;
}

void renameConfirmed(const std::string& newName) {
  apiRequest("POST", "/api/profile/nick", json{{"nick", newName}}, [](const json& result) {
    if (!prof::replyOk(result)) {
      // Back to the dialog with the typed name, so the player can mend it.
      prof::showReplyError(result);
      focusNickField();
      return;
    }
    const json& nick = jsonnum::at(result, "nick");
    if (nick.is_string() && !nick.get<std::string>().empty()) myName = nick.get<std::string>();
    showNotice("Đã đổi tên nhân vật thành " + myName + "!");
  });
}

void renameCancelled() { focusNickField(); }

void passwordChange(const std::string& oldPassword, const std::string& newPassword) {
  apiRequest("POST", "/api/password", json{{"old", oldPassword}, {"new", newPassword}}, [](const json& result) {
    if (!prof::replyOk(result)) {
      prof::showReplyError(result);
      return;
    }
    showNotice("Đã đổi mật khẩu!");
    // The passwords do not stay in memory once they have served.
    for (TextField* f : {&pwOldField, &pwNewField, &pwNew2Field}) f->text.clear();
    closeDialog();
    setFocus(nullptr);
  });
}

bool repeatButton(int x, int y, const std::string& sheet) {
  // The arrow, lit under the pointer.
  const bool hover = mouseIn({x, y, kArrowW, kArrowH});
  gfx.drawPivot(sheet, hover ? 1 : 0, x, y, 255);
  // A click on it.
  const bool clicked = in.click && hover;
  if (clicked) {
    uiSound(1);
    clickTaken = true;
  }
  // A press on it starts this button's repeat clock.
  const uint32_t now = nowTicks();
  if (in.leftPressed && hover) {
    arrowRepeat = {now, now, x, y, false};
    // Let go anywhere, or gone with its dialog, the arrow repeats no more.
    dragHold(&arrowRepeat, [] {
      arrowRepeat.start = 0;
      arrowRepeat.repeated = false;
    });
  }
  const bool mine = arrowRepeat.x == x && arrowRepeat.y == y;
  if (mine && arrowRepeat.start != 0) dragDrawn(&arrowRepeat);
  // Held past the delay, it steps again at the repeat rate.
  if (mine && arrowRepeat.start != 0 && in.leftHeld && hover && now - arrowRepeat.start > kRepeatDelayMs &&
      now - arrowRepeat.last > kRepeatEveryMs) {
    arrowRepeat.last = now;
    arrowRepeat.repeated = true;
    return true;
  }
  // Otherwise only a click steps.
  if (!clicked) return false;
  // A release after repeats adds no further step.
  const bool repeated = mine && arrowRepeat.repeated;
  if (mine) {
    arrowRepeat.start = 0;
    arrowRepeat.repeated = false;
  }
  return !repeated;
}
