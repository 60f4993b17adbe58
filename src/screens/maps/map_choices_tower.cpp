// The tower list of monster rooms: monster families and their chains, run
// maps or chapters, the big bosses, the bonus rows and the adventure maps,
// each group locked or hidden by the player's unlock data.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "screens/maps/map_choices_internal.h"
#include "screens/maps/room_map.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

using jsonnum::array;
using jsonnum::at;
using jsonnum::flag;
using jsonnum::str;
using mapjson::holdsString;

// A chapter's stage count comes from the server; past this many the rows
// would only stall the frame that rebuilds the list.
constexpr int64_t kMaxChapterStages = 1000;
// Stage numbers of the tower (the stages cleared, a chapter's first stage):
// a tower a thousand times taller than the list can show, so that a stage
// plus its place in a chapter stays far inside int64.
constexpr int32_t kMaxStageNumber = 1'000'000;
// Used for stage numbers only, with the range 0 to kMaxStageNumber. A chapter's stage count is not
// read through here; chapterStages limits it with kMaxChapterStages.
int64_t stageNumber(const json& v, int64_t def) { return jsonnum::within(v, static_cast<int32_t>(def), 0, kMaxStageNumber); }

// The unlock data of towerInfo "ul", read first: every row depends on it.
struct Unlock {
  // True only for an object whose "v" is 1. When false, the rows fall back on the plain progress
  // numbers "mbest" and "stage", and the fields below keep their defaults.
  bool have = false;
  bool gate = false;
  // Borrowed from towerInfo, not owned: an Unlock must not be kept after towerInfo changes.
  // unlockData sets it even when have is false, but readers test have first.
  const json* u = nullptr;
  // Copies, unlike u. "fc", "rfc" and "vf" are read as counts by family name, "gfams" as a list of
  // family names.
  json fc = json::object(), gfams = json::array(), rfc = json::object(), vf = json::object();
};

Unlock unlockData() {
  Unlock ul;
  const json& u = at(towerInfo, "ul");
  ul.u = &u;
  ul.have = u.is_object() && jsonnum::atI64(u, "v", 0) == 1;
  if (!ul.have) return ul;
  ul.gate = flag(u, "gate", false);
  ul.fc = at(u, "fc");
  ul.gfams = at(u, "gfams");
  ul.rfc = at(u, "rfc");
  ul.vf = at(u, "vf");
  return ul;
}

// A count of an unlock object ("fc", "rfc", "vf"); a missing value counts 0.
int64_t countOf(const json& obj, const std::string& key) { return jsonnum::atI64(obj, key.c_str(), 0); }

// A row of the tower list with the parts every map row shares.
MapChoice towerRow(const std::string& key, const std::string& label, const json& request, const std::string& image,
                   const std::string& title) {
  MapChoice c;
  c.key = key;
  c.label = label;
  c.request = request;
  c.image = image;
  c.title = title;
  c.playersText = "1 - 4 người";
  c.maxPlayers = 4;
  return c;
}

// The request is the same either way; the gate only changes the description. towerList adds this
// row only when there is unlock data.
void randomAllRow(std::vector<MapChoice>& rows, const Unlock& ul) {
  const char* kFams = "Mực Ống, Nữ Chúa Tuyết, Hải Cẩu, Rùa Biển, Thạch Nhân, Gấu Tuyết, Robot, Golem Truy đuổi, Nam Cực";
  MapChoice c = towerRow("MR:ALL:*", "Ngẫu nhiên", {{"vmap", "ALL*"}}, "V/Theme/Random", "Ngẫu nhiên");
  c.stars = 1;
  c.description = ul.gate ? std::string("Mỗi trận ngẫu nhiên ải 1 của một trong 9 họ: ") + kFams + "."
                          : std::string("Mỗi trận ngẫu nhiên ải 1 của một họ quái chưa qua: ") + kFams +
                                ". Qua trọn ải 1 của họ nào thì họ đó hiện ra để chọn.";
  rows.push_back(std::move(c));
}

// Falls back to the family's own key when no chapter carries it, so a header still gets a name.
std::string chapterNameOf(const std::string& fam) {
  for (const json& ch : array(towerInfo, "chapters"))
    if (at(ch, "fam").is_string() && str(ch, "fam") == fam) return str(ch, "name");
  return fam;
}

