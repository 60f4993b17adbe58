// The adventure maps at their four difficulties, the tower's stage families
// and the bonus stages entered with treasure keys.
#include <algorithm>

#include "records/records.h"
#include "net/net.h"
#include "screens/maps/room_map.h"
#include "screens/maps/maps.h"

const char* const difficultyNames[4] = {"Thường", "Vừa", "Khó", "Anh hùng"};

namespace {

std::string diffName(int d) { return d >= 0 && d < 4 ? difficultyNames[d] : ""; }

bool holds(const std::vector<int32_t>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The families of the tower's "vmaps" catalogue, or a shared empty array.
const json& vmapFamilies() { return jsonnum::array(towerInfo, "vmaps"); }

void appendMaps(json& out, const json& fam) {
  for (const json& m : jsonnum::array(fam, "maps")) out.push_back(m);
}

}  // namespace

MapChoice adventureStageChoice(const json& e, const RpgMapProgress& p, int a, int d) {
  MapChoice c;
  // One row per stage and difficulty, keyed by the pair.
  const std::string id = jsonnum::str(e, "id");
  const std::string vmap = id + "@" + std::to_string(d);
  c.key = "R:" + vmap;
  c.request = {{"vmap", vmap}};
  // The row's label is its difficulty.
  c.label = "Độ khó: " + diffName(d);
  c.difficultyName = diffName(d);
  // The stage's banner; an adventure takes one to four players.
  c.image = rpgThemeSprite(id);
  c.title = "Phiêu lưu";
  c.playersText = "1 - 4 người";
  c.maxPlayers = 4;
  // Stars grow with the difficulty and with the chapter's place in the list, five at most.
  c.stars = std::min(d + a / 3 + 1, 5);
  // The level asked is the hero level the stage needs, else its monsters' level.
  const int64_t level = jsonnum::atI64(e, "level", 1);
  c.level = static_cast<int32_t>(std::max<int64_t>(p.needHeroLv >= 1 ? p.needHeroLv : level, 1));
  // Locked when the progress reported does not hold this difficulty.
  c.locked = p.hasProgress && !holds(p.openDiffs, d);
  // The hero levels the difficulty suits.
  if (d >= 0 && d < 4) {
    c.recLevelLo = p.levelRange[d].min;
    c.recLevelHi = p.levelRange[d].max;
  }
  // The description: monster level, stage count and the hero level needed.
  c.description = "Cấp quái " + std::to_string(level) + " · " + std::to_string(jsonnum::atI64(e, "maps", 3)) +
                  " màn tới Boss cuối chương.";
  if (p.needHeroLv >= 1)
    c.description += " Cần anh hùng cấp " + std::to_string(p.needHeroLv) + " (bạn: cấp " +
                     std::to_string(p.heroLv) + ").";
  if (d >= 0 && d <= 3 && c.recLevelLo >= 1) {
    c.description += " Cấp anh hùng hợp: " + std::to_string(c.recLevelLo);
    if (c.recLevelLo < c.recLevelHi) c.description += "–" + std::to_string(c.recLevelHi);
    c.description += ".";
  }
  if (c.locked) c.description += " " + chapterLockText(p, d);
  return c;
}

std::string chapterLockText(const RpgMapProgress& p, int d) {
  const bool levelOk = p.heroLv >= p.needHeroLv || p.needHeroLv <= 0;
  const std::string needs = std::to_string(p.needHeroLv) + " (đang cấp " + std::to_string(p.heroLv) + ").";
  // Locked in order: the previous chapter comes first, and the hero level if it is short.
  if (p.locked && p.inOrder && p.done < 0 && p.prevDone < 0)
    return "Chưa mở: qua " + (p.prevName.empty() ? std::string("chương trước") : p.prevName) + " trước" +
           (levelOk ? "." : " và cần anh hùng cấp " + needs);
  // Level enough: what is left is an easier difficulty or the previous chapter.
  if (levelOk) {
    if (p.locked) return "Chưa mở: qua chương trước để mở.";
    std::string before = "trước";
    for (int32_t x : p.diffs)
      if (x < d) before = diffName(x);
    return "Chưa mở: qua độ khó " + before + " của chương này trước.";
  }
  // Else only the hero level stands in the way.
  return "Chưa mở: cần anh hùng cấp " + needs;
}

json vmapFamilyMaps(const std::string& name) {
  for (const json& fam : vmapFamilies())
    if (jsonnum::at(fam, "fam").is_string() && jsonnum::str(fam, "fam") == name) return jsonnum::array(fam, "maps");
  return json::array();
}

json vmapBonusMaps() {
  json out = json::array();
  for (const json& fam : vmapFamilies())
    if (jsonnum::str(fam, "fam").find("Bonus") != std::string::npos) appendMaps(out, fam);
  return out;
}

json vmapSeason2Maps() {
  json out = json::array();
  for (const json& fam : vmapFamilies()) {
    const std::string key = jsonnum::str(fam, "fam");
    if (!key.starts_with("MonS2") && !(key == "MonNovice" && chTab == "novice")) continue;
    for (const json& m : jsonnum::array(fam, "maps")) {
      json copy = m;
      if (copy.is_object()) copy["fname"] = jsonnum::str(fam, "name");
      out.push_back(std::move(copy));
    }
  }
  return out;
}

bool vmapHasDiff(const json& map, int n) {
  const json& diffs = jsonnum::at(map, "diffs");
  if (!diffs.is_array()) return true;
  for (const json& x : diffs)
    if (x.is_number() && jsonnum::numI64(x, -1) == n && (!x.is_number_float() || x.get<double>() == n)) return true;
  return false;
}

bool rpgChannelOpen() {
  if (!channels.is_array()) return false;
  for (const json& ch : channels)
    if (ch.is_object() && jsonnum::str(ch, "tab") == "rpg" && !jsonnum::flag(ch, "off", false)) return true;
  return false;
}

namespace {

int64_t bonusKeys() { return towerInfo.is_object() ? jsonnum::atI64(towerInfo, "bonusKeys", 0) : 0; }

}  // namespace

bool hasBonusKeys() { return bonusKeys() > 0; }

std::string bonusKeyText() { return "Mỗi lượt tốn 1 chìa · đang có " + std::to_string(bonusKeys()) + " chìa"; }

bool bonusEnter(const json& m, bool asIs) {
  if (bonusKeys() < 1) return false;
  net.send(asIs ? m : json{{"t", "bonus_enter"}, {"vmap", jsonnum::str(m, "vmap")}});
  return true;
}
