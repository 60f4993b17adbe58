// Sound effects: logical names mapped to edition-pack assets, chunks loaded
// once and played on free mixing channels.
#include <algorithm>
#include <cctype>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"
#include "platform/platform.h"

// Logical sound name -> asset name; a name not listed is its own asset.
static const std::unordered_map<std::string, std::string>& sfxAlias() {
  static const std::unordered_map<std::string, std::string> table = {
      {"BombExplode", "Cha_BombExplode"},   {"Coin", "Itm_TakeCoin"},
      {"BombIgnite", "Cha_BombIgnite"},     {"HurryUp", "Ntc_HurryUp"},
      {"ItemEaten", "Itm_ItemEaten"},       {"Click", "Bt_c_Success"},
      {"Die", "Cha_Die"},                   {"Check", "Bt_c_CheckBox"},
      {"Win", "Ntc_Win"},                   {"Cancel", "Bt_c_Cancle"},
      {"Lose", "Ntc_Lose"},                 {"Hover", "Bt_r_Default"},
      {"Draw", "Ntc_Draw"},                 {"HoverList", "Bt_r_List"},
      {"LockedIn", "Cha_LockedIn"},         {"Pop", "Bt_p_Default"},
      {"ItemPop", "Itm_ItemPop"},           {"GameEnd", "Ntc_GameEnd"},
      {"GameStart_0", "Ntc_GameStart"},     {"BonusStart", "Ntc_BonusStageVocal"},
      {"Rescue", "Cha_Release"},            {"SealTransform", "IamBossSpring"},
      {"Revive", "Cha_Revive"},             {"SealDamage", "IamBossDamage"},
      {"ShieldBlock", "Itm_ShieldProtect"}, {"SealNuke", "IamBossNuclearBomb"},
      {"Drill", "Itm_Drill"},               {"SealRoll", "IamBossRollAttack"},
      {"SuperStart", "Itm_SuperMan_Start"}, {"MonSeason2_Shoot", "MonSeason2_ShootBomb"},
      {"SuperEnd", "Itm_SuperMan_End"},     {"RecoverHp", "MonSeason2_RecoverHp"},
      {"GreenDevil", "Itm_GreenDevil"},     {"MonSeason2_ThrowNuclear", "MonSeason2_FatalBomb"},
      {"UseItem", "Itm_ThrowDart"},         {"MonSeason2_ShootExplosion", "Cha_BombExplode"},
      {"Kick", "Cha_KickBomb"},             {"Throw", "Cha_ThrowBomb"},
  };
  return table;
}

static std::string lowerBytes(std::string s) {
  for (char& c : s) c = (char)std::tolower((unsigned char)c);
  return s;
}

// The pack's own spelling of a sound path. Packs differ in the case of their
// sound names, so a lower-case index of "qel/sfx/" entries backs the exact
// lookup; it is rebuilt when the pack changes size.
static std::string resolveSfx(const std::string& path) {
  static std::unordered_map<std::string, std::string> lower;
  static size_t builtFor = (size_t)-1;
  const Pack& p = gfx.qelPack;
  if (p.index.count(path)) return path;
  if (builtFor != p.index.size()) {
    lower.clear();
    for (const auto& [name, e] : p.index)
      if (name.size() >= 8 && name.compare(0, 8, "qel/sfx/") == 0) lower[lowerBytes(std::string(name))] = name;
    builtFor = p.index.size();
  }
  auto it = lower.find(lowerBytes(path));
  return it == lower.end() ? std::string() : it->second;
}

static std::string sfxPath(const std::string& name) {
  auto it = sfxAlias().find(name);
  std::string path = "qel/sfx/" + (it == sfxAlias().end() ? name : it->second) + ".ogg";
  std::string found = resolveSfx(path);
  return found.empty() ? path : found;
}

Mix_Chunk* Gfx::sfxGet(const std::string& path, int volume) {
  auto it = sfxCache.find(path);
  if (it == sfxCache.end()) {
    Mix_Chunk* chunk = nullptr;
    if (Pack* p = findPack(path)) {
      std::vector<uint8_t> bytes = p->get(path);
      // The mixer decodes the whole file at once, so the bytes can go.
      if (SDL_RWops* rw = memReader(bytes)) chunk = Mix_LoadWAV_RW(rw, 1);
      if (chunk) Mix_VolumeChunk(chunk, volume);
    }
    it = sfxCache.emplace(path, chunk).first;
  }
  sfxLastUse[path] = nowTicks();
  return it->second;
}

void Gfx::play(const std::string& name) {
  if (!sfxOn) return;
  std::string path = sfxPath(name);
  if (!findPack(path)) {
    // The start-up effects stand in when no pack has the asset.
    auto it = sfxCache.find(name);
    if (it != sfxCache.end() && it->second) Mix_PlayChannel(-1, it->second, 0);
    return;
  }
  if (Mix_Chunk* c = sfxGet(path, 80)) Mix_PlayChannel(-1, c, 0);
}

void Gfx::playFile(const std::string& path) {
  if (!sfxOn) return;
  if (Mix_Chunk* c = sfxGet(path, 80)) Mix_PlayChannel(-1, c, 0);
}

void Gfx::warmSfx(const std::string& name) {
  std::string path = sfxPath(name);
  if (findPack(path)) sfxGet(path, 80);
}

// playLoop and playOnce name the asset itself, without the alias table.
static int playAsset(const std::string& name, int volume, int loops) {
  if (!gfx.sfxOn) return -1;
  std::string path = resolveSfx("qel/sfx/" + name + ".ogg");
  if (path.empty()) return -1;
  Mix_Chunk* c = gfx.sfxGet(path, volume);
  if (!c) return -1;
  return Mix_PlayChannel(-1, c, loops);
}

int Gfx::playLoop(const std::string& name) { return playAsset(name, 80, -1); }

int Gfx::playOnce(const std::string& name) { return playAsset(name, 100, 0); }

void Gfx::stopChannel(int channel) {
  // A channel number can outlive the audio device (closed, or never opened
  // on a machine without sound); the mixer does not check it then.
  if (channel < 0 || Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
  if (channel < Mix_AllocateChannels(-1)) Mix_HaltChannel(channel);
}

void Gfx::setSfxVol(int v) {
  v = std::clamp(v, 0, 100);
  sfxVol = v;
  Mix_Volume(-1, v * 128 / 100);
  sfxOn = v > 0;
}
