// The bula mode's record: the board of stones and treasure boxes from the
// match start's object map, and each bula block (clock, hurry, monsters,
// scores, stone colours and box owners).
#include "match/modes/mode_records.h"
#include "match/modes/field_mode_read.h"
#include "match/state/state.h"
#include "platform/platform.h"

using namespace modes2;

BulaState bossBula;

namespace {

// Rebuilt only when the block carries owners (a board change).
void readOwners(const json& own) {
  if (!own.is_array()) return;
  bossBula.own.clear();
  // A box lies on a cell of the field: a longer list is read no further.
  size_t left = fieldCells();
  for (const json& e : own) {
    if (left-- == 0) break;
    if (!e.is_array() || e.size() < 3) continue;
    bossBula.own[{toCell(e[0]), toCell(e[1])}] = toInt(e[2]);
  }
}

bool isNumbers(const json& e, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (!e[i].is_number()) return false;
  return true;
}

}  // namespace

void onBossBula(const json& boss) {
  uint32_t now = nowTicks();
  BulaState& b = bossBula;
  try {
    if (!b.active) b.since = now;
    b.active = true;
    // Time left and the hurry flag.
    b.left = intOr(boss, "left", 0);
    b.hurry = intOr(boss, "hurry", 0) != 0;
    // The mobs.
    b.mob = mread::has(boss, "mob") ? listHead(jsonnum::at(boss, "mob"), kMaxFigures) : json::array();
    // The team scores.
    b.sc.clear();
    readTeamScores(jsonnum::at(boss, "sc"), b.sc);
    // The dots' colours, one character per dot.
    const json& dd = jsonnum::at(boss, "dd");
    if (dd.is_string()) b.dd = dd.get<std::string>();
    // Which team owns each treasure box.
    readOwners(jsonnum::at(boss, "own"));
  } catch (const std::exception&) {
    // A block of the wrong shape stops here; what it set stays.
  }
}

// The match start calls this in every mode, so an element with coordinates
// that are not numbers is skipped rather than thrown: a throw would stop
// the rest of the match start.
void onBulaBoard(const json& omap) {
  // Start from no dots and no boxes.
  BulaState& b = bossBula;
  b.dots.clear();
  b.box.clear();
  // The dots and boxes of the map.
  const json& bl = jsonnum::at(omap, "bl");
  if (!bl.is_object()) return;
  const json& dots = jsonnum::at(bl, "dots");
  if (dots.is_array())
    for (const json& e : dots)
      // A dot lies in half cells down and thirds of a cell across the map.
      if (e.is_array() && e.size() >= 2 && isNumbers(e, 2))
        b.dots.push_back({toIn(e[0], 0, 2 * jsonnum::range::kCells + 1), toIn(e[1], 0, 3 * jsonnum::range::kCells + 2)});
  // A box triple gives the row first; the map is keyed {column, row}.
  const json& box = jsonnum::at(bl, "box");
  if (box.is_array())
    for (const json& e : box)
      if (e.is_array() && e.size() >= 3 && e[2].is_number_integer() && isNumbers(e, 2))
        b.box[{toCell(e[1]), toCell(e[0])}] = toInt(e[2]);
}
