// Sheet timing ("st" sequences, per-frame delays) and template motions.
#include "match/figures/anim.h"

#include "match/state/state.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "gfx/gfx.h"
#include "match/modes/modes.h"
#include "text_util.h"
#include "json_num.h"

std::map<std::string, std::string> motionPrefix;

namespace {

// A step [frame, delay] of a sequence; anything else is not a step.
bool stepOf(const json& step, int64_t& frame, int64_t& delay) {
  if (!step.is_array() || step.size() < 2 || !step[0].is_number() || !step[1].is_number()) return false;
  frame = jsonnum::numI64(step[0], 0);
  delay = jsonnum::numI64(step[1], 0);
  return true;
}

int frameCount(const std::string& name) {
  Sheet* s = gfx.sheet(name);
  return s ? static_cast<int>(s->frames.size()) : 0;
}

const json* manifestEntry(const std::string& name) {
  if (!gfx.spriteManifest.is_object()) return nullptr;
  auto it = gfx.spriteManifest.find(name);
  return it != gfx.spriteManifest.end() && it->is_object() ? &*it : nullptr;
}

size_t pickSequence(const std::string& name, uint64_t seed, int variant, size_t count) {
  if (variant <= 0 || txt::endsWith(name, "Bomb135")) {
    const uint64_t h = seed * 0x9E3779B97F4A7C15ULL;
    return static_cast<size_t>((h ^ (h >> 29)) % count);
  }
  const size_t i = static_cast<size_t>(variant - 1);
  return i < count ? i : i % count;
}

// The sheet's ticks of 30 ms since t = 0, never negative.
int64_t ticksOf30(float t) {
  const float f = t * 1000.f / 30.f;
  if (!(f > 0)) return 0;
  if (f >= 9.0e18f) return INT64_MAX;
  return static_cast<int64_t>(f);
}

}  // namespace

int sheetFrameAt(const std::string& sheet, uint64_t seed, int variant, float t) {
  // A sheet without frames shows frame 0.
  const int n = frameCount(sheet);
  if (n <= 0) return 0;
  // Time in 30 ms ticks.
  const int64_t ticks = ticksOf30(t);
  // Without sequences the frames run six ticks each.
  const json* entry = manifestEntry(sheet);
  auto st = entry ? entry->find("st") : json::const_iterator();
  if (!entry || st == entry->end() || !st->is_array() || st->empty()) return static_cast<int>((ticks / 6) % n);
  // The sequence this figure plays.
  const json& seq = (*st)[pickSequence(sheet, seed, variant, st->size())];
  if (!seq.is_array()) return 0;
  // Its total length, and where the time falls inside it.
  int64_t total = 0, frame = 0, delay = 0;
  for (const json& step : seq)
    if (stepOf(step, frame, delay)) total += std::clamp<int64_t>(delay, 1, 100000);
  int64_t pos = ticks % std::max<int64_t>(total, 1);
  // The step the time falls in.
  for (const json& step : seq) {
    if (!stepOf(step, frame, delay)) continue;
    pos -= std::clamp<int64_t>(delay, 1, 100000);
    if (pos < 0) return static_cast<int>(std::min<int64_t>(n - 1, std::max<int64_t>(frame, INT32_MIN)));
  }
  return 0;
}

int delayFrameAt(const std::string& sheet, bool loop, float t) {
  // The sheet's frame list from the manifest.
  if (frameCount(sheet) <= 0) return 0;
  const json* entry = manifestEntry(sheet);
  if (!entry) return 0;
  auto list = entry->find("frames");
  if (list == entry->end() || !list->is_array()) return -1;
  // A frame's delay, five ticks unless it says otherwise.
  auto delayOf = [](const json& f) -> int64_t {
    int64_t d = 5;
    if (f.is_object()) {
      auto it = f.find("delay");
      if (it != f.end() && it->is_number()) d = jsonnum::numI64(*it, 0);
    }
    return std::max<int64_t>(1, d);
  };
  int64_t sum = 0;
  for (const json& f : *list) sum += delayOf(f);
  // The tick, looped or held at the last frame.
  const double scaled = static_cast<double>(t) * 30.0;
  const int64_t ticks = scaled > 2147483647.0 ? 2147483647 : scaled < -2147483648.0 ? -2147483648LL : int64_t(int32_t(scaled));
  int64_t pos = loop ? ticks % std::max<int64_t>(sum, 1) : std::min(sum - 1, ticks);
  // The frame the tick falls in.
  int index = 0;
  for (const json& f : *list) {
    pos -= delayOf(f);
    if (pos < 0) return index;
    ++index;
  }
  // Past the end: the last frame.
  return static_cast<int>(list->size()) - 1;
}

std::string motionKey(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ' ' || text[i] == '-')) ++i;
  std::string out;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '_') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

std::string motionNameOf(const std::string& prefix, const json& entry) {
  // A motion whose name is not a text has no name to match.
  std::string name = entry.is_array() && !entry.empty() && entry[0].is_string() ? motionKey(entry[0].get<std::string>()) : "";
  if (!prefix.empty() && prefix.size() < name.size() && name.compare(0, prefix.size(), prefix) == 0)
    name.erase(0, prefix.size());
  return name;
}

