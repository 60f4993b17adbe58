// The scripted adventure stage of room 108 and its reward boxes.
#include "demo/rooms/demo_adventure_stage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "bnet/codec/bnet.h"
#include "demo/rooms/demo_match_world.h"
#include "frames/frames.h"
#include "json.h"

namespace ts {

// Plays a two-stage boss fight from a script: each tick walks the monsters along their beats and
// lands hits on them by the clock, and the frames are built from that state. A run goes through
// adventureStageInit, adventureStageStart, then adventureStageTick and adventureStageState tick
// after tick until the tick returns true, and last adventureStageEnd. The fight's state lives in
// the world's `stage`; only the picked boxes sit outside it, in one map for the latest stage. The
// match clock's thread and the frame hook both reach that map, so each use here holds its lock.
std::atomic<double> stageSeconds{kDemoStageSeconds};
std::mutex advBoxesMu;
std::map<std::string, int> advBoxesTaken;

namespace {

constexpr const char* kAdvMap = "RPG02";
// The cell where a stage begins for the party's first member.
constexpr int kStageStartCol = 1, kStageStartRow = 5;


// The prizes of the party's members in turn: an adventure catalogue number and a count.
const std::pair<uint32_t, uint16_t> kBoxPrizes[4] = {{310001, 1}, {310004, 3}, {310003, 1}, {310005, 2}};

// `x` is both the starting point and the left end of the beat, `reach` the distance to its right
// end: x 220 with reach 160 walks between 220 and 380.
DemoAdventureStage::Mon advMon(int id, const char* img, const char* ty, double x, double y, double reach, int hp,
                               bool boss) {
  DemoAdventureStage::Mon m;
  m.id = id;
  m.img = img;
  m.ty = ty;
  m.x = m.from = x;
  m.y = y;
  m.to = x + reach;
  m.hp = m.mx = hp;
  m.boss = boss;
  return m;
}

// Replaces the monsters but adds to `killAll`, which so counts both stages: 3 after the first, 5
// after the second. Monsters still alive at the change vanish without counting as kills.
void advStageMonsters(DemoAdventureStage& s) {
  s.mons.clear();
  if (s.stage == 1) {
    s.mons.push_back(advMon(101, "Game/PenguinMon", "bossmon1", 220, 200, 160, 240, false));
    s.mons.push_back(advMon(102, "Game/PenguinMon", "bossmon1", 420, 360, 200, 240, false));
    s.mons.push_back(advMon(103, "Game/PenguinMon", "bossmon1", 300, 440, 120, 240, false));
  } else {
    s.mons.push_back(advMon(201, "Game/MonGolem", "bossgolem2", 360, 280, 240, 900, true));
    s.mons.push_back(advMon(202, "Game/PenguinMon", "bossmon1", 160, 400, 160, 240, false));
  }
  s.killAll += static_cast<int>(s.mons.size());
}

// The monsters walk their beat; the golem winds up and strikes now and then.
void advMonstersStep(DemoAdventureStage& s, double t, double dt) {
  for (auto& m : s.mons) {
    if (m.dead) continue;
    if (m.boss) {
      // The phase comes from the match clock, in rounds of 8 seconds: at t = 13.5 it is 5.5, so
      // the golem winds up. It moves only in the first 5 seconds of a round.
      const double phase = std::fmod(t, 8.0);
      m.a = phase < 5 ? "walk" : phase < 6 ? "beforeattack" : phase < 7 ? "attack" : "stop";
      if (m.a != "walk") continue;
    }
    const double dir = m.f == "Right" ? 1 : -1;
    // 60 pixels a second, so 3 in a tick of 50 ms. The turn is checked after the step: a monster
    // may pass its end by less than one step and walks back on the next.
    m.x += dir * 60 * dt;
    if (m.x >= m.to) m.f = "Left";
    if (m.x <= m.from) m.f = "Right";
    m.a = "walk";
  }
}

// The party lands a hit on a living monster every so often.
void advFight(DemoAdventureStage& s, double t) {
  // Runs before the early return, so old numbers go on ticks without a hit too. With `nextDn` at
  // 10 the ids 6 to 9 stay.
  s.dn.erase(std::remove_if(s.dn.begin(), s.dn.end(), [&](const auto& d) { return d[3] < s.nextDn - 4; }),
             s.dn.end());
  if (t < s.nextHit) return;
  s.nextHit = t + 0.9;
  // Only the first living monster in the list is hit, so they fall in list order; in the second
  // stage the golem has to die before the other one loses health.
  for (auto& m : s.mons) {
    if (m.dead) continue;
    // Between 40 and 99, and the same in every run. The first four hits are 77, 54, 91 and 68,
    // together 290, so a monster of 240 falls on the fourth.
    const int amount = 40 + (s.nextDn * 37) % 60;
    m.hp -= amount;
    // Hits land around the monster, not all on one spot.
    const int spread = s.nextDn % 4;
    // `nextDn` goes up last, after amount and spread have used it. Hit 1 has spread 1 and lands at
    // x + 7, y - 46.
    s.dn.push_back({std::lround(m.x + 20 + 26 * (spread - 1.5)), std::lround(m.y - 30 - 16 * (spread % 2)), amount,
                    s.nextDn++});
    if (m.hp <= 0) {
      m.hp = 0;
      m.dead = true;
      m.a = "die";
      ++s.kills;
    }
    // The counter has already moved on, so this counts the hits with ids 4, 9, 14 and so on.
    if (s.nextDn % 5 == 0) ++s.hits;
    return;
  }
}

std::string advBossBlock(const DemoWorld& w) {
  const DemoAdventureStage& s = w.stage;
  bnet::BossMapRecord b;
  b.map = std::string(kAdvMap) + "_" + std::to_string(s.stage);
  b.name = "Vua Rừng";
  b.label = "Rừng Mực";
  const double length = stageSeconds.load();
  // Seconds into the current stage: at clock 30 with stages of 22 seconds the second stage is 8
  // seconds old and 14 are left.
  const double into = w.clock - (s.stage - 1) * length;
  b.left = static_cast<int64_t>(std::max(0.0, length - into));
  int living = 0;
  for (const auto& m : s.mons) {
    living += m.dead ? 0 : 1;
    bnet::MapObjectEntry o;
    o.i = static_cast<uint64_t>(m.id);
    o.img = m.img;
    o.a = m.a;
    o.f = m.f;
    // Positions travel in tenths of a pixel: 220.5 becomes 2205.
    o.x = std::lround(m.x * 10);
    o.y = std::lround(m.y * 10);
    o.hp = m.hp;
    o.mx = m.mx;
    o.g = true;
    o.ty = m.ty;
    o.an = m.mx / 3;
    o.v = true;
    o.bs = m.boss ? 1 : 0;
    o.d = m.dead;
    o.ds = 1;
    o.fh = m.boss ? 2 : 1;
    b.objs.push_back(o);
  }
  // Dead monsters stay in the object list, marked as dead, but are left out of this count.
  b.mons = static_cast<uint64_t>(living);
  for (const auto& d : s.dn) b.dn.push_back({d[0], d[1], d[2], static_cast<uint64_t>(d[3])});
  return write_boss_map(b);
}

}  // namespace

bool isAdventureStageRoom(const std::string& code) { return code == "108"; }

void setAdventureStageSeconds(double seconds) { stageSeconds = seconds; }

void adventureStageInit(DemoWorld& w, std::vector<DemoPlayer> players) {
  // The size is set before worldInit, and the field is laid after it: the loop below only assigns
  // cells, so the grid must hold all 240 of them by then.
  w.kW = 20;
  w.kH = 12;
  worldInit(w, std::move(players));
  // An open field with a few stones: the monsters need room to walk.
  for (int r = 0; r < w.kH; ++r)
    for (int c = 0; c < w.kW; ++c) w.grid[static_cast<size_t>(r * w.kW + c)] = (c % 6 == 3 && r % 4 == 2) ? 1 : 0;
  // The party begins at the stage's left edge, one below the other, out
  // from under the party panel over the top-left corner and clear of the
  // monsters' beats.
  for (size_t i = 0; i < w.players.size(); ++i) {
    // The middle of a 40 pixel cell: x is 60, and y is 220, 260, 300 and 340 for the first four. A
    // fifth player shares the first one's cell.
    w.players[i].x = kStageStartCol * 40 + 20.0f;
    w.players[i].y = static_cast<float>((kStageStartRow + static_cast<int>(i % 4)) * 40 + 20);
  }
  w.length = 2 * stageSeconds.load();
  // A fresh stage sets the counts back to zero. It has to come before advStageMonsters, which adds
  // to `killAll`.
  w.stage = DemoAdventureStage{};
  w.stage.on = true;
  w.stage.stage = 1;
  advStageMonsters(w.stage);
  // Picks left from the stage before would otherwise be answered as taken in this one.
  std::lock_guard<std::mutex> hold(advBoxesMu);
  advBoxesTaken.clear();
}

void adventureStageStart(const DemoWorld&, bnet::MatchStartRec& m) {
  m.mode = "BOSS";
  m.theme = "forest";
}

bool adventureStageTick(DemoWorld& w, double dt, std::vector<std::pair<uint16_t, std::string>>& frames) {
  DemoAdventureStage& s = w.stage;
  // The change comes before the steps below, so the new monsters walk and can be hit in the same
  // tick. Kills, hits and the rhythm of the blows carry on.
  if (s.stage == 1 && w.clock >= stageSeconds.load()) {
    s.stage = 2;
    advStageMonsters(s);
    bnet::RpgMapRec map;
    map.w = static_cast<uint8_t>(w.kW);
    map.h = static_cast<uint8_t>(w.kH);
    map.grid.assign(w.grid.begin(), w.grid.end());
    map.omap = "{}";
    map.part = 2;
    map.parts = 2;
    frames.push_back({op::RpgMap, write_rpg_map(map)});
  }
  advMonstersStep(s, w.clock, dt);
  advFight(s, w.clock);
  return w.clock >= w.length;
}

void adventureStageState(const DemoWorld& w, bnet::StateFrame& st) {
  const DemoAdventureStage& s = w.stage;
  bnet::RpgRecord r;
  r.boss = advBossBlock(w);
  r.stage1 = s.stage;
  r.stage2 = 2;
  const double length = stageSeconds.load();
  const double into = w.clock - (s.stage - 1) * length;
  // Before the second stage an exit opens on the right edge, seven seconds
  // before the end of a stage of the demo's length.
  const double exitAt = length * 15 / kDemoStageSeconds;
  // 15 seconds into a stage of 22; a stage shortened to 2.2 seconds opens its exit after 1.5.
  r.hasExits = s.stage == 1 && into > exitAt;
  if (r.hasExits) r.exits.push_back({19, 5, 1, 2, "right"});
  // Tenths of a second since the exit opened, held at 30: 12 at 16.2 seconds, 30 from 18 seconds
  // on.
  r.pass = r.hasExits ? std::lround(std::min(3.0, into - exitAt) * 10) : 0;
  for (const DemoPlayer& p : w.players) {
    r.hp.push_back({p.id, 820, 1000});
    bnet::RpgLevel lv;
    lv.key = p.id;
    lv.lv = 14;
    lv.exp = 340;
    lv.exn = 800;
    r.levels.push_back(lv);
    bnet::RpgRank rk;
    rk.pid = p.id;
    // The party's totals, the same for each member; the script does not track who landed a blow.
    rk.kill = s.kills;
    rk.hit = s.hits;
    r.rk.push_back(rk);
  }
  r.killAll = s.killAll;
  st.mode = op::Rpg;
  st.modeData = write_rpg(r);
}

// The outcome is a win with fixed rewards, however many monsters fell; the real counts go only
// into the boxes frame. The order is result, boxes, then the opened box.
std::vector<std::pair<uint16_t, std::string>> adventureStageEnd(const DemoWorld& w) {
  const DemoAdventureStage& s = w.stage;
  std::vector<std::pair<uint16_t, std::string>> out;
  bnet::RpgResultRec result;
  result.map = kAdvMap;
  result.won = true;
  result.coins = 1250;
  result.exp = 3400;
  result.level = 14;
  result.heroExp = 3400;
  result.heroLv = 15;
  out.push_back({op::RpgResult, write_rpg_result(result)});
  bnet::RpgBoxesRec boxes;
  boxes.map = kAdvMap;
  boxes.won = true;
  boxes.rank = 1;
  boxes.rk[0] = 2, boxes.rk[1] = 0, boxes.rk[2] = 1, boxes.rk[3] = 3;
  boxes.kill = s.kills;
  boxes.killAll = s.killAll;
  boxes.hit = s.hits;
  boxes.party = static_cast<uint8_t>(w.players.size());
  boxes.clearS = static_cast<int64_t>(w.clock);
  // The first bot among the members given a row. It stays empty in a party of people, and then box
  // 2 is left for them.
  std::string other;
  for (const DemoPlayer& p : w.players) {
    bnet::RpgBoxRec b;
    b.pid = p.id;
    b.name = p.name;
    b.b = -1;
    // Each member's prize is drawn ahead; the box picked only reveals it.
    const auto& prize = kBoxPrizes[boxes.boxes.size() % 4];
    b.sn = prize.first;
    b.n = prize.second;
    boxes.boxes.push_back(b);
    if (p.bot && other.empty()) other = p.id;
    // Four rows at most, to match the four prizes and the box numbers 0 to 3 that the pick
    // accepts.
    if (boxes.boxes.size() == 4) break;
  }
  boxes.got = {{310006, 1, 0, 0, "stage"}, {310004, 2, 0, 0, "stage"}};
  out.push_back({op::RpgBoxes, write_rpg_boxes(boxes)});
  // A party member is quicker: it opens box 2 at once.
  if (!other.empty()) {
    {
      // Recorded before the frames are handed back, so a pick of box 2 that follows them is
      // already refused.
      std::lock_guard<std::mutex> hold(advBoxesMu);
      advBoxesTaken[other] = 2;
    }
    bnet::RpgBoxOpenRec open;
    open.pid = other;
    open.b = 2;
    out.push_back({op::RpgBoxOpen, write_rpg_box_open(open)});
  }
  return out;
}

void addDemoAdventureStage(ProtocolOptions& opts) {
  auto next = opts.before;
  opts.before = [next](Peer& p, const Frame& f) {
    // A hook set earlier sees the frame first, and what it takes never gets here.
    if (next && next(p, f)) return true;
    if (f.opcode != op::RpgBox) return false;
    bnet::Reader rd = bnet::reader(f.payload);
    uint32_t id = 0;
    uint8_t box = 0;
    if (!bnet::read_fixed(rd, id) || !bnet::read_byte(rd, box)) return false;
    // The same form of id that DemoMatch::start gives a member who has none.
    const std::string pid = "G" + std::to_string(p.id());
    std::lock_guard<std::mutex> hold(advBoxesMu);
    // A number above 3 gets the same answer as a box already picked, and so does asking again for
    // one's own box.
    bool free = box < 4;
    for (const auto& [who, b] : advBoxesTaken) free = free && b != box;
    if (!free) {
      // The refusal is in the body: the reply itself is flagged like a successful one, so the
      // client has to read `ok`.
      p.send(op::RequestReply, wire::reply(id, true, "", R"({"ok":false,"error":"BOX_TAKEN"})"));
      return true;
    }
    advBoxesTaken[pid] = box;
    p.send(op::RequestReply, wire::reply(id, true, "", json{{"ok", true}, {"b", box}}.dump()));
    return true;
  };
}

}  // namespace ts