// One chain of a monster family: its first entry and the entries that join it.
struct Chain {
  // Both are indexes into the whole "mmaps" array, not into the family, because chainRow compares
  // them with "mbest".
  size_t first = 0, last = 0;
  int length = 1;
  bool boss = false;
};

// Looks through the rest of the family, up to end, for entries that continue the one at start:
// "part" must not be 0 and "stage" must equal the first entry's. They need not be adjacent. With
// stage 2 at index 4 and parts of stage 2 at 5 and 6, the chain has length 3 and last 6. An entry
// without a stage never joins, so two missing stages do not count as equal.
Chain chainAt(const json& mm, size_t start, size_t end) {
  Chain ch;
  ch.first = ch.last = start;
  ch.boss = flag(mm[start], "boss", false);
  const json& stage = at(mm[start], "stage");
  for (size_t k = start + 1; k < end; ++k) {
    const json& s = at(mm[k], "stage");
    if (jsonnum::atI64(mm[k], "part", 0) == 0 || s.is_null() || s != stage) continue;
    ++ch.length;
    ch.last = k;
    ch.boss = ch.boss || flag(mm[k], "boss", false);
  }
  return ch;
}

// The index c is the chain's place in its family, from 0. With unlock data, "fc" of 2 opens chains
// 0, 1 and 2, and "rfc" of 2 marks 0 and 1 as cleared. Without it, "mbest" is compared with array
// positions: at 5, a chain starting at 5 is open and one ending at 4 is cleared.
void chainRow(std::vector<MapChoice>& rows, const json& mm, const Chain& ch, int c, const std::string& fam,
              const std::string& image, const Unlock& ul, int64_t mbest) {
  const bool locked = ul.have ? countOf(ul.fc, fam) < c : mbest < static_cast<int64_t>(ch.first);
  // A locked chain is shown, marked as locked, only when selMapAll is on and there is no unlock
  // data; with unlock data it stays hidden whatever selMapAll says.
  if (locked && !(selMapAll && !ul.have)) return;
  const bool cleared = ul.have ? countOf(ul.rfc, fam) > c : static_cast<int64_t>(ch.last) < mbest;
  const std::string map = str(mm[ch.first], "map");
  const std::string label = str(mm[ch.first], "label", map);
  MapChoice r = towerRow("MM:" + map, label, {{"vmap", map}}, image, ch.boss ? "Boss" : "Đánh quái");
  r.mapName = map;
  r.family = fam;
  r.stars = mapStarOf(map);
  r.level = mapLevelOf(map);
  r.locked = locked;
  r.description = label;
  if (ch.length < 2)
    r.description += ch.boss ? ": map có Boss." : ": diệt hết quái để qua map.";
  else
    r.description += ": " + std::to_string(ch.length) + " map liên tiếp, thắng map nào tự sang map kế" +
                     (ch.boss ? " (map cuối có Boss)." : ".");
  if (cleared) r.description += " (đã qua)";
  if (locked) r.description += " (chưa mở: qua chuỗi trước để mở)";
  rows.push_back(std::move(r));
}

// Adds the family's header and, if that is expanded, a random row and then its chains. Without
// unlock data the family opens once "mbest" reaches its first entry. With it, a family left out of
// a non-empty "gfams" follows the gate, while the others need an "fc" count above 0.
void monsterFamily(std::vector<MapChoice>& rows, const json& mm, size_t first, size_t end, const Unlock& ul,
                   int64_t mbest) {
  const std::string fam = str(mm[first], "fam");
  bool open;
  if (!ul.have)
    open = static_cast<int64_t>(first) <= mbest;
  else if (ul.gfams.is_array() && !ul.gfams.empty() && !holdsString(ul.gfams, fam))
    open = ul.gate;
  else
    open = countOf(ul.fc, fam) > 0;
  if (!open && !(selMapAll && !ul.have)) return;
  const std::string name = chapterNameOf(fam);
  const std::string image = themeSprite(&fam, 1);
  if (!addMapHeader(rows, "C:" + fam, name, image)) return;
  MapChoice any = towerRow("MR:" + fam + ":*", name + " · ngẫu nhiên", {{"vmap", fam + "*"}}, image, "Ngẫu nhiên");
  any.locked = !open;
  any.stars = mapStarOf(fam + "Random");
  any.description = "Mỗi trận ngẫu nhiên một map " + name + " đã mở." + (open ? "" : " (chưa mở: qua map trước để mở)");
  rows.push_back(std::move(any));
  // Counts chain starts, including those for which chainRow adds no row, so that it stays in step
  // with the "fc" and "rfc" counts.
  int c = 0;
  for (size_t j = first; j < end; ++j) {
    // An entry with a part number does not start a chain; chainAt gathers it into the chain of its
    // stage.
    if (jsonnum::atI64(mm[j], "part", 0) != 0) continue;
    chainRow(rows, mm, chainAt(mm, j, end), c++, fam, image, ul, mbest);
  }
}

