// Which emotion art a character plays, how long it lasts, and which
// character a player shows. Drawing code calls these every frame, so they
// only look things up and never fail.
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "records/records.h"
#include "gfx/gfx.h"
#include "common/common.h"
#include "ui/ui.h"
#include "match/state/state.h"

namespace {

// Characters whose emotions are drawn with another character's art.
constexpr std::array<std::pair<const char*, const char*>, 2> EMOTION_FALLBACK = {{{"C12", "C02"}, {"C13", "C00"}}};
// The characters that carry the emotions shared by everyone.
constexpr std::array<const char*, 8> EMOTION_SHARED_CIDS = {"C00", "C01", "C02", "C03",
                                                            "C04", "C05", "C06", "C07"};
// Frames of a shared emotion hidden when another character's art plays it.
constexpr std::array<std::pair<const char*, const char*>, 11> EMOTE_MASKS = {{
    {"B002", "00000000111111111"},
    {"H009", "00000001111111111"},
    {"H016", "01111111"},
    {"H017", "00001111111"},
    {"H018", "000011111111111"},
    {"H019", "011111111"},
    {"H030", "000111111111111111111"},
    {"H033", "0011111111111111111111"},
    {"H048", "111111111111111111"},
    {"H052", "000000001111111111111111"},
    {"H500", "0011111111111111111111"},
}};

// One delay unit of a layer sequence.
constexpr uint32_t kSeqUnitMs = 30;
// Without a sequence each frame shows 100 ms, and the bubble lingers 500 ms.
constexpr uint32_t kFrameMs = 100;
constexpr uint32_t kLingerMs = 500;
// What a missing emotion is given, so a repeat is still held back a while.
constexpr uint32_t kNoArtMs = 2200;

// Far beyond any real animation; the sum in ms is clamped to 32 bits where
// the delays are added up.
constexpr double kMaxDelayUnits = 1e6;

const char* const kLayer = "LayerStatic";

std::string sheetName(const std::string& cid, const std::string& code) {
  return "Emotion/" + cid + "-Emotion" + code;
}

bool sheetExists(const std::string& name) {
  return gfx.spriteManifest.is_object() && gfx.spriteManifest.contains(name + kLayer);
}

// The character, its base, then the art every character may use.
std::string ownOrBase(const std::string& cid, const std::string& code) {
  for (const std::string& c : {cid, avBaseCid(cid), std::string("C9999")}) {
    if (c.empty()) continue;
    std::string name = sheetName(c, code);
    if (sheetExists(name)) return name;
  }
  return {};
}

// A lettered family ("A" to "G") falls back to its first numbers.
std::string familyMember(const std::string& cid, const std::string& code) {
  if (code.size() != 4 || code[0] < 'A' || code[0] > 'G') return {};
  for (const std::string& c : {cid, avBaseCid(cid)}) {
    for (int n = 0; n <= 9; ++n) {
      char member[8];
      std::snprintf(member, sizeof member, "%c%03d", code[0], n);
      std::string name = sheetName(c, member);
      if (sheetExists(name)) return name;
    }
  }
  return {};
}

// The delay of one [frame, delay] entry in units. An entry without a delay
// adds nothing; a delay that is not a number counts as the shortest one.
int64_t seqDelay(const json& entry) {
  if (!entry.is_array() || entry.size() < 2) return 0;
  if (!entry[1].is_number()) return 1;
  // Read through double so that no number the server writes can overflow.
  double d = entry[1].get<double>();
  if (!(d >= 1)) return 1;
  return d > kMaxDelayUnits ? static_cast<int64_t>(kMaxDelayUnits) : static_cast<int64_t>(d);
}

}  // namespace

const char* emoteFrameMask(const std::string& code) {
  for (const auto& [c, mask] : EMOTE_MASKS)
    if (code == c) return mask;
  return nullptr;
}

std::string emotionSheet(const std::string& avatarId, const std::string& code) {
  // Avatar parts after "~" do not change the art.
  std::string cid = avatarId.substr(0, avatarId.find('~'));
  // The character's own sheet, or its base's.
  std::string found = ownOrBase(cid, code);
  if (!found.empty()) return found;
  // The fallback character's.
  for (const auto& [from, to] : EMOTION_FALLBACK) {
    if (cid != from) continue;
    std::string name = sheetName(to, code);
    if (sheetExists(name)) return name;
  }
  // Another member of its family.
  found = familyMember(cid, code);
  if (!found.empty()) return found;
  // A shared character's, for emotes that mask frames.
  if (emoteFrameMask(code)) {
    for (const char* shared : EMOTION_SHARED_CIDS) {
      std::string name = sheetName(shared, code);
      if (sheetExists(name)) return name;
    }
  }
  return {};
}

const json* layerSeqOf(const std::string& sheet) {
  if (sheet.empty() || !gfx.spriteManifest.is_object()) return nullptr;
  auto entry = gfx.spriteManifest.find(sheet + kLayer);
  if (entry == gfx.spriteManifest.end() || !entry->is_object()) return nullptr;
  auto seq = entry->find("seq");
  if (seq == entry->end() || !seq->is_array() || seq->empty()) return nullptr;
  return &*seq;
}

uint32_t emotionDurationMs(const std::string& sheet) {
  // No art: the default time.
  if (sheet.empty()) return kNoArtMs;
  // The sheet's sequence length.
  if (const json* seq = layerSeqOf(sheet)) {
    uint64_t units = 0;
    for (const json& entry : *seq) units += static_cast<uint64_t>(seqDelay(entry));
    uint64_t ms = units * kSeqUnitMs;
    return ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms);
  }
  // One frame time per frame, then the linger.
  int frames = gfx.frames(sheet + kLayer);
  if (frames < 1) frames = 1;
  return static_cast<uint32_t>(frames) * kFrameMs + kLingerMs;
}

std::string playerCid(const std::string& pid) {
  // In a match, the character its record gives.
  std::string cid;
  if (scene == Scene::Match && matchPlayerCid(pid, cid)) return cid;
  // Otherwise the room's player list.
  const json& players = jsonnum::at(room, "players");
  if (room.is_object() && players.is_array()) {
    for (const json& p : players) {
      if (p.is_object() && jsonnum::at(p, "id") == pid) return normCharId(jsonnum::str(p, "cid", "C00"));
    }
  }
  // Our own character, when the player is us.
  if (pid == myPid) return myCharId();
  // The default character when nobody knows better.
  return "C00";
}
