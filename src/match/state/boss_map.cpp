// The live state of a boss or adventure map: name, music, clock, lists,
// damage numbers, the season-two extras, the adventure keys, and the map's
// objects with their anger and motion sounds.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "match/state/state.h"
#include "match/state/match_events.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/state/world.h"
#include "platform/platform.h"
#include "common/common.h"
#include "text_util.h"

BossMap bossMap;
std::vector<ShotFx> shotFx;
std::set<int32_t> shotSeen;
S2Intro s2Intro;
uint32_t mazeStartAt = 0;
int32_t bossPrevLeft = 0;
std::map<int32_t, AngerState> bossAngry;
std::map<int32_t, MotionSound> bossMotion;
std::set<int32_t> bossObjMarks;
std::vector<std::array<int32_t, 4>> bossSk;
uint32_t bossSkAt = 0;

namespace {

// A key present with the wrong type ends the whole message where it
// stands, like the library's own type errors.
[[noreturn]] void bmWrongType(const char* what) {
  throw json::type_error::create(302, std::string("boss map: wrong type of ") + what, static_cast<const json*>(nullptr));
}

const json& bmAt(const json& o, const char* key) {
  if (!o.is_object()) bmWrongType(key);
  return jsonnum::at(o, key);
}

int32_t bmInt(const json& v, const char* what) {
  if (!v.is_number()) bmWrongType(what);
  return jsonnum::numI(v, 0);
}
float bmFloat(const json& v, const char* what) {
  if (!v.is_number()) bmWrongType(what);
  return jsonnum::numF(v, 0);
}

// The value of a key: missing gives the default, another type is an error.
int32_t bmI(const json& o, const char* key, int32_t def) {
  const json& v = bmAt(o, key);
  return v.is_null() ? def : bmInt(v, key);
}
float bmF(const json& o, const char* key, float def) {
  const json& v = bmAt(o, key);
  return v.is_null() ? def : bmFloat(v, key);
}
bool bmB(const json& o, const char* key, bool def) {
  const json& v = bmAt(o, key);
  if (v.is_null()) return def;
  if (!v.is_boolean()) bmWrongType(key);
  return v.get<bool>();
}
std::string bmS(const json& o, const char* key, const std::string& def) {
  const json& v = bmAt(o, key);
  if (v.is_null()) return def;
  if (!v.is_string()) bmWrongType(key);
  return v.get<std::string>();
}
// The text of a key: the string, or "" for anything else.
std::string bmText(const json& o, const char* key) {
  const json& v = bmAt(o, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}
// A list key, an empty array when missing; another type is an error.
const json& bmList(const json& o, const char* key) {
  static const json empty = json::array();
  const json& v = bmAt(o, key);
  if (v.is_null()) return empty;
  if (!v.is_array()) bmWrongType(key);
  return v;
}
// A kept key with its default, each list in it held to `maxRows` entries:
// the overlays walk these members every frame. Its readers check its shape.
json bmHeld(const json& o, const char* key, const json& def, size_t maxRows) {
  const json& v = bmAt(o, key);
  return v.is_null() ? def : jsonnum::heldCopy(v, maxRows);
}

// The range a number of each kind is held to where it is read, so that the
// overlays draw and time with plain arithmetic.
struct Kind {
  int32_t lo, hi;
};
namespace rng = jsonnum::range;
constexpr Kind kAny{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
constexpr Kind kCell{-1, rng::kCells};                                   // a column or row
constexpr Kind kPx{-rng::kPxMargin, rng::kMapPx + rng::kPxMargin};       // a pixel on the field
constexpr Kind kMs{0, static_cast<int32_t>(rng::kDayMs)};                // ms run or left
constexpr Kind kReach{0, rng::kViewCols};                                // a size or reach drawn whole
constexpr Kind kReachOne{1, rng::kViewCols};                             // the same, at least one cell
constexpr Kind kTallOne{1, rng::kViewRows};                              // a height drawn whole, at least one cell
constexpr Kind kHitPoints{0, std::numeric_limits<int32_t>::max()};       // hit points left; none is empty
// Rows read into a hazard list rarely pass a few dozen; a hostile list is
// cut at one per cell the canvas shows.
constexpr size_t kMaxRows = rng::kViewCols * rng::kViewRows;
// A stage holds a few dozen monsters at most. Each is looked up among the
// previous ones when it arrives and drawn whole every frame, so the list is
// read no further than this.
constexpr size_t kMaxObjects = 128;

struct KindF {
  float lo, hi;
};
constexpr KindF kPxF{static_cast<float>(kPx.lo), static_cast<float>(kPx.hi)};
constexpr float kSecondsMax = static_cast<float>(rng::kDayMs / 1000);  // seconds run or left

float bmPxF(const json& v, const char* what) { return std::clamp(bmFloat(v, what), kPxF.lo, kPxF.hi); }
int32_t bmIn(const json& v, const char* what, Kind k) { return std::clamp(bmInt(v, what), k.lo, k.hi); }
int32_t bmIIn(const json& o, const char* key, int32_t def, Kind k) { return std::clamp(bmI(o, key, def), k.lo, k.hi); }

// Each element that is an array of at least n members, member k as an
// integer of kinds[k].
// Here and in the lists below, the entries read are counted, not the rows
// kept: a list of entries that are skipped costs no more than one of rows.
template <size_t N>
void bmRows(const json& o, const char* key, size_t need, std::vector<std::array<int32_t, N>>& out,
            const std::array<Kind, N>& kinds) {
  out.clear();
  size_t read = 0;
  for (const json& e : bmList(o, key)) {
    if (read++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < need) continue;
    std::array<int32_t, N> row{};
    for (size_t k = 0; k < N && k < e.size(); ++k) row[k] = bmIn(e[k], key, kinds[k]);
    out.push_back(row);
  }
}

const std::set<std::string>& bossKinds() {
  static const std::set<std::string> kinds = {"bossmon1",  "bossmon2",   "bossrobot", "bossturtle",
                                              "bossgolem", "bossgolem2", "snowbear",  "minigolem",
                                              "largegourd", "mon2ndfiremon", "mon2ndsandking"};
  return kinds;
}

bool qelHas(const std::string& path) { return gfx.qelPack.index.contains(path); }

// The boss music, when the block names one.
void bossMusic(const json& boss) {
  const json& v = bmAt(boss, "bgm");
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) return;
  std::string name = v.get<std::string>();
  const std::string lower = txt::lowerAscii(name);
  const size_t p = lower.find("warnig");
  if (p != std::string::npos && !qelHas("qel/bgm/" + lower + ".ogg")) name.replace(p, 6, "Warning");
  if (scene != Scene::Match || W.over || (startFx == 6 && stageClearBanner)) return;
  const std::string fast = name + "10s";
  if (bossMap.left <= 10 && qelHas("qel/bgm/" + txt::lowerAscii(fast) + ".ogg"))
    gfx.bgm(fast);
  else
    gfx.bgm(name);
}

// Thirty seconds left: hurry up.
void hurryUp(bool first, uint32_t now) {
  const bool hurry = !first && bossPrevLeft >= 31 && bossMap.left >= 1 && bossMap.left <= 30;
  if (hurry) {
    startFx = 1;
    startFxT = now;
    startFxN = 1;
    resultFx = 0;
    stageClearBanner = false;
    partBanner = false;
  }
  bossPrevLeft = bossMap.left;
  if (!hurry && first && bossMap.map.find("Bonus") != std::string::npos) gfx.play("BonusStart");
}

// The second season's intro, once per map.
void seasonTwoIntro(const json& boss, uint32_t now) {
  const std::string& map = bossMap.map;
  if (!map.starts_with("MonS2") || map == s2Intro.map) return;
  s2Intro.map = map;
  s2Intro.final = bmI(boss, "rfin", 0) != 0;
  s2Intro.sand = map.find("Sand") != std::string::npos;
  const bool fin = s2Intro.final, sand = s2Intro.sand;
  gfx.sheet(fin && sand ? "V/MonsterSeason2/UI_StartBoss_Sand"
            : fin       ? "V/Dialog/DlgMonS2FinalStart"
            : sand      ? "V/MonsterSeason2/UI_StartNormal_Sand"
                        : "V/Dialog/DlgMonS2Start");
  if (fin) gfx.sheet(sand ? "V/MonsterSeason2/Effect_M_BossIn_SandKing" : "V/MonsterSeason2/Effect_M_BossIn");
  s2Intro.at = now;
  if (fin) gfx.play(sand ? "M2_Sand_SandKing_InEffect" : "MonSeason2_BossFirstAppear");
}

// The hazard lists the boss overlay draws, each rebuilt from this block.
void bossLists(const json& boss, uint32_t now) {
  BossMap& b = bossMap;
  b.ms.clear();
  size_t msRead = 0;
  for (const json& e : bmList(boss, "ms")) {
    if (msRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 4) continue;
    b.ms.push_back({bmIn(e[1], "ms", kPx), bmIn(e[2], "ms", kPx), bmIn(e[3], "ms", {0, 6}),
                    e.size() >= 5 ? bmInt(e[4], "ms") : 0});
  }
  b.zn.clear();
  size_t znRead = 0;
  for (const json& e : bmList(boss, "zn")) {
    if (znRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 5) continue;
    ZoneRow z;
    z.a = bmIn(e[0], "zn", kCell);
    z.b = bmIn(e[1], "zn", kCell);
    if (!e[2].is_string() || !e[3].is_string()) bmWrongType("zn");
    z.text = e[2].get<std::string>();
    const std::string& k = e[3].get_ref<const std::string&>();
    z.kind = k.empty() ? 0 : k[0];
    z.value = bmIn(e[4], "zn", kMs);
    b.zn.push_back(z);
  }
  b.bk.clear();
  size_t bkRead = 0;
  for (const json& e : bmList(boss, "bk")) {
    if (bkRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 4) continue;
    BkRow r;
    r.a = bmIn(e[0], "bk", kCell);
    r.b = bmIn(e[1], "bk", kCell);
    r.c = bmIn(e[3], "bk", kMs);
    if (!e[2].is_string()) bmWrongType("bk");
    r.text = e[2].get<std::string>();
    b.bk.push_back(r);
  }
  bmRows(boss, "mx", 4, b.mx, {kPx, kPx, Kind{0, 4}, kMs});
  bmRows(boss, "kf", 4, b.kf, {kPx, kPx, kAny, kMs});
  bmRows(boss, "rw", 4, b.rw, {kCell, kCell, kAny, kMs});
  bmRows(boss, "rk", 6, b.rk, {kCell, kCell, kAny, kMs, kReach, kAny});
  b.stn.clear();
  // Entries naming the same key replace each other, so the map may stay
  // small however long the list: the entries read are what is counted.
  size_t stnRead = 0;
  for (const json& e : bmList(boss, "stn")) {
    if (stnRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 2 || !e[0].is_string()) continue;
    b.stn[e[0].get<std::string>()] = bmIn(e[1], "stn", kMs);
  }
  // Negative: no avalanche.
  const int32_t av = bmI(boss, "av", -1);
  b.av = av < 0 ? -1 : std::min(av, kMs.hi);
  b.avAt = now;
  bmRows(boss, "sk", 4, bossSk, {kAny, kAny, kAny, kAny});
  bossSkAt = now;
}

// The second season's block.
void seasonTwoBlock(const json& boss, uint32_t now) {
  BossMap& b = bossMap;
  const json& s2 = bmAt(boss, "s2");
  b.s2on = s2.is_object();
  b.sh.clear();
  b.sx.clear();
  b.sw.clear();
  b.ea.clear();
  if (!b.s2on) return;
  bmRows(s2, "sh", 6, b.sh, {kAny, kPx, kPx, kAny, Kind{0, 2}, kAny});
  for (const auto& shot : b.sh)
    if (shotSeen.insert(shot[0]).second) shotFx.push_back({shot[1], shot[2], shot[3], now});
  // A long fight would grow the set without end; the shots still flying
  // are all it needs to remember.
  if (shotSeen.size() > 512) {
    shotSeen.clear();
    for (const auto& shot : b.sh) shotSeen.insert(shot[0]);
  }
  size_t sxRead = 0;
  for (const json& e : bmList(s2, "sx")) {
    if (sxRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 4) continue;
    SxRow r;
    r.x = bmPxF(e[0], "sx");
    r.y = bmPxF(e[1], "sx");
    r.side = e[2].is_string() && e[2].get_ref<const std::string&>() == "L" ? 1.0f : 0.0f;
    r.value = std::clamp(bmFloat(e[3], "sx"), 0.0f, kSecondsMax);
    b.sx.push_back(r);
  }
  bmRows(s2, "sw", 2, b.sw, {kCell, kCell});
  bmRows(s2, "ea", 3, b.ea, {kAny, kAny, kAny});
}

int32_t exitDir(const json& v) {
  if (!v.is_string()) return 3;
  const std::string& s = v.get_ref<const std::string&>();
  return s == "left" ? 0 : s == "up" ? 1 : s == "right" ? 2 : 3;
}

// The adventure's health, skills and keys.
void adventureKeys(const json& boss, bool first, uint32_t now) {
  BossMap& b = bossMap;
  b.hp = bmHeld(boss, "hp", json::object(), kMaxRows);
  b.skl = bmHeld(boss, "skl", json::object(), kMaxRows);
  b.rms.clear();
  size_t rmsRead = 0;
  for (const json& e : bmList(boss, "rms")) {
    if (rmsRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 5) continue;
    std::array<int32_t, 6> row{};
    static constexpr Kind kinds[5] = {kAny, kPx, kPx, kAny, kAny};
    for (size_t k = 0; k < 5; ++k) row[k] = bmIn(e[k], "rms", kinds[k]);
    row[5] = e.size() >= 6 ? bmInt(e[5], "rms") : 1;
    b.rms.push_back(row);
  }
  b.pass = std::clamp(bmF(boss, "pass", 0.0f), 0.0f, kSecondsMax);
  b.fi = bmHeld(boss, "fi", json::array(), kMaxRows);
  b.rpgRk = bmHeld(boss, "rk", json::array(), kMaxRows);
  b.exits.clear();
  size_t exitRead = 0;
  for (const json& e : bmList(boss, "exit")) {
    if (exitRead++ >= kMaxRows) break;
    if (!e.is_array() || e.size() < 5) continue;
    // An exit is drawn whole, at least one cell each way.
    b.exits.push_back({bmIn(e[0], "exit", kCell), bmIn(e[1], "exit", kCell), bmIn(e[2], "exit", kReachOne),
                       bmIn(e[3], "exit", kTallOne), exitDir(e[4])});
  }
  const json& stage = bmAt(boss, "stage");
  if (stage.is_array() && stage.size() >= 2) {
    const int32_t no = bmInt(stage[0], "stage"), count = bmInt(stage[1], "stage");
    // The stage caption shows from the moment the number changes.
    if (no != b.stageNo) b.stageAt = std::max<uint32_t>(now, 1);
    b.stageNo = no;
    b.stageCount = count;
  }
  if (first) b.startedAt = now;
}

// New damage numbers. The ids taken are remembered up to kDmgSeenMax: a
// block is read no further than that, since more would forget ids of the
// same block and take them again with its next repeat.
constexpr size_t kDmgSeenMax = 400;
void damageNumbers(const json& boss, uint32_t now) {
  BossMap& b = bossMap;
  size_t dnRead = 0;
  for (const json& e : bmList(boss, "dn")) {
    if (dnRead++ >= kDmgSeenMax) break;
    if (!e.is_array() || e.size() < 4) continue;
    const int32_t id = bmInt(e[3], "dn");
    if (!b.dmgSeen.insert(id).second) continue;
    if (b.dmgSeen.size() > kDmgSeenMax) b.dmgSeen.erase(b.dmgSeen.begin());
    DmgNum d;
    d.x = bmPxF(e[0], "dn");
    d.y = bmPxF(e[1], "dn");
    d.amount = bmInt(e[2], "dn");
    d.at = now;
    for (auto it = hitMarks.begin(); it != hitMarks.end(); ++it)
      if (std::fabs(it->x - d.x) <= 1.5f && std::fabs(it->y - d.y) <= 1.5f) {
        d.mine = true;
        hitMarks.erase(it);
        break;
      }
    double best = 1.0e9;
    const json& objs = bmList(boss, "objs");
    for (size_t k = 0; k < objs.size() && k < kMaxObjects; ++k) {
      const json& o = objs[k];
      const double dist = std::fabs(bmF(o, "x", 0) - d.x) + std::fabs(bmF(o, "y", 0) - d.y);
      if (dist >= best) continue;
      best = dist;
      const std::string ty = bmText(o, "ty");
      d.boss = !ty.empty() ? bossKinds().count(ty) > 0 : bmI(o, "bs", 0) != 0;
    }
    b.dmg.push_back(d);
  }
}

// A. One object of "objs", with what it keeps of its previous self.
BossObj readObject(const json& o, const std::vector<BossObj>& old, uint32_t now) {
  if (!o.is_object()) bmWrongType("objs");
  BossObj m;
  const json& gp = bmAt(o, "gp");
  if (gp.is_array()) {
    m.hasGp = gp.size() >= 2;
    if (gp.size() >= 1) m.gpX = bmIn(gp[0], "gp", kPx);
    if (gp.size() >= 2) m.gpY = bmIn(gp[1], "gp", kPx);
  }
  m.bs = bmI(o, "bs", 0) != 0;
  m.fh = bmIIn(o, "fh", 1, kReach);  // rows a monster stands tall: drawn whole
  m.id = bmI(o, "i", 0);
  m.img = bmS(o, "img", "");
  m.a = bmS(o, "a", "stop");
  m.f = bmS(o, "f", "Down");
  m.s = bmText(o, "s");
  m.ty = bmText(o, "ty");
  m.x = std::clamp(bmF(o, "x", 0), kPxF.lo, kPxF.hi);
  m.y = std::clamp(bmF(o, "y", 0), kPxF.lo, kPxF.hi);
  m.t = bmIIn(o, "t", 0, kMs);
  m.hp = bmIIn(o, "hp", 0, kHitPoints);
  m.mx = bmIIn(o, "mx", 1, {1, kHitPoints.hi});
  m.an = bmI(o, "an", -1);
  m.g = bmB(o, "g", false);
  m.lk = bmB(o, "lk", false);
  m.v = bmB(o, "v", true);
  m.d = bmB(o, "d", false);
  m.ds = bmI(o, "ds", 1);
  m.bl = bmI(o, "bl", 0);
  m.sp = bmI(o, "sp", 0);
  m.st = bmI(o, "st", 0);
  m.start = now;
  // The motion keeps its start while it goes on.
  m.ox = m.x;
  m.oy = m.y;
  for (const BossObj& p : old) {
    if (p.id != m.id) continue;
    m.ox = p.ox;
    m.oy = p.oy;
    if (p.d == m.d) {
      if (m.d && p.a == m.a) {
        m.t = p.t;
        m.start = p.start;
      } else if (!m.d && p.a == m.a && p.img == m.img && p.t == m.t) {
        m.start = p.start;
      }
    }
    break;
  }
  // A monster weak for three seconds, or raging, takes its angry look.
  if (!m.img.empty() && !m.img.ends_with("_Angry")) {
    templatesLoad();
    if (templates.is_object() && templates.contains(m.img + "_Angry")) {
      AngerState& anger = bossAngry[m.id];
      if (!anger.angry) {
        if (m.an > 0 && m.hp <= m.an && anger.since == 0) anger.since = std::max<uint32_t>(now, 1);
        if (anger.since != 0 && (m.a == "angry" || m.a == "anger" || now - anger.since >= 3000)) anger.angry = true;
      }
      if (anger.angry) m.img += "_Angry";
    }
  }
  return m;
}

// The one-shot sound of a motion change, "" for none.
std::string motionSound(const BossObj& m, const std::string& prev, MotionSound& ms) {
  std::string inSound, attackSound;
  const int kind = monKindOf(m, &inSound, &attackSound);
  const std::string& a = m.a;
  if (a == "angry" || a == "anger") {
    ms.angry = true;
    return "";
  }
  if (kind == 6 && (prev == "attack" || prev == "attack2")) return "M_T_bossRoll_End";
  if (kind == 9 && (a == "directattack" || a == "rollattackhand")) return "M_SB_Attack_Hand";
  if (kind == 19) return a == "in" ? inSound : a == "attack" ? attackSound : "";
  if (kind < 1 || kind > 18 || !MON_SOUNDS[kind]) return "";
  const MonSoundSet& t = *MON_SOUNDS[kind];
  if (kind == 9 && ms.angry && (a == "beforeattack" || a == "beforeattack2")) return "M_SB_Attack_SnowDrop_Angry";
  const char* name = a == "beforeattack"    ? t.beforeattack
                     : a == "attack"        ? t.attack
                     : a == "beforeattack2" ? t.beforeattack2
                     : a == "attack2"       ? t.attack2
                     : a == "beforeattack3" ? t.beforeattack3
                     : a == "attack3"       ? t.attack3
                     : a == "in"            ? t.in
                     : a == "appear"        ? t.appear
                     : a == "disappear"     ? t.disappear
                                            : nullptr;
  return name ? name : "";
}

void releaseLoop(int32_t id) {
  auto it = monLoops.find(id);
  if (it != monLoops.end()) monLoopRelease(it->second);
}

// B.
void motionSounds(const std::vector<BossObj>& objs) {
  std::set<std::string> played;
  std::set<int32_t> seen;
  for (const BossObj& m : objs) {
    seen.insert(m.id);
    auto [it, fresh] = bossMotion.try_emplace(m.id);
    MotionSound& ms = it->second;
    MonLoopSlot& loop = monLoops[m.id];
    if (m.d) {
      monLoopRelease(loop);
      ms.motion = m.a;
      continue;
    }
    if (!fresh && ms.motion == m.a) continue;
    const std::string prev = fresh ? std::string() : ms.motion;
    ms.motion = m.a;
    if (fresh && m.a != "in" && m.a != "appear") continue;
    if (!loop.name.empty() && monMotionName(monKindOf(m), m.a) != loop.name) monLoopRelease(loop);
    const std::string name = motionSound(m, prev, ms);
    if (!name.empty() && played.insert(name).second) gfx.play(name);
  }
  for (auto it = bossMotion.begin(); it != bossMotion.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    releaseLoop(it->first);
    monLoops.erase(it->first);
    it = bossMotion.erase(it);
  }
}

// A.-D.
void bossObjects(const json& boss, uint32_t now) {
  std::vector<BossObj> objs;
  for (const json& o : bmList(boss, "objs")) {
    if (objs.size() >= kMaxObjects) break;
    objs.push_back(readObject(o, bossMap.objs, now));
  }
  if (scene == Scene::Match && !W.over) motionSounds(objs);
  bossMap.objs = std::move(objs);
  const size_t limit = bossMap.objs.size() + 64;
  if (bossObjMarks.size() > limit || bossAngry.size() > limit) {
    std::set<int32_t> live;
    for (const BossObj& m : bossMap.objs) live.insert(m.id);
    std::erase_if(bossObjMarks, [&](int32_t id) { return !live.count(id); });
    std::erase_if(bossAngry, [&](const auto& e) { return !live.count(e.first); });
  }
}

void bossMapSteps(const json& boss) {
  const uint32_t now = nowTicks();
  BossMap& b = bossMap;
  // A boss map's first block: stop the loops left over from the last one.
  const bool first = !b.active;
  if (first) {
    // The loops of the last map would otherwise play on with nobody to stop them.
    for (auto& [id, slot] : monLoops) monLoopRelease(slot);
    monLoops.clear();
    bossMotion.clear();
    bossAngry.clear();
    bossObjMarks.clear();
  }
  // A new map forgets the damage seen.
  const std::string map = bmS(boss, "map", "");
  if (map != b.map) {
    b.dmgSeen.clear();
    b.dmg.clear();
  }
  // The map's name and time left.
  b.active = true;
  b.name = bmS(boss, "name", "Boss");
  b.map = map;
  b.left = bmI(boss, "left", 0);
  bossMusic(boss);
  hurryUp(first, now);
  seasonTwoIntro(boss, now);
  if (first) mazeStartAt = b.map.starts_with("BonusMazeMap") ? now : 0;
  // The label, the monster count and the adventure flag.
  b.label = bmText(boss, "label");
  b.mons = bmI(boss, "mons", 0);
  b.rpg = bmI(boss, "rpg", 0) != 0;
  // The area the map is dimmed outside.
  const json& area = bmAt(boss, "area");
  if (area.is_array() && area.size() >= 4) {
    b.areaOn = true;
    b.areaA = bmIn(area[0], "area", kCell);
    b.areaB = bmIn(area[2], "area", kCell);
  } else {
    b.areaOn = false;
  }
  // The message and the effect.
  b.msg = bmText(boss, "msg");
  b.fx = bmText(boss, "fx");
  bossLists(boss, now);
  seasonTwoBlock(boss, now);
  if (b.rpg) adventureKeys(boss, first, now);
  damageNumbers(boss, now);
  b.rv = bmHeld(boss, "rv", json::object(), kMaxRows);
  bossObjects(boss, now);
}

}  // namespace

void onBossMap(const json& boss) {
  // A malformed key stops the message where it stands; what came before
  // it stays applied and the object list is only swapped at the very end.
  try {
    bossMapSteps(boss);
  } catch (const json::exception&) {
  }
}
