// Couple events: proposals, their answers, the break-up and the shared
// ring's changes, each ending with a reload of the couple data.
#include "community/couple/couple.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"

namespace {

constexpr int32_t kProposalMode = 3;
constexpr int32_t kAcceptedMode = 4;

void coupleAccepted(const std::string& name) {
  gfx.play("Ntc_CoupleCongratulate");
  // Another dialog is busy: the news waits in the notice line instead.
  if (modal != Dialog::None && modal != Dialog::Couple) {
    showNotice("Bạn và " + name + " đã kết đôi! ♥");
    return;
  }
  couple.mode = kAcceptedMode;
  couple.name = name;
  openDialog(Dialog::Couple);
  // The dialog opening now must not take this frame's click.
  in.click = false;
}

void coupleBroken(const std::string& name) {
  if (modal != Dialog::None) {
    showNotice(name + " đã chia tay với bạn.");
    return;
  }
  openCoupleList({"Theo yêu cầu của " + name + ",", "bạn và " + name + " đã chia tay."});
}

}  // namespace

void onCoupleEvent(const std::string& kind, const std::string& name) {
  if (kind == "cp_req") {
    showNotice(name + " gửi lời cầu hôn tới bạn!");
    // A new proposal from the same player is asked about again.
    couple.prompted.erase(name);
  } else if (kind == "cp_ok") {
    coupleAccepted(name);
  } else if (kind == "cp_no") {
    showNotice(name + " đã từ chối lời cầu hôn. Hãy thân thiết hơn rồi thử lại nhé.");
  } else if (kind == "cp_cancel") {
    if (modal == Dialog::Couple && couple.mode == kProposalMode && couple.name == name) closeDialog();
  } else if (kind == "cp_break") {
    coupleBroken(name);
  } else if (kind == "cp_ring") {
    showNotice(name + " đã đổi nhẫn đôi — cấp nhẫn của cả hai đã thay đổi.");
  } else if (kind == "cp_note") {
    showNotice(name + " đã sửa lời nhắn đôi.");
  } else if (kind == "cp_rname") {
    showNotice(name + " đã đặt tên mới cho nhẫn đôi.");
  }
  coupleInfo();
}
