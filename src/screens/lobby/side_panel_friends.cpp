// The side panel's friends tab: requests received, friends, requests sent,
// ten to a page, with unread whispers and the accept and decline buttons.
#include <vector>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/side_panel_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace side {
namespace {

constexpr int kFriendsPerPage = 10;
constexpr int kFriendsFirstY = 289;

enum Kind { kFriend = 0, kIncoming = 1, kOutgoing = 2 };

struct Shown {
  const json* entry;
  Kind kind;
};

// The three lists in the order shown: requests first, where they are seen;
// the player's own requests last. Rows are read from the lists where they
// stand, so a long list costs what a page shows.
struct ShownLists {
  const json* lists[3] = {&friendsState.friendIncoming, &friendsState.friendList, &friendsState.friendOutgoing};
  static constexpr Kind kinds[3] = {kIncoming, kFriend, kOutgoing};

  static size_t sizeOf(const json& list) { return list.is_array() ? list.size() : 0; }
  size_t size() const { return sizeOf(*lists[0]) + sizeOf(*lists[1]) + sizeOf(*lists[2]); }
  // The row at i, which is below size().
  Shown at(size_t i) const {
    for (int k = 0;; ++k) {
      const size_t n = sizeOf(*lists[k]);
      if (i < n || k == 2) return {&(*lists[k])[i], kinds[k]};
      i -= n;
    }
  }
};

int32_t unreadOf(const std::string& name) {
  auto it = pmUnread.find(name);
  return it == pmUnread.end() ? 0 : it->second;
}

// Accept and decline; true when the press fell on one of them.
bool requestButtons(const std::string& name, int y) {
  const SDL_Rect yes{124, y + 2, 17, 17}, no{143, y + 2, 17, 17};
  if (textButton(yes, "v", 2, 10, true, false)) friendSend("accept", name);
  if (textButton(no, "x", 4, 10, true, false)) friendSend("decline", name);
  return hovered(yes) || hovered(no);
}

// The status words end left of the status dot, which would cover their
// last letter.
constexpr int kTailRight = 153;

void rowTail(const Shown& s, bool online, int32_t unread, int y) {
  if (unread > 0) {
    gfx.round({140, y + 3, 18, 15}, 7, kAlert);
    gfx.text(std::to_string(unread), 149, y + 3, 10, {255, 255, 255, 255}, true, 1);
  } else if (s.kind == kOutgoing) {
    gfx.text("chờ", kTailRight, y + 4, 9, kSoft, false, 2);
  } else if (online && jsonnum::at(*s.entry, "room").is_string()) {
    gfx.text("phòng", kTailRight, y + 4, 9, kSoft, false, 2);
  }
}

void drawRow(const Shown& s, int y) {
  const json& e = *s.entry;
  const std::string name = jsonnum::str(e, "name", "");
  const int32_t unread = unreadOf(name);
  const bool incoming = s.kind == kIncoming, online = jsonnum::flag(e, "zedire", false);
  // A request waiting for an answer stands out; offline friends are grey.
  if (incoming) gfx.fill({kRowX, y, kRowW, kRowH}, {255, 196, 60, 70});
  const SDL_Rect r = rowAt(y);
  Color ink = incoming || (online && s.kind == kFriend) ? kInk : Color{160, 175, 200, 255};
  if (s.kind == kOutgoing) ink = kSoft;
  const int width = incoming ? 40 : unread > 0 ? 55 : 73;
  const uint8_t alpha = incoming || online ? 255 : 140;
  drawUserRow(e, r, ink, width, alpha, 14, 9);
  // The unread count's badge takes the status dot's corner.
  if (unread <= 0 || incoming)
    gfx.round({155, y + 2, 6, 6}, 3, incoming ? Color{255, 196, 60, 255} : online ? kOnline : kOffline);
  // A request has accept and refuse buttons; a friend its unread count and state.
  bool onButton = false;
  if (incoming)
    onButton = requestButtons(name, y);
  else
    rowTail(s, online, unread, y);
  // A press elsewhere on the row opens the friend's menu.
  if (!onButton && pressedIn(r)) {
    uiSound(1);
    clickTaken = true;
    if (s.kind == kFriend)
      friendMenuOpen(e, in.x, in.y);
    else
      showPlayer(name);
  }
  if (hovered(r) && in.click) in.click = false;
}

void drawEmptyHint() {
  gfx.text("Chưa có bạn bè.", 101, 312, 11, kInk, false, 1);
  gfx.text("Bấm tên người chơi", 101, 332, 10, kSoft, false, 1);
  gfx.text("để kết bạn.", 101, 346, 10, kSoft, false, 1);
}

bool onlineFlag(const json& f) { return jsonnum::flag(f, "zedire", false); }

std::string summary() {
  const json& list = friendsState.friendList;
  const size_t online = list.is_array() ? friendsOnline(onlineFlag) : 0;
  return std::to_string(arraySize(list)) + " bạn · " + std::to_string(online) + " on";
}

}  // namespace

void drawFriendsTab() {
  // A guest has no friends list.
  if (!loggedIn) {
    drawLoginHint("kết bạn nhé!");
    return;
  }
  // The page is clamped to what the list holds now.
  const ShownLists shown;
  const size_t total = shown.size();
  const int pages = pageCount(total, kFriendsPerPage);
  if (friendPage > pages - 1) friendPage = pages - 1;
  if (friendPage < 0) friendPage = 0;
  for (int k = 0; k < kFriendsPerPage; ++k) {
    const size_t i = static_cast<size_t>(friendPage) * kFriendsPerPage + static_cast<size_t>(k);
    if (i >= total) break;
    drawRow(shown.at(i), kFriendsFirstY + kRowStep * k);
  }
  // A hint stands in for an empty list.
  if (total == 0) drawEmptyHint();
  drawFooter(friendPage, pages, summary());
}

}  // namespace side
