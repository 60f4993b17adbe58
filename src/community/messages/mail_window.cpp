// Dialog::Mail: the mailbox. Every change is one notes request whose answer is
// the whole mailbox, so the window never edits the list itself except for
// the read mark of a letter just opened.
#include <algorithm>
#include <ctime>

#include "community/messages/messages.h"
#include "community/state/state.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "text_limits.h"
#include "text_util.h"
#include "ui/ui.h"
#include "json_num.h"

namespace {

// Rows in view at once. The scroll limit and the row loop both use it; eight rows of 25 pixels
// span y 235 to 435, the same as the scrollbar.
constexpr int kMailRows = 8;
// A recipient put in from a letter or the friend list: a name, whole.
constexpr TextLimit kNameHold{.chars = textmax::kNameChars, .bytes = textmax::kNameBytes};
constexpr Color kHead{207, 228, 255, 255};
constexpr Color kUnreadInk{255, 236, 160, 255};

// A list that is not an array counts as empty, so code that checks an index against this count
// never reads into one.
int letterCount() { return notes.list.is_array() ? static_cast<int>(notes.list.size()) : 0; }

// A missing or mistyped mark leaves the letter unread.
bool isRead(const json& letter) {
  const json& r = jsonnum::at(letter, "read");
  return r.is_boolean() && r.get<bool>();
}

// A missing time becomes 0, which formatMailDate turns into an empty text.
int64_t letterTime(const json& letter) {
  const json& t = jsonnum::at(letter, "ts");
  return jsonnum::numI64(t, 0);
}

// The id goes back to the server as the same JSON integer it came as, and anything else is sent as
// 0.
json letterId(const json& letter) {
  const json& id = jsonnum::at(letter, "id");
  return id.is_number_integer() ? id : json(0);
}

// The tabs and the letter rows act on the press.
void pressTaken() {
  uiSound(1);
  clickTaken = true;
  // Clearing the press keeps it from acting twice: the tabs are handled before the rows, so a
  // press that switches tab cannot also open a letter in the same frame.
  in.leftPressed = false;
}

void focus(TextField* f) { setFocus(f); }

void drawTab(const char* sheet, int x, int tab) {
  // Each tab is 215 pixels wide with its right edge left out, so the tabs at 185 and 400 meet
  // without sharing a pixel.
  const bool over = in.x >= x && in.x < x + 215 && in.y >= 152 && in.y < 189;
  gfx.drawPivot(sheet, notes.tab == tab ? 3 : over ? 1 : 0, x, 152);
  // The tabs are still drawn while the delete-all question is open, but they take no press.
  if (!over || !in.leftPressed || notes.confirmDelAll) return;
  pressTaken();
  notes.tab = tab;
  // The write page opens ready for the recipient's name; the received page has no field, so the
  // focus is dropped.
  focus(tab == 1 ? &notes.toField : nullptr);
}

// ---- the write page ---------------------------------------------------------

void sendLetter() {
  // The name is copied for the reply, since the field may hold another one by the time it arrives.
  const std::string to = notes.toField.text;
  noteReq({{"op", "send"}, {"to", to}, {"text", notes.textField.text}}, [to](const json& reply) {
    // noteReq has already passed the reply to onNotes, which tells of the error. The typed letter
    // is kept so that it can be sent again.
    if (reply.is_object() && reply.contains("error")) return;
    // onNotes ran first, so the cost shown is the one this reply brought.
    showNotice("Đã gửi thư cho " + to + " (tem " + std::to_string(notes.cost) + " vàng).");
    notes.textField.text.clear();
    notes.tab = 0;
    setFocus(nullptr);
  });
}

void drawPicker() {
  const json& friends = friendsState.friendList;
  const int total = friends.is_array() ? static_cast<int>(friends.size()) : 0;
  // Only the first eight friends are listed; the picker does not scroll.
  const int rows = std::min(total, 8);
  // The minimum of 16 leaves room for the message when there are no friends: 3 rows make a box 58
  // high, none makes one of 20.
  gfx.round({338, 258, 128, std::max(18 * rows, 16) + 4}, 4, {0, 60, 140, 245});
  if (rows == 0) {
    gfx.text("Chưa có bạn", 402, 261, 10, kWhite, false, 1);
    return;
  }
  for (int k = 0; k < rows; ++k) {
    const std::string name = jsonnum::str(friends[k], "name", "");
    const SDL_Rect row{340, 260 + 18 * k, 124, 18};
    const bool over = mouseIn(row);
    if (over) gfx.fill(row, {255, 255, 255, 60});
    gfx.text(name, 346, 262 + 18 * k, 10, kWhite, false, 0, 116);
    // The row acts on the release: a row acting on the press would leave
    // the release that follows to take the focus from the text it filled.
    if (!over || !in.click) continue;
    uiSound(1);
    clickTaken = true;
    // With the click cleared, no later row in the loop can take it as well.
    in.click = false;
    setFieldText(notes.toField, name, kNameHold);
    notes.pickerOpen = false;
    focus(&notes.textField);
  }
}

void drawWritePage() {
  gfx.drawPivot("V/NM/Dlg_NM-MsgGlobalImg", 0, 162, 189);
  gfx.text("Người nhận", 284, 213, 11, kWhite, true, 1);
  textInputBox(notes.toField, {209, 237, 125, 19}, "ID người nhận", true, kWhite, kFieldInk);
  if (textButton({338, 236, 110, 21}, notes.pickerOpen ? "Đóng danh sách" : "Chọn bạn ▼", 1, 10, true, true))
    notes.pickerOpen = !notes.pickerOpen;
  gfx.text("Nội dung", 284, 277, 11, kWhite, true, 1);
  // The 100 here must stay equal to the field's maxLen set in noteResetWindow. 30 characters leave
  // 70, and a longer text shows 0, never a negative count.
  const int64_t left = std::max<int64_t>(0, 100 - static_cast<int64_t>(txt::charCount(notes.textField.text)));
  gfx.text("Còn " + std::to_string(left) + " chữ · tem " + std::to_string(notes.cost) + " vàng", 478, 277, 10, kWhite,
           false, 1);
  const bool enter = textInputBox(notes.textField, {209, 298, 384, 22}, "Viết thư... (tối đa 100 chữ)", true, kWhite,
                                  kFieldInk);
  gfx.text("Thư gửi được cả khi người nhận offline. Hộp thư mỗi người tối đa " + std::to_string(notes.max) + " thư.",
           401, 423, 10, kWhite, false, 1, 400);
  // Tab moves from the recipient to the text, and from anywhere else to the recipient.
  if (std::find(in.keys.begin(), in.keys.end(), SDLK_TAB) != in.keys.end())
    focus(focusField == &notes.toField ? &notes.textField : &notes.toField);
  // The list hangs over the text field, so it is drawn after it.
  if (notes.pickerOpen) drawPicker();
  // While a request is under way a second one cannot start, so a double click does not send the
  // letter twice.
  const bool canSend = !notes.busy && !notes.toField.text.empty() && !notes.textField.text.empty();
  const bool sendPressed = spriteButton("V/NM/Dlg_NM-MsgBt_Send", 293, 472, canSend);
  // Enter sends only from the text field; in the recipient field it does nothing here.
  if (sendPressed || (enter && canSend && focusField == &notes.textField)) {
    in.enter = false;
    sendLetter();
  }
  if (spriteButton("V/Etc/BtCancel", 405, 472)) {
    // Cancel leaves both fields as they are, so the draft is still there when the write tab is
    // opened again.
    notes.tab = 0;
    setFocus(nullptr);
  }
}

// ---- the received page ------------------------------------------------------

void drawMailScroll(int n) {
  // The furthest first row: 12 letters give 12 - 8 = 4, and 8 or fewer give 0.
  const int maxScroll = std::max(n, kMailRows) - kMailRows;
  // While the delete-all question is open, the wheel and the scrollbar are left alone.
  if (!notes.confirmDelAll) {
    notes.scroll -= in.wheel;
    notes.scroll = std::clamp(notes.scroll, 0, maxScroll);
    ScrollStyle style;
    style.disabledFrame = 2;
    style.thumbColour = {90, 170, 240, 255};
    drawScrollbar(4, {578, 235, 23, 22}, {578, 413, 23, 22}, &notes.scroll, {578, 257, 23, 156}, maxScroll, kMailRows,
                  &style, true, false);
  }
  // Clamped again because the scrollbar is handed the value to change, and because the list may
  // have shrunk while the branch above was skipped. The rows use it as an index without a further
  // lower check.
  notes.scroll = std::clamp(notes.scroll, 0, maxScroll);
}

// index counts from the start of the list, not from the first visible row. The letter is marked
// and the unread count lowered at once, without waiting for the server.
void openLetter(int index) {
  notes.selected = index;
  json& letter = notes.list[index];
  // Opening a letter that is already read only selects it, with no request and no second count
  // down.
  if (!letter.is_object() || isRead(letter)) return;
  letter["read"] = true;
  // Never drops below zero: 3 becomes 2, and 0 stays 0.
  notes.unread = std::max(notes.unread, 1) - 1;
  // The answer is not applied: the mark stands until the next mailbox.
  apiRequest("POST", "/api/notes", {{"op", "read"}, {"id", letterId(letter)}}, {});
}

void drawMailRows(int n) {
  for (int k = 0; k < kMailRows && notes.scroll + k < n; ++k) {
    const int index = notes.scroll + k;
    const json& letter = notes.list[index];
    const SDL_Rect box{202, 235 + 25 * k, 370, 22};
    const bool over = in.x >= 202 && in.x < 572 && in.y >= box.y && in.y < box.y + box.h;
    // The selected row keeps its own colour under the mouse.
    if (index == notes.selected)
      gfx.fill(box, {255, 214, 107, 110});
    else if (over)
      gfx.fill(box, {255, 255, 255, 50});
    const bool read = isRead(letter);
    const Color ink = read ? kHead : kUnreadInk;
    gfx.drawPivot("V/NM/Dlg_NM-MsgIcon", read ? 1 : 0, 207, box.y + 7);
    gfx.text(jsonnum::str(letter, "from", ""), 222, box.y + 5, 10, ink, !read, 0, 92);
    gfx.text(formatMailDate(letterTime(letter)), 318, box.y + 4, 10, ink, false, 0, 118);
    gfx.text(jsonnum::str(letter, "text", ""), 442, box.y + 4, 10, ink, false, 0, 125);
    // pressTaken clears the press, so at most one row opens for it.
    if (over && in.leftPressed && !notes.confirmDelAll) {
      pressTaken();
      openLetter(index);
    }
  }
}

void drawReadingPane(int n) {
  // selected is -1 for none, and it may also lie past a list that has just shrunk.
  if (notes.selected < 0 || notes.selected >= n) return;
  const json& letter = notes.list[notes.selected];
  // The pane opens right under its row: the third visible row starts at 285 and its pane at 310.
  // From the sixth on, the cap of 373 holds it in place, so it covers rows instead of running out
  // of the window.
  const int y = std::min(260 + 25 * (notes.selected - notes.scroll), 373);
  gfx.drawPivot("V/NM/Dlg_NM-MsgImgPopUp", 0, 202, y);
  gfx.text(jsonnum::str(letter, "from", "") + " · " + formatMailDate(letterTime(letter)), 212, y + 5, 10, kUnreadInk,
           true, 0, 350);
  drawWrappedText(jsonnum::str(letter, "text", ""), 212, y + 21, 352, 11, kWhite, 15, 3);
}

void drawReceivePage() {
  const int n = letterCount();
  gfx.text("Người gửi", 257, 209, 11, kHead, true, 1);
  gfx.text("Thời gian", 373, 209, 11, kHead, true, 1);
  gfx.text("Nội dung (" + std::to_string(n) + "/" + std::to_string(notes.max) + " thư)", 517, 209, 11, kHead, true, 1);
  // Scrolling comes before the rows so that they are drawn from a position already within the
  // list.
  drawMailScroll(n);
  if (n == 0)
    gfx.text(notes.busy ? "Đang tải..." : "Chưa có thư nào.", 390, 323, 12, kHead, true, 1, 0, true);
  drawMailRows(n);
  // The pane lies over the rows below the chosen one, so it must be drawn after them.
  drawReadingPane(n);
  // This only raises the question; the request is sent from noteDeleteAllDraw once it is
  // confirmed.
  if (spriteButton("V/NM/Dlg_NM-MsgBt_DelAll", 181, 472, n > 0 && !notes.busy && !notes.confirmDelAll))
    notes.confirmDelAll = true;
  const bool picked = notes.selected >= 0 && notes.selected < n;
  if (spriteButton("V/NM/Dlg_NM-MsgBt_Del", 293, 472, picked && !notes.busy && !notes.confirmDelAll)) {
    noteReq({{"op", "del"}, {"id", letterId(notes.list[notes.selected])}}, {});
    // The id has been read by now. The selection is dropped at once, since the same index could
    // mean another letter in the new list.
    notes.selected = -1;
  }
  // Replying sends nothing yet, so unlike the delete buttons it does not wait for a running
  // request.
  if (spriteButton("V/NM/Dlg_NM-MsgBt_Reply", 405, 472, picked && !notes.confirmDelAll)) {
    setFieldText(notes.toField, jsonnum::str(notes.list[notes.selected], "from", ""), kNameHold);
    notes.textField.text.clear();
    notes.tab = 1;
    focus(&notes.textField);
  }
}

// ---- close ------------------------------------------------------------------

void drawClose() {
  // While the question is open, Escape belongs to it and must not close the whole mailbox.
  if (notes.confirmDelAll) return;
  if (spriteButton("V/Etc/BtClose", 517, 472) || in.escape) {
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
  }
}

}  // namespace

