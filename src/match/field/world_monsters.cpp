// Monsters, the tower boss and its escort in the world pass: which template
// row and frame each shows, its appear blink, hit flash and stun, the head
// points the overlays read, the monster sounds and the arrows towards the
// last monsters off screen.
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "match/scene/scene.h"
#include "match/field/world_pass.h"
#include "common/common.h"
#include "text_util.h"
#include "json_num.h"

std::set<std::string> monPreloadedKinds;
// The resultAt the cheers were last played for; a new result has another value and lets them sound
// again.
uint32_t monCheerResultAt = 0;
TowerBossDraw towerBossDrawn;

namespace {


// The pointer leads into templates itself, so it must not be kept across a change to that
// container.
const nlohmann::json* templateRows(const std::string& kind) {
  auto it = templates.find(kind);
  return it != templates.end() && it->is_array() ? &*it : nullptr;
}

// Callers read the sheet name at index 1 and the timeline at index 2 without further checks, so
// rows must pass here first.
bool isTemplateRow(const nlohmann::json* row) {
  return row && row->is_array() && row->size() >= 3 && (*row)[1].is_string() && (*row)[2].is_array();
}

void monPreload(const std::string& kind) {
  // The kind is marked before its sheets are requested. Even one without rows is tried only once,
  // not on every frame.
  if (!monPreloadedKinds.insert(kind).second) return;
  templatesLoad();
  // Both the plain and the "_Angry" form are loaded, so the sheets have been requested before a
  // monster changes form. The 6 is the length of the suffix.
  const std::string other = txt::endsWith(kind, "_Angry") ? kind.substr(0, kind.size() - 6) : kind + "_Angry";
  for (const std::string& k : {kind, other})
    if (const nlohmann::json* rows = templateRows(k))
      for (const nlohmann::json& r : *rows)
        if (isTemplateRow(&r)) gfx.sheet("V/" + r[1].get<std::string>());
}

// The listed states play once and hold their last frame; all others repeat. The egg's "in" is the
// exception, because it keeps repeating while the egg falls.
bool monStateLoops(const std::string& state, const std::string& kind) {
  static const std::set<std::string> kOnce{"lockin", "thaw",        "die",          "in",     "appear",  "disappear",
                                           "afterattack", "attackreturn", "shrink", "growing", "anger", "calmdown"};
  if (kind == "Game/MonsterEgg" && state == "in") return true;
  return kOnce.count(state) == 0;
}

// The row a monster shows, whether it loops and whether it is the cheer.
const nlohmann::json* monRow(const BossObj& m, bool& loop, bool& cheer) {
  cheer = false;
  loop = false;
  const nlohmann::json* rows = templateRows(m.img);
  // The cheer is row 33 and takes precedence over scripted motions and states. A kind without that
  // row goes on with its usual one.
  if (isCheeringBoss(m) && rows && rows->size() > 33 && (*rows)[33].is_array() && (*rows)[33].size() >= 3) {
    cheer = loop = true;
    return &(*rows)[33];
  }
  // For a scripted monster, motion is the row index itself, and loop stays false. An index outside
  // the table yields no row, so the monster is not drawn.
  if (m.scripted) {
    if (!rows || m.motion < 0 || m.motion >= static_cast<int32_t>(rows->size())) return nullptr;
    // Motions 0 and 1 have a separate row when facing right. It is found by its name, and the
    // indexed row is used if there is none.
    if (m.motion < 2 && txt::lowerAscii(m.f) == "right")
      for (const nlohmann::json& r : *rows)
        if (r.is_array() && !r.empty() && r[0].is_string()) {
          const std::string k = motionKey(r[0].get<std::string>());
          if (k.find("dieright") != std::string::npos || k.find("outright") != std::string::npos) return &r;
        }
    return &(*rows)[static_cast<size_t>(m.motion)];
  }
  loop = monStateLoops(m.a, m.img);
  return monsterAnimResolve(m.img, m.a, m.f);
}

}  // namespace