namespace {

std::string commonPrefix(const json& list) {
  std::string candidate;
  int counted = 0;
  bool spoiled = false;
  for (const json& e : list) {
    if (!e.is_array() || e.empty() || !e[0].is_string()) continue;
    const std::string& name = e[0].get_ref<const std::string&>();
    size_t start = 0;
    while (start < name.size() &&
           (std::isdigit(static_cast<unsigned char>(name[start])) || name[start] == '-' || name[start] == ' '))
      ++start;
    const size_t end = name.find_first_of(" _", start);
    if (end == std::string::npos) continue;
    const std::string word = motionKey(name.substr(start, end - start));
    if (counted++ == 0) candidate = word;
    else if (word != candidate) spoiled = true;
  }
  return counted >= 3 && !spoiled ? candidate : "";
}

const std::string& prefixOf(const std::string& key, const json& list) {
  auto it = motionPrefix.find(key);
  if (it == motionPrefix.end()) it = motionPrefix.emplace(key, commonPrefix(list)).first;
  return it->second;
}

bool isMotion(const json& e) { return e.is_array() && e.size() >= 3; }

std::vector<std::string> candidatesOf(const std::string& motion, const std::string& f) {
  std::vector<std::string> c{motion + f, motion, motion + "down"};
  if (motion == "anger" || motion == "angry") c.insert(c.end(), {"angry", "anger"});
  if (motion == "damage" || motion == "damaged") c.insert(c.end(), {"damaged" + f, "damaged", "damage"});
  if (motion == "lock" || motion == "lockin") c.insert(c.end(), {"locking", "locked1", "lockin"});
  if (motion == "locked") c.insert(c.end(), {"locked1", "locked", "locking", "lockin"});
  if (motion == "lockhurry") c.insert(c.end(), {"locked2", "locked3", "locked1", "locking"});
  if (motion == "thaw") c.insert(c.end(), {"thaw", "lockedout", "release", "locked2"});
  if (motion == "stop") c.insert(c.end(), {"stop" + f, "blink", "default", "start"});
  if (motion == "walk") {
    c.insert(c.end(), {"walk" + f, "move" + f});
    if (!f.empty()) c.insert(c.begin() + 1, f);
  }
  c.insert(c.end(), {"stop" + f, "walk" + f, "default"});
  return c;
}

// The template key's motion list, or null.
const json* motionsOf(const std::string& key) {
  templatesLoad();
  if (!templates.is_object()) return nullptr;
  auto it = templates.find(key);
  if (it == templates.end() || !it->is_array() || it->empty()) return nullptr;
  return &*it;
}

}  // namespace

const json* monsterAnimResolve(const std::string& key, const std::string& motion, const std::string& facing) {
  // The figure's motion list.
  const json* list = motionsOf(key);
  if (!list) return nullptr;
  // The names to try for this motion and facing.
  std::string f = facing;
  for (char& ch : f) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::vector<std::string> candidates = candidatesOf(motion, f);
  const std::string& prefix = prefixOf(key, *list);
  // The entrance motion, or the first entry when it has none.
  if (motion == "in") {
    for (const json& e : *list)
      if (isMotion(e) && motionNameOf(prefix, e) == "in") return &e;
    if (isMotion((*list)[0])) return &(*list)[0];
  }
  // The first candidate the list holds.
  for (const std::string& c : candidates)
    for (const json& e : *list)
      if (isMotion(e) && motionNameOf(prefix, e) == c) return &e;
  // Callers read the sheet and the steps, so a first entry without them is none.
  return isMotion((*list)[0]) ? &(*list)[0] : nullptr;
}

int motionFrameAt(const std::string& key, int index, int ms, bool loop) {
  // The motion entry; -2 when there is none.
  const json* list = motionsOf(key);
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return -2;
  const json& e = (*list)[static_cast<size_t>(index)];
  if (!isMotion(e) || !e[2].is_array()) return -2;
  // Its length in ticks; -2 when it has none.
  int64_t total = 0, frame = 0, delay = 0;
  for (const json& step : e[2])
    if (stepOf(step, frame, delay)) total += std::max<int64_t>(1, delay);
  if (total == 0) return -2;
  // The tick; -1 once a motion that does not loop has ended.
  int64_t tick = std::max(ms, 0) / 30;
  if (tick >= total) {
    if (!loop) return -1;
    tick %= total;
  }
  // The frame the tick falls in.
  for (const json& step : e[2]) {
    if (!stepOf(step, frame, delay)) continue;
    tick -= std::max<int64_t>(1, delay);
    if (tick < 0) return static_cast<int>(frame);
  }
  return -1;
}

bool isCheeringBoss(const BossObj& obj) {
  static const std::set<std::string> bossTypes{"bossmon1",  "bossmon2",   "bossrobot",  "bossturtle",    "bossgolem",
                                               "bossgolem2", "snowbear",  "largegourd", "mon2ndfiremon", "mon2ndsandking"};
  static const std::set<std::string> bossSprites{
      "Game/BigMonster",  "Game/PenguinMon",        "Game/MonSeal",    "Game/Monseal",
      "Game/MonRobot",    "Game/MonRobotSmall1",    "Game/MonRobotSmall2", "Game/MonTurtle",
      "Game/MonGolem",    "Game/RPG_Golem",         "Game/MonSnowBear", "Game/LargeGourd",
      "Monster2nd/BossMon_Fire", "Monster2nd/BossMon_SandKing"};
  if (!W.over || W.mode != "BOSS" || matchOutcome || !obj.v || obj.d) return false;
  if (!obj.ty.empty()) return bossTypes.count(obj.ty) > 0;
  std::string img = obj.img;
  if (img.size() >= 7 && txt::endsWith(img, "_Angry")) img.resize(img.size() - 6);
  return bossSprites.count(img) > 0;
}
