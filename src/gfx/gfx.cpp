// The Gfx object's pack set: which packs exist, in which order names are
// searched, and how their manifests merge at start-up.
#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"

#include "common/common.h"

Gfx gfx;
json templates = json::object();
bool templatesTried = false;

namespace {

// The start-up sound effects, preloaded so the first of each plays at once.
const char* const kStartSfx[] = {"BombExplode", "BombIgnite", "ItemEaten", "Die",        "Win",
                                 "Lose",        "LockedIn",   "ItemPop",   "GameStart_0"};

// Secondary packs: slot, file and the manifest merged from it.
struct Secondary {
  Pack Gfx::*slot;
  const char* file;
  const char* manifest;
};
const Secondary kSecondary[] = {{&Gfx::avatarPack, "avatar.dat", "avatar/parts.json"},
                                {&Gfx::extraPack, "extra.dat", "extra/manifest.json"},
                                {&Gfx::omapPack, "omap.dat", "omap/manifest.json"},
                                {&Gfx::qelPack, "qel.dat", "qel/manifest.json"}};

const char* const kHdPacks[] = {"qel", "taffo", "extra", "avatar", "omap"};
const char* const kExtPacks[] = {"sfxkr", "rpgeq", "c31", "c32", "vienhan", "rpgdrop", "gname", "docu", "dothieu"};

// A manifest parsed without exceptions: anything unusable is not an object.
json parseManifest(const std::vector<uint8_t>& bytes) {
  return json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// The folder part of a path, separator included ("" without one).
std::string folderOf(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

}  // namespace

uint32_t newWidthEpoch() {
  static uint32_t last = 0;
  return ++last;
}

bool Gfx::init(SDL_Renderer* r, const std::string& mainPackPath) {
  // The main pack; without it nothing else changes.
  renderer = r;
  packFails.clear();
  if (!mainPack.load(mainPackPath)) return false;

  // Every other pack lies beside the main pack; HD packs fail silently.
  const std::string dir = folderOf(mainPackPath);
  hdPacks.clear();
  for (const char* name : kHdPacks) {
    Pack p;
    if (p.load(dir + "hd_" + name + ".dat")) hdPacks.push_back(std::move(p));
  }

  // The sprite manifest, rebuilt from scratch; secondary manifests
  // replace members of the same name.
  spriteManifest = parseManifest(mainPack.get("sprites/manifest.json"));
  for (const Secondary& sec : kSecondary) {
    Pack& slot = this->*sec.slot;
    const std::string path = dir + sec.file;
    if (!slot.load(path)) {
      if (spriteManifest.is_object()) notePackFail(path);
      slot = Pack{};
      continue;
    }
    if (!spriteManifest.is_object()) {
      slot = Pack{};
      continue;
    }
    json m = parseManifest(slot.get(sec.manifest));
    if (m.is_object()) {
      for (auto it = m.begin(); it != m.end(); ++it) spriteManifest[it.key()] = std::move(it.value());
    } else {
      notePackFail(path);  // the file is there but its manifest does not serve
    }
    if (sec.slot == &Gfx::avatarPack) avatarLayers = parseManifest(slot.get("avatar/lay.json"));
  }

  // Extension packs are dropped and reopened so changed files are read
  // again; the override pack loads between "vienhan" and "rpgdrop".
  for (const char* name : kExtPacks) {
    const std::string path = dir + name + ".dat";
    dropExt(path);
    loadExt(path, std::string(name) + "/manifest.json");
    if (std::string_view(name) == "vienhan") {
      overridePack = Pack{};
      overridePack.load(dir + "viendich.dat");
    }
  }

  parseDecoManifest();

  // Start-up sound effects, under their bare names.
  for (const char* name : kStartSfx) {
    std::vector<uint8_t> bytes = mainPack.get(std::string("audio/sfx/") + name + ".wav");
    SDL_RWops* rw = memReader(bytes);
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) continue;
    Mix_VolumeChunk(chunk, 70);
    Mix_Chunk*& slot = sfxCache[name];
    if (slot && slot != chunk) Mix_FreeChunk(slot);
    slot = chunk;
  }

  // Without the sprite manifest nothing can be drawn.
  return spriteManifest.is_object();
}

void Gfx::notePackFail(const std::string& path) {
  size_t cut = path.find_last_of("/\\");
  std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  packFails.push_back(file + (fileExists(slashed) ? " (hỏng)" : " (thiếu)"));
}

Pack* Gfx::findPack(const std::string& name) {
  for (Pack* p : {&overridePack, &mainPack, &avatarPack, &extraPack, &omapPack, &qelPack}) {
    if (p->index.count(name)) return p;
  }
  for (Pack& p : hdPacks) {
    if (p.index.count(name)) return &p;
  }
  for (Pack& p : extPacks) {
    if (p.index.count(name)) return &p;
  }
  return nullptr;
}

bool Gfx::loadExt(const std::string& path, const std::string& manifestName) {
  if (!spriteManifest.is_object()) return false;
  size_t at = std::find(extNames.begin(), extNames.end(), path) - extNames.begin();
  if (at == extNames.size()) {
    Pack p;
    if (!p.load(path)) return false;
    extPacks.push_back(std::move(p));
    extNames.push_back(path);
  }
  // An extension pack only adds names; what is there already stays.
  json m = parseManifest(extPacks[at].get(manifestName));
  if (!m.is_object()) return false;
  for (auto it = m.begin(); it != m.end(); ++it) {
    if (!spriteManifest.contains(it.key())) spriteManifest[it.key()] = std::move(it.value());
  }
  return true;
}

void Gfx::dropExt(const std::string& path) {
  auto it = std::find(extNames.begin(), extNames.end(), path);
  if (it == extNames.end()) return;
  size_t at = it - extNames.begin();
  extNames.erase(it);
  extPacks.erase(extPacks.begin() + static_cast<std::ptrdiff_t>(at));
}

void templatesLoad() {
  if (templatesTried) return;
  templatesTried = true;  // a failure is not retried
  Pack* p = gfx.findPack("qel/templates.json");
  templates = parseManifest(p ? p->get("qel/templates.json") : std::vector<uint8_t>{});
  if (!templates.is_object()) templates = json::object();
}