// The window under it is drawn without input while it is open.
void noteDeleteAllDraw() {
  if (modal != Dialog::Mail || !notes.confirmDelAll) return;
  gfx.drawPivot("V/NM/Dlg_NM-NoticeDelete", 0, 239, 203);
  drawWrappedText("Xoá hết thư trong hộp? Thư đã xoá không lấy lại được.", 269, 273, 260, 12, kWhite, 17, 3);
  if (spriteButton("V/Etc/BtOk", 289, 363)) {
    // The flag is dropped before the request, so the question is gone while the answer is awaited.
    // onNotes then brings in the new list.
    notes.confirmDelAll = false;
    notes.selected = -1;
    noteReq({{"op", "delall"}}, {});
  } else if (spriteButton("V/Etc/BtCancel", 407, 363) || in.escape) {
    // Escape counts as a refusal and is used up here.
    in.escape = false;
    notes.confirmDelAll = false;
  }
}

std::string formatMailDate(int64_t unixSeconds) {
  // Zero is what letterTime gives for a letter without a time, so such a row shows no date.
  if (unixSeconds <= 0) return {};
  const time_t t = static_cast<time_t>(unixSeconds);
  struct tm local {};
  if (!localtime_r(&t, &local)) return {};
  char buf[32];
  // Day and month, then the time, in the player's local zone. tm_mon counts from 0, so December is
  // 11 and needs the + 1.
  std::snprintf(buf, sizeof buf, "%02d/%02d %02d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_hour, local.tm_min);
  return buf;
}

// Resets only the window's own state: the letters, the unread count and the cost stay until the
// next reply. Drafts are lost here, unlike with Cancel.
void noteResetWindow() {
  notes.scroll = 0;
  notes.confirmDelAll = notes.pickerOpen = false;
  notes.tab = 0;
  notes.selected = -1;
  notes.toField.maxLen = 12;
  notes.textField.maxLen = 100;
  notes.toField.text.clear();
  notes.textField.text.clear();
  setFocus(nullptr);
}

void noteDraw() {
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 90});
  gfx.drawPivot("V/NM/Dlg_NM-MsgGlobal", 0, 162, 83);
  // The tabs are handled before the page, so a press on one shows its page in the same frame. A
  // tab change made inside a page shows from the next frame.
  drawTab("V/NM/Dlg_NM-MsgBt_ReceiveTab", 185, 0);
  drawTab("V/NM/Dlg_NM-MsgBt_SendTab", 400, 1);
  if (notes.tab == 1)
    drawWritePage();
  else
    drawReceivePage();
  drawClose();
}