// The monster families are runs of consecutive entries with the same "fam".
void monsterFamilies(std::vector<MapChoice>& rows, const json& mm, const Unlock& ul) {
  // One number for the whole list rather than per family, which is why the indexes passed on are
  // never made relative to a family.
  const int64_t mbest = jsonnum::atI64(towerInfo, "mbest", 0);
  size_t first = 0;
  while (first < mm.size()) {
    const std::string fam = str(mm[first], "fam");
    size_t end = first + 1;
    while (end < mm.size() && str(mm[end], "fam") == fam) ++end;
    monsterFamily(rows, mm, first, end, ul, mbest);
    first = end;
  }
}

// The rows of the run maps.
void runMaps(std::vector<MapChoice>& rows, const Unlock& ul) {
  // Each map gets its own header with a single row below. With unlock data a map missing from
  // "run" is left out, not shown as locked; without it, none is left out. The header key has the
  // form monsterFamily uses, so equal family names share their open state.
  for (const json& r : array(towerInfo, "rmaps")) {
    const std::string map = str(r, "map"), fam = str(r, "fam");
    if (ul.have && !holdsString(at(*ul.u, "run"), map)) continue;
    const std::string image = themeSprite(&fam, 1);
    if (!addMapHeader(rows, "C:" + fam, str(r, "label", fam), image)) continue;
    MapChoice c = towerRow("MM:" + map, str(r, "label", map) + " 01", {{"vmap", map}}, image, "Chạy ải");
    c.mapName = map;
    c.family = fam;
    c.stars = mapStarOf(map);
    c.level = mapLevelOf(map);
    c.description = "Bản đồ chạy ải gốc khổ 15x101, 6 phút (camera cuộn theo nhân vật).";
    rows.push_back(std::move(c));
  }
}

// The rows of one chapter's stages.
void chapterStages(std::vector<MapChoice>& rows, const json& ch, int k, int64_t start, int64_t count,
                   int64_t reached, const std::string& image) {
  // Boss positions count from 1 within the chapter, hence the i + 1 in the lookup below. A set
  // also absorbs repeated entries.
  std::set<int64_t> bosses;
  for (const json& b : array(ch, "bosses"))
    if (b.is_number()) bosses.insert(jsonnum::numI64(b, 0));
  const json& runs = array(ch, "runs");
  const std::string name = str(ch, "name");
  for (int64_t i = 0; i < std::min(count, kMaxChapterStages); ++i) {
    // The stage number runs through the whole tower, while the label counts within the chapter:
    // with k = 1, start = 11 and i = 2 the row requests stage 13 and reads "2-3".
    const int64_t s = start + i;
    const bool locked = s > reached;
    if (locked && !selMapAll) continue;
    const bool boss = bosses.count(i + 1) != 0;
    MapChoice c = towerRow("S:" + std::to_string(s),
                           "Màn " + std::to_string(k + 1) + "-" + std::to_string(i + 1) + (boss ? " · BOSS" : ""),
                           {{"stage", s}}, image, "Vượt ải");
    // One more star every two chapters: k of 0 or 1 gives 1, and k of 8 or more stays at 5.
    c.stars = std::min(k / 2 + 1, 5);
    c.locked = locked;
    // The number of maps played in a row on this stage. A missing or malformed "runs" entry gives
    // 0, which is described like a single map.
    const size_t L = static_cast<size_t>(i) < runs.size() && runs[i].is_array() ? runs[i].size() : 0;
    c.description = name + ". ";
    if (L < 2)
      c.description += boss ? "Màn có Boss." : "Hạ hết quái để qua màn.";
    else
      c.description += "Gồm " + std::to_string(L) + " map liên tiếp" + (boss ? ", map cuối có Boss." : ".");
    if (locked) c.description += " (chưa mở: qua màn trước để mở)";
    rows.push_back(std::move(c));
  }
}

