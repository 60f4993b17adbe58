// Dialog::PlayerMenu: the small menu on a player's name in the chat (whisper, block
// or unblock, profile, report), and the block request with its reply.
#include <algorithm>
#include <cmath>

#include "community/messages/messages.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Rebuilds the menu each frame from the name's block state, and on a click closes it and runs the
// row under the pointer. Blocking passes through a question, brSet and onBlockReply, while
// unblocking goes straight to brSet. Names, chats and whispers here change only once the server's
// ok arrives.
struct MenuItem {
  const char* label;
  int action;  // 1 profile, 2 whisper, 3 block or unblock, 4 report
};

// An unblocked name gets four rows, or two when playerMenuGuest drops whisper and profile; a
// blocked one gets three or two.
std::vector<MenuItem> menuItems() {
  std::vector<MenuItem> items;
  const bool pidKnown = brState.playerMenuGuest;
  if (blockedNames.count(brState.playerMenuName)) {
    items.push_back({"Bỏ chặn", 3});
  } else {
    if (!pidKnown) items.push_back({"Thì thầm", 2});
    items.push_back({"Chặn", 3});
  }
  if (!pidKnown) items.push_back({"Xem thông tin", 1});
  items.push_back({"Báo cáo", 4});
  return items;
}

// Clearing the flag fixes the menu where it opened while the pointer moves on. With four rows and
// the pointer at (700, 580), it lands at (574, 506).
void placeMenu(int n) {
  brState.playerMenuAtMouse = false;
  int x = in.x < 675 ? in.x + 2 : in.x - 126;
  brState.playerMenuX = std::clamp(x, 0, 676);
  brState.playerMenuY = std::max(std::min(in.y - 14, 590 - 21 * n), 0);
}

void runItem(const MenuItem& item) {
  const std::string name = brState.playerMenuName, pid = brState.playerMenuPid;
  switch (item.action) {
    case 3:
      // Both directions share action 3, so this text must match the label in menuItems; otherwise
      // unblocking would ask to block.
      if (std::string(item.label) == "Bỏ chặn")
        brSet(name, pid, false);
      else
        brAskBlock(name, pid);
      break;
    case 2: openWhisper(name); break;
    case 1: showPlayer(name); break;
    case 4: openReport(name, pid, brState.playerMenuScope); break;
    default: break;
  }
}

// Lines whose sender, untagged, is the blocked player; system lines stay.
void eraseChatFrom(std::vector<ChatLine>& lines, const std::string& name) {
  std::vector<ChatLine> kept;
  for (ChatLine& line : lines)
    if (line.system || stripChatTag(line.sender) != name) chatAppendMove(kept, line);
  lines.swap(kept);
}

}  // namespace

void playerPopupDraw() {
  const std::vector<MenuItem> items = menuItems();
  const int n = static_cast<int>(items.size());
  if (brState.playerMenuAtMouse) placeMenu(n);
  drawPopupBack(brState.playerMenuX, brState.playerMenuY, n);
  const int x = brState.playerMenuX, y = brState.playerMenuY;
  int hovered = -1;
  for (int i = 0; i < n; ++i) {
    // Half-open bounds keep rows from overlapping: with the menu at y 100, row 0 takes 104 to 124
    // and row 1 starts at 125.
    const bool over = in.x >= x + 3 && in.x < x + 121 && in.y >= y + 4 + 21 * i && in.y < y + 25 + 21 * i;
    if (over) {
      hovered = i;
      drawPopupHover(x + 4, y + 5 + 21 * i);
    }
    gfx.text(items[i].label, x + 62, y + 7 + 21 * i, 12, over ? Color{255, 240, 120, 255} : kWhite, true, 1, 110,
             true);
  }
  if (in.escape) {
    in.escape = false;
    closeDialog();
    return;
  }
  if (!in.click && !in.rightClick) return;
  in.click = in.rightClick = false;
  // Closed before the action runs, since an action may open its own dialog, which a later close
  // would shut. A click outside the rows only closes the menu.
  closeDialog();
  if (hovered >= 0) runItem(items[hovered]);
}

void brAskBlock(const std::string& name, const std::string& pid) {
  askConfirm("",
             "Chặn '" + name +
                 "'? Bạn sẽ không còn thấy tin nhắn, thư, lời mời và quà của người này. Trận đấu vẫn diễn ra bình "
                 "thường.",
             "Chặn", [name, pid] { brSet(name, pid, true); }, {});
}

// The pid may be empty, as for a name typed into the block list. The callback holds copies because
// the reply can outlive the arguments.
void brSet(const std::string& name, const std::string& pid, bool add) {
  apiRequest("POST", "/api/block", {{"op", add ? "add" : "del"}, {"name", name}, {"pid", pid}},
             [name, add](const json& reply) { onBlockReply(reply, name, add); });
}

void onBlockReply(const json& reply, const std::string& name, bool add) {
  const json& ok = jsonnum::at(reply, "ok");
  // Only a boolean true counts as success; anything else leaves the list and chats as they were.
  if (!ok.is_boolean() || !ok.get<bool>()) {
    showNotice(errText(jsonnum::str(reply, "error", "SERVER_ERROR")));
    return;
  }
  onBlockList(reply);
  if (!add) {
    showNotice("Đã bỏ chặn " + name + ".");
    return;
  }
  eraseChatFrom(chatLobby, name);
  eraseChatFrom(chatRoom, name);
  eraseChatFrom(guildState.chat, name);
  pmLog.erase(name);
  pmUnread.erase(name);
  // Left open, the dialog's next frame would create an empty conversation for this name again
  // through pmLog[pmTo].
  if (pmTo == name && modal == Dialog::Whisper) closeDialog();
  if (pmFrom == name) pmFrom.clear();
  if (invite.is_object() && jsonnum::str(invite, "from", "") == name) invite = nullptr;
  showNotice("Đã chặn " + name + ".");
}
