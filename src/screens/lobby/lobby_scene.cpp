// The lobby of a channel (the lobby scene): background, channel banner, player card
// and the regions around them, drawn in a fixed order each frame, and the
// lobby's polls of the channel's users and the friend list.
#include <cstdio>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "json_num.h"

uint32_t usersPollAt = 0;
bool lobbyLadderLook = false;

namespace {

constexpr uint32_t kUsersPollMs = 5000;
constexpr uint32_t kFriendsPollMs = 15000;
const Color kCardInk{10, 45, 87, 255};
constexpr SDL_Rect kBanner{22, 146, 152, 19};

bool inPack(const char* name) { return gfx.findPack(name) != nullptr; }

void drawBackground() {
  lobbyLadderLook = false;
  // A ladder channel without its art looks like any other channel.
  if (chTab == "ladder" && inPack("sprites/V/Lobby/XKStage_LadderRenew.jpg")) {
    gfx.imageAt("sprites/V/Lobby/XKStage_LadderRenew.jpg", 0, 0, 800, 600, 255);
    lobbyLadderLook = true;
  } else if (rpgChannel && inPack("sprites/V/RPG/XKStage_Lobby.jpg")) {  // An adventure channel's stage.
    gfx.imageAt("sprites/V/RPG/XKStage_Lobby.jpg", 0, 0, 800, 600, 255);
  } else if (inPack("sprites/V/Lobby/XKStageRenew.jpg")) {  // The renewed art, else the old.
    gfx.imageAt("sprites/V/Lobby/XKStageRenew.jpg", 0, 0, 800, 600, 255);
  } else {
    gfx.imageAt("game/bg/Lobby/XKStage.jpg", 0, 0, 800, 600, 255);
  }
}

std::string bannerTitle() {
  if (!channel.is_object()) return "ZINDRA RAZUZI";
  if (rpgChannel) return "Anh hùng";
  // The banner shows no more of a name than a line of the canvas holds (the
  // text layer holds it there): the rest is not copied every frame.
  const json& name = jsonnum::at(channel, "name");
  const std::string_view shown = name.is_string() ? std::string_view(name.get_ref<const std::string&>()) : "";
  return channelTabTitle() + " · " + std::string(lineHead(shown));
}

void drawChannelBanner() {
  const SDL_Rect r = kBanner;
  // The dark box and its frame.
  gfx.fill(r, {6, 8, 6, 255});
  gfx.rect({21, 145, 154, 21}, {60, 70, 60, 255});
  // A title too wide for the box runs through it from the right.
  const std::string title = bannerTitle();
  const int tw = gfx.textW(title, 13, true);
  int x = r.x + (r.w - tw) / 2;
  if (tw > r.w - 8) x = r.x + r.w - static_cast<int>((nowTicks() / 30) % static_cast<uint32_t>(r.w + tw + 40));
  // A soft orange shadow either side, then the title, clipped to the box.
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(r);
  gfx.text(title, x - 1, 148, 13, {255, 150, 0, 90}, true);
  gfx.text(title, x + 1, 148, 13, {255, 150, 0, 90}, true);
  gfx.text(title, x, 148, 13, {255, 200, 60, 255}, true);
  // Scan lines over the whole box.
  for (int y = r.y; y < r.y + r.h; y += 2) gfx.fill({r.x, y, r.w, 1}, {6, 8, 6, 90});
  for (int cx = r.x; cx < r.x + r.w; cx += 2) gfx.fill({cx, r.y, 1, r.h}, {6, 8, 6, 60});
}

bool rankedGrade(int64_t g) { return (g >= 1 && g <= 10) || (g >= 101 && g <= 105); }

void drawGuestCard() {
  gfx.text(myName, 40, 202, 14, kCardInk, true, 0, 130);
  gfx.text("Chơi khách", 40, 228, 11, kCardInk, false, 0, 130);
}

void drawPlayerCard() {
  // Level falls back on wins plus one when the profile has none.
  const json& statsIn = jsonnum::at(PROF, "stats");
  const json stats = statsIn.is_object() ? statsIn : json::object();
  const int64_t wins = jsonnum::atI64(stats, "wins", 0), played = jsonnum::atI64(stats, "played", 0);
  const int64_t level = jsonnum::atI64(PROF, "level", jsonnum::addSat(wins, 1));
  // The equipped name plate, if any.
  const json& slotIn = jsonnum::at(PROF, "slot");
  const json slot = slotIn.is_object() ? slotIn : json::object();
  const json& sname = jsonnum::at(slot, "sname");
  // The plate's art, animated behind the name.
  if (sname.is_string()) {
    const std::string& plate = sname.get_ref<const std::string&>();
    if (int n = gfx.frames(plate); n > 0) gfx.drawPivot(plate, static_cast<int>((nowTicks() / 150) % n), 41, 201, 255);
  }
  // A hidden standing shows no badge.
  const json& lad = jsonnum::at(PROF, "lad");
  int64_t grade = 0;
  if (lad.is_object() && jsonnum::at(lad, "g").is_number() && !(jsonnum::at(lad, "hide").is_boolean() && lad["hide"].get<bool>()))
    grade = jsonnum::atI64(lad, "g", 0);
  // Without a ladder badge the guild mark takes its place.
  if (!rankedGrade(grade) && showDeco) {
    gfx.round({45, 203, 18, 18}, 3, {28, 72, 150, 255});
    gfx.round({46, 204, 16, 16}, 2, {58, 118, 208, 255});
    const json& mark = jsonnum::at(PROF, "gmark");
    if (mark.is_object()) drawGuildSymbol(mark, 54, 212, 1);
  }
  // Level icon, then the ladder badge over it.
  drawLevelIconFor(static_cast<int>(level), 77, 220, jsonnum::str(slot, "slvl", ""));
  if (grade != 0) drawGradeBadge(static_cast<int>(grade), jsonnum::str(slot, "slad", ""), false, 46, 204);
  // On a name plate the name needs the contrast of white.
  if (sname.is_string())
    gfx.text(myName, 86, 206, 9, {255, 255, 255, 255}, true, 0, 78, true);
  else
    gfx.text(myName, 86, 206, 9, kCardInk, true, 0, 78);
  gfx.text("Lv. " + std::to_string(level), 36, 228, 11, kCardInk, true);
  // Win rate as a bar and a percentage.
  double rate = played != 0 ? static_cast<double>(wins) * 100.0 / static_cast<double>(played) : 0.0;
  char label[32];
  std::snprintf(label, sizeof label, "%.1f%%", rate);
  gfx.round({80, 230, 88, 12}, 3, {20, 40, 70, 255});
  double fillW = rate * 86.0 / 100.0;
  int w = fillW > 0 ? (fillW < 1e6 ? static_cast<int>(fillW) : 1000000) : 0;
  gfx.round({81, 231, w, 10}, 3, {255, 196, 60, 255});
  gfx.text(label, 124, 229, 10, {255, 255, 255, 255}, true, 1, 0, true);
}

void playerCardClick() {
  if (!in.leftPressed || overlayOpen) return;
  if (in.x < 28 || in.x >= 178 || in.y < 196 || in.y >= 247) return;
  uiSound(1);
  clickTaken = true;
  openMyInfo(0);
}

}  // namespace

void sceneLobby() {
  drawBackground();
  if (loggedIn && channel.is_object()) drawLobbyEventWidget();
  drawChannelBanner();
  // The card reads this frame's click before it draws.
  playerCardClick();
  if (loggedIn)
    drawPlayerCard();
  else
    drawGuestCard();
  drawLobbyToolbar();
  drawRoomList();
  if (modeMenuOpen) drawModeMenu();  // over the list it filters
  drawLobbySidePanel();
  const uint32_t now = nowTicks();
  if (loggedIn && now - friendsState.friendPollAt > kFriendsPollMs) {  // the friends' online state goes stale
    friendsState.friendPollAt = now;
    friendsRequest();
  }
  drawChatPanel(chatLobby, {218, 432, 516, 86}, {247, 525, 107, 24}, {359, 525, 357, 24},
                {720, 524, 48, 26}, "Cả kênh", true);
  if (now - usersPollAt > kUsersPollMs) {  // the channel's head count and user list
    usersPollAt = now;
    net.send({{"t", "channel_users"}});
  }
  drawGlobalBar();  // last, over everything in the scene
  // Drawn with the event widget, the room list would cover it whole.
  drawLobbyCarePopup();
}
