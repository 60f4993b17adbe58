// The three small dialogs that end in a room join: the invitation question
// (Dialog::RoomInvite), the room-number prompt (Dialog::RoomNumber) and the
// password prompt (Dialog::RoomPassword).
#include <SDL2/SDL.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "community/community.h"

// Both fields outlive the dialogs: drawing fills them over many frames, and submitJoin reads one
// when the player confirms.
TextField roomNoField;
FocusOnce roomJoinFocusFor;

namespace {

bool inInviteBox(int x, int y) { return mouseIn({x, y, 101, 29}); }

// A hand-drawn Yes/No button; true on its press.
bool inviteAnswerButton(const char* sheet, int x, int y) {
  // The sheet's frames are 0 at rest, 3 under the pointer and 1 while the button is held down over
  // it.
  const bool over = inInviteBox(x, y);
  gfx.drawPivot(sheet, over ? (in.leftHeld ? 1 : 3) : 0, x, y);
  if (!over || !in.click) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

// Runs after the join message is built, because it empties the field that the password is read
// from.
void closeJoinPrompt() {
  closeDialog();
  roomCodeField.text.clear();
  setFocus(nullptr);
  roomJoinFocusFor.clear();
}

// The password never goes anywhere but into the join message.
void submitJoin(Dialog m) {
  // The number prompt takes its code from what was typed; the password prompt uses joinCode, which
  // joinListedRoom stores before opening it.
  const std::string code = normRoomCode(m == Dialog::RoomNumber ? roomNoField.text : joinCode);
  // With no code left after normalising, the prompt closes and nothing is sent.
  if (code.empty()) return closeJoinPrompt();
  net.send({{"t", "room_join"}, {"code", code}, {"password", m == Dialog::RoomPassword ? roomCodeField.text : ""}});
  // Only a typed number is remembered as pending; a join from the password prompt empties it.
  pendingJoinCode = m == Dialog::RoomNumber ? code : std::string();
  closeJoinPrompt();
}

}  // namespace

void inviteAskDraw() {
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  drawWrappedText(std::string("'")
                      .append(jsonnum::str(invite, "from", ""))
                      .append("' mời bạn vào phòng (")
                      .append(jsonnum::str(invite, "code", ""))
                      .append(" · ")
                      .append(jsonnum::str(invite, "rname", ""))
                      .append("). Bạn có đồng ý không?"),
                  274, 258, 252, 12, kWhite, 18, 5);
  const bool yes = inviteAnswerButton("V/Etc/BtYes", 291, 381);
  const bool no = inviteAnswerButton("V/Etc/BtNo", 407, 381);
  // Yes is tested first, so it wins if Enter and Escape arrive in one frame. Clearing the key
  // keeps later readers in the frame, such as the room list, from acting on it too.
  if (yes || in.enter) {
    in.enter = false;
    closeDialog();
    closePanel();
    // An invitation can be accepted from the shop, which is left for the lobby before the join is
    // sent.
    if (scene == Scene::Shop) up.goScene(Scene::Lobby);
    net.send({{"t", "room_join"}, {"code", jsonnum::str(invite, "code", "")}});
  } else if (no || in.escape) {
    in.escape = false;
    closeDialog();
  }
}

void roomPwDraw() {
  // One drawing routine serves two dialogs; the copy keeps the kind fixed for the whole frame,
  // even once the dialog closes.
  const Dialog m = modal;
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Lobby/Dlg_LB-RoomPw", 0, 238, 221);
  gfx.text(m == Dialog::RoomNumber ? "Số phòng" : "Mật khẩu", 350, 270, 12, kWhite, true, 1, 88, true);
  TextField& field = m == Dialog::RoomNumber ? roomNoField : roomCodeField;
  field.password = m == Dialog::RoomPassword;
  const bool enterInField =
      textInputBox(field, {405, 268, 105, 18}, m == Dialog::RoomNumber ? "R001" : "", true, kWhite, kFieldInk);
  takeFocusOnce(field, roomJoinFocusFor);
  const bool ok = spriteButton("V/Etc/BtOk", 290, 308);
  const bool cancel = spriteButton("V/Etc/BtCancel", 406, 308);
  if (ok || enterInField || in.enter) {
    in.enter = false;
    submitJoin(m);
  } else if (cancel || in.escape) {
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
    pendingJoinCode.clear();
    // Forgotten on cancel as on submit, so that the next prompt can take the focus afresh.
    roomJoinFocusFor.clear();
  }
}
