// The match world: the client's copy of one running match (grid, players,
// bombs, fire, items, traps and the per-player tables drawn from the match
// start), and the small event tables each server state leaves for the match
// scene to animate. Plain records, so readers need no JSON.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A player's look entries ("AV:", "PET:", "BLUR:" …); the dispatcher builds them.
using DecoList = std::vector<std::string>;

// One player in the match. Fields the state does not carry (clocks, tick
// stamps, lostRide) survive from one state to the next under the same id.
struct Pl {
  std::string id;
  std::string name;
  std::string cid;               // visual character id (with the look's avatar parts)
  std::string facing = "Down";   // "Down", "Up", "Left" or "Right"
  std::string ride;              // vehicle or mount; "s2tank" for a season-2 tank
  float drawX = 0, drawY = 0;    // where the character is drawn
  float x = 0, y = 0;            // last server position, clamped
  float jump = 0;                // seconds left of a jump
  float jt = 0;                  // whole duration of the jump, seconds
  float walkClock = 0;           // walk frames of 90 ms, advanced while moving
  float trapClock = 0;           // seconds trapped
  float deadClock = 0;           // seconds since death
  float mpx = 0;                 // walking speed in px/s overriding the level when above 0
  bool moving = false;
  bool trapped = false;
  bool alive = true;
  bool dead = false;
  bool kick = false;
  bool punch = false;
  bool inv = false;
  bool shield = false;
  int32_t team = 0;
  int32_t maxBombs = 1;
  int32_t power = 2;
  int32_t speed = 2;
  std::string cur;               // status effect; "rev" reverses the controls
  bool ghost = false;
  bool dev = false;
  bool hid = false;
  bool root = false;
  bool slw = false;
  bool gin = false;
  bool sup = false;
  int32_t rad = 0;               // ms left of the bomb sensor
  int32_t shT = 0;               // ms of shield left
  int32_t slipCol = 0, slipRow = 0;  // forced slide direction
  uint32_t thrAt = 0;
  uint32_t ginAt = 0;
  uint32_t driAt = 0;
  uint32_t ghostAt = 0;
  uint32_t chgAt = 0;            // charging since; 0 = not charging
  bool gof = false;
  bool mw = false;
  bool camo = false;
  bool dive = false;
  bool tg = false;               // targeted (never the local player)
  bool hg = false;
  uint32_t hgAt = 0;
  uint32_t faintAt = 0;
  float idleClock = 0;
  int32_t se = 0;                // growth stage of the "shark" ride
  uint32_t eatAt = 0;
  std::string lostRide;          // the vehicle just lost, shown as a dismount
  uint32_t lostRideAt = 0;
  int32_t s2hp = -1;             // season-2 lives; -1 = not a season-2 player
  int32_t s2lv = 0;
  int32_t s2lg = 0;
  int32_t s2tk = 0;
  int32_t s2f = 0;
  float s2iv = 0;
  float s2cl = 0;
  float s2nk = -1;               // -1 = no nuclear skill
  float s2sp = 0;
};

// One bomb on the map.
struct Bomb {
  int32_t col = 0, row = 0;
  bool hasPx = false;            // moving: drawn at (px, py)
  float px = 0, py = 0;
  bool flying = false;           // thrown; lands on (col, row)
  bool s2 = false;
  int32_t fc = 0, fr = 0;        // cell where the flight began
  int32_t fdx = 0, fdy = 0;      // flight direction, wrapping at the map edges
  float ft = 0;                  // flight progress 0..1
  std::string skin;
  int64_t id = 0;
  bool mine = false;             // the local player is in its "st" list
  int32_t kc = -1, kr = -1;      // cell a kicked bomb slides to
  bool rm = false;
  std::string hb;
  int32_t pw = 0;
  float spx = 0, spy = 0;        // point a new bomb slides from
  uint32_t spAt = 0;
  int32_t bst = 0;
  bool mb = false;
};

// One fire cell.
struct Blast {
  int32_t col = 0, row = 0;
  float t = 0.3f;                // fire timer; removed below -0.25
  int32_t k = -1;                // 0 centre, 2 arm end, other arm middle, -1 plain
  int32_t d = 0;                 // arm direction 0-3
  std::string skin;
  bool tb = false;
  bool nt = false;               // harmless fire
  float hurtsLess = 0;           // s before t runs out that it stops hurting (a piece listed twice)
  bool mf = false;
};