void chapters(std::vector<MapChoice>& rows) {
  // "stage" is the highest stage cleared, so the next one can be played too: 12 cleared means 13
  // is reached, and a new player starts at 1.
  const int64_t reached = stageNumber(jsonnum::at(towerInfo, "stage"), 0) + 1;
  const json& list = array(towerInfo, "chapters");
  for (size_t k = 0; k < list.size(); ++k) {
    const json& ch = list[k];
    const int64_t start = stageNumber(jsonnum::at(ch, "start"), 1), count = jsonnum::atI64(ch, "count", 10);
    // A chapter opens with its first stage; its later stages are locked one by one in
    // chapterStages.
    const bool open = count >= 1 && start <= reached;
    if (!open && !selMapAll) continue;
    const std::string keys[2] = {str(ch, "fam"), str(ch, "theme")};
    const std::string image = themeSprite(keys, 2);
    if (!addMapHeader(rows, "C:" + std::to_string(k), "Chương " + std::to_string(k + 1) + " · " + str(ch, "name"),
                      image))
      continue;
    chapterStages(rows, ch, static_cast<int>(k), start, count, reached, image);
  }
}

// The rows of the big bosses.
void bigBosses(std::vector<MapChoice>& rows) {
  static const char* const kNames[6] = {"Mực Ống", "Rùa Biển", "Robot", "Nữ Chúa Tuyết", "Hải Cẩu", "Thạch Nhân"};
  static const char* const kThemes[6] = {"V/Theme/Monster",  "V/Theme/MonTurtle", "V/Theme/MonRobot",
                                         "V/Theme/MonPen",   "V/Theme/MonSeal",   "V/Theme/MonGolem"};
  // The gate is tested first, so a closed one leaves no header behind.
  if (!gateOpen("MonBig") || !addMapHeader(rows, "B", "Boss", "V/Theme/MonBig")) return;
  MapChoice any = towerRow("MR:MonBig:*", "Boss · ngẫu nhiên", {{"vmap", "MonBig*"}}, "V/Theme/MonBig", "Ngẫu nhiên");
  any.stars = 5;
  any.description = "Mỗi trận ngẫu nhiên một map Boss lớn.";
  rows.push_back(std::move(any));
  int64_t chain = 0;
  for (const json& m : vmapFamilyMaps("MonBig"))
    if (str(m, "map") == "MonBig05") {
      chain = jsonnum::atI64(m, "chain", 0);
      break;
    }
  for (int i = 1; i < 12; ++i) {
    // When MonBig05 is itself a chain of two or more maps, its row stands for the single bosses
    // and the final horde, and the list ends after it.
    if (chain >= 2 && i == 6) break;
    char m[16];
    std::snprintf(m, sizeof m, "MonBig%02d", i);
    MapChoice c = towerRow(std::string("MM:") + m, "", {{"vmap", m}}, "V/Theme/MonBig", "Boss");
    c.mapName = m;
    if (i == 5 && chain >= 2) {
      c.label = std::to_string(chain) + " Boss liên tiếp";
      c.request = {{"vmap", "MonBig05"}};
      c.stars = 5;
      c.description = std::to_string(chain) +
                      " map Boss liền nhau: Mực Ống > Rùa Biển > Robot > Nữ Chúa Tuyết > Hải Cẩu > Thạch Nhân > 6 "
                      "Boss cùng lúc. Thắng map nào tự sang map kế, thua là hết lượt.";
    } else {
      // Maps 1 to 4 and 11 have several bosses; 5 to 10 have one each, found at i - 5 in the name
      // and theme tables. Those tables have six entries, so 11 must be sorted out before they are
      // read. Single bosses get 3 stars for maps 5 to 7 and 4 for 8 to 10.
      const bool horde = i <= 4 || i == 11;
      c.label = i <= 4 ? "4 Boss cùng lúc " + std::to_string(i) : i == 11 ? "6 Boss cùng lúc" : kNames[i - 5];
      if (!horde) c.image = kThemes[i - 5];
      c.stars = horde ? 5 : (i - 5) / 3 + 3;
      c.description = "Hạ Boss gốc bản QEL, nhặt vàng.";
    }
    rows.push_back(std::move(c));
  }
}

