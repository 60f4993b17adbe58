// The adventure maps' progress as the server reports it, condensed per map
// for the room rows, the map pickers and the stage information.
#include <cstdlib>

#include "adventure/adventure.h"
#include "records/records.h"
#include "ui/ui.h"
#include "screens/maps/maps.h"
#include "json_num.h"
#include "text_num.h"

namespace {

// Only JSON integers count; a float, a string or anything else is missing.
bool isInt(const json& v) { return v.is_number_integer(); }

int32_t intOf(const json& v) { return jsonnum::numI(v, 0); }

std::vector<int32_t> intsOf(const json& list) {
  std::vector<int32_t> out;
  if (!list.is_array()) return out;
  for (const json& v : list)
    if (isInt(v)) out.push_back(intOf(v));
  return out;
}

// The number that starts at an id's fourth character ("RPG05" -> 5).
int stageNumber(const std::string& id) { return id.size() > 3 ? textnum::atoI(id.c_str() + 3) : 0; }

// The map before `id`: a sub-stage's parent stage, else the stage of the
// map list with the largest number below id's; empty when there is none.
std::string previousMap(const std::string& id) {
  if (id.size() >= 6) return id.substr(0, 5);
  if (id.size() < 4) return {};
  int base = stageNumber(id);
  std::string prev;
  int best = 0;
  const json& maps = jsonnum::at(towerInfo, "rpg");
  if (!maps.is_structured()) return prev;
  for (const json& entry : maps) {
    const json& other = jsonnum::at(entry, "id");
    if (!other.is_string() || other.get_ref<const std::string&>().size() != 5) continue;
    int n = stageNumber(other.get<std::string>());
    if (n < base && (prev.empty() || n > best)) {
      best = n;
      prev = other.get<std::string>();
    }
  }
  return prev;
}

}  // namespace

RpgMapProgress rpgProgressOf(const json& map) {
  RpgMapProgress p;
  // The stage's id and the difficulties it has.
  if (!map.is_object()) return p;
  const json& id = jsonnum::at(map, "id");
  if (id.is_string()) p.id = id.get<std::string>();
  p.diffs = intsOf(jsonnum::at(map, "diffs"));
  // No progress reported: nothing is locked.
  const json& ul = jsonnum::at(towerInfo, "ul");
  const json& open = jsonnum::at(ul, "rpgo");
  if (!open.is_object()) return p;
  // Reported: the difficulties open to the player; none open locks the stage.
  p.hasProgress = true;
  p.openDiffs = intsOf(jsonnum::at(open, p.id));
  p.locked = p.openDiffs.empty();
  // Whether chapters unlock in order.
  const json& inOrder = jsonnum::at(ul, "rpgl");
  if (inOrder.is_boolean()) p.inOrder = inOrder.get<bool>();
  // The hero level the stage needs and the hero's own.
  const json& need = jsonnum::at(jsonnum::at(ul, "rpgh"), p.id);
  if (isInt(need)) p.needHeroLv = intOf(need);
  const json& hero = jsonnum::at(ul, "rpgv");
  if (isInt(hero)) p.heroLv = intOf(hero);
  // The hero levels each difficulty suits.
  const json& ranges = jsonnum::at(jsonnum::at(ul, "rpgs"), p.id);
  for (int k = 0; k < 4; ++k) {
    const json& r = jsonnum::at(ranges, std::to_string(k));
    if (r.is_array() && r.size() >= 2 && isInt(r[0]) && isInt(r[1])) p.levelRange[k] = {intOf(r[0]), intOf(r[1])};
  }
  // The hardest difficulty cleared, -1 for none.
  const json& doneMaps = jsonnum::at(towerInfo, "rpgDone");
  const json& done = jsonnum::at(doneMaps, p.id);
  p.done = isInt(done) ? intOf(done) : -1;
  // The same for the chapter before it.
  std::string prev = previousMap(p.id);
  if (!prev.empty()) {
    const json& prevDone = jsonnum::at(doneMaps, prev);
    p.prevDone = isInt(prevDone) ? intOf(prevDone) : -1;
  }
  // The last entry of that id wins.
  const json& maps = jsonnum::at(towerInfo, "rpg");
  if (!prev.empty() && maps.is_structured()) {
    for (const json& entry : maps) {
      const json& other = jsonnum::at(entry, "id");
      if (!other.is_string() || other.get<std::string>() != prev) continue;
      const json& name = jsonnum::at(entry, "name");
      p.prevName = name.is_string() ? name.get<std::string>() : prev;
    }
  }
  return p;
}

int32_t rqCurHeroLv() {
  // The hero data may carry the level as any kind of number.
  int32_t v = 0;
  const json& heroLv = jsonnum::at(rqState.rpg, "hero_lv");
  if (heroLv.is_number_integer()) {
    v = intOf(heroLv);
  } else if (heroLv.is_number_float()) {
    // A level beyond any int is no level; NaN counts as 0.
    double d = heroLv.get<double>();
    v = d >= 1 && d < 2147483648.0 ? static_cast<int32_t>(d) : d <= -1 && d > -2147483649.0 ? static_cast<int32_t>(d) : 0;
  }
  if (v > 0) return v;
  // Else the level the tower's unlock data reports.
  const json& known = jsonnum::at(jsonnum::at(towerInfo, "ul"), "rpgv");
  if (isInt(known)) return intOf(known);
  // Else none.
  return v;
}
