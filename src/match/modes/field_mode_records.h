// The records of the rabbit, bula, clover, lava-nest, snowball and kart
// modes: each mode block's handler writes its own, the match scene and the
// match drawing read them on the same frame. Reset at every match start.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "json.h"

// A treasure box's cell, {column, row}.
using BulaCell = std::pair<int32_t, int32_t>;

// ---- rabbit catch

struct RabbPop {
  std::string id;  // the player who scored
  int32_t points = 0;
  uint32_t at = 0;  // tick the block brought it
};
struct RabbState {
  bool active = false;
  int32_t left = 0;
  int32_t goal = 20;
  json rb = json::array();  // [id, column, row, motion, elapsed ms, sprite]
  std::map<int32_t, int32_t> sc;  // team -> score
  uint32_t rbAt = 0;
  uint32_t since = 0;
  std::vector<RabbPop> pops;  // oldest first; the scene drops them by age
};
extern RabbState bossRabb;

// ---- bula

struct BulaDot {
  int32_t r = 0;  // half tiles down
  int32_t c = 0;  // thirds of a tile across
};
struct BulaState {
  bool active = false;
  int32_t left = 0;
  bool hurry = false;
  std::vector<BulaDot> dots;
  std::string dd;                     // one colour character per dot
  std::map<BulaCell, int32_t> own;    // box cell -> owning team
  json mob = json::array();           // [id, kind, x, y, facing, state, blink]
  std::map<int32_t, int32_t> sc;      // team -> score
  uint32_t since = 0;
  std::map<BulaCell, int32_t> box;    // box cell -> treasure count
};
extern BulaState bossBula;

// ---- clover

struct ClovFx {
  char kind = 0;  // 'C', 'D', 'E' or 'L'
  std::string player, item;
  int32_t column = 0, row = 0;
  int32_t amount = 0;
  float x = 0, y = 0;  // where the player was drawn when it came
  uint32_t tick = 0;
};
struct ClovNotice {
  std::string text;
  uint32_t tick = 0;
};
struct ClovChange {
  int32_t prev = 0;
  uint32_t tick = 0;
};
struct ClovState {
  bool active = false;
  int32_t left = 90;
  int32_t lastFx = 0;
  std::map<int32_t, int32_t> sc;          // team -> score
  std::map<std::string, int32_t> ps;      // player id -> clovers carried
  json cl = json::array();
  std::set<int32_t> bs;                   // boosted teams
  uint32_t updTick = 0;
  uint32_t startTick = 0;
  std::vector<ClovFx> fx;                 // oldest first
  std::vector<ClovNotice> notices;        // oldest first, at most 4 after a block
  std::map<std::string, ClovChange> psChange;
  std::map<std::string, uint32_t> psSeen;  // tick each carried count was last written
};
extern ClovState bossClov;

// ---- lava nest

struct MagnFx {
  std::string player;
  int32_t points = 0;
  bool kill = false;
  uint32_t tick = 0;
};
struct MagnState {
  bool active = false;
  int32_t left = 150;
  int32_t lastFx = 0;
  std::map<int32_t, int32_t> sc;      // team -> points
  std::map<std::string, int32_t> ps;  // player id -> points
  json fl = json::array();            // the flame cells
  std::map<std::string, float> rv;    // player id -> seconds until back
  uint32_t updTick = 0;
  uint32_t startTick = 0;
  std::vector<MagnFx> fx;             // oldest first
};
extern MagnState bossMagn;

// ---- snowball fight

struct SnowLock {
  float x = 0, y = 0;
  int32_t column = 0, row = 0, n = 0;
  uint32_t tick = 0;
  bool carried = false;
  bool sounded = false;
  int32_t steps = -1;
};
struct SnowfState {
  bool active = false;
  uint32_t updTick = 0;
  uint32_t startTick = 0;
  uint32_t avTick = 0;
  uint32_t hitMeTick = 0;
  uint32_t noBigTick = 0;
  uint32_t barOnTick = 0;
  uint32_t barOffTick = 0;
  float av = -1.0f;
  int32_t lastFx = 0;
  json st = json::object();
  std::map<std::string, SnowLock> locks;
  std::map<std::string, uint32_t> stTick;
  std::map<std::string, uint32_t> fastOn;
  std::map<std::string, uint32_t> fastOff;
  std::map<std::string, uint32_t> hitTick;
  std::map<std::string, int32_t> stPrev;
  bool barOn = false;
};
extern SnowfState bossSnowf;

// One number of a player's snowball state: element `index` of the id's
// array in `st` when it is a number, else `def`.
int32_t snowfStat(const std::string& id, int32_t index, int32_t def);

// ---- kart

struct KartProgress {
  int32_t lap = 0, cp = 0, third = 0, speed = 0, fin = 0, boost = 0;
};
struct KartState {
  bool active = false;
  int32_t laps = 3;
  int32_t ncp = 4;
  std::vector<std::string> rank;                 // player ids, leader first
  std::map<std::string, KartProgress> progress;  // player id -> race values
  int32_t hudLap = -9;
  int32_t hudCp = -9;
  int32_t flashCp = -9;
  bool flashStrong = false;
  uint32_t flashAt = 0;
};
extern KartState bossKart;
