// Records of the survival, dark-hero, time-bomb, seal, captain, hedgehog,
// NPC-captain and zombie mode blocks, as they travel, and their readers.
// The test server writes the same records.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"

namespace bnet {

// A player id with a number (kills, a score, a cooldown).
struct IdCount {
  std::string id;
  int64_t value = 0;
};

// Two loose bytes; one missing from its element stays 0.
struct BytePair {
  uint8_t a = 0, b = 0;
};

struct SurvReviveEntry {
  std::string id;
  uint8_t col = 0, row = 0;
  int64_t time = 0;  // hundredths of a second until the player comes back
};

struct SurvKillEntry {
  uint64_t seq = 0;    // grows with every kill of the match
  std::string first;
  std::string second;  // the player above whom the kill is shown
  int64_t count = 0, extra = 0;
};

// Survival, 0x2100.
struct SurvivalRecord {
  int64_t left = 0;
  std::vector<IdCount> kills, tally;
  std::vector<SurvReviveEntry> revives;
  std::vector<std::string> blink;
  std::optional<uint8_t> lead;
  std::vector<SurvKillEntry> killList;
};

// Dark hero, 0x2150.
struct DarkHeroRecord {
  int64_t left = 0;
  std::string npc;
  std::optional<std::string> key;
  std::optional<BytePair> drop;
  std::optional<std::string> res;
};

// Time bomb, 0x2110.
struct TimebombRecord {
  std::string phase;
  std::optional<std::string> cur, holder;
  int64_t elapsed = 0, np = 0, nb = 0;
  std::optional<BytePair> bx;
};

// Seal boss, 0x21E0.
struct IamBossRecord {
  std::optional<std::string> sid;
  int64_t hp = 0, hpMax = 0, left = 0;
  std::vector<int64_t> cd;  // tenths of a second, at most two
  int64_t tr = 0;
  std::string action;
  bool inv = false;
  std::vector<BytePair> nukes;  // column, row
  std::vector<IdCount> scores;
};

// Captain, 0x2130.
struct CaptainRecord {
  std::vector<std::string> caps;
  std::optional<std::string> popped;
};

// Hedgehog, 0x2120.
struct HedgehogRecord {
  std::vector<std::string> h, rb, st, sp, fk, wh;
};

// NPC captain, 0x2140: a whole survival record nested as bytes.
struct NpcCaptainRecord {
  std::string surv;
  std::vector<std::string> npc;
  std::vector<uint8_t> st;
  bool over = false;
  std::optional<uint8_t> win;
  std::vector<IdCount> rw;
};

struct ZombLevel {
  std::string id;
  uint8_t level = 0;
};
struct ZombBooster {
  std::string id;
  std::string state;
};

// Zombie, 0x2160.
struct ZombieRecord {
  int64_t left = 0;
  std::vector<ZombLevel> zs;
  std::vector<IdCount> zi;  // tenths of a second
  std::vector<std::string> st;
  std::vector<ZombBooster> bo;
  int64_t nh = 0;
  std::vector<IdCount> bc;
};

// A zombie-mode player's own bytes.
struct ZombiePlayerRec {
  std::string cid;
  uint8_t team = 0;
};

// Record readers: true when read (a record that ends early included), false
// when a field is cut short or breaks its limit.
bool read_id_count(IdCount& rec, Reader& r);
bool read_byte_pair(BytePair& rec, Reader& r);
bool read_survival(SurvivalRecord& rec, Reader& r);
bool read_darkhero(DarkHeroRecord& rec, Reader& r);
bool read_timebomb(TimebombRecord& rec, Reader& r);
bool read_iamboss(IamBossRecord& rec, Reader& r);
bool read_captain(CaptainRecord& rec, Reader& r);
bool read_hedgehog(HedgehogRecord& rec, Reader& r);
bool read_npccaptain(NpcCaptainRecord& rec, Reader& r);
bool read_zombie(ZombieRecord& rec, Reader& r);
bool read_zombie_player(ZombiePlayerRec& rec, Reader& r);

}  // namespace bnet
