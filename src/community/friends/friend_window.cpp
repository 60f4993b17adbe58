// The friend window (messenger) of the lobby and the waiting room and the
// popup menu on a friend. The frame's router gives the window the clicks
// that land on it, so nothing under it reacts to them.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "community/friends/friends.h"
#include "community/messages/messages.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

struct WindowLayout {
  int x, y, w, r;
  const char* back;
  const char* row;
};
constexpr WindowLayout kLobby{494, 313, 297, 243, "V/NM/Dlg_NM-ListGlobal", "V/NM/Dlg_NM-ListGlobalImg"};
constexpr WindowLayout kRoom{625, 29, 175, 121, "V/NM/Dlg_NM-ListGameRoom", "V/NM/Dlg_NM-ListGameRoomImg"};
constexpr int kWindowH = 253;
constexpr int kRows = 8;

const WindowLayout& layout() { return scene == Scene::Room ? kRoom : kLobby; }
// The friend entries in list order, read where they stand: a lone value
// that is neither a list nor an object still counts as one entry.
struct FriendEntries {
  const json& list = friendsState.friendList;

  size_t size() const { return list.is_array() || list.is_object() ? list.size() : list.is_null() ? 0 : 1; }
  // Calls draw with the n entries from the one at first on (all below
  // size()); an object's members are walked to the first of them once.
  template <typename Draw>
  void each(size_t first, size_t n, Draw draw) const {
    if (n == 0) return;
    if (!list.is_array() && !list.is_object()) {
      draw(list, 0);
      return;
    }
    if (list.is_array()) {
      for (size_t k = 0; k < n; ++k) draw(list[first + k], k);
      return;
    }
    auto it = std::next(list.begin(), static_cast<std::ptrdiff_t>(first));
    for (size_t k = 0; k < n; ++k, ++it) draw(*it, k);
  }
};

bool online(const json& entry) {
  const json& z = jsonnum::at(entry, "zedire");
  return z.is_boolean() && z.get<bool>();
}

// The mail dialog opens on its first page with empty fields and asks for
// the letters.
void openMail() {
  friendDlg.open = false;
  openDialog(Dialog::Mail);
  noteResetWindow();
  noteReq({{"op", "list"}}, nullptr);
}

// The close and mail buttons; false when the window closed.
bool drawTopButtons(const WindowLayout& L) {
  const int right = L.x + L.w;
  const bool onClose = mouseIn({right - 31, L.y + 9, 23, 20});
  gfx.drawPivot("V/NM/Dlg_NM-ListBt_Close", onClose ? 3 : 0, right - 32, L.y + 8);
  // While the friend menu is up the router gives the window no click.
  if (in.click && onClose) {
    friendDlg.open = false;
    return false;
  }
  const int unread = notes.unread;
  const bool onMail = mouseIn({right - 63, L.y + 9, 27, 20});
  const bool blink = unread > 0 && ((nowTicks() / 200) & 2) != 0;
  gfx.drawPivot(blink ? "V/NM/Dlg_NM-ListBt_MailNew" : "V/NM/Dlg_NM-ListBt_Mail", onMail ? 3 : 0, right - 63, L.y + 9);
  if (unread > 0) {
    gfx.round({right - 45, L.y + 3, 14, 13}, 6, {255, 59, 59, 255});
    gfx.text(std::to_string(std::min(unread, 99)), right - 38, L.y + 3, 9, kWhite, true, 1, 0, false);
  }
  if (in.click && onMail) {
    openMail();
    return false;
  }
  return true;
}

void drawHeader(const WindowLayout& L, const FriendEntries& entries) {
  const size_t on = friendsOnline(online);
  std::string text = myName + " · " + std::to_string(on) + "/" + std::to_string(entries.size()) + " bạn online";
  gfx.text(text, L.x + 16, L.y + 42, 10, kWhite, false, 0, L.w - 30, true);
}

void drawScroll(const WindowLayout& L, int total) {
  if (in.wheel != 0 && mouseIn({L.x, L.y, L.w, kWindowH})) friendDlg.scroll -= in.wheel;
  ScrollStyle style;
  style.disabledFrame = 2;
  style.thumbW = 10;
  style.thumbColour = {90, 170, 240, 255};
  const int right = L.x + L.w;
  drawScrollbar(3, {right - 32, L.y + 70, 18, 16}, {right - 32, L.y + 223, 18, 16}, &friendDlg.scroll,
                {right - 32, L.y + 86, 18, 137}, std::max(total - kRows, 0), kRows, &style, true, false);
}

