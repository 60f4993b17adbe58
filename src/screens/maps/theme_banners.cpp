// The theme banner of a room or map: monster and adventure stages by table,
// other maps by alias or by the longest theme name their key begins with.
#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "gfx/gfx.h"
#include "text_util.h"

namespace {

const char* const kThemeNames[] = {
    "Antarctic",    "Aqua",         "Bonus",        "Bula",        "XKHero",       "Camp",          "Cemetery",
    "Clover",       "ConfusedFight", "Cookie",      "DarkHero",    "Desert",       "EventCamp",     "EventFactory",
    "EventForest",  "EventOcean",   "EventPatrit",  "ExBula",      "ExCamp",       "ExFactory",     "ExForest",
    "ExPatrit",     "ExRandom",     "ExTomb",       "ExVillage",   "Factory",      "Forest",        "GoldFlagEvent",
    "GolemRun",     "Hidden",       "IamBoss",      "Ice",         "Javelin",      "VAV",           "Kart",
    "MagNest",      "Magma",        "Mine",         "MonBear",     "MonBig",       "MonGolem",      "MonHorde",
    "MonPen",       "MonRobot",     "MonS2Fire",    "MonS2Sand",   "MonSeal",      "MonTurtle",     "MonUnlimited",
    "Monster",      "Ocean",        "Olympic",      "DidoVazo",    "Patrit",       "Pharaoh",       "RPG",
    "Rabbit",       "Random",       "SeaFields",    "Ship",        "SnowBallFight", "SnowyFields",  "Square",
    "SuperFighter", "SweetCandy",   "Tomb",         "Village",     "Wriggle",      "Xmas",          "Zombie",
    "Zzolman",
};

struct RpgTheme {
  const char* id;
  const char* banner;
};
const RpgTheme kRpgThemes[] = {
    {"RPG01", "RPG_ForestGolem"}, {"RPG02", "RPG_PatritOcto"}, {"RPG03", "RPG_IceMonPen"},
    {"RPG04", "RPG_ForestGolem"}, {"RPG05", "RPG_PatritOcto"}, {"RPG0501", "RPG_DesertOcto"},
    {"RPG06", "RPG_IceMonPen"},   {"RPG0601", "RPG_PatritOcto"}, {"RPG07", "RPG_ForestSeal"},
    {"RPG0701", "RPG_ForestSeal"}, {"RPG08", "RPG_PatritOcto"}, {"RPG0801", "RPG_IceMonPen"},
    {"RPG09", "RPG_IceMonPen"},   {"RPG0901", "RPG_PatritOcto"}, {"RPG10", "RPG_TombSeal"},
    {"RPG11", "RPG_MineGolem"},
};

const std::map<std::string, std::string>& themeAliases() {
  static const std::map<std::string, std::string> table = {
      {"pirate", "Patrit"},       {"warship", "Patrit"},        {"army", "Camp"},
      {"golem", "MonGolem"},      {"seal", "MonSeal"},          {"turtle", "MonTurtle"},
      {"robot", "MonRobot"},      {"snowtown", "SnowyFields"},  {"monsnowbear", "MonBear"},
      {"moncity", "Monster"},     {"monwars", "Monster"},       {"monnovice", "Monster"},
      {"minex", "Mine"},          {"tombx", "Tomb"},            {"dodozuz", "ThemeDefault"},
      {"*", "Random"},            {"bonusexp", "Bonus"},        {"bonuslargegourd", "Bonus"},
      {"bonussnowball", "Bonus"}, {"whiteangel", "DarkHero"},   {"darkknight01", "DarkHero"},
      {"whiteangel01", "DarkHero"}, {"lava", "Magma"},          {"holloween", "Cemetery"},
      {"blackrabbit", "Rabbit"},
  };
  return table;
}

const std::map<std::string, std::string>& monsterBanners() {
  static const std::map<std::string, std::string> table = {
      {"MonBig05", "Monster"}, {"MonBig06", "MonTurtle"}, {"MonBig07", "MonRobot"},
      {"MonBig08", "MonPen"},  {"MonBig09", "MonSeal"},   {"MonBig10", "MonGolem"},
  };
  return table;
}

const std::string kThemePrefix = "V/Theme/";

void dropPrefix(std::string& s, const char* prefix) {
  if (s.starts_with(prefix)) s.erase(0, std::char_traits<char>::length(prefix));
}

// The banner one key maps to, empty when none.
std::string themeOfKey(std::string key) {
  // Prefixes and case say nothing of the theme.
  dropPrefix(key, "QVCL_");
  dropPrefix(key, "Fm_");
  dropPrefix(key, "fm_");
  key = txt::lowerAscii(key);
  // A known alias answers at once.
  const auto& aliases = themeAliases();
  if (auto it = aliases.find(key); it != aliases.end()) return it->second;
  // Only a strictly longer name replaces an earlier match. The lists of
  // maps look up a banner per row every frame, so the names are lowered once.
  static const std::vector<std::string> lowered = [] {
    std::vector<std::string> out;
    for (const char* name : kThemeNames) out.push_back(txt::lowerAscii(name));
    return out;
  }();
  size_t best = std::size(kThemeNames), bestLen = 0;
  for (size_t i = 0; i < lowered.size(); ++i)
    if (lowered[i].size() > bestLen && key.starts_with(lowered[i])) {
      best = i;
      bestLen = lowered[i].size();
    }
  return best < std::size(kThemeNames) ? kThemeNames[best] : std::string();
}

bool isMapInTable(const std::string& vmap, std::string& banner) {
  const auto& table = monsterBanners();
  auto it = table.find(vmap);
  if (it == table.end()) return false;
  banner = it->second;
  return true;
}

}  // namespace

std::string themeSprite(const std::string* keys, int count) {
  for (int i = 0; i < count; ++i) {
    if (keys[i].empty()) continue;  // the first key with a banner wins
    std::string banner = themeOfKey(keys[i]);
    if (!banner.empty()) return kThemePrefix + banner;
  }
  return kThemePrefix + "ThemeDefault";
}

std::string rpgThemeSprite(const std::string& stageId) {
  // A sub-stage's own art first, then its parent stage's.
  std::string parent = stageId.substr(0, std::min<size_t>(5, stageId.size()));
  for (const std::string& id : {stageId, parent})
    for (const RpgTheme& row : kRpgThemes)
      if (id == row.id && gfx.sheet(kThemePrefix + row.banner)) return kThemePrefix + row.banner;
  // Else the adventure's own banner.
  return kThemePrefix + "RPG";
}

std::string roomThemeBanner(const std::string& mode, const std::string& vmap, const std::string& sfam,
                            const std::string& ofam, const std::string& omap, const std::string& map) {
  // Seal rooms share one banner.
  if (mode == "SEAL") return kThemePrefix + "IamBoss";
  // A boss room's banner comes from its stage.
  if (mode == "BOSS") {
    std::string banner;
    if (isMapInTable(vmap, banner)) return kThemePrefix + banner;
    if (vmap.starts_with("RPG")) return rpgThemeSprite(vmap.substr(0, vmap.find('@')));
    if (sfam == "ALL") return kThemePrefix + "Random";
    if (!vmap.empty()) return themeSprite(&vmap, 1);
    if (!sfam.empty()) return themeSprite(&sfam, 1);
    return kThemePrefix + "MonBig";
  }
  // The map the host chose speaks before its family.
  if (ofam == "*") return kThemePrefix + "Random";
  if (!ofam.empty()) {
    const std::string keys[2] = {omap, ofam};
    return themeSprite(keys, 2);
  }
  return themeSprite(&map, 1);
}