// The bonus stages, one row each.
struct BonusRow {
  // The code does three jobs: it picks the maps in bonusMaps, serves as the header's key and
  // prefixes the row keys.
  const char *code, *label, *title, *description, *image;
};
constexpr BonusRow kBonusRows[4] = {
    {"U", "Vô tận", "Vô tận", "Hạ Boss trong 2 phút, quái ra liên tục, nhặt vàng.", "V/Theme/MonUnlimited"},
    {"H", "Bầy quái", "Bầy quái", "Nhiều Boss cùng lúc, hạ hết trong 2 phút.", "V/Theme/MonHorde"},
    {"N", "Bonus", "Bonus", "40 giây nhặt tiền / EXP.", "V/Theme/Bonus"},
    {"S2", "Quái vật mùa 2", "Mùa 2", "Hang lửa · Sa mạc · Vua cát.", "V/Theme/MonS2Fire"},
};

// The key stages are offered only while the player holds at least one key, since bonusEnter
// refuses without one.
json bonusMaps(const std::string& code) {
  if (code == "N") return jsonnum::atI64(towerInfo, "bonusKeys", 0) >= 1 ? vmapBonusMaps() : json::array();
  if (code == "U") return vmapFamilyMaps("MonUnlimited");
  if (code == "H") return vmapFamilyMaps("MonHorde");
  return vmapSeason2Maps();
}

// Keeps the maps that the unlock data opens, in their order. Novice maps always stay; "U" and "H"
// depend on their gate alone. A season 2 map needs its family's gate and a high enough "vf" count,
// and one that belongs to neither family below, such as a sand map with "Boss" in its name, is
// dropped.
json unlockedBonusMaps(const std::string& code, const json& maps, const Unlock& ul) {
  json kept = json::array();
  std::map<std::string, int64_t> seenOf;
  for (const json& m : maps) {
    const std::string mn = str(m, "map");
    std::string family;
    if (mn.starts_with("MonS2Fire"))
      family = "MonS2Fire";
    else if (mn.starts_with("MonS2Sand") && mn.find("Boss") == std::string::npos)
      family = "MonS2Sand";
    bool ok = false;
    // The counter gives the map's place in its family, from 0, so a "vf" of 2 keeps the first
    // three maps. It must advance for maps that fail as well, or later ones would be compared with
    // too low a place.
    if (!family.empty() && gateOpen(family)) ok = countOf(ul.vf, family) >= seenOf[family]++;
    bool keep = mn.starts_with("MonNovice") || (code == "U" && gateOpen("MonUnlimited")) ||
                (code == "H" && gateOpen("MonHorde")) || (code == "S2" && ok);
    if (keep) kept.push_back(m);
  }
  return kept;
}