const char* statusIcon(const json& entry) {
  if (!online(entry)) return "V/NM/Dlg_NM-ListIcon_Logout";
  if (jsonnum::str(entry, "status", "").find("trận") != std::string::npos) return "V/NM/Dlg_NM-ListIcon_Game";
  return "V/NM/Dlg_NM-ListIcon_Logon";
}

void drawRow(const WindowLayout& L, const json& entry, int rowY) {
  const std::string name = jsonnum::str(entry, "name", "");
  const bool over = mouseIn({L.x + 16, rowY, L.r, 19});
  const int frame = !name.empty() && name == friendDlg.menuName ? 1 : over ? 3 : 0;
  gfx.drawPivot(L.row, frame, L.x + 15, rowY - 1);
  gfx.drawPivot(statusIcon(entry), 0, L.x + 18, rowY + 2);
  const bool on = online(entry);
  gfx.text(name, L.x + 38, rowY + 3, 11, on ? kWhite : Color{150, 175, 210, 255}, on, 0, L.r - 26, true);
  if (in.click && over) {
    friendMenuOpen(entry, in.x, in.y);
    // The click that opened the menu must not also choose from it.
    in.click = false;
  }
}

}  // namespace

size_t friendsOnline(bool (*online)(const json&)) {
  const json& list = friendsState.friendList;
  // A list is known by where its entries stand: a new one is built before
  // the old one goes, so its entries never stand where the old ones did.
  const auto where = [](const json& e) -> const void* {
    if (e.is_object()) return e.get_ptr<const json::object_t*>();
    if (e.is_array()) return e.get_ptr<const json::array_t*>();
    return &e;
  };
  FriendsState::Count now;
  now.test = online;
  now.entries = where(list);
  now.size = list.is_array() || list.is_object() ? list.size() : 1;
  if (list.is_array() && !list.empty()) {
    now.first = where(list.front());
    now.last = where(list.back());
  }
  for (FriendsState::Count& c : friendsState.onlineCount)
    if (c.test == now.test && c.entries == now.entries && c.first == now.first && c.last == now.last &&
        c.size == now.size)
      return c.count;
  if (list.is_array() || list.is_object())
    now.count = static_cast<size_t>(std::count_if(list.begin(), list.end(), online));
  else if (!list.is_null())
    now.count = online(list);
  FriendsState::Count* slot = &friendsState.onlineCount[0];
  for (FriendsState::Count& c : friendsState.onlineCount)
    if (c.test == online || c.test == nullptr) slot = &c;
  *slot = now;
  return now.count;
}

void friendWindowUpkeep() {
  FriendDlg& d = friendDlg;
  if (d.open && d.menuName.empty() && (modal != Dialog::None || panel != Panel::None)) d.open = false;
}

bool friendWindowOpen() { return friendDlg.open; }

void closeFriendWindow() {
  friendDlg.open = false;
  friendDlg.menuName.clear();
}

SDL_Rect friendWindowRect() {
  const WindowLayout& L = layout();
  return {L.x, L.y, L.w, kWindowH};
}

void drawFriendWindow() {
  if (!friendDlg.open) return;
  if (scene != Scene::Lobby && scene != Scene::Room) {
    friendDlg.open = false;
    return;
  }
  const WindowLayout& L = layout();
  gfx.drawPivot(L.back, 0, L.x - 1, L.y - 1);
  if (scene == Scene::Room) gfx.text("TIN NHẮN", L.x + 16, L.y + 13, 11, kWhite, true, 0, 0, true);
  if (!drawTopButtons(L)) return;
  const FriendEntries entries;
  const int total = static_cast<int>(std::min<size_t>(entries.size(), INT32_MAX));
  drawHeader(L, entries);
  drawScroll(L, total);
  const int first = std::clamp(friendDlg.scroll, 0, total);
  entries.each(static_cast<size_t>(first), static_cast<size_t>(std::min(kRows, total - first)),
               [&](const json& e, size_t k) { drawRow(L, e, L.y + 70 + 21 * static_cast<int>(k)); });
  if (total == 0)
    drawWrappedText("Chưa có bạn. Kết bạn ở Trang cá nhân người chơi.", L.x + 18, L.y + 74, L.r, 10, kWhite, 14, 4);
}
