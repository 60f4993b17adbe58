// The match's one-off happenings, {"t":"event","name": code}: a prefix
// ending in ':' with comma-separated arguments, or a plain sound name.
// Numbers in the arguments are read saturating (see int_text.h).
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "records/records.h"
#include "match/state/state.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/scene/scene.h"
#include "platform/platform.h"
#include "common/common.h"

namespace {

using Args = std::string_view;
namespace rng = jsonnum::range;

// The numbers of a code held to their kinds: a column or row, a pixel on the
// map or its margin, ms.
int32_t cellIn(int32_t v) { return std::clamp(v, -1, rng::kCells); }
int32_t pxIn(int32_t v) { return std::clamp(v, -rng::kPxMargin, rng::kMapPx + rng::kPxMargin); }
// Negative durations become 0, so callers can cast the result to unsigned without wrapping.
int32_t msIn(int32_t v) { return std::clamp(v, 0, static_cast<int32_t>(rng::kDayMs)); }
float pxFIn(float v) {
  return std::clamp(v, static_cast<float>(-rng::kPxMargin), static_cast<float>(rng::kMapPx + rng::kPxMargin));
}

// Splits "left,right" at the first comma; false without one.
bool splitFirst(Args a, Args& left, Args& right) {
  // Only the first comma counts: "a,b,c" gives "a" and "b,c". Both are views into the code's text,
  // so a handler that keeps one must copy it.
  size_t comma = a.find(',');
  if (comma == Args::npos) return false;
  left = a.substr(0, comma);
  right = a.substr(comma + 1);
  return true;
}

void reviveHint(Args a) {
  // Zero or less withdraws the offer, 2 selects kind 2 and any other number kind 1. The deadline
  // is cleared too, so a "RVT:" timer has to come after this code to last.
  int32_t n = textInt(a);
  reviveOffered = n > 0;
  reviveKind = n == 2 ? 2 : 1;
  reviveUntil = 0;
}

void revivePoint(Args a) {
  int32_t v[3] = {0, 0, 0};
  // Anything but three numbers with a positive third clears the pick.
  if (scanInts(a, 3, v) == 3 && v[2] > 0) {
    revivePick = v[0];
    revivePick2 = v[1];
    revivePick3 = v[2];
    revivePickAt = nowTicks();
  } else {
    revivePick = -1;
    revivePickAt = 0;
  }
}

void reviveTimer(Args a) {
  int32_t ms = msIn(textInt(a));
  // 0 stands for no deadline, so a duration of zero cancels the timer.
  reviveUntil = ms >= 1 ? nowTicks() + static_cast<uint32_t>(ms) : 0;
}

// "OBJ:": the object plays a row; with d set it keeps playing it, else it
// goes back to its row before.
void objectAnim(Args a) {
  // The preset 1 makes an object keep playing its row when the code gives no fourth number.
  int32_t v[4] = {0, 0, 0, 1};
  scanInts(a, 4, v);
  for (MapObject& o : omapState.omapObjects) {
    if (o.col != v[0] || o.row != v[1] || o.kind == 'F') continue;
    // The type indexes tileNames, so it is checked before use. An object that fails a test is
    // passed over and the search goes on; only the first that fits is changed.
    if (o.type < 0 || static_cast<size_t>(o.type) >= omapState.tileNames.size()) continue;
    if (!omapAnim(omapState.tileNames[static_cast<size_t>(o.type)])) continue;
    bool reset = v[3] != 0;
    // Reads the current row as the one to go back to, so it must run before animRow is overwritten
    // below.
    o.nextRow = reset ? -1 : o.animRow;
    o.animLoop = reset;
    o.animRow = v[2];
    o.animAt = nowTicks();
    return;
  }
}

void airStrike(Args a) {
  Args row, x;
  if (!splitFirst(a, row, x)) return;
  // At the cap the oldest strike makes room for the new one.
  if (airStrikes.size() >= kAirStrikesMax) airStrikes.erase(airStrikes.begin());
  airStrikes.push_back({nowTicks(), cellIn(textInt(row)), pxIn(textInt(x))});
  gfx.play("PPL_002");
}

void ghostState(Args a) {
  int32_t v[4];
  // Needs all four numbers and a state from 0 to 17, otherwise the ghost list is left as it was.
  if (scanInts(a, 4, v) != 4 || v[1] < 0 || v[1] > 17) return;
  uint32_t now = nowTicks();
  auto it = std::find_if(ghosts.begin(), ghosts.end(), [&](const Ghost& g) { return g.id == v[0]; });
  if (it == ghosts.end()) {
    if (ghosts.size() >= kGhostsMax) ghosts.erase(ghosts.begin());
    ghosts.push_back(Ghost{v[0]});
    // Adding may move the vector's storage, so the iterator is taken again. A known ghost that
    // leaves state 17 is instead reset to a fresh record, dropping what it held.
    it = ghosts.end() - 1;
  } else if (it->state == 17 && v[1] != 17) {
    *it = Ghost{v[0]};
  }
  // Compared before the state is overwritten: changedAt moves only on a change of state, updatedAt
  // with every accepted message.
  if (it->state != v[1]) it->changedAt = now;
  it->state = v[1];
  it->c = pxIn(v[2]);
  it->d = pxIn(v[3]);
  it->updatedAt = now;
}

// "GND:": a tile sheet's animation row; "Tile07_3/Tile00" names the sheet
// "Tile07/Tile00".
void groundAnim(Args a) {
  // The row follows the last comma: "Tile07_3/Tile00,2" sets row 2 under the key
  // "O/Tile07/Tile00".
  size_t comma = a.rfind(',');
  if (comma == Args::npos) return;
  std::string key(a.substr(0, comma));
  size_t slash = key.find('/');
  size_t under = key.find('_');
  // Cuts from the underscore up to the slash, and only when the underscore comes first, so one in
  // the tile's own name stays.
  if (slash != std::string::npos && under < slash) key.erase(under, slash - under);
  omapState.tileAnim["O/" + key] = {textInt(a.substr(comma + 1)), nowTicks()};
}

void critical(Args a) {
  Args x, y;
  if (splitFirst(a, x, y)) hitMarkAdd(pxFIn(textFloat(x)), pxFIn(textFloat(y)));
}

void playerEffect(Args a) {
  Args pidText, rest;
  if (!splitFirst(a, pidText, rest)) return;
  std::string pid(pidText);
  size_t bar = rest.find('|');
  // Each frame lasts n steps of 30 ms, within a day.
  constexpr int32_t kStepsMax = static_cast<int32_t>(rng::kDayMs / 30);
  // The count follows '|': "|5" holds each frame for 150 ms, and without a bar it is 2 steps, 60
  // ms.
  int32_t n = bar == Args::npos ? 2 : std::clamp(textInt(rest.substr(bar + 1)), 1, kStepsMax);
  std::string sprite(rest.substr(0, bar));
  if (sprite.starts_with("V/Pet/")) {
    auto pet = petByPid.find(pid);
    // A pet effect joins the placed pet's own list and is then spawned for the player as well,
    // except a MiniShield. With no placed pet or no sheet, even that one goes to the player.
    if (pet != petByPid.end() && pet->second.placed && gfx.sheet(sprite)) {
      pet->second.effects.push_back({sprite, nowTicks(), static_cast<uint32_t>(n)});
      if (sprite.find("MiniShield") != std::string::npos) return;
    }
  }
  fxSpawn(pid, sprite, n);
}

void coupleSkill(Args a) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Takes at most three fields, the two players and the kind; text after a third comma is ignored.
  while (fields.size() < 3) {
    size_t comma = a.find(',', start);
    fields.emplace_back(a.substr(start, comma == Args::npos ? Args::npos : comma - start));
    if (comma == Args::npos) break;
    start = comma + 1;
  }
  if (fields.size() < 3) return;
  int32_t kind = textInt(fields[2]);
  if (kind != 10 && kind != 11) return;
  const char* sprite = kind == 10 ? "V/Game/Effect_FireCracker" : "V/Game/Effect_Universe";
  if (gfx.sheet(sprite)) {
    fxSpawn(fields[0], sprite, 3);
    fxSpawn(fields[1], sprite, 3);
  }
  // Outside the sheet test, so the sound plays even when the sprite cannot be loaded.
  if (kind == 11) gfx.play("Item_UniverseEffect");
}

