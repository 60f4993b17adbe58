// The records of survival (and dark hero), seal, captain and hedgehog, NPC
// captain and zombie; the time bomb's is in match.h. Each begins with
// `active`: a block of its mode has been applied since the match start.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json.h"
#include "match/modes/mode_events.h"

// Tables kept per player for a whole match hold at most this many ids.
constexpr size_t kModePlayerCap = 256;

// A kill announced over a player.
struct SurvFeedEntry {
  std::string id;  // the player above whom it is shown
  int32_t count = 0;
  int32_t extra = 0;
  uint32_t at = 0;  // when it was added
};

struct SurvState {
  bool active = false;
  int32_t left = 120;      // seconds on the match clock
  int32_t lead = -1;       // the leading team, -1 for none
  int32_t lastKillId = 0;  // highest kill number applied
  json kills = json::object();    // player id -> kills
  json revives = json::object();  // player id -> [column, row, seconds]
  std::set<std::string> blink;
  uint32_t startTicks = 0;
  int32_t reviveDigit = -1;  // the revive count digit last announced
  std::vector<SurvFeedEntry> feed;
};
extern SurvState bossSurv;
// Kill announcements on screen at once; the oldest go first.
constexpr size_t kSurvFeedCap = 32;

struct SealNuke {
  int32_t col = 0, row = 0;
};

struct SealState {
  bool active = false;
  std::string sid;     // the player who is the boss
  std::string action;  // "lockin", "attack", "roll", "transform" …
  int32_t hp = 0;
  int32_t hpMax = 1;  // never below 1
  int32_t left = 0;
  int32_t tr = 0;  // transform counter
  float cd1 = 0, cd2 = 0;  // skill cooldowns left, seconds
  float cdMax1 = 10.0f, cdMax2 = 6.0f;
  bool inv = false;
  std::vector<SealNuke> nukes;
  json scores = json::object();  // player id -> score
  uint32_t startTicks = 0;
  uint32_t trTicks = 0;  // when tr last changed
};
extern SealState bossSeal;

struct CaptState {
  bool active = false;
  bool isHedgehog = false;
  bool isCaptain = false;
  std::set<std::string> st;    // fainted hedgehogs
  std::set<std::string> sp;    // sliding hedgehogs
  std::set<std::string> caps;  // captains
  std::set<std::string> fk;    // shown as hedgehogs
  std::set<std::string> wh;    // spinning hedgehogs
  uint32_t startTicks = 0;
};
extern CaptState bossCapt;

struct NcapState {
  bool active = false;
  std::string npc1, npc2;  // the two computer captains
  int32_t team2 = 1;       // the second captain's team
  int32_t win = -2;        // -2 undecided, -1 no side, else 0 or 1
  uint32_t startTicks = 0;
  uint32_t winTicks = 0;
};
extern NcapState bossNcap;

struct ZombLevelSeen {
  int32_t level = 0;
  uint32_t at = 0;  // when the level last changed
};

struct ZombState {
  bool active = false;
  int32_t left = 0;
  int32_t nh = 0;                    // players still in play
  std::map<std::string, int32_t> zs;  // player id -> stage: 1 infected, 2+ zombie
  std::map<std::string, float> zi;    // player id -> infection seconds left
  std::set<std::string> st;           // stunned players
  uint32_t since = 0;                 // first block after the reset
  BoundedMap<std::string, ZombLevelSeen, kModePlayerCap> zsPrev;
  int32_t loopChannel = -1;           // the infection loop, -1 when none plays
  std::map<std::string, std::string> bo;  // booster "go" or "tired"
  std::map<std::string, int32_t> bc;      // booster cooldown
  BoundedMap<std::string, uint32_t, kModePlayerCap> goAt;
  BoundedMap<std::string, uint32_t, kModePlayerCap> stOnAt;
  BoundedMap<std::string, uint32_t, kModePlayerCap> stOffAt;
};
extern ZombState bossZomb;

// Stops the time-bomb caution and the infection loops: the match scene is
// left, and nothing of the match may go on sounding.
void modeLoopsStop();
