// Small helpers the match scene calls every frame to keep the picture alive
// (the art preloader, pets trotting after their owners, motion trails and
// footprints, critical-hit marks), and the records they keep.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "match/state/world.h"

// One queued asset: kind 0 a picture (a plain image when `image`, else a
// sprite sheet), kind 1 a sound effect.
struct PreloadItem {
  uint8_t kind = 0;
  std::string name;
  bool image = false;
};
extern std::deque<PreloadItem> preloadQueue;
extern int32_t preloadDelay;  // frames to wait before taking from the queue

// A one-shot effect playing on a pet; delay is ms per frame / 30, at least 1.
struct PetEffect {
  std::string name;
  uint32_t start = 0;
  uint32_t delay = 1;
};
struct PetFollow {
  float x = 0, y = 0;
  float anim = 0;
  std::string facing = "Down";
  bool moving = false;
  bool placed = false;
  bool front = false;
  uint32_t trapTicks = 0;
  std::vector<PetEffect> effects;
  bool onUfo = false;
  uint32_t ufoTicks = 0;
};
extern std::map<std::string, PetFollow> petByPid;

struct TrailPoint {
  float x = 0, y = 0;
  std::string facing;
};
struct TrailMark {
  float x = 0, y = 0;
  std::string dir;
  uint32_t at = 0;
  int32_t n = 0;
};
extern std::map<std::string, std::deque<TrailPoint>> trailPoints;
extern std::map<std::string, uint32_t> trailTicks;
extern std::map<std::string, std::deque<TrailMark>> trailMarks;
extern std::map<std::string, std::pair<int32_t, int32_t>> trailCell;
extern std::map<std::string, int32_t> trailMarkCount;

// A critical hit the server announced before its damage number arrived.
struct CritMark {
  float x = 0, y = 0;
  uint32_t at = 0;
};
extern std::vector<CritMark> hitMarks;  // at most 64, each kept 1500 ms

// Makes queued assets ready within a few milliseconds a frame.
void matchPreload();
// Advances the owner's pet.
void petFollowStep(Pl& owner, float dt);
// Records trail points and footprints of the owner.
void trailSample(Pl& owner);
// A critical hit the server announced at (x, y).
void hitMarkAdd(float x, float y);
// The string members of the profile's "emotes" list, in order.
std::vector<std::string> myEmotes();
// The local player's entry of the stage's field-item owners, or null.
const json* myBossFi();
// The decoration tile layer for the cells colFrom <= c < colTo, rowFrom <= r
// < rowTo, then every floor object, the map's top-left corner at (x0, y0).
void drawTiles(int32_t x0, int32_t y0, int32_t colFrom, int32_t colTo, int32_t rowFrom, int32_t rowTo);
// One element of the lava nest's flame list: in the ground layer (before the
// players) or the upper one.
void drawFlameArea(const json& e, int32_t x0, int32_t y0, uint32_t now, bool ground);
// When the lava nest's flame list was last updated (its record's update tick).
uint32_t magnUpdTick();
