// Another player's profile (Panel::Profile): the record's loader and the frame of
// the view: backdrop, stage, tabs, the left column with its counter, and the
// close button.
#include <algorithm>
#include <string>
#include <vector>

#include "community/cards/cards.h"
#include "community/players/players.h"
#include "community/players/user_profile_parts.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

UserView userView;

namespace {

// The board reopens as if its fade had already played.
constexpr uint32_t kBoardFadeMs = 1000;
constexpr int64_t kCounterMax = 9999999999999;
constexpr int kCounterPlaces[13] = {48, 62, 72, 82, 96, 106, 116, 130, 140, 150, 164, 174, 184};
constexpr const char* kTabs[5] = {"T.Bạch", "Kết Đôi", "Hội", "Thi Đấu", "L.Thắng"};
constexpr Color kTabInk{17, 79, 0, 255}, kTabHover{20, 107, 0, 255};
constexpr const char* kMoneySheet = "V/Shop/S_MoneyCount";

// The five tabs: the information page and the couple page; the other three
// answer with a notice that they are not in this version.
void drawTabs() {
  if (gfx.frames("V/MyInfo/MP_TabBarMyInfo") > 0) {
    gfx.drawPivot("V/MyInfo/MP_TabBarMyInfo", 0, 410, 88);
    gfx.drawPivotW("V/MyInfo/MP_TabBarMyInfo", 1, 414, 88, 342);
    gfx.drawPivot("V/MyInfo/MP_TabBarMyInfo", 2, 756, 88);
  }
  int x = 426;
  for (int i = 0; i < 5; ++i) {
    const std::string label = kTabs[i];
    const int w = gfx.textW(label, 13, true);
    const bool selected = i == userView.tab;
    const bool hover = mouseIn({x, 97, w + 8, 18});
    if (selected && gfx.frames("V/MyInfo/MP_BarMyInfo") > 0) {
      gfx.drawPivot("V/MyInfo/MP_BarMyInfo", 0, x, 97);
      gfx.drawPivotW("V/MyInfo/MP_BarMyInfo", 1, x + 4, 97, w);
      gfx.drawPivot("V/MyInfo/MP_BarMyInfo", 2, x + w + 4, 97);
    }
    if (selected)
      gfx.text(label, x + 4, 98, 13, kWhite, true, 0, 0, true);
    else
      gfx.text(label, x + 4, 98, 13, hover ? kTabHover : kTabInk, true);
    if (hover && in.click) {
      uiSound(1);
      clickTaken = true;
      if (i < 2)
        userView.tab = i;
      else
        showNotice("Thẻ " + label + " chưa có ở bản này.");
    }
    if (i < 4) gfx.text("|", x + w + 9, 98, 13, kTabInk, true);
    x += w + 14;
  }
}

// The coin counter.
void drawCounter(const json& user, bool has) {
  const json& coins = jsonnum::at(user, "coins");
  int64_t value = 0;
  if (coins.is_number()) {
    value = jsonnum::numI64(coins, 0);
  } else {
    gfx.fill({219, 306, 58, 16}, {10, 158, 246, 255});
    gfx.text("BẠN BÈ", 221, 304, 11, {0, 105, 193, 255}, true);
    if (!has) return;
    value = jsonnum::atWholeI64(user, "friendsCount", 0);
  }
  const CounterLayout c = counterLayout(value);
  const size_t n = c.digits.size();
  for (size_t k = 0; k < n; ++k) gfx.drawPivot(kMoneySheet, c.digits[k] - '0' + 11, 185 + kCounterPlaces[13 - n + k], 328);
  for (int i = 0; i < c.separatorCount; ++i) gfx.drawPivot(kMoneySheet, 21, c.separators[i], 328);
}

// The left column: the player's card, his ladder badge and his coins.
void drawLeftColumn(const ProfileFacts& f) {
  const json& user = userView.user;
  json slot = jsonnum::object(user, "slot");
  const int64_t grade = jsonnum::atWholeI64(jsonnum::object(user, "lad"), "g", 0);
  slot["lg"] = grade;
  const double winRate = f.played != 0 ? static_cast<double>(f.wins) * 100.0 / static_cast<double>(f.played) : 0.0;
  myInfoDetail(f.name, jsonnum::str(user, "cid", "C00"), userLook(user), slot, f.has ? jsonnum::at(user, "gmark") : json(nullptr),
               static_cast<int>(std::clamp<int64_t>(f.level, INT32_MIN, INT32_MAX)), winRate,
               jsonnum::str(user, "birthday", ""), jsonnum::str(user, "gender", ""), jsonnum::str(user, "guild", ""), nullptr, "");
  if (grade >= 1 && grade <= 10) drawGradeBadge(static_cast<int>(grade), jsonnum::str(slot, "slad", ""), false, 250, 141);
  drawCounter(user, f.has);
}

}  // namespace


