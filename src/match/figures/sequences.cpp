// Frame choice of animated sheets and the idle cycle of standing figures.
#include "match/figures/sequences.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "gfx/gfx.h"
#include "match/figures/room_figures.h"
#include "platform/platform.h"

std::map<std::string, IdleAnimState> idleAnims;
std::function<int()> idleRandom = [] { return std::rand(); };

bool seqStep(const json& step, int& frame, int& delay) {
  if (!step.is_array() || step.size() != 2 || !step[0].is_number() || !step[1].is_number()) return false;
  frame = static_cast<int>(std::clamp<double>(step[0].get<double>(), INT32_MIN, INT32_MAX));
  // A negative delay would make a step take time back; it lasts no time.
  delay = static_cast<int>(std::clamp<double>(step[1].get<double>(), 0, INT32_MAX));
  return true;
}

namespace {

struct SlotSeqRow {
  const char* name;
  const char* steps;
};
const SlotSeqRow slotSeqTable[] = {
#include "match/figures/slot_seq_table.inc"
};

// The manifest key of a sheet: a composed avatar's base character, without
// team colour or silhouette suffixes.
std::string seqKeyOf(const std::string& name) {
  std::string key = name;
  const size_t tilde = key.find('~');
  if (tilde != std::string::npos) {
    const size_t dash = key.find('-', tilde);
    if (dash != std::string::npos) key.erase(tilde, dash - tilde);
  }
  const size_t hash = key.find('#');
  if (hash != std::string::npos) key.resize(hash);
  return key;
}


const json* seqOf(const std::string& name) {
  if (!gfx.spriteManifest.is_object()) return nullptr;
  auto entry = gfx.spriteManifest.find(seqKeyOf(name));
  if (entry == gfx.spriteManifest.end() || !entry->is_object()) return nullptr;
  auto seq = entry->find("seq");
  if (seq == entry->end() || !seq->is_array() || seq->empty()) return nullptr;
  return &*seq;
}

int64_t seqSum(const json& seq) {
  int64_t sum = 0;
  int f = 0, d = 0;
  for (const json& step : seq)
    if (seqStep(step, f, d)) sum += d;
  return sum;
}

int64_t unitsOf(float t) {
  const float u = std::max(t, 0.f) * 1000.f / 30.f;
  return u >= 9.0e18f ? INT64_MAX : static_cast<int64_t>(u);
}

}  // namespace

int animSeqFrame(const std::string& sheet, bool loop, float t) {
  const int last = std::max(gfx.frames(sheet), 1) - 1;
  const json* seq = seqOf(sheet);
  // Without a sequence, twelve frames a second.
  if (!seq) {
    const double f = std::floor(static_cast<double>(t) * 12);
    return f <= 0 ? 0 : static_cast<int>(std::min<double>(last, f));
  }
  // The time in units, looped when the animation loops.
  const int64_t sum = seqSum(*seq);
  int64_t units = unitsOf(t);
  if (loop) units %= std::max<int64_t>(sum, 1);
  int frame = 0, delay = 0, lastFrame = 0;
  bool any = false;
  for (const json& step : *seq)
    if (seqStep(step, frame, delay)) lastFrame = frame, any = true;
  // Past the end of a one-shot: its last frame.
  if (!loop && units >= sum) return any ? std::clamp(lastFrame, 0, last) : 0;
  // The step the time falls in.
  for (const json& step : *seq) {
    if (!seqStep(step, frame, delay)) continue;
    units -= delay;
    if (units < 0) return std::clamp(frame, 0, last);
  }
  return 0;
}

bool animSeqDone(const std::string& sheet, float t) {
  if (const json* seq = seqOf(sheet)) return unitsOf(t) >= seqSum(*seq);
  return t * 12 >= static_cast<float>(std::max(gfx.frames(sheet), 1));
}

size_t slotSeqRowCount() { return sizeof(slotSeqTable) / sizeof(slotSeqTable[0]); }

std::pair<const char*, const char*> slotSeqRow(size_t i) { return {slotSeqTable[i].name, slotSeqTable[i].steps}; }

namespace {

// "frame,delay,frame,delay…" as steps; a delay below 1 or missing counts as 1.
SeqList parseSteps(const char* text) {
  SeqList out;
  const char* p = text;
  auto number = [&p] {
    long v = std::strtol(p, const_cast<char**>(&p), 10);
    if (*p == ',') ++p;
    return static_cast<int>(v);
  };
  while (*p) {
    const char* before = p;
    const int frame = number();
    const int delay = *p ? number() : 1;
    out.emplace_back(frame, std::max(delay, 1));
    if (p == before) break;  // not a number: the rest is not steps
  }
  return out;
}

}  // namespace

const SeqList* slotDecoSeq(const std::string& sheet) {
  static const std::unordered_map<std::string, SeqList> table = [] {
    std::unordered_map<std::string, SeqList> m;
    m.reserve(slotSeqRowCount());
    for (const SlotSeqRow& row : slotSeqTable) m.emplace(row.name, parseSteps(row.steps));
    return m;
  }();
  const size_t slash = sheet.rfind('/');
  auto it = table.find(slash == std::string::npos ? sheet : sheet.substr(slash + 1));
  return it != table.end() && !it->second.empty() ? &it->second : nullptr;
}

std::pair<std::string, float> idleAnimOf(const std::string& key, const std::string& blinkSheet) {
  const uint32_t now = nowTicks();
  IdleAnimState& s = idleAnims[key];
  if (s.start == 0) s.start = now;
  // After the blink, stand for one to six seconds.
  if (!s.walking && animSeqDone(blinkSheet, static_cast<float>(now - s.start) / 1000.f)) {
    s.walking = true;
    s.start = now;
    s.standMs = 1000 + static_cast<uint32_t>(std::abs(idleRandom() % 5000));
  }
  // Standing, then back to blinking.
  if (s.walking) {
    if (now - s.start < s.standMs) return {"WalkDown", 0.f};
    s.walking = false;
    s.start = now;
  }
  // Otherwise blinking.
  return {"Blink", static_cast<float>(now - s.start) / 1000.f};
}

void idleAnimDrop(const std::string& key) { idleAnims.erase(key); }

std::string petSheetOf(const std::string& petId, int level) {
  if (level > 2 && gfx.sheet("Pet/" + petId + "_03_Blink")) return petId + "_03";
  return petId;
}