// One item or object lying on a cell.
struct MapItem {
  int32_t col = 0, row = 0;
  int32_t kind = 1;
  float fromX = 0, fromY = 0;    // where a flying item comes from
  int32_t delay = -1;            // >= 0: the item flies in
  int32_t state = 0;
  int32_t stateT1 = 0, stateT2 = 0;
  int32_t hw = 10;               // appear animation in 30-ms steps, 0-60
};

// One ground trap.
struct Trap {
  int32_t col = 0, row = 0;
  std::string kind;              // "net", "trap", "web", "pin", "banana"
  std::string owner;             // who laid it
  std::string variant;           // "h": the second frame set
};

struct World {
  int32_t village = 0;
  std::string mode;
  std::vector<std::vector<int32_t>> grid;  // [row][col]; 0 floor, 2 breakable block
  std::vector<Pl> players;
  std::vector<Bomb> bombs;
  std::vector<Blast> blasts;
  std::vector<MapItem> items;
  std::vector<Trap> traps;
  std::map<std::string, DecoList> looks;
  std::map<std::string, std::string> bombSkins;
  std::map<std::string, std::string> titles;
  std::map<std::string, int32_t> ringColor;
  std::map<std::string, int32_t> ringGrade;
  std::map<std::string, int32_t> ladderGrade;
  std::map<std::string, std::string> slotDeco;
  std::map<std::string, std::string> levelFx;
  double elapsed = 0;
  int32_t timeLeft = -1;         // -1 until the first "tl"
  bool over = false;
  std::map<std::string, int32_t> trapCounts;
};
extern World W;

// ---- tables each state leaves for the match scene ---------------------------

// A player left the trapped state at (x, y); died: not alive afterwards.
struct TrapRelease {
  float x = 0, y = 0;
  uint32_t tick = 0;
  bool died = false;
};
extern std::vector<TrapRelease> trapReleases;
extern std::map<std::string, uint32_t> rescuedAt;  // player id -> when freed alive
extern std::set<std::string> longShieldIds;        // shield started above 3200 ms
extern std::set<std::string> briIds;               // players whose "bri" is set
// A collectable item vanished under a player.
struct ItemTaken {
  int32_t kind = 0, col = 0, row = 0;
  uint32_t tick = 0;
};
extern std::vector<ItemTaken> itemTakenFx;
// (col, row) -> when a breakable block there turned into floor.
extern std::map<std::pair<int32_t, int32_t>, uint32_t> blockBreakAt;
extern double serverTs;          // "ts" of the last state, -1 before one
extern uint32_t lastStateAt;     // ticks of the last state, 0 before the first
extern uint32_t relinkAt;        // ticks the match link dropped, 0 = link fine
// The start banner: phase (-1 none), start tick and count; the hurry-up
// banner of the last ten seconds restarts it.
extern int32_t startFx;
extern uint32_t startFxT;
extern int32_t startFxN;
extern bool partBanner;          // the part banner is showing
extern bool stageClearBanner;    // the stage-clear banner is showing
// Flying item ships crossing the map, newest last; the event handler adds
// them and the match scene draws and drops them.
struct AirStrike {
  uint32_t tick = 0;
  int32_t row = 0;
  int32_t startX = 0;
};
extern std::vector<AirStrike> airStrikes;
// The top centre of a monster's current frame, map pixels.
struct HeadPoint {
  float x = 0, y = 0;
};
// Monster id -> its head point as the world pass last drew it. The match
// start empties it with the boss map, so no head of the last match's
// monsters is read before the new ones are drawn.
extern std::map<int32_t, HeadPoint> monHeadAt;

// The player of W with that id, or null.
Pl* matchPlayer(const std::string& id);
// The local player's record, or null while the id is unknown or not in the match.
Pl* ownMatchPlayer();
// Whether a player is targeted and not the local one; item pickups and the
// tank shot landing test ignore such players.
bool isFlaggedOther(const Pl& p);
// True exactly for the vehicles a player mounts.
bool isRideKind(const std::string& ride);
