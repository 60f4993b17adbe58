// The scripted match's small world: a 15 x 13 map of pillars and boxes,
// the room's people walking where their clients say, a bot wandering and
// dropping bombs, bombs that burst along rows and columns after their fuse,
// boxes that break and players caught in the water.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/frames/frame_records.h"
#include "demo/rooms/demo_adventure_stage.h"
#include "demo/rooms/demo_training.h"

namespace ts {

struct DemoPlayer {
  std::string id, name, cid;
  bool bot = false;
  uint8_t team = 0;
  uint16_t level = 1;
  int expTenths = 0;           // experience within the level, in tenths of a percent
  float x = 20, y = 20;        // pixels, the centre of the box
  int dx = 0, dy = 0;          // the direction asked for
  uint8_t facing = 3;          // 0 left, 1 up, 2 right, 3 down
  bool moving = false;
  bool movedByPos = false;     // a "pos" placed it since the last tick
  bool hasAq = false;
  int64_t aq = 0;              // the last "q" taken
  int64_t fixNo = 0;           // the last fix sent
  double trappedFor = 0;       // seconds left trapped, 0 = free
  double botTurnIn = 0;        // the bot's next decision
  double botBombIn = 6;
  uint32_t lastFixMs = 0;
  bool out = false;            // watches the match from outside (not alive)
  int extraBombs = 0, extraPower = 0, extraSpeed = 0;  // power-ups taken (training)
};

struct DemoBomb {
  uint64_t id = 0;
  int c = 0, r = 0;
  double fuse = 2.5;
  std::string owner;
};

struct DemoBlast {
  int c = 0, r = 0;
  double t = 0.8;  // seconds; the client counts fire above 0.25 as live
  uint8_t k = 0, d = 0;
};

struct DemoWorld {
  int kW = 15, kH = 13;       // map size in cells
  std::vector<uint8_t> grid;  // row by row: 0 floor, 1 pillar, 2 box
  std::vector<DemoPlayer> players;
  std::vector<DemoBomb> bombs;
  std::vector<DemoBlast> blasts;
  uint64_t nextBomb = 1;
  double clock = 0;      // seconds since the start
  double length = 180;   // seconds the match lasts
  uint32_t seed = 12345;
  DemoTraining training;  // the training ground's additions, when on
  DemoAdventureStage stage;  // the adventure stage's additions, when on
};

// A fresh map of w.kW x w.kH cells; players are placed in the corners in order.
void worldInit(DemoWorld& w, std::vector<DemoPlayer> players);
// One step of `dt` seconds.
void worldTick(DemoWorld& w, double dt);
// A player's wish to walk: a direction (each -1, 0 or 1).
void worldInput(DemoWorld& w, const std::string& pid, int dx, int dy);
// A client's predicted position with its sequence number; false when the
// world refused it (a wall, a bomb, too far): the client then needs a fix.
bool worldPos(DemoWorld& w, const std::string& pid, double x, double y, bool hasQ, int64_t q);
// A bomb at the player's feet (or at (x, y) when given); false when none fits.
bool worldBomb(DemoWorld& w, const std::string& pid, bool hasAt, double x, double y);
// The match start frame and one state frame of the world.
bnet::MatchStartRec worldStart(const DemoWorld& w);
bnet::StateFrame worldState(const DemoWorld& w);
DemoPlayer* worldPlayer(DemoWorld& w, const std::string& pid);
// The wide map: 40 columns, the room's people watching from outside while
// four bots play.
void worldWide(DemoWorld& w);

}  // namespace ts
