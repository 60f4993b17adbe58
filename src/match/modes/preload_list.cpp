// Queues what the first seconds of a match will draw and play, so that the
// preloader can make it ready before it is needed. The key set keeps every
// asset to one queue entry.
#include "match/modes/preload_list.h"

#include "match/state/state.h"

#include "gfx/gfx.h"
#include "match/modes/modes.h"

namespace {

using Keys = std::set<std::string>;

void sheets(Keys& keys, std::initializer_list<const char*> names) {
  for (const char* n : names) preloadSheet(keys, n);
}
void sounds(Keys& keys, std::initializer_list<const char*> names) {
  for (const char* n : names) preloadSound(keys, n);
}

// The blast sheet, and its sound when a pack holds the file.
void blastArt(Keys& keys, const std::string& pid) {
  // A player with no entry in W.bombSkins, or with an empty one, gets no blast art at all.
  auto skin = W.bombSkins.find(pid);
  if (skin == W.bombSkins.end() || skin->second.empty()) return;
  std::string fx = blastFxName(skin->second);
  if (fx.empty()) return;
  preloadSheet(keys, fx);
  // The sound takes its name from what follows the first slash of the sheet name: "A/B" gives "B",
  // and a name without a slash is used whole.
  size_t slash = fx.find('/');
  std::string sound = slash == std::string::npos ? fx : fx.substr(slash + 1);
  if (!gfx.findPack("qel/sfx/" + sound + ".ogg")) return;
  // The "snd:" key is the same form preloadSound uses, so a blast sound shared by two players, or
  // already queued as a common sound, is not queued again.
  if (keys.insert("snd:" + sound).second) preloadQueue.push_back({1, sound, false});
}

// Suffixes of the floor-effect sheets, one sheet for each direction.
const char* const kDirs[] = {"Left", "Up", "Right", "Down"};

// The floor effect named by the player's blur entry.
void blurArt(Keys& keys, const std::string& pid) {
  std::string b = playerBlur(pid);
  // The text is a kind letter, one separator that is not checked, and a name. Anything shorter
  // than two characters would make substr(2) throw.
  if (b.size() < 2) return;
  char c = b[0];
  std::string rest = b.substr(2);
  if (c == 'r' || c == 's') preloadSheet(keys, "Blur/RainbowBlur");
  if (c == 's') sheets(keys, {"Blur/StripeBlurAdjust#w", "Blur/StripeBlurStatic#w"});
  if (c == 'r') sheets(keys, {"Blur/RainbowBlurAdjust#w", "Blur/RainbowBlurStatic", "Blur/RainbowBlur#w"});
  if ((c == 'a' || c == 'i') && rest.size() >= 3) {
    // A name ending in "01" stands for a numbered run: "X01" queues X01, X02 and X03 in four
    // directions, 12 sheets. Other names queue their four directions only.
    if (rest.ends_with("01")) {
      std::string base = rest.substr(0, rest.size() - 2);
      for (const char* d : kDirs)
        for (int n = 1; n <= 3; ++n) preloadSheet(keys, "Blur/" + base + "0" + std::to_string(n) + "_" + d);
    } else {
      for (const char* d : kDirs) preloadSheet(keys, "Blur/" + rest + "_" + d);
    }
  }
  if (c == 'f') {
    // The number behind "FloorEffect" (11 characters) is read without leading zeros:
    // "FloorEffect07" queues "Blur/FloorEffect7_Left" and also the literal
    // "Blur/FloorEffect07_Left". With no digits n stays 0. Nine digits at most keep std::stoi
    // inside the int range.
    size_t at = rest.find("FloorEffect");
    int n = 0;
    if (at != std::string::npos) {
      std::string digits;
      for (size_t i = at + 11; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && digits.size() < 9; ++i)
        digits += rest[i];
      n = digits.empty() ? 0 : std::stoi(digits);
    }
    for (const char* d : kDirs) {
      preloadSheet(keys, "Blur/FloorEffect" + std::to_string(n) + "_" + d);
      preloadSheet(keys, "Blur/" + rest + "_" + d);
    }
  }
}

// The death and cheer layers of a plain character without team colour.
void characterArt(Keys& keys, const json& p, const std::string& pid) {
  // A player without looks still gets a character name, built from an empty item list.
  auto looks = W.looks.find(pid);
  std::vector<std::string> items = looks == W.looks.end() ? std::vector<std::string>{} : looks->second;
  std::string v = gfx.vcid(mread::s(p, "cid", "C00"), items);
  // A name holding '~' or a team that has a colour tag ends here, so only plain characters are
  // queued.
  if (v.find('~') != std::string::npos || !teamColorTag(mread::i(p, "team", 0)).empty()) return;
  for (const char* action : {"Die", "Hurrah"})
    for (const char* layer : {"LayerAdjust", "LayerStatic"})
      preloadSheet(keys, "Character/" + v + "-" + action + layer);
}

}  // namespace

