// The two invitation dialogs over every scene: the notice that a room
// invitation went out, and the question whether to follow a friend who
// invited the player to the plaza.
#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

const char* const kInviteBack = "V/LobbySquare/InviteDlg_Img_BG";
void acceptPlaza() {
  // The server lets a player be in one place at a time: the room goes first.
  if (room.is_object()) {
    net.send({{"t", "room_leave"}});
    room = nullptr;
  }
  net.send({{"t", "sq_follow"}, {"id", jsonnum::at(SQS.invite, "fid")}});
  SQS.joining = true;
  SQS.joinSentAt = nowTicks();
  SQS.invite = nullptr;
  in.click = in.enter = false;
}

void refusePlaza() {
  SQS.invite = nullptr;
  in.click = in.escape = false;
}

}  // namespace

void drawInviteSent() {
  if (friendDlg.inviteSentTo.empty()) return;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 100});
  gfx.drawPivot(kInviteBack, 0, 239, 156);
  drawWrappedText("Đã gửi lời mời vào phòng tới " + friendDlg.inviteSentTo +
                      ". Nếu người đó không ở trong kênh thì có thể không trả lời được.",
                  274, 241, 252, 12, kWhite, 18, 5);
  const SDL_Rect box{349, 364, 102, 30};
  const bool over = mouseIn(box);
  gfx.drawPivot("V/Etc/BtClose", over ? (in.leftHeld ? 1 : 3) : 0, 349, 364);
  // While the notice shows it takes every click.
  if ((in.click && over) || in.enter || in.escape) {
    friendDlg.inviteSentTo.clear();
    in.click = in.enter = in.escape = false;
  }
}

void drawPlazaInvite() {
  if (!SQS.invite.is_object() || scene == Scene::Match) return;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 110});
  if (gfx.frames(kInviteBack) > 0)
    gfx.drawPivot(kInviteBack, 0, 239, 156);
  else
    drawNoticeDialog({240, 157, 320, 252}, "MỜI");
  const json& inv = SQS.invite;
  drawWrappedText(jsonnum::str(inv, "from", "") + " mời bạn tới " + jsonnum::str(inv, "aname", "") + " ở Quảng trường. Đi không?",
                  274, 237, 252, 12, kWhite, 18, 4);
  const bool go = textButton({290, 353, 100, 30}, "ĐI", 0, 13, true, true);
  const bool no = textButton({410, 353, 100, 30}, "TỪ CHỐI", 0, 13, true, true);
  if (go || in.enter)
    acceptPlaza();
  else if (no || in.escape)
    refusePlaza();
}