void coupleNeedle(Args a) {
  Args p1, p2;
  if (!splitFirst(a, p1, p2) || !gfx.sheet("V/Item/ItemCpNiddle")) return;
  fxSpawn(std::string(p1), "V/Item/ItemCpNiddle", 20);
  fxSpawn(std::string(p2), "V/Item/ItemCpNiddle", 20);
}

void flyingDart(Args a) {
  int32_t v[5] = {0, 0, 0, 0, 0};
  scanInts(a, 5, v);
  dartAdd(cellIn(v[0]), cellIn(v[1]), cellIn(v[2]), cellIn(v[3]), static_cast<float>(msIn(v[4])));
}

void combo(Args a) {
  Args pid, n;
  if (splitFirst(a, pid, n)) comboSet(std::string(pid), textInt(n));
}

void stageClear(Args a) {
  uint32_t now = nowTicks();
  // In an RPG room the banner is skipped and only the countdown below is set.
  if (!isRpgRoom()) {
    startFx = 6;
    startFxT = now;
    startFxN = std::max(textInt(a), 1);
    partBanner = false;
    stageClearBanner = true;
  }
  // Thirty seconds from now, replacing any countdown already running. countdownNext is cleared
  // because the countdowns that onRpgMap starts set it.
  countdownEnd = now + 30000;
  countdownShown = 0;
  countdownOn = false;
  countdownNext = false;
}