// The manifest is asked for the part before '#', but the set holds the full name.
// "Blur/RainbowBlur" and "Blur/RainbowBlur#w" therefore pass the same manifest test and still
// become two entries.
void preloadSheet(Keys& keys, const std::string& name) {
  std::string base = name.substr(0, name.find('#'));
  if (!gfx.spriteManifest.is_object() || !gfx.spriteManifest.contains(base)) return;
  if (keys.insert(name).second) preloadQueue.push_back({0, name, false});
}

void preloadSound(Keys& keys, const std::string& name) {
  // The prefix keeps a sound apart from a sheet of the same name, since both kinds share one set.
  if (keys.insert("snd:" + name).second) preloadQueue.push_back({1, name, false});
}

void loadStageArt(Keys& keys) {
  // The shadows.
  sheets(keys, {"V/Shadow/Shadow", "Shadow/Shadow"});
  // The stage background.
  const std::string bg = "game/bg/Game/XKStage.jpg";
  // The background is a plain image file, so it is looked up in the packs instead of the sprite
  // manifest and has its own "img:" key.
  if (gfx.findPack(bg) && keys.insert("img:" + bg).second) preloadQueue.push_back({0, bg, true});
  // The hud art.
  sheets(keys, {"V/Game/Timer", "V/Game/ItemBox00", "V/Game/GameStageItem", "V/GlobalUI/BtMessenger",
                "V/Game/BtExit", "V/Game/StartIndicator", "V/Game/Start"});
  // The start sounds.
  sounds(keys, {"Bt_c_GameStartSuccess", "GameStart_0"});
  // The shield, ginseng, fire and lucky art.
  sheets(keys, {"Item/ShieldOn", "V/Item/ShieldFlash", "V/Item/TeamShieldOn", "V/Item/TeamShieldFlash",
                "V/Item/GinsengEffectStart", "V/Item/GinsengEffectOn", "Bomb/Fire00", "Bomb/Bubble00",
                "V/Game/LuckyEffectSuperMan"});
  // The common match sounds.
  sounds(keys, {"BombExplode", "BombIgnite", "Itm_ShieldOn", "Itm_TeamShieldOn", "Itm_ShieldFlash", "ShieldBlock",
                "Itm_ShieldProtect", "Itm_Ginseng_Start", "Itm_Ginseng_Start_Sp", "Itm_Ginseng_End", "LockedIn",
                "Die", "Rescue", "ItemEaten", "ItemPop", "Kick", "Throw", "UseItem", "Itm_Niddle"});
}

void onMatchStart(const json& players) {
  // A fresh queue; loading from it waits two frames.
  preloadQueue.clear();
  preloadDelay = 2;
  // The set lives for this one call, so the next match can queue the same assets again.
  Keys keys;
  loadStageArt(keys);
  // Snow fire on snow maps.
  if (bossSnowfActive() || isSnowBossMap()) preloadSheet(keys, "V/Bomb/SnowFire");
  // Each player's art.
  if (!players.is_array()) return;
  // The stage art is queued by now; a players value that is not an array loses only the per-player
  // art.
  for (const json& p : players) {
    std::string pid = mread::s(p, "id", "");
    blastArt(keys, pid);
    blurArt(keys, pid);
    characterArt(keys, p, pid);
  }
}

std::string blastFxName(const std::string& skin) {
  // The tables are tried in order, so a skin named in both takes its sheet from "_blastfx".
  for (const char* table : {"_blastfx", "_blastfx2"}) {
    const json& t = jsonnum::at(gfx.spriteManifest, table);
    const json& v = jsonnum::at(t, skin.c_str());
    if (v.is_string()) return v.get<std::string>();
  }
  return "";
}

std::string playerBlur(const std::string& pid) {
  auto it = W.looks.find(pid);
  if (it == W.looks.end()) return "";
  for (const std::string& e : it->second)
    if (e.starts_with("BLUR:")) return e.substr(5);
  return "";
}

std::string teamColorTag(int32_t team) {
  // Indexed by the low three bits of the team: team 2 gives "#c1", and team 8 wraps to 0 and gives
  // "#c5". Slot 1 holds no digit, so idx 1 must return before the lookup or a zero character would
  // end up in the tag.
  static const char kDigits[8] = {'5', 0, '1', '2', '3', '4', '6', '7'};
  int idx = team & 7;
  if (!isCoreMode(W.mode) || W.mode == "AIB" || idx == 1) return "";
  return std::string("#c") + kDigits[idx];
}

bool isSnowBossMap() {
  // The map name counts only while bossMap is active. The names are compared by prefix, so longer
  // variants match too.
  if (!bossMap.active) return false;
  const std::string& m = bossMap.map;
  return m.starts_with("MonSnowBear") || m.starts_with("MonNoviceSnow") || m.starts_with("BonusSnowBall");
}