// Entries are pairs of frame and duration in ticks. With [[0,3],[1,2]] the sum is 5: tick 7 wraps
// to 2 and gives frame 0 when looping, or is held at 4 and gives frame 1 when not. Returns -1 if
// no entry is usable.
int timelineFrameAt(const nlohmann::json& timeline, int64_t k, bool loop, int64_t* total) {
  int64_t sum = 0;
  if (timeline.is_array())
    for (const nlohmann::json& p : timeline)
      if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
        sum = jsonnum::addSat(sum, std::max<int64_t>(jsonnum::numI64(p[1], 0), 1));
  // The reported total is at least 1 even for an empty timeline.
  if (total) *total = std::max<int64_t>(sum, 1);
  if (sum == 0) return -1;
  // The second modulo handles ticks before the start: with a sum of 5, tick -1 becomes 4 instead
  // of a negative position.
  const int64_t t = loop ? ((k % sum) + sum) % sum : std::clamp<int64_t>(k, 0, sum - 1);
  int64_t run = 0;
  int last = -1;
  for (const nlohmann::json& p : timeline) {
    // This filter and the minimum of one tick must match the summing loop above, or t would be
    // measured against a different length.
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) continue;
    run = jsonnum::addSat(run, std::max<int64_t>(jsonnum::numI64(p[1], 0), 1));
    last = jsonnum::numI(p[0], 0);
    if (run > t) return last;
  }
  return last;
}

// The fall speeds up by one pixel per tick: the lift is 200 px at tick 0, 10 px at tick 19 and 0
// from tick 20 on.
float eggDropLift(int64_t ticks) {
  const int64_t k = std::max<int64_t>(ticks, 0);
  return 200.f - static_cast<float>(std::min<int64_t>(k * (k + 1) / 2, 200));
}

float monsterKey(size_t index) {
  if (index >= bossMap.objs.size()) return 0;
  const BossObj& m = bossMap.objs[index];
  const int size = std::max(m.fh, 1);
  // The key is taken from the row of the monster's lowest pixel, so a tall one sorts by its feet.
  // At y = 100, size 1 gives 119 / 40, row 2, and size 2 gives row 3.
  return rowKey(jsonnum::dblI(std::floor((m.y - 20 + 40.f * size - 1) / 40.f), 0), 0.95f);
}

void drawMonsterEntry(size_t index, int ox, int oy, uint32_t now) {
  if (index >= bossMap.objs.size()) return;
  const BossObj& m = bossMap.objs[index];
  // An invisible monster, or a boss still hidden for its script, draws nothing.
  if (!m.v) return;
  if (m.a == "hide" && !m.scripted && txt::startsWith(m.img, "Monster2nd/BossMon_")) return;
  // A monster appearing blinks until its entrance time has passed.
  if (m.appearMs > 0) {
    const int64_t e = static_cast<int64_t>(now) - m.start - m.appearMs;
    // With more than 480 ms left the quotient is zero or negative, so the monster stays hidden. In
    // the last 480 ms it is hidden for two steps of 30 ms and shown for three, in turn.
    if (e < 0 && ((e + 480) / 30) % 5 < 2) return;
  }
  // A recent hit makes it flash.
  bool flash = false;
  if (m.flashMs > 0 && !m.scripted) {
    // The time left is counted in 30 ms steps, rounded up. One step in five lights up, or two in
    // five for the egg.
    const int64_t r = static_cast<int64_t>(m.start) + m.flashMs - now;
    if (r > 0) {
      const int64_t p = ((r + 29) / 30) % 5;
      flash = m.img == "Game/MonsterEgg" ? p < 2 : p == 2;
    }
  }
  // Its motion row; without a row it cannot be drawn.
  monPreload(m.img);
  bool loop = false, cheer = false;
  const nlohmann::json* row = monRow(m, loop, cheer);
  if (!isTemplateRow(row)) return;
  // The frame of its timeline, or of the cheer once the match is won.
  const int64_t ticks = cheer ? (static_cast<int64_t>(now) - resultAt) / 30
                              : (static_cast<int64_t>(m.motionOffset) + now - m.start) / 30;
  int64_t total = 1;
  const int frame = timelineFrameAt((*row)[2], ticks, loop, &total);
  if (frame < 0) return;
  // A scripted motion is shown once; after its last tick the monster disappears instead of holding
  // the last frame.
  if (m.scripted && !cheer && ticks >= total) return;
  // Its position, lifted by its size in cells.
  const int size = std::max(m.fh, 1);
  const float x = m.x + ox - 20;
  // y is the lower edge of the monster's cells, so larger ones are drawn from further down.
  float y = 40.f * size + m.y + oy - 20;
  const std::string sheet = "V/" + (*row)[1].get<std::string>();
  if (m.img == "Game/MonsterEgg" && m.a == "in" && !m.scripted) {
    // The shadow is drawn before the lift is taken off, so it marks the landing spot while the egg
    // is still above it.
    if (gfx.frames("V/Shadow/Shadow") > 0) gfx.drawPivot("V/Shadow/Shadow", 0, x, y, 128);
    y -= eggDropLift(ticks);
  }
  gfx.drawPivot(sheet, frame, x, y, 255);
  Sheet* sh = gfx.sheet(sheet);
  // The hit flash, drawn again in additive blend.
  if (flash)
    for (int i = 0; i < 3; ++i) gfx.drawPivot(sheet, frame, x, y, 255, DrawLook{kWhite, true});
  // A stunned monster blinks and wears the stun stars.
  if (m.stunMs > 0 && !m.scripted && static_cast<int64_t>(m.start) + m.stunMs - now > 0) {
    gfx.drawPivot(sheet, frame, x, y, (now / 200) % 2 ? 80 : 30);
    const int sf = motionFrameAt("Game/RPG_SkillHitStun", size < 2 ? 1 : 0, static_cast<int>(now % 100000), true);
    const char* stun = size < 2 ? "V/Monster/RPG_SM_SkillStun01" : "V/Monster/RPG_SM_SkillStun00";
    if (sf >= 0 && gfx.frames(stun) > 0) gfx.drawPivot(stun, sf, x, y, 255);
  }
  // Keep where its head is, for the damage numbers and arrows drawn later.
  if (sh && !sh->frames.empty()) {
    const int n = static_cast<int>(sh->frames.size());
    // Frame numbers come from the template data and may exceed the sheet, so they are wrapped into
    // its range.
    const Frame& f = sh->frames[static_cast<size_t>(((frame % n) + n) % n)];
    // Stored relative to the field, without ox and oy, as the middle of the frame's upper edge.
    // The early returns above leave an older entry in place.
    monHeadAt[m.id] = {x - ox - f.ax + (f.r - f.l) / 2.f, y - oy - f.ay};
  }
}

