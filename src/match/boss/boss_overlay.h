// The boss and adventure stage overlay, drawn over the field and its figures
// every match frame while the boss map is active.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// mapX, mapY: where the map's top-left corner is drawn this frame (scroll
// and shake applied); baseX, baseY: the field's fixed top-left corner on the
// screen. Screen-fixed pieces are placed from the base.
void drawVOverlay(float mapX, float mapY, float baseX, float baseY);

// What the overlay keeps from frame to frame.
struct BossOverlayState {
  std::set<int64_t> rockImpacts;  // landed rocks that already shook the field
  bool stunShown = false;         // the local player's stun prompt runs
  uint32_t stunT = 0;
  bool arrowOn = false;           // the move-right arrow's effect is on
  uint32_t arrowT = 0;
  int32_t bossGaugeId = -1;       // the boss the big gauge follows
  int32_t bossEnrageStep = 25;
  float bossGhost = 0;            // the trailing hit points of the big gauge
  int32_t bossHitShake = 0;
  uint32_t bossTickT = 0;
  bool reviveOn = false;          // the local revive countdown runs
  uint32_t reviveT = 0;           // when it started
  float passPrev = 0;             // the exit stand of the previous frame
  uint32_t passCancelT = 0;       // when a stand was broken off, 0 none
  // The balloons' lines by the words they hold, wrapped once: monsters say
  // the same words frame after frame. Made again when text widths change.
  std::unordered_map<std::string, std::vector<std::string>> balloonWraps;
  uint32_t balloonWrapEpoch = 0;
};
extern BossOverlayState bossOverlay;

// Some skill of the local adventure hero carries its own key slot; worked
// out by the hero panel every frame.
extern bool keysCustom;
// The random source of the boss gauge's shake (the C library's by default;
// tests set their own).
extern int (*bossShakeRand)();
