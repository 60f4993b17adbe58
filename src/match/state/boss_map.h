// The current boss or adventure map as the server's boss-map blocks build it:
// its objects, exits, zones, effects and the season-two shots, read by every
// layer of the match above the state.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"

// One damage number of an adventure stage.
struct DmgNum {
  float x = 0, y = 0;
  int32_t amount = 0;
  uint32_t at = 0;
  bool boss = false;
  bool mine = false;
};
// One object of an adventure or boss map (monster, boss or prop).
struct BossObj {
  int32_t gpX = 0, gpY = 0;      // gauge position: right of the footprint's left edge, up from its bottom
  bool hasGp = false;            // the server sent a gauge position
  bool bs = false;               // a boss-class monster (big gauge, big edge arrow)
  int32_t fh = 1;                // size in cells (below 1 counts as 1); it stands on the bottom row
  int32_t id = 0;
  std::string img;               // sprite name; "_Angry" at its end for the angry look
  std::string a = "stop";        // current motion
  std::string f = "Down";        // facing
  std::string s;                 // speech text, empty when silent
  std::string ty;                // monster kind name, may be empty
  float x = 0, y = 0;
  float ox = 0, oy = 0;          // where the object is shown (moves toward x, y)
  int32_t t = 0;
  int32_t hp = 0;
  int32_t mx = 1;                // maximum hit points, at least 1
  int32_t an = -1;               // hit points at or below which it is enraged
  bool g = false;                // show a gauge
  bool lk = false;
  bool v = true;                 // visible
  bool d = false;                // defeated
  int32_t motionOffset = 0;      // ms of the motion already played when it came
  bool scripted = false;         // animated by motion number from the templates
  int32_t motion = 0;            // that motion number
  int32_t appearMs = 0;          // appear delay, 0 none
  int32_t flashMs = 0;           // hit flash, 0 none
  int32_t stunMs = 0;            // stun, 0 none
  uint32_t start = 0;            // ticks the current motion and its timers began
  int32_t ds = 1;
  int32_t bl = 0, sp = 0, st = 0;
};
// One exit of an adventure stage: top-left cell (a, b), size (c, d) in
// cells; dir 0 left, 1 up, 2 right, 3 down.
struct MapExit {
  int32_t a = 0, b = 0, c = 0, d = 0;
  int32_t dir = 3;
};
// A zone on a cell (a, b): its name, kind ('a' appearing, 'c' burning, 'd'
// dying) and the ms it has run.
struct ZoneRow {
  int32_t a = 0, b = 0;
  std::string text;
  char kind = 0;
  int32_t value = 0;
};
// A one-shot cell animation: cell (a, b), ms run c, sheet text.
struct BkRow {
  int32_t a = 0, b = 0;
  int32_t c = 0;
  std::string text;
};
// A season-two explosion: side 1.0 for the left look; value the seconds left.
struct SxRow {
  float x = 0, y = 0;
  float side = 0;
  float value = 0;
};
// The current boss or adventure map.
struct BossMap {
  bool active = false;
  bool rpg = false;              // an adventure map (a chapter)
  std::string name = "Boss";     // the boss's name
  std::string map;               // the map name
  std::string label;             // the stage caption
  int32_t mons = 0;              // monsters left in the room
  int32_t left = 0;              // seconds left on the stage clock
  int32_t stageNo = 0, stageCount = 0;
  uint32_t stageAt = 0;          // ticks when the stage number last changed, 0 none
  std::vector<BossObj> objs;
  json hp = json::object();      // player id -> [hit points, maximum]
  std::vector<MapExit> exits;
  bool areaOn = false;           // walking is limited to the columns areaA..areaB
  int32_t areaA = 0, areaB = 0;
  std::vector<DmgNum> dmg;
  std::set<int32_t> dmgSeen;     // damage-number ids already taken, at most 400
  uint32_t startedAt = 0;        // ticks of the adventure map's first message, 0 none
  std::string msg;               // message-box text
  std::string fx;                // map effect name
  std::vector<std::array<int32_t, 4>> ms;  // monster missiles: x, y, kind, angle
  std::vector<ZoneRow> zn;
  std::vector<std::array<int32_t, 4>> mx;  // explosions: x, y, kind, ms
  std::vector<BkRow> bk;
  std::vector<std::array<int32_t, 4>> kf;  // kick and hit effects: x, y, kind, ms
  std::vector<std::array<int32_t, 6>> rk;  // falling objects: c, r, kind, ms, radius, -
  json fi;                       // field-item owners: objects with "pid"
  json rpgRk = json::array();    // the adventure map's "rk", kept whole
  std::map<std::string, int32_t> stn;  // player id -> ms of stun left at avAt
  int32_t av = -1;               // ms the avalanche has run at avAt, negative none
  uint32_t avAt = 0;             // when the last stage state was applied
  std::vector<std::array<int32_t, 4>> rw;  // warning marks: c, r, kind, ms
  json skl = json::object();     // adventure skills and hero level, player id -> object
  std::vector<std::array<int32_t, 6>> rms; // adventure missiles: id, x, y, dx, dy, kind
  float pass = 0;                // seconds the players have stood on an exit
  bool s2on = false;             // the stage state carries a season-2 block
  int64_t clock = 0;             // the stage state's server clock, ms
  std::map<std::string, std::vector<int32_t>> anchor;  // player id -> [col, row] the view holds
  std::vector<std::array<int32_t, 6>> sh;  // cannons: id, x, y, side, kind, dead
  std::vector<SxRow> sx;
  std::vector<std::array<int32_t, 2>> sw; // sensors: c, r
  std::vector<std::array<int32_t, 3>> ea;
  json rv;                       // revive table, player id -> [c, r(, s)]
};
extern BossMap bossMap;
// The boss-map block of a match start or state.
void onBossMap(const json& boss);
extern int32_t bossPrevLeft;  // bossMap.left before the last message
// A monster's anger: when it first stood at or below its threshold (0 not
// yet) and whether it has turned angry.
struct AngerState {
  uint32_t since = 0;
  bool angry = false;
};
extern std::map<int32_t, AngerState> bossAngry;  // object id -> anger
// The last motion heard of a monster and whether it raged. Its looping
// sound lives in the match's monLoops slot of the same id, made and dropped
// together with this entry.
struct MotionSound {
  std::string motion;
  bool angry = false;
};
extern std::map<int32_t, MotionSound> bossMotion;  // object id -> motion sound
extern std::set<int32_t> bossObjMarks;  // object ids the stage overlay keeps a mark for
extern std::vector<std::array<int32_t, 4>> bossSk;  // the stage's "sk" rows
extern uint32_t bossSkAt;               // ticks bossSk was written

// A season-two shot still to animate: x, y, side (0 right); ticks taken.
struct ShotFx {
  int32_t a = 0, b = 0, c = 0;
  uint32_t at = 0;
};
extern std::vector<ShotFx> shotFx;
extern std::set<int32_t> shotSeen;  // shot ids already turned into effects
// The season-two stage intro banner: its map, start (0 none), final wave,
// sand theme.
struct S2Intro {
  std::string map;
  uint32_t at = 0;
  bool final = false;
  bool sand = false;
};
extern S2Intro s2Intro;
extern uint32_t mazeStartAt;  // ticks a bonus maze map started, 0 none