void towerBossEase(float dt) {
  if (!towerBoss.active) {
    // Resetting here makes the next boss appear at its own position instead of gliding in from
    // where the last one stood.
    towerBossDrawn = TowerBossDraw{};
    return;
  }
  if (!towerBossDrawn.placed) {
    towerBossDrawn.placed = true;
    towerBossDrawn.x = towerBoss.x, towerBossDrawn.y = towerBoss.y;
  }
  // The drawn boss covers a share of the remaining distance each frame, about 22 % at 16 ms. The
  // cap at 1 keeps a long frame from overshooting.
  const float k = std::min(14.f * dt, 1.f);
  towerBossDrawn.x += k * (towerBoss.x - towerBossDrawn.x);
  towerBossDrawn.y += k * (towerBoss.y - towerBossDrawn.y);
  towerBossDrawn.t += dt;
}

void drawBossEntry(int ox, int oy, uint32_t now) {
  if (!towerBoss.active || towerBoss.name.empty()) return;
  const std::string base = "Boss/" + towerBoss.name + "_";
  const std::string& st = towerBoss.state;
  const nlohmann::json& mf = gfx.spriteManifest;
  // Names are checked against the manifest, because not every boss has every sheet. A missing
  // directional hit falls back to the plain one, and any other missing name to the walk.
  auto known = [&mf](const std::string& n) { return mf.is_object() && mf.contains(n); };
  std::string name;
  if (st == "walk")
    name = base + "walk_" + towerBoss.facing;
  else if (st == "hit")
    name = known(base + "hit_" + towerBoss.facing) ? base + "hit_" + towerBoss.facing : base + "hit";
  else
    name = base + st;
  // While walking angry, the anger sheet shows for the first half second of every two seconds.
  if (st == "walk" && towerBoss.angry && known(base + "anger") && static_cast<int>(2 * towerBossDrawn.t) % 4 == 0)
    name = base + "anger";
  if (!known(name)) name = base + "walk_" + towerBoss.facing;
  const uint8_t alpha = towerBoss.inv && (now / 70) % 2 ? 115 : 255;
  int frame = delayFrameAt(name, st != "die", towerBossDrawn.t);
  // Used when delayFrameAt gives no frame for the sheet.
  if (frame < 0) frame = sheetFrameAt(name, 0, 0, towerBossDrawn.t);
  gfx.drawSprite(name, frame, towerBossDrawn.x + ox, towerBossDrawn.y + oy + 38, 0.85f, 0, 0, alpha);
}

