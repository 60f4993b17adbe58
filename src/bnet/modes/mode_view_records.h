// Records of the boss-map, wriggle, adventure, stage and bonus-key mode
// blocks and frames, with their readers. Every field starts at its default; a
// record that ends early keeps the rest so, and a reader answers false when a
// field is cut short or breaks its limit. The test server writes the same
// structures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"

namespace bnet {

// Position fix, 0x2016: a sequence number and a position in tenths; also a
// row of the adventure map's "ea".
struct PosFixRec {
  int64_t f = 0, x = 0, y = 0;
};
bool read_pfix(PosFixRec& rec, Reader& r);

// ---- boss map, 0x2200 -----------------------------------------------------

struct BossBkRow {
  uint8_t a = 0, b = 0;
  std::string s;  // at most 64 bytes
  int64_t v = 0;
};
struct BossMsRow {
  uint64_t id = 0;
  int64_t a = 0, b = 0, c = 0, d = 0;
};
struct BossZnRow {
  uint8_t a = 0, b = 0;
  std::string s;  // at most 32 bytes
  std::string k;  // at most 2 bytes
  int64_t v = 0;
  uint64_t n = 0;
};
struct BossMxRow {
  int64_t a = 0, b = 0, c = 0, d = 0;
  uint64_t n = 0;
};
struct BossDnRow {
  int64_t a = 0, b = 0, c = 0;
  uint64_t n = 0;
};
// Four signed numbers: a "kf" row, and the "area" group.
struct BossQuad {
  int64_t a = 0, b = 0, c = 0, d = 0;
};
struct BossRvRow {
  std::string key;  // at most 16 bytes
  int64_t a = 0, b = 0;
  int64_t h = 0;  // hundredths
};
struct BossRkRow {
  uint8_t a = 0, b = 0, c = 0;
  int64_t d = 0, e = 0, f = 0;
};
struct BossStnRow {
  std::string s;  // at most 16 bytes
  int64_t v = 0;
};

// One map object; x and y in tenths.
struct MapObjectEntry {
  uint64_t i = 0;
  std::string img, a;
  int64_t t = 0;
  std::string f;
  int64_t x = 0, y = 0, hp = 0, mx = 0;
  bool g = false;
  int64_t an = 0;
  bool lk = false, v = false;
  int64_t bl = 0, sp = 0, gp0 = 0, gp1 = 0;
  std::string ty;
  uint8_t bs = 0;
  bool d = false;
  int64_t ds = 0;
  std::string s;
  uint8_t fh = 0;
  int64_t st = 0;
};

struct BossMapRecord {
  std::string map, name, label, bgm;
  uint8_t rfin = 0;
  std::vector<BossBkRow> bk;
  uint64_t mons = 0;
  int64_t left = 0;
  std::vector<MapObjectEntry> objs;
  std::optional<BossQuad> area;
  std::string msg, fx;
  std::vector<BossMsRow> ms;
  int64_t stop = 0;  // tenths
  std::optional<std::string> s2;
  std::vector<BossZnRow> zn;
  std::vector<BossMxRow> mx;
  std::vector<BossDnRow> dn;
  std::vector<BossQuad> kf;
  std::vector<BossRvRow> rv;
  std::vector<BossRkRow> rk;
  std::vector<BossStnRow> stn;
  int64_t av = 0;
  std::string extra;  // JSON text
  std::vector<std::string> drop;
};

bool read_boss_map(BossMapRecord& rec, Reader& r);
bool read_map_object(MapObjectEntry& rec, Reader& r);

// ---- wriggle, 0x2190 ------------------------------------------------------

struct WrigTeamEntry {
  std::string id;
  uint8_t team = 0;
};
struct WrigFxEntry {
  uint64_t stamp = 0;
  int64_t value = 0;  // hundredths
  std::string kind;
  std::vector<int64_t> nums;
  std::optional<std::string> text;
};
struct WriggleRecord {
  std::string boss;  // a whole boss-map payload
  int64_t tl = 0;
  std::vector<int64_t> sc, gg;
  int64_t gm = 0;
  std::vector<int64_t> cb;
  std::vector<WrigTeamEntry> dm;
  std::optional<int64_t> dt0, dt1;
  std::vector<WrigFxEntry> wfx;
  std::optional<int64_t> ld;
};

bool read_wriggle(WriggleRecord& rec, Reader& r);

// ---- adventure, 0x2300, and its season-2 records ---------------------------

struct RpgExit {
  int64_t a = 0, b = 0, c = 0, d = 0;
  std::string e;
};
struct RpgSkill {
  uint8_t a = 0, b = 0;
  int64_t c = 0, d = 0;  // tenths
  uint8_t e = 255;
};
struct RpgLevel {
  std::string key;
  uint8_t lv = 0;
  std::vector<RpgSkill> sk;
  std::vector<std::string> bf;
  int64_t exp = 0, exn = 0;
};
struct RpgRoom {
  uint64_t a = 0;
  int64_t b = 0, c = 0, d = 0, e = 0;
  uint8_t f = 0;
};
struct RpgHp {
  std::string key;
  int64_t a = 0, b = 0;
};
struct RpgItem {
  uint8_t k = 0;
  uint32_t sn = 0;
  uint8_t fx = 0;
  int64_t n = 0, cd10 = 0, cdmax10 = 0, used = 0;
};
struct RpgFieldOwner {
  std::string pid;
  uint8_t autoK = 0;
  std::vector<RpgItem> it;
};
struct RpgRank {
  std::string pid;
  int64_t kill = 0, hit = 0, dmg = 0;
  uint8_t rank = 255;
  uint8_t reserved[4] = {255, 255, 255, 255};
};
struct RpgRecord {
  std::string boss;  // a whole boss-map payload
  bool hasExits = false;
  std::vector<RpgExit> exits;
  int64_t stage1 = 0, stage2 = 0;
  std::vector<RpgLevel> levels;
  std::vector<RpgRoom> rooms;
  std::vector<RpgHp> hp;
  int64_t pass = 0;  // tenths
  std::vector<RpgFieldOwner> fi;
  std::vector<RpgRank> rk;
  int64_t killAll = 0;
  uint8_t reserved1 = 0;
  int64_t reserved2 = 0;
};

struct S2Sh {
  uint64_t a = 0;
  int64_t b = 0, c = 0;
  uint8_t d = 0, e = 0, f = 0;
  int64_t g = 0;  // hundredths
};
struct S2Sx {
  int64_t a = 0, b = 0;
  std::string s;  // at most 1 byte
  int64_t c = 0;  // hundredths
};
struct S2Sw {
  int64_t a = 0, b = 0;
};
struct S2StateRecord {
  std::vector<S2Sh> sh;
  std::vector<S2Sx> sx;
  std::vector<S2Sw> sw;
  std::vector<PosFixRec> ea;
};
struct S2PlayerRecord {
  int64_t hp = 0, lv = 0, lg = 0, tk = 0;
  uint8_t f = 0;
  std::optional<int64_t> iv, cl, sp, nk, dd;  // hundredths
  std::vector<int64_t> kb;
};

bool read_rpg(RpgRecord& rec, Reader& r);
bool read_s2_state(S2StateRecord& rec, Reader& r);
bool read_s2_player(S2PlayerRecord& rec, Reader& r);

// ---- stage, 0x23F0 and its result 0x23F8 -----------------------------------

struct StageMob {
  std::string k;
  int64_t x = 0, y = 0;  // tenths
  uint8_t f = 0;
  bool d = false;
};
struct StageRecord {
  std::string kind, name;
  int64_t floor = 0;
  int64_t x = 0, y = 0;  // tenths
  int64_t hp = 0, max = 0;
  std::string st;
  uint8_t f = 0;
  bool inv = false, angry = false;
  std::vector<StageMob> mobs;
  int64_t stage = 0;
  std::string label;
  int64_t left = 0, time = 0;
};
struct StageResultRecord {
  bool stageFlag = false;
  int64_t stage = 0;
  std::string map, label;
  int64_t reward = 0;
  std::optional<uint8_t> first;
  std::optional<int64_t> best, mbest, coins;
  std::optional<uint8_t> lost;
};

bool read_stage(StageRecord& rec, Reader& r);
bool read_stage_result(StageResultRecord& rec, Reader& r);

// ---- bonus keys, 0x21F0 and 0x21F1 -----------------------------------------

struct BonusKeyRecord {
  int64_t n = 0;
  std::optional<std::string> msg;  // at most 256 bytes
};
struct BonusOfferRecord {
  int64_t keys = 0;
  std::string vmap;  // at most 64 bytes
};

bool read_bonus_key(BonusKeyRecord& rec, Reader& r);
bool read_bonus_offer(BonusOfferRecord& rec, Reader& r);

// The longest map key of the bonus-map entry request 0x21F2.
constexpr size_t kBonusMapMax = 64;

}  // namespace bnet