void tornado(Args a) {
  std::string name(a);
  // Only a new name can push out the entry with the smallest start tick; a repeated name just
  // restarts its own.
  if (!spinAt.count(name) && spinAt.size() >= kSpinMax) {
    auto oldest = std::min_element(spinAt.begin(), spinAt.end(),
                                   [](const auto& x, const auto& y) { return x.second < y.second; });
    spinAt.erase(oldest);
  }
  spinAt[name] = nowTicks();
  gfx.play("M2_Sand_MapTornado");
}

void levelUp(Args a) {
  std::string pid(a);
  fxSpawn(pid, "V/RPG/RPG_LevelUp", 4);
  // The effect shows for whoever levelled up, the sound plays only for the local player.
  if (pid == myPid) gfx.play("RPG_LevelUp");
}

void dash(Args a) {
  Args pid, ms;
  if (!splitFirst(a, pid, ms) || pid != myPid) return;
  int32_t n = msIn(textInt(ms));
  // Dashes of other players are ignored. A duration of zero ends the local one at once.
  dashUntil = n < 1 ? nowTicks() : nowTicks() + static_cast<uint32_t>(n);
}

void plainSound(const std::string& code) {
  gfx.play(code);
  if (code != "ShieldBlock") return;
  // A block names no player, so every player with a shield up gets the flash.
  for (const Pl& p : W.players)
    if (p.shield) fxSpawn(p.id, "V/Item/ShieldFlash", 2);
}

// A null apply sends the whole code, prefix included, to onAiBattleReward; other handlers get only
// the text after the prefix.
struct Prefix {
  const char* text;
  void (*apply)(Args);
};
// Tested in order; the stage-fight lines sit between "SFL:" and "CMB:".
const Prefix kBefore[] = {
    {"RVH:", reviveHint},   {"RVP:", revivePoint},    {"RVT:", reviveTimer},
    {"EMO:", [](Args a) { emoteSlotSend(textInt(a)); }},
    {"BGM:", [](Args a) {
       if (scene == Scene::Match && !matchHasResult()) gfx.bgm(std::string(a));
     }},
    {"OBJ:", objectAnim},   {"AIR:", airStrike},      {"GHS:", ghostState},
    {"GND:", groundAnim},   {"RCRIT:", critical},     {"PFX:", playerEffect},
    {"CPLSH:", coupleSkill}, {"CPLND:", coupleNeedle}, {"SFD:", flyingDart},
    {"SFLK:", [](Args a) {
       fxSpawn(std::string(a), "V/Game/FighterOfLegend_Skill", 5);
       gfx.play("FighterOfLegend_UseSkill");
     }},
    {"SFL:", [](Args) {}},
};
const Prefix kAfter[] = {
    {"CMB:", combo},
    {"StageClear:", stageClear},
    {"SPIN:", tornado},
    {"RPK:", nullptr},
    {"LVUP:", levelUp},
    {"DASH:", dash},
};

// The first matching prefix ends the search and returns true even if its handler rejects the
// arguments, so a malformed code is not played as a sound.
bool applyFirst(const std::string& code, const Prefix* table, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    std::string_view prefix = table[k].text;
    if (!code.starts_with(prefix)) continue;
    if (table[k].apply)
      table[k].apply(Args(code).substr(prefix.size()));
    else
      onAiBattleReward(code);
    return true;
  }
  return false;
}

}  // namespace

// Tries the first table, then the stage-fight handler, then the second table, and takes what is
// left as a sound name.
void onMatchEvent(const json& ev) {
  std::string code = mread::s(ev, "name", "");
  if (applyFirst(code, kBefore, std::size(kBefore))) return;
  // Reached only by "SF?:" codes the first table did not take: "SFD:" and "SFL:" stop there, the
  // latter with no effect. The size test comes first because code[3] is read, and a false answer
  // lets the code go on.
  if (code.size() >= 4 && code.starts_with("SF") && code[3] == ':' && onSfEvent(code)) return;
  if (applyFirst(code, kAfter, std::size(kAfter))) return;
  plainSound(code);
}
