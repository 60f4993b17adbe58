// The training ground's map, its power-ups and dummy, and the course's
// quest claims.
#include "demo/rooms/demo_training.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "demo/rooms/demo_match_world.h"
#include "json.h"

namespace ts {

namespace {

// Row and columns count cells from 0. The boxes' columns also choose their power-ups, so moving
// the first box shifts which drop each one leaves.
constexpr int kTrainRow = 6;
constexpr int kTrainFirstBox = 6, kTrainLastBox = 8;
constexpr int kTrainDummyCol = 12, kTrainDummyRow = 6;
// In world units, where a cell is 40 wide: the pop needs the player well within one cell's
// distance of the dummy.
constexpr float kTrainTouch = 28.0f;

// The training ground is always 15 x 13 cells.
constexpr int kTrainW = 15, kTrainH = 13;

// Row by row from the top left: cell (6, 6) is 6 * 15 + 6 = 96. Nothing checks the range, so c
// must stay in 0-14 and r in 0-12.
size_t trainCell(int c, int r) { return static_cast<size_t>(r * kTrainW + c); }

// floor keeps a position left of or above the map out of cell 0: -5 gives -1, where a plain cast
// would give 0.
int trainCellOf(float v) { return static_cast<int>(std::floor(v / 40.0f)); }

}  // namespace

bool isTrainingRoom(const std::string& roomName) { return roomName == "__tutorial"; }

// The order of `players` decides the roles: index 0 is the one who plays, and anyone after it
// becomes a dummy on the same cell.
void trainingInit(DemoWorld& w, std::vector<DemoPlayer> players) {
  w.kW = kTrainW;
  w.kH = kTrainH;
  w.grid.assign(kTrainW * kTrainH, 0);
  // Grey pillars on every odd cell pair, the three boxes across row 6.
  for (int r = 0; r < kTrainH; ++r)
    for (int c = 0; c < kTrainW; ++c)
      if (c % 2 == 1 && r % 2 == 1) w.grid[trainCell(c, r)] = 1;
  // Row 6 is even and so has no pillars, which means the boxes (2) replace only open floor (0).
  for (int c = kTrainFirstBox; c <= kTrainLastBox; ++c) w.grid[trainCell(c, kTrainRow)] = 2;
  w.players = std::move(players);
  for (size_t i = 0; i < w.players.size(); ++i) {
    DemoPlayer& p = w.players[i];
    const bool dummy = i > 0;
    // Places each player at a cell's centre: the first at (20, 20), a dummy at (12 * 40 + 20, 6 *
    // 40 + 20) = (500, 260).
    p.x = (dummy ? kTrainDummyCol : 0) * 40 + 20.0f;
    p.y = (dummy ? kTrainDummyRow : 0) * 40 + 20.0f;
    if (dummy) p.bot = false;  // a dummy: it neither walks nor bombs
  }
  w.length = 600;
  w.training = DemoTraining();
  w.training.on = true;
  // Copies cells 90 to 104, the whole of row 6. This has to follow the placing of the boxes:
  // trainingTick drops an item only where it remembers a 2.
  w.training.boxesAt.assign(w.grid.begin() + static_cast<long>(trainCell(0, kTrainRow)),
                            w.grid.begin() + static_cast<long>(trainCell(0, kTrainRow + 1)));
}

bool trainingTick(DemoWorld& w) {
  DemoTraining& t = w.training;
  // A broken box of row 6 leaves its power-up.
  for (int c = kTrainFirstBox; c <= kTrainLastBox; ++c) {
    uint8_t& was = t.boxesAt[static_cast<size_t>(c)];
    // Only the step from 2 to 0 drops an item, so a box pays out once. The kind comes from the
    // column: 6 gives 1, 7 gives 2 and 8 gives 3.
    if (was == 2 && w.grid[trainCell(c, kTrainRow)] == 0)
      t.items.push_back({c, kTrainRow, static_cast<uint16_t>(c - kTrainFirstBox + 1)});
    was = w.grid[trainCell(c, kTrainRow)];
  }
  // Fire washes nothing away here; a player on an item takes it.
  for (DemoPlayer& p : w.players) {
    const int c = trainCellOf(p.x), r = trainCellOf(p.y);
    // The index moves on only past an item that stays. After an erase the next item slides into
    // place i and is tested there.
    for (size_t i = 0; i < t.items.size();) {
      // A trapped player picks nothing up, even when lying on the item's cell.
      if (t.items[i].c != c || t.items[i].r != r || p.trappedFor > 0) {
        ++i;
        continue;
      }
      const uint16_t kind = t.items[i].kind;
      (kind == 1 ? p.extraBombs : kind == 2 ? p.extraPower : p.extraSpeed) += 1;
      t.items.erase(t.items.begin() + static_cast<long>(i));
    }
  }
  // The first player pops the trapped dummy by touching it.
  if (w.players.size() < 2) return false;
  DemoPlayer& me = w.players[0];
  for (size_t i = 1; i < w.players.size(); ++i) {
    const DemoPlayer& d = w.players[i];
    // The player must be free and the dummy still trapped. With the dummy at (500, 260), a player
    // at (480, 260) is 20 away and pops it; one at (460, 260) is 40 away and does not.
    if (d.trappedFor > 0 && me.trappedFor <= 0 && std::hypot(d.x - me.x, d.y - me.y) < kTrainTouch) {
      t.winner = me.id;
      return true;
    }
  }
  return false;
}

// Other items and unknown player ids change nothing here.
void trainingUse(DemoWorld& w, const std::string& pid, const std::string& kind) {
  if (kind != "needle") return;
  if (DemoPlayer* p = worldPlayer(w, pid)) p->trappedFor = 0;
}

// Adds to the counters already in the frame, so it must run once on a freshly filled one; a second
// run would count the extras and list the items twice.
void trainingState(const DemoWorld& w, bnet::StateFrame& s) {
  for (bnet::StatePlayer& o : s.players)
    for (const DemoPlayer& p : w.players)
      if (p.id == o.id) {
        o.maxBombs += static_cast<decltype(o.maxBombs)>(p.extraBombs);
        o.power += static_cast<decltype(o.power)>(p.extraPower);
        o.speed += static_cast<decltype(o.speed)>(p.extraSpeed);
      }
  for (const DemoTraining::Drop& d : w.training.items) {
    bnet::StateItem it;
    it.c = static_cast<uint8_t>(d.c);
    it.r = static_cast<uint8_t>(d.r);
    it.kind = d.kind;
    s.items.push_back(it);
  }
}

bnet::ResultRec trainingResult(const DemoWorld& w) {
  bnet::ResultRec rec;
  rec.mode = "FFA";
  if (!w.training.winner.empty()) rec.winner = w.training.winner;
  for (const DemoPlayer& p : w.players) {
    bnet::ResultRowRec row;
    row.pid = p.id;
    row.name = p.name;
    row.cid = p.cid.empty() ? "C00" : p.cid;
    row.res = p.id == w.training.winner ? "win" : w.training.winner.empty() ? "draw" : "lose";
    row.lv = 1;
    rec.rows.push_back(std::move(row));
  }
  return rec;
}

// `body` is written only when the result is true. A repeated "__tut2" still succeeds but carries
// no gift, because `claimed2` was set by the first.
bool trainingClaim(const std::string& id, bool& claimed2, std::string& body) {
  if (id != "__tut1" && id != "__tut2") return false;
  json r = {{"ok", true}};
  if (id == "__tut2" && !claimed2) {
    claimed2 = true;
    r["gift"] = json::parse(R"([{"cid":"needle","n":3},{"cid":"shield","n":1}])");
    r["shown"] = false;
  }
  body = r.dump();
  return true;
}

void addDemoTraining(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                     std::function<std::string(const std::string& user)> profileOf) {
  // Shared by all copies of the hook, and kept in memory only as long as one of them lives.
  struct Course {
    std::mutex mu;
    std::map<std::string, int> tut;   // user -> "tut" after the claims
    std::map<std::string, bool> gift;  // user -> the starter gift went out
  };
  auto course = std::make_shared<Course>();
  auto next = opts.before;
  opts.before = [next, course, userOf, profileOf](Peer& p, const Frame& f) {
    // The earlier hook sees the frame first; the claims are looked at only when it returns false.
    if (next && next(p, f)) return true;
    if (f.opcode != op::QuestClaim) return false;
    bnet::Reader rd = bnet::reader(f.payload);
    uint32_t rid = 0;
    std::string id;
    if (!bnet::read_fixed(rd, rid) || !bnet::read_str(rd, id, 32)) return false;
    const std::string user = userOf(p.id());
    std::string body;
    json profile;
    {
      // `given` and `tut` refer into the maps, so the lock covers the whole check and update; two
      // claims at once cannot both get the gift.
      std::lock_guard<std::mutex> hold(course->mu);
      bool& given = course->gift[user];
      if (!trainingClaim(id, given, body)) return false;
      int& tut = course->tut[user];
      // Progress never goes back: "__tut1" claimed after "__tut2" leaves 2.
      tut = std::max(tut, id == "__tut2" ? 2 : 1);
      // With exceptions off, unreadable text gives a discarded value, which the next check turns
      // into an empty object.
      profile = json::parse(profileOf(user), nullptr, false);
      if (!profile.is_object()) profile = json::object();
      profile["tut"] = tut;
      // Read after the claim, so the reply that brings the gift already says 1.
      profile["tutg"] = given ? 1 : 0;
    }
    json r = json::parse(body);
    r["profile"] = profile;
    p.send(op::RequestReply, wire::reply(rid, true, "", r.dump()));
    return true;
  };
}

// Overwrites both marks if the base has them; a base that is not a JSON object yields a profile of
// just these two.
std::string trainingProfile(const std::string& base) {
  json profile = json::parse(base, nullptr, false);
  if (!profile.is_object()) profile = json::object();
  profile["tut"] = 0;
  profile["tutg"] = 0;
  return profile.dump();
}

}  // namespace ts
