/*
 * Turns the server's towerInfo into chapters held to fixed ranges, and finds the chapter a stage
 * number belongs to. Each read builds a fresh snapshot, and one made from a non-object stays empty
 * with loaded false. The lookups walk the chapters in the order received, without sorting them.
 */
#include "screens/maps/tower_chapters.h"

#include <algorithm>

#include "records/records.h"

namespace {

// Far beyond any real tower, small enough that sums and "+ 1" stay in range.
constexpr int64_t kMaxStage = 1000000;

int held(int64_t v, int64_t lo, int64_t hi) { return static_cast<int>(std::clamp(v, lo, hi)); }

}  // namespace

bool TowerChapter::bossAt(int p) const { return std::find(bosses.begin(), bosses.end(), p + 1) != bosses.end(); }

TowerChapters TowerChapters::read() {
  TowerChapters t;
  t.loaded = towerInfo.is_object();
  if (!t.loaded) return t;
  t.cleared = held(jsonnum::atI64(towerInfo, "stage", 0), 0, kMaxStage);
  // Summed in 64 bits and clamped once at the end, since some 2,150 chapters of 1,000,000 stages
  // would already overflow an int.
  int64_t total = 0;
  for (const json& c : jsonnum::array(towerInfo, "chapters")) {
    TowerChapter ch;
    ch.name = jsonnum::str(c, "name");
    ch.bossKind = jsonnum::str(c, "bossKind");
    ch.start = held(jsonnum::atI64(c, "start", 1), -kMaxStage, kMaxStage);
    ch.count = held(jsonnum::atI64(c, "count", 10), 0, kMaxStage);
    for (const json& b : jsonnum::array(c, "bosses")) ch.bosses.push_back(held(jsonnum::numI64(b, 0), 0, kMaxStage + 1));
    total += ch.count;
    t.chapters.push_back(std::move(ch));
  }
  t.total = held(total, 0, kMaxStage);
  return t;
}

int TowerChapters::chapterOf(int stage) const {
  for (size_t i = 0; i < chapters.size(); ++i)
    if (chapters[i].start <= stage && stage < chapters[i].start + chapters[i].count) return static_cast<int>(i);
  return -1;
}

// With starts 1, 11 and 21, stage 15 gives index 1 and stage 500 gives 2, where chapterOf may give
// -1. An empty list also gives 0, so check for chapters before indexing.
int TowerChapters::lastStartingBy(int stage) const {
  int c = 0;
  for (size_t i = 0; i < chapters.size(); ++i)
    if (chapters[i].start <= stage) c = static_cast<int>(i);
  return c;
}
