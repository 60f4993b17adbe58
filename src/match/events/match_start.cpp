// "match_start", applied in one fixed order: everything of the previous
// match is thrown away before the new world, the mode records and the
// object map are built, so no handler sees a mix of two matches.
#include "match/events/match_start.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "match/state/state.h"

#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "match/events/events.h"
#include "match/modes/modes.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/hud/hud.h"

namespace {

using namespace mread;

// The start message's players as far as the match reads them; anything
// but a list stays as it is.
json heldPlayers(const json& players) {
  return players.is_array() ? jsonnum::firstRows(players, kStatePlayersMax) : players;
}

// Each player's tables, filled from the start message's player list.
void playerTables(const json& players) {
  if (!players.is_array()) return;
  for (const json& p : players) {
    std::string id = s(p, "id", "");
    W.looks[id] = parseDeco(p);
    W.bombSkins[id] = s(p, "bomb", "");
    W.titles[id] = s(p, "title", "");
    W.ringColor[id] = i(p, "ccol", -1);
    W.ringGrade[id] = i(p, "cgr", 0);
    W.ladderGrade[id] = i(p, "lgrade", 0);
    W.slotDeco[id] = s(p, "slad", "");
    W.levelFx[id] = s(p, "slvl", "");
  }
}

// The start message's boss block: one that holds a mode's key is applied
// whole, as a boss message during the match would be; one without places
// the tower boss at its start (and starts the captains' mode when it has
// "ncap").
void startBoss(const json& boss) {
  if (!boss.is_object()) return;
  for (const char* key : {"seal", "surv", "tb", "hg", "capt", "zomb", "kart", "rabb", "bula", "clov", "snowf",
                          "magn", "wrig", "qel"})
    if (boss.contains(key)) return bossBlockApply(boss);
  if (boss.contains("ncap")) onBossNcap(boss);
  towerBoss.active = true;
  towerBoss.x = towerBoss.startX = pxF(at(boss, "x"), 0);
  towerBoss.y = towerBoss.startY = pxF(at(boss, "y"), 0);
}

// The music the match's own map names, or "" when it names none (the
// village's plays then).
std::string mapMusic() { return omapState.active ? omapState.bgm : std::string(); }

void startMusic() {
  if (SFG.on) return gfx.bgm("");
  if (bossSealActive()) return;
  std::string music = mapMusic();
  const char* village = VILLAGES[W.village][4];
  gfx.bgm(!music.empty() ? music : std::string(village ? village : ""));
}

// A fresh countdown: no revive offer carried over from the last match.
void startCountdown(const json& ev, uint32_t now) {
  reviveOffered = false;
  reviveKind = 1;
  reviveUntil = 0;
  revivePick = -1;
  revivePickAt = 0;
  double cd = seconds(at(ev, "cd"), 0);
  countdownEnd = cd > 0 ? now + static_cast<uint32_t>(std::floor(std::min(cd * 1000.0, 2147483647.0))) : 0;
  countdownOn = cd > 0;
  countdownShown = 0;
  countdownNext = false;
  countdownPart = 0;
  stageState.active = false;
  startFx = -1;
}

// The start banner and its sound; modes with their own opening skip the banner.
void startBanner(uint32_t now) {
  gfx.play("GameStart_0");
  if (SFG.on) return sfRoundStart();
  if (bossSealActive()) return;
  if (isRpgRoom() && gfx.sheet("V/RPG/RPGReady"))
    startFx = 9;
  else
    startFx = chainCount >= 2 ? 8 : 0;
  startFxT = now;
  startFxN = 1;
  resultFx = 0;
  partBanner = false;
  stageClearBanner = false;
}

struct PanMap {
  const char* name;
  int32_t c0, r0, c1, r1;
};
const PanMap kPanMaps[] = {
    {"MonS2Fire05", 36, 3, 5, 3},        {"MonS2Fire15", 29, -1, 5, -1},     {"MonS2Fire03", 36, -1, 5, -1},
    {"MonS2Fire07", 36, -1, 5, -1},      {"MonS2Fire09", 36, -1, 5, -1},     {"MonS2Fire11", 36, -1, 5, -1},
    {"MonS2Fire13", 36, -1, 5, -1},      {"MonS2Sand01Boss", 36, -1, 5, -1}, {"MonS2Sand02Boss", 36, -1, 5, -1},
    {"MonS2Sand03Boss", 36, -1, 5, -1},  {"MonS2Sand04Boss", 36, -1, 5, -1}, {"MonS2Sand05Boss", 36, -1, 5, -1},
    {"MonS2Sand06Boss", 36, -1, 5, -1},  {"Antarctic01", 7, 5, 7, 96},       {"GolemRun01", 7, 5, 7, 96},
    {"olympicRun01", 7, 5, 7, 84},       {"olympicRun02", 7, 5, 7, 84},
};

}  // namespace

