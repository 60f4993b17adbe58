// One frame of the match scene, its passes in a fixed order. A pass that
// leaves the scene ends the frame at once.
#include "match/frame/frame.h"

#include "gfx/gfx.h"
#include "match/boss/boss.h"
#include "match/field/field.h"
#include "match/hud/hud.h"
#include "match/scene/scene.h"
#include "match/state/state.h"
#include "platform/platform.h"
#include "records/records.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "text_util.h"

namespace {

// The "vmap" of the room held, or "".
std::string roomVmap() {
  if (!room.is_object()) return "";
  auto r = room.find("room");
  if (r == room.end() || !r->is_object()) return "";
  auto v = r->find("vmap");
  return v != r->end() && v->is_string() ? v->get<std::string>() : "";
}

void drawBackground(const std::string& path) { gfx.imageAt(path, 0, 0, 800, 600, 255); }

// The focus at entry, the click flag, the last mouse move.
bool frameEntry(uint32_t now) {
  bool hadFocus = focusField != nullptr;
  clickTaken = false;
  if (in.x != lastMouseX || in.y != lastMouseY) {
    lastMouseX = in.x;
    lastMouseY = in.y;
    lastMouseMoveAt = now;
  }
  return hadFocus;
}

// Whether the players are held still; the clocks run on.
bool freezeAndClocks(float dt, uint32_t now) {
  bool countdown = countdownEnd != 0 && static_cast<int32_t>(now - countdownEnd) < 0;
  bool hold = holdUntil != 0 && static_cast<int32_t>(now - holdUntil) < 0;
  if (!countdown && !W.over) W.elapsed += dt;
  animPhase += 6.0 * dt;
  return countdown || introPan.active || hold;
}

// The last of the ground effects of phase 0: the overlay of a boss or
// adventure map.
void bossMapOverlay() {
  if (!bossMap.active) return;
  const OverlayView v = overlayView();
  drawVOverlay(static_cast<float>(v.ox), static_cast<float>(v.oy), static_cast<float>(v.hx), static_cast<float>(v.hy));
}

// Movement, the slot panel key and the key actions, on frames whose controls are live.
void liveControls(float dt) {
  matchDirectionStep();
  for (Pl& p : W.players)
    if (!myPid.empty() && p.id == myPid) predictStep(p, dt);
  matchSlotPanelKey();
  bombKeyStep();
  matchKeyActions();
}

}  // namespace

void matchBackground() {
  const std::string vmap = roomVmap();
  const bool boss = W.mode == "BOSS";
  monS2Stage = (bossMap.active && bossMap.s2on) || (boss && txt::startsWith(vmap, "MonS2"));
  const bool adventureMap = txt::startsWith(vmap, "RPG") && vmap.find('@') != std::string::npos;
  bool drawn = false;
  if (monS2Stage) {
    rpgStage = false;
    gridW = 20;
    gridH = 13;
    const char* own = "sprites/V/MonsterSeason2/XKStage_M2.jpg";
    const char* game = "sprites/V/Game/XKStage_M2.jpg";
    if (gfx.findPack(own)) {
      drawBackground(own);
      drawn = true;
    } else if (gfx.findPack(game)) {
      drawBackground(game);
      drawn = true;
    }
  } else if (boss && (bossMap.active ? bossMap.rpg : adventureMap)) {
    const char* stage = "sprites/V/RPG/XKStage.jpg";
    rpgStage = gfx.findPack(stage) != nullptr;
    gridW = rpgStage ? 20 : 15;
    gridH = rpgStage ? 12 : 13;
    if (rpgStage) {
      drawBackground(stage);
      drawn = true;
    }
  } else {
    rpgStage = false;
    gridW = 15;
    gridH = 13;
  }
  if (drawn) return;
  const char* fighter = "sprites/V/Game/XKStage_SuperFighter.jpg";
  if (SFG.on && gfx.findPack(fighter))
    drawBackground(fighter);
  else
    drawBackground("game/bg/Game/XKStage.jpg");
}

void sceneMatch(float dt) {
  const uint32_t now = nowTicks();
  const bool hadFocus = frameEntry(now);
  matchBackground();
  if (matchReturnStep()) return;
  const bool frozen = freezeAndClocks(dt, now);
  matchPingStep();
  matchInterpolate(dt, frozen);
  matchChatOpen();
  if (matchControlsLive(frozen)) liveControls(dt);
  matchCamera();
  matchWorldPass(dt);
  matchWorldEffects(0);
  bossMapOverlay();
  matchModeOverlays(0);
  matchWorldEffects(1);
  matchModeOverlays(1);
  drawNameLabels();
  matchWorldEffects(2);
  matchModeOverlays(2);
  matchChat();
  if (rpgStage) drawPartyPanel();
  matchHud();
  matchMissionDialogs();
  matchItemBar();
  matchBanners();
  matchLastLayer(hadFocus);
}