void bonusRows(std::vector<MapChoice>& rows, const Unlock& ul) {
  for (const BonusRow& b : kBonusRows) {
    const std::string code = b.code;
    json maps = bonusMaps(code);
    // The key stages skip this filter, which would drop them for having no rule of their own;
    // holding a key is their condition.
    if (ul.have && code != "N") maps = unlockedBonusMaps(code, maps, ul);
    if (maps.empty() || !addMapHeader(rows, code, b.label, b.image)) continue;
    const std::string imageKey = std::string(b.image).substr(std::string("V/Theme/").size());
    for (size_t j = 0; j < maps.size(); ++j) {
      const std::string mn = str(maps[j], "map");
      MapChoice c = towerRow(code + ":" + mn, vmapTitle(mn), {{"vmap", mn}}, b.image, b.title);
      c.mapName = mn;
      if (code != "U" && code != "H") {
        const std::string keys[2] = {mn, imageKey};
        c.image = themeSprite(keys, 2);
      }
      // One more star every three rows, from 2 up to 5: rows 0 to 2 get 2, rows 3 to 5 get 3, and
      // from row 9 on it stays at 5.
      c.stars = static_cast<int32_t>(std::min<size_t>(j / 3, 3) + 2);
      c.description = code == "N" ? "40 giây nhặt tiền / EXP. Mở bằng chìa khoá báu vật (đang có " +
                                        std::to_string(jsonnum::atI64(towerInfo, "bonusKeys", 0)) + ")."
                                  : b.description;
      const int64_t chain = jsonnum::atI64(maps[j], "chain", 0);
      if (chain > 1) {
        c.label += " · " + std::to_string(chain) + " màn";
        c.description += " Gồm " + std::to_string(chain) + " map liền nhau, thắng map nào tự sang map kế.";
      }
      rows.push_back(std::move(c));
    }
  }
}

// The adventure maps the player may see here.
const json& adventureMaps(const Unlock& ul) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const json none = json::array();
  if (ul.have && !flag(*ul.u, "rpg", false)) return none;
  // While an adventure channel is open, the adventures are listed there and nowhere else.
  if (rpgChannelOpen() && !rpgChannel) return none;
  return array(towerInfo, "rpg");
}

// Runs backwards, so the last chapter and its hardest difficulty come first. The index a stays the
// chapter's true place, which adventureStageChoice needs for the stars.
void adventureOnly(std::vector<MapChoice>& out, const json& rpg) {
  for (size_t a = rpg.size(); a-- > 0;) {
    const RpgMapProgress p = rpgProgressOf(rpg[a]);
    for (int d = 3; d >= 0; --d) {
      if (!vmapHasDiff(rpg[a], d)) continue;
      MapChoice c = adventureStageChoice(rpg[a], p, static_cast<int>(a), d);
      // The row now selected stays even when locked, so the selection does not vanish from the
      // list.
      if (c.locked && !selMapAll && c.key != selMapKey) continue;
      out.push_back(std::move(c));
    }
  }
}

// Unlike adventureOnly, this goes from the first chapter and the easiest difficulty upwards, under
// headers, and keeps locked rows whatever selMapAll says.
void adventureGroups(std::vector<MapChoice>& rows, const json& rpg) {
  for (size_t a = 0; a < rpg.size(); ++a) {
    const json& e = rpg[a];
    const std::string id = str(e, "id");
    const RpgMapProgress p = rpgProgressOf(e);
    const std::string label = "Phiêu lưu · " + str(e, "name") + (p.locked ? " (chưa mở)" : "");
    if (!addMapHeader(rows, "R:" + id, label, rpgThemeSprite(id))) continue;
    for (int d = 0; d <= 3; ++d)
      if (vmapHasDiff(e, d)) rows.push_back(adventureStageChoice(e, p, static_cast<int>(a), d));
  }
}

}  // namespace

// Rows are gathered in a vector of their own because the filter at the end decides which of them
// reach the list. Adventure rooms return early and fill the list directly, without headers.
void towerList(std::vector<MapChoice>& list) {
  // An adventure room lists its stages and nothing else.
  const Unlock ul = unlockData();
  const json& rpg = adventureMaps(ul);
  if (selMapRpg) return adventureOnly(list, rpg);
  std::vector<MapChoice> rows;
  // A random pick over everything unlocked.
  if (ul.have) randomAllRow(rows, ul);
  // The monster families and the run maps.
  const json& mm = at(towerInfo, "mmaps");
  // An array here, even an empty one, selects the lists by monster family; anything else falls
  // back to numbered chapters and stages.
  if (mm.is_array()) {
    monsterFamilies(rows, mm, ul);
    runMaps(rows, ul);
  } else {
    chapters(rows);
  }
  // Big bosses, bonus stages and the adventure chapters.
  bigBosses(rows);
  bonusRows(rows, ul);
  adventureGroups(rows, rpg);
  // The adventure channel keeps only its stages.
  for (MapChoice& c : rows)
    if (!rpgChannel || c.key.starts_with("R:")) list.push_back(std::move(c));
}