void matchStartClear() {
  closePanel();
  emoteBar = false;
  itemPanelOpen = false;
  itemPanelCell = {0, 0};
  up.closeWindowsForMatch();
  if (modal != Dialog::MatchResult) closeDialog();
}

void resetMatchForMap(int32_t viewW) {
  introPan = IntroPan{};
  const PanMap* map = nullptr;
  for (const PanMap& m : kPanMaps)
    if (omapState.name == m.name) map = &m;
  if (!map) return;
  PanStep jump{map->c0, map->r0, 0, 0, 0, false, true};
  PanStep wait{-1, -1, 0, 0, 4000, true, false};
  PanStep move{map->c1, map->r1, 100, 1000, 0, false, false};
  introPan.steps = {jump, wait, move};
  bool wide = !W.grid.empty() && !W.grid[0].empty() && static_cast<int64_t>(W.grid[0].size()) * 40 > viewW;
  int64_t rows = W.grid.empty() ? 13 : static_cast<int64_t>(W.grid.size());
  introPan.active = wide || rows > gridH;
}

void matchStartApply(const json& ev) {
  uint32_t now = nowTicks();
  // Close whatever window was open over the room.
  closeDialog();
  overlayOpen = false;
  closePanel();
  gfx.play("Bt_c_GameStartSuccess");
  // A new world for the map and mode the server chose.
  W = World{};
  W.village = villageIndex(s(ev, "theme", "village"));
  W.mode = s(ev, "mode", "FFA");
  // Forget the pets and trails of the last match.
  petByPid.clear();
  trailMarks.clear();
  trailCell.clear();
  trailMarkCount.clear();
  objStates.clear();
  vanishList.clear();
  briIds.clear();
  objSynced = false;
  // The state's other tables last until the next match, and no longer.
  trapReleases.clear();
  rescuedAt.clear();
  longShieldIds.clear();
  itemTakenFx.clear();
  blockBreakAt.clear();
  stateGrid(at(ev, "grid"));
  const json players = heldPlayers(at(ev, "players"));
  playerTables(players);
  // Forget the last match's effects, ghosts and boss state.
  airStrikes.clear();
  ghosts.clear();
  towerBoss = TowerBoss{};
  bossMap = BossMap{};
  shotFx.clear();
  shotSeen.clear();
  monHeadAt.clear();
  rpgResult = nullptr;
  modeRecordsReset();
  resetBossTb();
  // Start the boss of this map, if it has one.
  startBoss(at(ev, "boss"));
  // Enter the match scene with no movement held and no text field focused.
  inDx = inDy = 0;
  scene = Scene::Match;
  setFocus(nullptr);
  // Start prediction from nothing.
  pred = Prediction{};
  predBuffersReset();
  // The still holds outlive the histories, but only for players still here.
  std::set<std::string> playerIds;
  for (const auto& entry : W.looks) playerIds.insert(entry.first);
  stillHoldKeep(playerIds);
  // The map's objects and the board of its mode.
  matchStartClear();
  onObjectMap(ev);
  const json noMap = json::object();
  const json& omap = at(ev, "omap");
  onBulaBoard(omap.is_object() ? omap : noMap);
  // The mode's music and the field's size for this map.
  sfgReset(omapState.active ? omapState.name : std::string());
  std::string music = mapMusic();
  SFG.bgm = !music.empty() ? music : "SuperFighter";
  resetMatchForMap(omapState.name.starts_with("MonS2") ? 800 : 600);
  // The players, and the music.
  onMatchStart(players);
  startMusic();
  // No lost link, no stale state and no leftover effects from the last match.
  matchLostAt = lastStateAt = relinkAt = 0;
  leaveDelayMs = 12000;
  matchLostMsg.clear();
  fxList.clear();
  comboList.clear();
  pickupFx.clear();
  stagePart = 0;
  resultTextByPid.clear();
  matchStartAt = now;
  chainCount = i(ev, "chain", 0);
  // The countdown, or the start banner straight away.
  startCountdown(ev, now);
  if (countdownOn) return;
  startBanner(now);
}
