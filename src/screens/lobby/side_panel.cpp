// The lobby's left column under the player card: three tabs (channel users,
// friends, guild) with the friends tab's badge, and the row, page and hint
// pieces the three lists share.
#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/side_panel_internal.h"
#include "input/input.h"
#include "common/common.h"

int32_t sideTab = 0;
int32_t friendPage = 0;
int32_t memberPage = 0;
int32_t usersPage = 0;

namespace side {

bool hovered(SDL_Rect r) {
  return !overlayOpen && mouseIn(r);
}

bool pressedIn(SDL_Rect r) { return in.leftPressed && hovered(r); }

SDL_Rect rowAt(int y) {
  SDL_Rect r{kRowX, y, kRowW, kRowH};
  if (hovered(r)) gfx.fill(r, {255, 255, 255, 38});
  return r;
}

int pageCount(size_t count, int perPage) {
  return std::max(1, static_cast<int>((count + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage)));
}

void drawFooter(int32_t& page, int pages, const std::string& summary) {
  if (sceneButton("V/Etc/HScroll_BtLeft", 50, 528, page > 0)) --page;
  gfx.text(summary, 102, 529, 10, kInk, true, 1, 0, true);
  if (sceneButton("V/Etc/HScroll_BtRight", 136, 528, page + 1 < pages)) ++page;
}

void drawLoginHint(const std::string& second) {
  gfx.text("Đăng nhập để", 101, 330, 12, kInk, true, 1, 0, true);
  gfx.text(second, 101, 348, 12, kInk, true, 1, 0, true);
}

size_t arraySize(const json& list) { return list.is_array() ? list.size() : 0; }

std::string numberText(const json& v) {
  if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
  if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
  if (v.is_number_float()) {
    double d = v.get<double>();
    return d > -9e18 && d < 9e18 ? std::to_string(static_cast<int64_t>(d)) : "0";
  }
  if (v.is_string()) return v.get<std::string>();
  return "0";
}

}  // namespace side

namespace {

struct SideTabDef {
  int x, w;
  const char* label;
  const char* sprite;
};
constexpr int kTabY = 261, kTabH = 22;
constexpr SideTabDef SIDE_TABS[3] = {
    {36, 44, "Kênh", "V/Lobby/LB_Bt_All"},
    {80, 42, "Bạn", "V/Lobby/LB_Bt_All"},
    {122, 54, "Bang hội", "V/Lobby/LB_Bt_Guild"},
};

// Frame `frame` of a sheet stretched over r; false when the sheet lacks it.
bool drawFrameStretched(const char* sheetName, int frame, SDL_Rect r) {
  Sheet* s = gfx.sheet(sheetName);
  if (!s || !s->tex || frame >= static_cast<int>(s->frames.size())) return false;
  const Frame& f = s->frames[static_cast<size_t>(frame)];
  SDL_Rect src{f.l * s->scale, f.t * s->scale, (f.r - f.l) * s->scale, (f.b - f.t) * s->scale};
  gfx.copy(s->tex, &src, r);
  return true;
}

void drawTab(int i) {
  const SideTabDef& t = SIDE_TABS[i];
  const SDL_Rect r{t.x, kTabY, t.w, kTabH};
  const bool selected = sideTab == i, hover = side::hovered(r);
  // The tab: selected, hovered or plain.
  if (!drawFrameStretched(t.sprite, selected ? 3 : hover ? 4 : 0, r))
    gfx.round(r, 4, selected ? Color{0, 140, 230, 255} : Color{6, 70, 160, 255});
  // The longer guild label needs the smaller size to fit its tab.
  const int size = i == 2 ? 10 : 11;
  gfx.text(t.label, t.x + t.w / 2, 265, size, selected ? Color{255, 255, 255, 255} : Color{160, 210, 255, 255}, true,
           1, t.w - 2, true);
  // A press switches to it.
  if (!side::pressedIn(r)) return;
  uiSound(1);
  clickTaken = true;
  if (i == sideTab) return;
  sideTab = i;
  if (i == 1) friendsRequest();
  if (i == 2) guildInfoRequest();
}

// Friend requests and unread whispers wait behind the friends tab.
void drawBadge() {
  int64_t count = static_cast<int64_t>(side::arraySize(friendsState.friendIncoming));
  for (const auto& [name, n] : pmUnread) count += n;
  if (count <= 0) return;
  gfx.round({110, 256, 16, 14}, 7, side::kAlert);
  gfx.text(std::to_string(count), 118, 256, 9, {255, 255, 255, 255}, true, 1);
}

}  // namespace

void drawLobbySidePanel() {
  for (int i = 0; i < 3; ++i) drawTab(i);
  drawBadge();
  if (sideTab == 1)
    side::drawFriendsTab();
  else if (sideTab == 2)
    side::drawGuildTab();
  else
    side::drawUsersTab();
}
