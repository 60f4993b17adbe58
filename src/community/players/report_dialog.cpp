// Dialog::Report: reporting a player to the operators, with one of six reasons and
// an optional note.
#include "community/players/players.h"
#include "community/state/state.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Runs the report dialog from opening to the server's answer. openReport resets the fields in
// brState and opens the dialog, brReportDraw draws it and handles its input, and sendReport closes
// it and posts the report. The outcome therefore appears as a notice, after the dialog has gone.
TextField reportNoteField;

const ReportReason reportReasons[6] = {
    {"abuse", "Ngôn từ xúc phạm"},      {"scam", "Lừa đảo / quảng cáo"}, {"fakeadmin", "Giả mạo admin"},
    {"hack", "Hack / gian lận"},        {"nsfw", "Nội dung không phù hợp"}, {"other", "Khác"},
};

namespace {

// Lays the reasons out in two columns, 22 pixels per row: index 3 lands at x 389, y 289. The fill
// is picked before the click is handled, so a new choice shows on the next draw.
void drawReason(int i) {
  const int x = i % 2 == 0 ? 269 : 389, y = 267 + 22 * (i / 2);
  const bool chosen = brState.reportReason == i;
  const bool over = mouseIn({x, y, 117, 20});
  const Color fill = chosen ? Color{255, 196, 60, 255} : over ? Color{30, 130, 220, 255} : Color{10, 90, 180, 255};
  gfx.round({x, y, 117, 20}, 4, fill);
  gfx.text(reportReasons[i].label, x + 58, y + 4, 9, chosen ? Color{60, 30, 0, 255} : kWhite, true, 1, 111, true);
  if (!over || !in.click) return;
  uiSound(1);
  clickTaken = true;
  brState.reportReason = i;
}

// Needs reportReason within 0 to 5, since it indexes reportReasons; brReportDraw checks that
// through canSend.
void sendReport() {
  brState.reportSending = true;
  setFocus(nullptr);
  closeDialog();
  const json body = {{"name", brState.reportName},
                     {"pid", brState.reportPid},
                     {"reason", reportReasons[brState.reportReason].code},
                     {"scope", brState.reportScope},
                     {"note", reportNoteField.text}};
  apiRequest("POST", "/api/report", body, [](const json& reply) {
    brState.reportSending = false;
    const json& ok = jsonnum::at(reply, "ok");
    // Only a boolean true counts as success; a number 1 or a missing field leads to the error
    // notice.
    if (ok.is_boolean() && ok.get<bool>())
      showNotice("Đã gửi báo cáo. Cảm ơn bạn, chúng tôi sẽ xem xét sớm!");
    else
      showNotice(errText(jsonnum::str(reply, "error", "SERVER_ERROR")));
  });
}

}  // namespace

void openReport(const std::string& name, const std::string& pid, const std::string& scope) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để gửi báo cáo.");
    return;
  }
  brState.reportName = name;
  brState.reportPid = pid;
  brState.reportScope = scope;
  // No reason is chosen at first, which keeps canSend false until the player picks one.
  brState.reportReason = -1;
  brState.reportSending = false;
  reportNoteField.text.clear();
  reportNoteField.maxLen = 200;
  setFocus(nullptr);
  openDialog(Dialog::Report);
  // The click that opened the dialog is used up here, so the dialog's own buttons cannot react to
  // it in the same frame.
  in.click = false;
}

void brReportDraw() {
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  gfx.text("Báo cáo: " + brState.reportName, 271, 248, 12, {255, 222, 90, 255}, true, 0, 232, true);
  for (int i = 0; i < 6; ++i) drawReason(i);
  textInputBox(reportNoteField, {269, 335, 237, 21}, "Ghi chú thêm (không bắt buộc)", true, kWhite,
               {10, 45, 87, 255});
  // Enter does not send: a report goes only by the button.
  in.enter = false;
  const bool canSend = brState.reportReason >= 0 && brState.reportReason < 6 && !brState.reportSending;
  if (spriteButton("V/Etc/BtOk", 290, 380, canSend)) {
    sendReport();
  } else if (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape) {
    // Cleared so that code running later in the frame does not act on the same key press.
    in.escape = false;
    setFocus(nullptr);
    closeDialog();
  }
}
