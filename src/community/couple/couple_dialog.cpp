// Dialog::Couple: the couple dialog, one sheet per step of a couple's story:
// proposing, the ring needed first, an incoming proposal, the
// congratulation, an anniversary, naming the ring and a list of notices.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "community/couple/couple.h"
#include "community/couple/couple_parts.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

// Draws the couple dialog and handles its input in the same pass: each call of drawCoupleDlg runs
// the one sheet that couple.mode selects. The openers fill couple.name, couple.lines and the text
// fields beforehand, and the sheets only read the couple state, apart from an accepted proposal,
// which switches to the congratulation. A sheet that sends something closes itself first, so the
// success callback is free to open the next dialog.
constexpr Color kDlgInk{10, 45, 87, 255};
constexpr Color kDlgFallback{20, 160, 230, 255};
constexpr Color kProposalNameFill{225, 245, 255, 255};
constexpr Color kCongratsGold{255, 225, 138, 255};
constexpr Color kHintBlue{160, 238, 255, 255};
constexpr int kCanvasW = 800, kCanvasH = 600;

struct DlgOrigin {
  int x = 0, y = 0;
};

// The sheet centred on a dimmed canvas; a plain box stands in for a pack
// without it so that the texts and buttons stay readable.
DlgOrigin dlgCentered(const char* sheet, int w, int h) {
  gfx.fill({0, 0, kCanvasW, kCanvasH}, {0, 0, 0, 110});
  // Whole-pixel top-left corner: a 393 by 296 sheet lands at (203, 152). Callers place their texts
  // and buttons as offsets from this point, with or without the sheet's art.
  const DlgOrigin o{(kCanvasW - w) / 2, (kCanvasH - h) / 2};
  if (gfx.frames(sheet) > 0)
    gfx.drawPivot(sheet, 0, static_cast<float>(o.x), static_cast<float>(o.y));
  else
    gfx.round({o.x, o.y, w, h}, 8, kDlgFallback);
  return o;
}

// Also drops the keyboard focus, so that no field of the closed sheet goes on taking keys. Callers
// read the field texts after this returns, so it must not clear them.
void closeCoupleDlg() {
  closeDialog();
  setFocus(nullptr);
}

// Used by the sheets whose only button is Close. Sheets that offer a choice test escape alone, so
// that Enter can never count as giving up.
bool closeKey() { return in.escape || in.enter; }

void proposalMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgPropose", 393, 296);
  // Both input boxes are called unconditionally and their Enter results kept, because a call
  // skipped by a short circuit would leave its box undrawn for that frame.
  const bool nameEnter =
      textInputBox(coupleNameField, {o.x + 28, o.y + 71, 336, 20}, "tên người ấy", true, kProposalNameFill, kDlgInk);
  // Grades count from 1 and the art from 00: grade 1 gives ItemCoupleRing00, grade 11 gives
  // ItemCoupleRing10. A missing grade, zero or a negative one is shown as grade 1.
  const int64_t ring = std::max<int64_t>(jsonnum::atWholeI64(jsonnum::object(PROF, "couple"), "ring", 1), 1);
  char sheet[48];
  std::snprintf(sheet, sizeof sheet, "V/Item/ItemCoupleRing%02lld", static_cast<long long>(ring - 1));
  if (gfx.frames(sheet) > 0) gfx.drawPivot(sheet, 0, static_cast<float>(o.x + 43), static_cast<float>(o.y + 188));
  const bool letterEnter = textInputBox(coupleLetterField, {o.x + 104, o.y + 146, 252, 24},
                                        "viết thư tình (tối đa 100 chữ)", true, kWhite, kDlgInk);
  coupleText("Hãy viết vài lời gửi người ấy rồi bấm CẦU HÔN.", o.x + 196, o.y + 210, 11, kWhite, true, 1, 336);
  // Enter in the name box sends only once a letter has been typed. The button and Enter in the
  // letter box also send an empty letter.
  const bool send = spriteButton("V/Couple/CC_BtRequest", o.x + 88, o.y + 251) || letterEnter ||
                    (nameEnter && !coupleLetterField.text.empty());
  if (send) {
    // Without a name nothing is sent and the sheet stays open with the letter kept.
    if (coupleNameField.text.empty()) return;
    const std::string name = coupleNameField.text;
    closeCoupleDlg();
    coupleSend("request", name, coupleLetterField.text,
               [name](const json&) { showNotice("Đã gửi lời cầu hôn tới " + name + "."); });
    return;
  }
  if (spriteButton("V/Couple/CC_BtPropoCancel", o.x + 204, o.y + 251) || in.escape) closeCoupleDlg();
}

void ringNeededMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgRing", 393, 245);
  drawTextWrapped("Cầu hôn cần dùng Nhẫn đôi. Nhẫn đôi mua ở Cửa hàng (Nhân vật > Kết đôi). Đến cửa hàng ngay?",
                  o.x + 40, o.y + 100, 312, 4, kWhite, 12);
  if (spriteButton("V/Couple/CC_BtRingUse", o.x + 87, o.y + 199)) {
    closeCoupleDlg();
    // The shop is a scene: a panel left open (the profile that asked) would hide it.
    closePanel();
    // The selection is written after openShop, so it replaces whatever openShop leaves there, and
    // shopLoad runs once tab, category and page are all set.
    openShop();
    SHOPS.tab = "character";
    SHOPS.cat = "couple";
    SHOPS.page = 0;
    shopLoad();
  } else if (spriteButton("V/Couple/CC_BtRingGiveUp", o.x + 203, o.y + 199) || in.escape) {
    closeCoupleDlg();
  }
}

// The record's letters are keyed by the sender's name. A missing or empty letter gives a stock
// sentence built from that name, so the sheet is never blank.
std::string letterFrom(const std::string& name) {
  const json& letters = jsonnum::at(jsonnum::object(PROF, "couple"), "letters");
  const std::string letter = jsonnum::str(letters, name, "");
  return letter.empty() ? name + " muốn kết đôi với bạn." : letter;
}

void incomingMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgProposeMsg", 393, 305);
  // A copy, because the answer's callbacks run later, when couple.name may already belong to
  // another proposal.
  const std::string name = couple.name;
  coupleText(name, o.x + 73, o.y + 85, 12, kDlgInk, true, 0, 78);
  coupleText(myName, o.x + 254, o.y + 180, 12, kDlgInk, true, 0, 80);
  drawTextWrapped(letterFrom(name), o.x + 100, o.y + 112, 250, 4, kDlgInk, 12);
  coupleText("Bạn có muốn kết đôi với " + name + " không?", o.x + 196, o.y + 221, 12, kWhite, true, 1, 340);
  if (spriteButton("V/Etc/BtYes", o.x + 88, o.y + 260)) {
    closeCoupleDlg();
    coupleSend("accept", name, "", [name](const json&) {
      gfx.play("Ntc_CoupleCongratulate");
      couple.mode = 4;
      couple.name = name;
      openDialog(Dialog::Couple);
      in.click = false;
    });
  } else if (spriteButton("V/Etc/BtNo", o.x + 204, o.y + 260)) {
    closeCoupleDlg();
    coupleSend("decline", name, "", [](const json&) {
      showNotice("Đã từ chối lời cầu hôn.");
      // The prompt opens only while no dialog is up, which holds here because this sheet closed
      // before sending. It moves on to the next waiting name not yet in couple.prompted.
      coupleIncomingPrompt();
    });
  } else if (in.escape) {
    // Escape sends no answer. A name recorded in couple.prompted is not asked about again until a
    // new cp_req event erases it.
    closeCoupleDlg();
  }
}

void congratsMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgCoupleSucs", 393, 289);
  coupleText(myName + " và " + couple.name + " đã thành đôi!", o.x + 196, o.y + 113, 13, kCongratsGold, true, 1, 300);
  coupleText("Cùng Zindra Zedire vun đắp tình yêu nhé~", o.x + 196, o.y + 142, 12, kWhite, true, 1, 310);
  drawTextWrapped("Thông tin kết đôi xem ở Cá nhân > Kết đôi.", o.x + 47, o.y + 170, 300, 3, kHintBlue, 11);
  if (spriteButton("V/Etc/BtClose", o.x + 145, o.y + 244) || closeKey()) closeCoupleDlg();
}

void coupleDayMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgCoupleDay", 393, 289);
  int cursor = o.y + 120;
  for (const std::string& text : couple.lines) {
    drawTextWrapped(text, o.x + 43, cursor, 310, 3, kWhite, 12);
    // Size 12 and width 310 must match the drawing call above, or the rows counted differ from the
    // rows drawn. A text of two rows moves the next one down 32 pixels; the minimum of one row
    // keeps texts apart even when wrapping yields none.
    cursor += 16 * std::max<int>(1, static_cast<int>(wrapText(text, 12, 310).size()));
  }
  if (spriteButton("V/Etc/BtClose", o.x + 145, o.y + 244) || closeKey()) closeCoupleDlg();
}

void ringNameMode() {
  const DlgOrigin o = dlgCentered("V/Couple/CC_DlgCoupleMessage", 360, 199);
  coupleText("Đặt tên cho nhẫn đôi của hai bạn (tối đa 12 chữ)", o.x + 180, o.y + 73, 11, kWhite, true, 1, 300);
  coupleText("Tên nhẫn", o.x + 63, o.y + 109, 11, kWhite, true, 1, 64);
  // openCoupleDlg has already put the current ring name into this field and focused it, so the
  // player edits the old name.
  const bool enter = textInputBox(ringNameField, {o.x + 102, o.y + 108, 224, 18}, "", true, kWhite, kDlgInk);
  if (spriteButton("V/Couple/CC_BtOk1", o.x + 72, o.y + 155) || enter) {
    closeCoupleDlg();
    // Sent as typed, even empty: which rings may carry a name is the server's rule.
    coupleSend("ringname", "", ringNameField.text, [](const json&) { showNotice("Đã đặt tên nhẫn đôi."); });
  } else if (spriteButton("V/Couple/CC_BtCancel", o.x + 189, o.y + 155) || in.escape) {
    closeCoupleDlg();
  }
}

void listMode() {
  gfx.fill({0, 0, kCanvasW, kCanvasH}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice", 0, 239, 173);
  // This sheet sits at fixed canvas positions instead of using dlgCentered. The vector has to stay
  // alive through buildNoticeLines, which gets bare pointers to its first element and one past its
  // last.
  std::vector<NoticeLine> lines;
  for (const std::string& text : couple.lines) lines.push_back({text, kWhite});
  buildNoticeLines(lines.data(), lines.data() + lines.size());
  if (spriteButton("V/Etc/BtClose", 348, 380) || closeKey()) closeCoupleDlg();
}

}  // namespace

// Kept outside the unnamed namespace because the couple page calls it too. Align 1 goes with a
// middle x, such as 196 on a 393 wide sheet, and align 0 with a left edge.
void coupleText(const std::string& text, int x, int y, int size, Color colour, bool bold, int align, int maxW) {
  gfx.text(text, x, y, size, colour, bold, align, maxW, true);
}

void drawCoupleDlg() {
  switch (couple.mode) {
    case 1: proposalMode(); break;
    case 2: ringNeededMode(); break;
    case 3: incomingMode(); break;
    case 4: congratsMode(); break;
    case 5: coupleDayMode(); break;
    case 6: ringNameMode(); break;
    case 7: listMode(); break;
    // A mode without a sheet, such as 8, would otherwise leave a dialog open that draws nothing
    // and offers no button to close it.
    default: closeCoupleDlg(); break;
  }
}