ProfileFacts profileFacts() {
  ProfileFacts f;
  const json& user = userView.user;
  f.has = user.is_object();
  f.name = userView.name;
  if (!f.has) return f;
  const json& stats = jsonnum::object(user, "stats");
  f.wins = jsonnum::atWholeI64(stats, "wins", 0);
  f.played = jsonnum::atWholeI64(stats, "played", 0);
  f.level = jsonnum::atWholeI64(user, "level", 1);
  f.name = jsonnum::str(user, "username", userView.name);
  return f;
}

CounterLayout counterLayout(int64_t value) {
  CounterLayout c;
  c.digits = std::to_string(std::clamp<int64_t>(value, 0, kCounterMax));
  const size_t n = c.digits.size();
  c.firstX = 185 + kCounterPlaces[13 - n];
  for (auto [from, x] : {std::pair{13, 243}, {10, 277}, {7, 311}, {4, 345}})
    if (n >= static_cast<size_t>(from)) c.separators[c.separatorCount++] = x;
  return c;
}

void closeUserProfile() {
  const bool fromBoard = rankBoard.profileFromBoard;
  rankBoard.profileFromBoard = false;
  if (fromBoard) {
    rankBoard.openedAt = nowTicks() - kBoardFadeMs;
    openPanel(Panel::Rankings);
  } else {
    closePanel();
  }
}

void playerLoad() {
  const std::string name = userView.name;
  apiRequest("GET", "/api/user?name=" + urlEscape(name), nullptr,
             [name](const json& reply) { onPlayerReply(name, reply); });
}

void onPlayerReply(const std::string& name, const json& reply) {
  // Another profile was opened since: this answer is for nobody.
  if (name != userView.name) return;
  // A good answer holds the player's record.
  if (jsonnum::flag(reply, "ok", false)) {
    // Held like the player's own profile: the view reads it in every frame.
    userView.user = jsonnum::heldCopy(jsonnum::at(reply, "user"), kProfileMaxRows);
    return;
  }
  // The board's made-up record stands in for a player the server does not know.
  if (panel == Panel::Profile && rankBoard.fakeName == name && jsonnum::flag(userView.user, "bxhFake", false)) return;
  // Any other failure is told to the player,
  showNotice(errText(jsonnum::str(reply, "error", "USER_NOT_FOUND")));
  // and the profile opened for it closes.
  if (panel == Panel::Profile) closeUserProfile();
}

void drawUserProfile() {
  // Drawn in the full-screen panels' layout.
  panelLayoutX = panelLayoutY = true;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
  const ProfileFacts f = profileFacts();
  gfx.drawPivot("V/MyInfo/UP_Stage", 0, 184, 15);
  // The panel opens at once; the record fills it when it comes.
  if (!f.has) gfx.text("Đang tải…", 306, 97, 13, kWhite, true, 1, 190, true);
  drawTabs();
  drawLeftColumn(f);
  if (spriteButton("V/MyInfo/MP_BtExit", 238, 505) || in.escape) {
    closeUserProfile();
    in.escape = false;
    return;
  }
  // The actions are offered only once the record is known.
  if (userView.tab == 1) {
    drawCoupleUser(f);
  } else {
    drawProfileInfoPage(f);
    if (f.has) drawProfileActions(f);
  }
}

void showPlayer(const std::string& name) {
  if (name.empty()) return;
  if (loggedIn && name == myName) {
    up.openMyInfo(0);
    return;
  }
  openPanel(Panel::Profile);
  userView.name = name;
  userView.user = nullptr;
  userView.removeArmedAt = 0;
  userView.tab = 0;
  playerLoad();
}
