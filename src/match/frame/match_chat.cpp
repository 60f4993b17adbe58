// The match's chat block: the floating log over the bottom-left of the
// field and the chat input line.
#include <algorithm>

#include "match/field/field.h"
#include "match/state/state.h"
#include "match/scene/scene.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

struct ChatLayout {
  int logY, inputX, inputY, inputW;
};

// The adventure map is tested before monS2Stage, so it wins when both hold.
ChatLayout matchChatLayout() {
  if (bossMap.active && bossMap.rpg) return {413, 27, 481, 570};
  if (monS2Stage) return {457, 27, 525, 570};
  return {463, 25, 539, 438};
}

}  // namespace



namespace {

// Pinned rows come first and the others continue from the same y, 13 px a line, so each pinned row
// pushes the rest down.
void drawMatchChatLog(const ChatLayout& lay, uint32_t now) {
  std::vector<ChatLogRow> pinned, rows;
  matchChatRows(now, pinned, rows);
  int y = lay.logY;
  for (const ChatLogRow& r : pinned) drawChatLine(r, y), y += 13;
  for (const ChatLogRow& r : rows) drawChatLine(r, y), y += 13;
}

void closeMatchChat() {
  chatField.text.clear();
  setFocus(nullptr);
}

// Runs only while chatField has the focus, and may drop that focus before it returns.
void matchChatInput(const ChatLayout& lay, uint32_t now) {
  const int x = lay.inputX, y = lay.inputY, w = lay.inputW;
  if (bossMap.active && bossMap.rpg && gfx.frames("V/RPG/RPG_ChatBg") > 0)
    gfx.drawPivot("V/RPG/RPG_ChatBg", 0, 21, 479, 102);
  // The line's hit area reaches a little past the text: with x 25, y 539 and w 438 it covers x 21
  // to 466 and y 533 to 556. A click outside it ends this step before Enter or Escape is looked
  // at.
  if (in.leftPressed && !(in.x >= x - 4 && in.x < x - 4 + w + 8 && in.y >= y - 6 && in.y < y + 18)) {
    // A click away keeps what was being composed in the line.
    setFocus(nullptr, Composing::Commit);
    return;
  }
  placeImeRect(chatField, {x, y, w, 16});
  const std::string pending = pendingTextFor(chatField);
  const std::string shown = chatInputTail(chatField.text + pending, w - 4);
  const int end = drawPixelText(shown, x, y - 2, kWhite);
  if (!pending.empty()) {
    // Underlines the text still being composed, which sits at the end of the line. The min keeps
    // the underline from starting left of the field: with x 25 and end 125, a 30 px composition
    // starts at 95, a 500 px one at 25.
    const int from = end - std::min(end - x, pixelTextW(pending));
    gfx.fill({from, y + 11, end - from, 1}, kWhite);
  }
  // The caret is hidden for the first half of each second and shown for the second; the black
  // surround keeps the white bar visible on light backgrounds.
  if ((now / 500) % 2 == 1) {
    gfx.fill({end, y - 1, 3, 14}, Color{0, 0, 0, 255});
    gfx.fill({end + 1, y, 1, 12}, kWhite);
  }
  if (in.enter) {
    // An empty line sends nothing. The toast tells of a failed send, and the line closes either
    // way.
    if (!chatField.text.empty() && !net.send(json{{"t", "chat"}, {"text", chatField.text}})) {
      toastText = "Chưa kết nối máy chủ.";
      toastUntil = now + 3200;
    }
    closeMatchChat();
    return;
  }
  // 27 is the Escape key; closing this way discards the typed text.
  if (std::find(in.keys.begin(), in.keys.end(), 27) != in.keys.end()) closeMatchChat();
}

}  // namespace

void matchChat() {
  const uint32_t now = nowTicks();
  const ChatLayout lay = matchChatLayout();
  drawMatchChatLog(lay, now);
  if (focusField == &chatField) matchChatInput(lay, now);
  // The focus is tested again because matchChatInput may just have dropped it; the hint then
  // returns in the same frame.
  if (focusField != &chatField && !monS2Stage) {
    const OverlayView v = overlayView();
    gfx.text("Enter: chat", v.hx + 40 * gridW - 6, v.hy + 40 * gridH - 16, 9, Color{207, 228, 255, 160}, false, 2,
             0, true);
  }
}
