// The couple page of the personal-info screen: the couple's ring, days
// together, the partner's card and shared note; for a single player the
// self-introduction, the proposals sent and waiting, and the refusal switch.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "community/cards/cards.h"
#include "community/couple/couple.h"
#include "community/couple/couple_parts.h"
#include "community/messages/messages.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws the couple page and reacts to its clicks in the same pass, choosing the single or the
// partnered layout by whether the profile's couple record names a partner. Texts come from that
// record, while the partner's card and whereabouts come from the shared couple state that
// coupleInfo refreshes in the background. Changes go to the server through coupleSend and are not
// written into the record here. The two fields hold only drafts, shown while couple.editIntro or
// couple.editNote is set.
TextField coupleIntroField, coupleNoteField;

namespace {

constexpr Color kPink{255, 156, 245, 255};
constexpr Color kPageLightBlue{106, 235, 255, 255};
constexpr Color kPagePaleBlue{159, 196, 240, 255};
constexpr Color kPageInk{10, 45, 87, 255};
constexpr Color kGreyBlue{90, 120, 170, 255};
constexpr Color kRose{255, 170, 170, 255};
constexpr Color kPageGold{255, 225, 138, 255};
constexpr Color kGreen{150, 255, 150, 255};
constexpr uint32_t kInfoEveryMs = 15000;
constexpr int64_t kCoupleDaySeconds = 86400;
// Serves both as the number of ring pictures, one a grade, and as the lowest grade at which this
// page offers to name the ring.
constexpr int kRingFrames = 15;

// A click of this frame inside [l, r) x [t, b), also under the panel's overlay.
bool clickIn(int l, int t, int r, int b) { return clickArea({l, t, r - l, b - t}, true); }

// The focus has to be set together with the text: editBox ends an edit whose field is not focused,
// so without it the box would vanish on its first frame. The caller sets the matching edit flag.
void startEditing(TextField& field, const std::string& text) {
  field.text = text;
  setFocus(&field);
}

// The page's edit box: Enter sends `op` with the text, losing the focus
// ends the edit without sending.
void editBox(bool& editing, TextField& field, SDL_Rect r, const char* placeholder, const char* op,
             const char* savedText) {
  if (textInputBox(field, r, placeholder, true, kWhite, kPageInk)) {
    editing = false;
    setFocus(nullptr);
    // The callback runs after this call has returned, so it keeps its own string rather than the
    // caller's pointer.
    const std::string saved = savedText;
    coupleSend(op, "", field.text, [saved](const json&) { showNotice(saved); });
  } else if (focusField != &field) {
    editing = false;
  }
}

int64_t daysTogether(int64_t since) {
  // A record without a start time counts as the first day.
  if (since == 0) return 1;
  // Counts full periods of 24 hours, not calendar dates, and the first day is day 1: 172800
  // seconds after the start gives 2 + 1 = 3. The minimum of 1 covers a local clock that runs
  // behind the start time.
  return std::max<int64_t>(1, jsonnum::subSat(nowUnix(), since) / kCoupleDaySeconds + 1);
}

void ringAndName(const json& rec, int x, int y) {
  const int64_t grade = jsonnum::atWholeI64(rec, "grade", 1);
  // Grade 1 shows frame 0 and grade 15 frame 14; anything outside that range takes the nearest
  // end, so grade 20 also shows frame 14.
  if (gfx.frames("V/Couple/CC_CoupleRing") > 0)
    gfx.drawPivot("V/Couple/CC_CoupleRing", static_cast<int>(std::clamp<int64_t>(grade, 1, kRingFrames) - 1),
                  static_cast<float>(x + 247), static_cast<float>(y + 124));
  const std::string rname = jsonnum::str(rec, "rname", "");
  if (!rname.empty())
    coupleText(rname, x + 441, y + 132, 13, kPink, true, 1, 200);
  else if (grade >= kRingFrames)
    coupleText("Bấm để đặt tên nhẫn", x + 441, y + 134, 11, kPink, false, 1, 200);
  // Works with or without a name, so a ring already named can be renamed. A name is displayed at
  // any grade, but below 15 the click does nothing.
  if (grade >= kRingFrames && clickIn(x + 337, y + 130, x + 547, y + 150)) {
    openCoupleDlg(6, "");
  }
}

void partnerCard(const std::string& partner, int x, int y) {
  int64_t level = 1;
  // The record arrives some time after the request, and coupleInfo stores the name it was asked
  // for beside it. Until that name matches, the card has no preview and shows level 1, so a former
  // partner's look never appears under a new name.
  if (couple.partnerUserName == partner && couple.partnerUser.is_object()) {
    drawUserSlotPreview(couple.partnerUser, x + 263, y + 250);
    level = jsonnum::atWholeI64(couple.partnerUser, "level", 1);
  }
  const int w = gfx.textW(partner, 12, true);
  // Centres the icon and name as one group on x + 388, with 18 pixels for the icon. A name 82 wide
  // gives l = x + 338, so the name runs from x + 356 to x + 438.
  const int l = x + 388 - (w + 18) / 2;
  // Clamped before the cast, since a 64-bit level beyond the int range would not survive the
  // narrowing.
  drawLevelIcon(static_cast<int>(std::clamp<int64_t>(level, 1, INT32_MAX)), l + 3, y + 239);
  coupleText(partner, l + 18, y + 226, 12, kWhite, true, 0, 150);
  // Only a JSON true counts as online. Before the first reply, or when the reply carries no
  // whereabouts, the partner is shown as offline.
  const bool online = couple.loc.is_object() && jsonnum::at(couple.loc, "zedire") == true;
  if (online) {
    coupleText("Kết nối với [Máy chủ Việt Nam]", x + 373, y + 259, 11, kWhite, true, 0, 150);
    drawTextWrapped(jsonnum::str(couple.loc, "status", ""), x + 373, y + 276, 150, 2, kGreen, 11);
  } else {
    coupleText("Hiện không truy cập.", x + 373, y + 259, 11, kPagePaleBlue, true, 0, 150);
  }
}

void partnerButtons(const std::string& partner, int x, int y) {
  // Asks at once, whatever the age of the last request, and so restarts the automatic refresh
  // period.
  if (spriteButton("V/Couple/CC_BtRefresh", x + 436, y + 325)) coupleInfo();
  // The code is empty when the partner's whereabouts name no room, and the follow button is then
  // switched off. For a locked room joinPlayerRoom asks for the password before anything is sent.
  const std::string room = jsonnum::str(couple.loc, "room", "");
  if (spriteButton("V/LobbySquare/CoupleWnd_Bt_Follow", x + 262, y + 372, !room.empty()))
    joinPlayerRoom(room, jsonnum::at(couple.loc, "locked") == true);
  if (spriteButton("V/Couple/CC_BtChat", x + 355, y + 372)) openWhisper(partner);
  if (spriteButton("V/Couple/CC_BtBreakUp", x + 448, y + 372)) {
    // Nothing is sent until the player confirms. Both callbacks outlive this frame, so each
    // captures the partner's name by value for the notice.
    askConfirm(
        "CHIA TAY", "Bạn thật sự muốn chia tay " + partner + "?", "CHIA TAY",
        [partner] {
          coupleSend("break", "", "", [partner](const json&) { showNotice("Bạn và " + partner + " đã chia tay."); });
        },
        nullptr);
  }
}

void coupleNote(const json& rec, int x, int y) {
  if (couple.editNote) {
    coupleNoteField.maxLen = 40;
    editBox(couple.editNote, coupleNoteField, {x + 262, y + 453, 241, 22}, "lời nhắn của hai bạn (tối đa 40 chữ)",
            "note", "Đã lưu lời nhắn đôi.");
    // Returning here keeps the click test below from running during an edit, where a click into
    // the box would overwrite the draft with the saved note.
    return;
  }
  const std::string note = jsonnum::str(rec, "note", "");
  if (note.empty())
    drawTextWrapped("Hãy khoe về người ấy ở đây nhé~ (bấm để sửa)", x + 266, y + 451, 233, 2, kGreyBlue, 11);
  else
    drawTextWrapped(note, x + 266, y + 451, 233, 2, kPageInk, 11);
  if (clickIn(x + 262, y + 447, x + 503, y + 481)) {
    couple.editNote = true;
    startEditing(coupleNoteField, note);
  }
}

void partneredPage(const json& rec, const std::string& partner, int x, int y) {
  ringAndName(rec, x, y);
  coupleText("Tình yêu của chúng ta đã được " + std::to_string(daysTogether(jsonnum::atWholeI64(rec, "since", 0))) + " ngày~",
           x + 337, y + 158, 11, kPageLightBlue, true, 0, 214);
  partnerCard(partner, x, y);
  partnerButtons(partner, x, y);
  coupleNote(rec, x, y);
}

void selfIntro(const json& rec, int x, int y) {
  if (couple.editIntro) {
    coupleIntroField.maxLen = 30;
    editBox(couple.editIntro, coupleIntroField, {x + 310, y + 186, 181, 24}, "tự giới thiệu (tối đa 30 chữ)", "msg",
            "Đã lưu lời nhắn.");
    return;
  }
  const std::string msg = jsonnum::str(rec, "msg", "");
  drawTextWrapped(msg.empty() ? "Bạn chưa có người yêu~ Hãy tự giới thiệu thật ấn tượng ở đây nhé. (bấm để sửa)" : msg,
                  x + 308, y + 170, 188, 4, kPageInk, 11);
  if (clickIn(x + 304, y + 160, x + 500, y + 232)) {
    couple.editIntro = true;
    // The draft starts from the saved text, not from the invitation shown in its place, so an
    // empty introduction opens an empty box.
    startEditing(coupleIntroField, msg);
  }
}

void proposalsLine(const json& rec, int x, int y) {
  const std::string outgoing = jsonnum::str(rec, "outgoing", "");
  const json& incoming = jsonnum::at(rec, "incoming");
  // A proposal sent takes precedence over those received: while it waits for an answer, the
  // incoming ones are not listed. The early returns also matter because cancel and view share the
  // same click area.
  if (!outgoing.empty()) {
    coupleText("Đang chờ " + outgoing + " trả lời…", x + 262, y + 414, 11, kWhite, false, 0, 200);
    coupleText("[HỦY BỎ]", x + 470, y + 412, 11, kRose, true, 0, 70);
    if (clickIn(x + 470, y + 412, x + 540, y + 430)) {
        coupleSend("cancel", "", "", [](const json&) { showNotice("Đã huỷ lời cầu hôn."); });
    }
    return;
  }
  if (!incoming.is_array() || incoming.empty()) {
    coupleText("Muốn cầu hôn: mở Trang người chơi của người ấy > Kết Đôi.", x + 262, y + 414, 10, kPagePaleBlue, false, 0,
             280);
    return;
  }
  // The count covers all waiting proposals, but the link opens just the first.
  const std::string first = incoming[0].is_string() ? incoming[0].get<std::string>() : std::string();
  coupleText(std::to_string(incoming.size()) + " lời cầu hôn đang chờ bạn", x + 262, y + 414, 11, kPink, true, 0, 200);
  coupleText("[XEM]", x + 470, y + 412, 11, kPageGold, true, 0, 70);
  if (clickIn(x + 470, y + 412, x + 540, y + 430)) {
    // Opened directly rather than through coupleIncomingPrompt, which skips names it has already
    // asked about; this link must bring those back.
    couple.mode = 3;
    couple.name = first;
    openDialog(Dialog::Couple);
    // The click that opened the dialog must not also press one of its buttons.
    in.click = false;
  }
}

void refusalSwitch(const json& rec, int x, int y) {
  const bool refusing = jsonnum::at(rec, "refuse") == true;
  coupleText(std::string(refusing ? "[x]" : "[  ]") + " Từ chối mọi lời cầu hôn", x + 262, y + 429, 11,
           refusing ? kRose : kPagePaleBlue, false, 0, 280);
  if (clickIn(x + 262, y + 429, x + 542, y + 445)) {
    // Sends the opposite of the recorded state, "0" to accept proposals again and "1" to refuse
    // them. The mark is not flipped here; it follows the record, and success shows no notice.
    coupleSend("refuse", "", refusing ? "0" : "1", nullptr);
  }
}

void singlePage(const json& rec, int x, int y) {
  selfIntro(rec, x, y);
  std::string status = "Bạn chưa có người yêu.";
  if (const int64_t ring = jsonnum::atWholeI64(rec, "ring", 0); ring >= 1) status += "  (Nhẫn đôi cấp " + std::to_string(ring) + ")";
  coupleText(status, x + 262, y + 399, 11, kWhite, true, 0, 280);
  proposalsLine(rec, x, y);
  refusalSwitch(rec, x, y);
  coupleText("Kết đôi là gì? Bấm HƯỚNG DẪN để xem!", x + 259, y + 457, 11, kPageLightBlue, true, 0, 290);
  if (spriteButton("V/Etc/BtAdvice", x + 448, y + 481)) {
    openCoupleList({"Mua Nhẫn đôi ở Cửa hàng > Nhân vật > Kết đôi, rồi bấm CẦU HÔN ở",
                    "thẻ Kết Đôi (Trang người chơi). Người yêu cùng trận: thưởng EXP/vàng theo cấp nhẫn,",
                    "Kim đôi cứu người yêu bị nhốt, Khiên tự động đôi (nhẫn 10/11/14/15).",
                    "Kỷ niệm 100/200/365/730 ngày có quà."});
  }
}

}  // namespace

void drawCoupleTab(int x, int y) {
  const json& rec = jsonnum::object(PROF, "couple");
  const std::string partner = jsonnum::str(rec, "partner", "");
  // A tick of 0 means nothing has been asked yet. coupleInfo stamps the tick when it sends, not
  // when the reply comes, so a slow answer does not cause a request every frame.
  if (couple.infoTick == 0 || nowTicks() - couple.infoTick > kInfoEveryMs) coupleInfo();
  // Frame 0 is the background for a single player and frame 1 the one for a couple; without that
  // art a plain empty panel is drawn for both.
  if (gfx.frames("V/Couple/CC_BackMyinfoCouple") > 0)
    gfx.drawPivot("V/Couple/CC_BackMyinfoCouple", partner.empty() ? 0 : 1, static_cast<float>(x + 237),
                  static_cast<float>(y + 114));
  else
    gfx.imageAt("game/ui/MyInfo/MP_Back_Empty.png", x + 238, y + 110, 0, 0, 255);
  if (partner.empty())
    singlePage(rec, x, y);
  else
    partneredPage(rec, partner, x, y);
}
