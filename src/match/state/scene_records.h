// The records the match frame's helpers keep from frame to frame: the art
// preload queue, pets trotting after their owners, motion trails and
// footprints, critical-hit marks.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