void drawMinionEntry(size_t index, int ox, int oy, uint32_t now) {
  if (index >= towerBoss.mobs.size()) return;
  const TowerMob& m = towerBoss.mobs[index];
  const std::string name = "Boss/" + m.kind + "_" + (m.dead ? std::string("die") : "walk_" + m.facing);
  // The frame time comes from the global clock, so minions of one kind and facing walk in step.
  const float t = static_cast<float>(now) / 1000.f;
  int frame = delayFrameAt(name, !m.dead, t);
  if (frame < 0) frame = sheetFrameAt(name, 0, 0, t);
  gfx.drawSprite(name, frame, m.x + ox, m.y + oy + 18, 1.0f, 0, 0, m.dead ? 150 : 255);
}

void monsterCheerSounds(uint32_t) {
  // Plays once per result: after the first pass monCheerResultAt equals resultAt and later frames
  // return here.
  if (scene != Scene::Match || !W.over || resultAt == 0 || monCheerResultAt == resultAt) return;
  monCheerResultAt = resultAt;
  std::set<std::string> played;
  for (const BossObj& m : bossMap.objs) {
    if (!isCheeringBoss(m)) continue;
    const int kind = monKindOf(m);
    // The range is checked before the table is indexed, and both the entry and its cheer may be
    // null.
    if (kind < 1 || kind > 18 || !MON_SOUNDS[kind] || !MON_SOUNDS[kind]->hurrah) continue;
    const std::string s = MON_SOUNDS[kind]->hurrah;
    // Several monsters with the same cheer sound it once, not on top of each other.
    if (!played.insert(s).second) continue;
    auto c = gfx.sfxCache.find("qel/sfx/" + s + ".ogg");
    bool busy = false;
    // Mix_AllocateChannels(-1) only reports the number of channels. If one of them is still
    // playing this sound, it is not started again.
    if (c != gfx.sfxCache.end() && c->second)
      for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c->second) busy = true;
    if (!busy) gfx.play(s);
  }
}

void monsterLoopSounds() {
  // Outside a running match every loop is released, so none sounds on into the result or another
  // scene.
  if (scene != Scene::Match || W.over) {
    for (auto& [id, slot] : monLoops) monLoopRelease(slot);
    monLoops.clear();
    return;
  }
  // The loops that go on count toward the three before any new one starts,
  // or every frame would start three more.
  int playing = 0;
  std::vector<std::pair<MonLoopSlot*, std::string>> changed;
  for (const BossObj& m : bossMap.objs) {
    auto it = monLoops.find(m.id);
    if (it == monLoops.end()) continue;
    MonLoopSlot& slot = it->second;
    // A hidden or scripted monster gets an empty name, which stops its loop below without starting
    // another.
    const std::string s = m.v && !m.scripted ? monMotionName(monKindOf(m), m.a) : std::string();
    if (!s.empty() && s == slot.name) {
      ++playing;
      continue;
    }
    monLoopRelease(slot);
    // New loops wait until all running ones have been counted. The list holds pointers into
    // monLoops, so nothing may be added to or removed from that container before the next loop has
    // used them.
    if (!s.empty()) changed.push_back({&slot, s});
  }
  for (auto& [slot, s] : changed) {
    // A monster left out here is tried again next frame, as its slot still does not hold the
    // wanted name.
    if (playing >= 3) break;
    ++playing;
    slot->channel = gfx.playLoop(s);
    slot->name = s;
  }
}

void drawMonsterArrows(int ox, int oy) {
  if (!bossMap.active || bossMap.map.find("Bonus") != std::string::npos || introPan.active) return;
  int bosses = 0, others = 0;
  for (const BossObj& m : bossMap.objs) {
    if (!m.v || m.scripted || m.a == "hide") continue;
    (m.bs ? bosses : others)++;
  }
  // Arrows help to find the last few monsters; with three or more ordinary ones left there are
  // none.
  if (others >= 3) return;
  FieldView view;
  view.fieldX = ox, view.fieldY = oy;
  view.visible = worldView.field;
  // A lone boss gets the large arrow. With one boss and two others only the others are marked, and
  // two bosses by themselves get no arrow at all.
  const bool big = others == 0 && bosses <= 1;
  for (const BossObj& m : bossMap.objs) {
    if (!m.v || m.scripted || m.a == "hide" || m.bs != big) continue;
    drawEdgeMarker(view, m, big ? "V/RPG/RPG_ArrowBM01" : "V/RPG/RPG_ArrowSM01");
  }
}
