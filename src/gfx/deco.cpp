// The decoration manifest "deco/manifest.json", parsed once at start-up.
// Malformed pieces are skipped one by one (a decoration that is not an
// object, a part without a string "src", a frame with fewer than six
// numbers, a step with fewer than two), and a "z" or "u" that is not a
// number counts as 0, so bad data never stops the client.
#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"

namespace {

// The number at index i of an array, when there is one.
bool intAt(const json& arr, size_t i, int& out) { return i < arr.size() && jsonInt(arr[i], out); }

// The integer member `key` of an object, or `fallback`.
int intOr(const json& obj, const char* key, int fallback) {
  auto it = obj.find(key);
  int v = fallback;
  if (it == obj.end() || !jsonInt(*it, v)) return fallback;
  return v;
}

DecoPart readPart(const json& p) {
  DecoPart part;
  part.src = p["src"].get<std::string>();
  auto f = p.find("f");
  if (f == p.end() || !f->is_array()) return part;
  for (const json& fr : *f) {
    std::array<int, 6> v{};
    bool ok = fr.is_array();
    for (size_t i = 0; ok && i < 6; ++i) ok = intAt(fr, i, v[i]);
    if (ok) part.frames.push_back(v);
  }
  return part;
}

std::vector<DecoPart> readParts(const json& list) {
  std::vector<DecoPart> parts;
  if (!list.is_array()) return parts;
  for (const json& p : list) {
    if (p.is_object() && p.contains("src") && p["src"].is_string()) parts.push_back(readPart(p));
  }
  return parts;
}

// A state, or false when its "s" yields no step.
bool readState(const json& st, DecoState& out) {
  if (!st.is_object()) return false;
  out.u = intOr(st, "u", 0) != 0;
  auto s = st.find("s");
  if (s == st.end() || !s->is_array()) return false;
  int64_t total = 0;
  for (const json& pair : *s) {
    int frame = 0, dur = 0;
    if (!pair.is_array() || !intAt(pair, 0, frame) || !intAt(pair, 1, dur)) continue;
    dur = std::max(dur, 1);  // a step always lasts at least one tick
    out.steps.emplace_back(frame, dur);
    total += dur;
  }
  out.total = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
  return !out.steps.empty();
}

DecoEntry readDeco(const json& v) {
  DecoEntry e;
  e.z = intOr(v, "z", 0);
  auto dirs = v.find("dirs");
  if (dirs != v.end() && dirs->is_object()) {
    for (auto it = dirs->begin(); it != dirs->end(); ++it) e.dirs[it.key()] = readParts(it.value());
  }
  auto st = v.find("st");
  if (st != v.end() && st->is_object()) {
    for (auto it = st->begin(); it != st->end(); ++it) {
      DecoState s;
      if (readState(it.value(), s)) e.st[it.key()] = std::move(s);
    }
  }
  return e;
}

}  // namespace

void Gfx::parseDecoManifest() {
  std::vector<uint8_t> bytes = mainPack.get("deco/manifest.json");
  json m = json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!m.is_object()) return;  // the previous manifest stays
  for (auto it = m.begin(); it != m.end(); ++it) {
    if (it.value().is_object()) decoManifest[it.key()] = readDeco(it.value());
  }
}
