// Writers of the rabbit, bula, clover, lava-nest, snowball and kart mode
// blocks, sent as the mode bytes of the match start and state frames (their
// opcodes beside them). Each writes every field in order and cuts over-long
// strings to their maximum, but writes lists whole, so a test can send more
// elements than the client accepts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ts {

struct TeamScoreRec {
  int64_t team = 0, score = 0;
};
struct IdValueRec {
  std::string id;
  int64_t value = 0;
};

// ---- rabbit 0x2180

struct RabbitRec {
  uint64_t id = 0;
  uint8_t column = 0, row = 0, motion = 0;
  int64_t elapsed = 0;
  std::string sprite;
};
struct RabbitPopRec {
  std::string id;
  int64_t points = 0, hundredths = 0;
};
struct RabbitBlock {
  int64_t left = 0, goal = 0;
  std::vector<RabbitRec> rabbits;
  std::vector<TeamScoreRec> scores;
  std::vector<IdValueRec> catches;
  std::vector<RabbitPopRec> pops;
};
std::string write_rabbit(const RabbitBlock& b);

// ---- bula 0x21A0

struct BulaMonsterRec {
  uint64_t id = 0;
  uint8_t kind = 0;
  int64_t x10 = 0, y10 = 0;
  uint8_t facing = 0, state = 0, blink = 0;
};
struct BulaOwnerRec {
  uint8_t column = 0, row = 0;
  int64_t team = 0;
};
struct BulaBlock {
  int64_t left = 0;
  uint8_t hurry = 0;
  std::vector<TeamScoreRec> scores;
  std::vector<BulaMonsterRec> monsters;
  bool board = false;  // the colours and owners are written only with it
  std::string colours;
  std::vector<BulaOwnerRec> owners;
};
std::string write_bula(const BulaBlock& b);

// ---- clover 0x21B0

struct CloverRec {
  uint64_t id = 0;
  uint8_t column = 0, row = 0;
  int64_t flight = 0;
  bool hasStart = false;
  int64_t x10 = 0, y10 = 0;
};
struct CloverEventRec {
  uint64_t seq = 0;
  int64_t time100 = 0;
  std::string kind, str1, str2;
  int64_t num1 = 0, num2 = 0;
};
struct CloverBlock {
  int64_t left = 0;
  std::vector<TeamScoreRec> scores;
  std::vector<IdValueRec> carried;
  std::vector<CloverRec> clovers;
  std::vector<int64_t> boosted;
  std::vector<IdValueRec> timers100;
  std::vector<CloverEventRec> events;
};
std::string write_clover(const CloverBlock& b);

// ---- lava nest 0x21D0

struct FlameRec {
  uint64_t id = 0;
  uint8_t kind = 0, column = 0, row = 0;
  int64_t state = 0, age = 0;
  uint8_t fromColumn = 0, fromRow = 0;
};
struct LavaEventRec {
  uint64_t seq = 0;
  int64_t time100 = 0;
  std::string kind, player;
  int64_t points = 0;
};
struct LavaBlock {
  int64_t left = 0;
  std::vector<TeamScoreRec> scores;
  std::vector<IdValueRec> points;
  std::vector<FlameRec> flames;
  std::vector<IdValueRec> respawns100;
  std::vector<LavaEventRec> events;
};
std::string write_lava(const LavaBlock& b);

// ---- snowball fight 0x21C0

struct SnowPlayerRec {
  std::string id;
  int64_t s[6] = {};
  uint8_t s6 = 0;
  int64_t s7 = 0;
};
struct SnowEventRec {
  uint64_t seq = 0;
  int64_t time100 = 0;
  std::string kind, player;
  std::vector<int64_t> values;
  std::string other;
};
struct SnowBlock {
  std::vector<SnowPlayerRec> players;
  int64_t avalanche100 = 0;
  std::vector<SnowEventRec> events;
};
std::string write_snow(const SnowBlock& b);

// ---- kart 0x2170

struct KartProgressRec {
  std::string id;
  int64_t lap = 0, cp = 0, third = 0, speed = 0;
  uint8_t fin = 0, boost = 0;
};
struct KartBlock {
  uint8_t laps = 0, ncp = 0;
  std::vector<std::string> rank;
  std::vector<KartProgressRec> progress;
};
std::string write_kart(const KartBlock& b);

}  // namespace ts
