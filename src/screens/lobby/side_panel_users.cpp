// The side panel's first tab: the channel's users, and above them, in the
// ladder channel, the player's ladder standing.
#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/side_panel_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "json_num.h"

namespace side {
namespace {

// The standing moves only after ranked matches; a minute is fresh enough.
constexpr uint32_t kLadderRefreshMs = 60000;

// Both ends count, so 338 to 358 is a band 21 high, the same as the rank row drawn there.
bool pressAt(int y0, int y1) { return in.leftPressed && !overlayOpen && mouseIn({40, y0, 122, y1 - y0 + 1}); }

void openLadderPage(bool top) {
  uiSound(1);
  clickTaken = true;
  openMyInfo(0);
  myInfoPage = "lad";
  ladder.showTop = top;
  if (top) ladderTopReq();
}

void drawStanding() {
  const uint32_t now = nowTicks();
  // A zero infoAt asks at once. This runs on every frame the standing is drawn, so the call
  // repeats until infoAt changes.
  if (ladder.infoAt == 0 || now - ladder.infoAt > kLadderRefreshMs) ladderInfoReq();
  const json& ladIn = jsonnum::at(PROF, "lad");
  const json lad = ladIn.is_object() ? ladIn : json::object();
  const int64_t grade = jsonnum::atI64(lad, "g", 0), points = jsonnum::atI64(lad, "wp", 0);
  const json& fresh = jsonnum::at(ladder.info, "lad");
  // Only "next" and "rank" come from the fetched answer; grade and points stay with the profile.
  // Either way src is an object.
  const json& src = fresh.is_object() ? fresh : lad;

  drawGradeBadge(static_cast<int>(grade), mySlad(), false, 42, 294);
  gfx.text(gradeName(static_cast<unsigned>(grade)), 66, 295, 12, kWhite, true, 0, 94, true);
  std::string pointsLine = "Điểm " + std::to_string(points);
  // The lookup on a const json needs the key to exist, so contains() must come first.
  if (src.contains("next")) pointsLine += " / " + numberText(src["next"]);
  gfx.text(pointsLine, 46, 318, 11, kWhite, true, 0, 112, true);

  const SDL_Rect rankRow{40, 338, 122, 21};
  const bool hover = hovered(rankRow);
  if (hover) gfx.fill(rankRow, {255, 255, 255, 38});
  const std::string rank = numberText(jsonnum::at(src, "rank"));
  // numberText gives "0" for a missing rank but passes an empty string through, so both mean
  // unranked.
  const std::string rankLine = rank != "0" && !rank.empty() ? "Hạng " + rank + " · Xếp hạng >" : "Xếp hạng mùa >";
  gfx.text(rankLine, 46, 341, 11, hover ? kGold : kWhite, true, 0, 112, true);

  // The rank row opens the top list, the grade and points lines the player's own page; the
  // two-pixel gaps between them do nothing.
  if (pressAt(338, 358))
    openLadderPage(true);
  else if (pressAt(292, 312) || pressAt(315, 335))
    openLadderPage(false);
}

void drawUser(const json& u, int y) {
  const SDL_Rect r = rowAt(y);
  if (pressedIn(r)) {
    uiSound(1);
    clickTaken = true;
    if (jsonnum::flag(u, "guest", false))
      showNotice("Khách chưa có trang thông tin.");
    else
      showPlayer(jsonnum::str(u, "name", ""));
  }
  if (jsonnum::at(u, "room").is_string()) gfx.round(r, 3, {80, 165, 255, 70});
  const std::string pid = jsonnum::str(u, "pid", "");
  // Without the empty check, a user lacking a pid would match a player who has none either.
  const bool me = !myPid.empty() && pid == myPid;
  drawUserRow(u, r, me ? Color{255, 225, 74, 255} : kInk, 78, 255, 14, 9);
}

}  // namespace

void drawUsersTab() {
  // The ladder look puts the player's own standing on top.
  const bool ladderLook = lobbyLadderLook;
  // A guest gets no standing here, yet the list below still starts at 381 with six rows.
  if (ladderLook && loggedIn) drawStanding();
  // The standing takes the top of the column in the ladder look.
  const int perPage = ladderLook ? 6 : 10, firstY = ladderLook ? 381 : 289;
  // A static empty array lets the choice below bind a reference instead of copying the user list
  // each frame.
  static const json kNone = json::array();
  const json& users = channelUsers.is_array() ? channelUsers : kNone;
  const int pages = pageCount(users.size(), perPage);
  // The list can shrink between frames: with 13 users at six a page, page 4 falls back to 2, the
  // last.
  if (usersPage > pages - 1) usersPage = pages - 1;
  if (usersPage < 0) usersPage = 0;
  // The page's users.
  for (int k = 0; k < perPage; ++k) {
    const size_t i = static_cast<size_t>(usersPage) * static_cast<size_t>(perPage) + static_cast<size_t>(k);
    if (i >= users.size()) break;
    // Both layouts put their last row at 496, clear of the footer at 528.
    drawUser(users[i], firstY + kRowStep * k);
  }
  drawFooter(usersPage, pages, std::to_string(channelUserCount) + " online");
}

}  // namespace side
