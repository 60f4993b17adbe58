/*
 * Simulates a plaza full of walkers for each connection that types the entry command in chat.
 * Entering creates a private Stay with its own walkers and tick count, sends the area as one JSON
 * push and starts a single clock thread shared by the stays. At each tick the clock advances the
 * stays under the mutex, then posts the resulting events with the lock released. Lobby requests,
 * most shop requests and closing the connection end a stay, and a generation number keeps events
 * of an ended stay from being delivered. The mutex guards the stays, the room marks, the clock and
 * the stop flag.
 */
#include "demo/social/demo_plaza.h"

#include <chrono>
#include <cmath>

#include "bnet/codec/bnet.h"

namespace ts {

namespace {

// The page size of the fishing catalogue's shop request.
constexpr int64_t kSqFishCatalogue = 400;
// The lobby's own requests: a client that sends one is no longer in the plaza.
constexpr uint16_t kSqLobbyAsks[] = {op::ChannelListAsk, op::ChannelJoin, op::RoomListAsk, op::ChannelUsersAsk,
                                     op::RoomCreate,     op::RoomJoin,    op::QueueJoin};

// At 40 pixels a cell, as sqCentre() reckons, the area is 960 by 560 pixels.
constexpr int kSqCols = 24, kSqRows = 14;
constexpr double kSqStepPx = 14;  // a walker's step each tick: 70 px a second
// The area's clock, in ticks of 200 ms.
constexpr long kSqTalkEvery = 30, kSqCountsEvery = 50, kSqNoticeAt = 15, kSqInviteAt = 100, kSqInviteEvery = 450;
// A visit begins at remainder 200 / 4 = 50 and ends at 50 + 110 = 160, that is ticks 50 to 160,
// 250 to 360 and so on. The sum must stay below kSqVisitEvery, or the remainder is never reached
// and the passer-by never leaves.
constexpr long kSqVisitEvery = 200, kSqVisitStays = 110;

// Short names: the minimap's label (name, fullness, " · bấm để tới") must
// fit the 186 pixels between its centre and the canvas's right edge.
const char* const kSqAreaNames[20] = {"Cổng Đá",  "Giếng Ngọc", "Bến Lau",  "Dốc Hoa",  "Sân Trống", "Vườn Cau", "Phố Đèn",
                                      "Bãi Sỏi",  "Gác Gió",        "Quán Mía", "Quán Bún", "Quán Xôi",  "Quán Chè", "Quán Gỏi",
                                      "Tiệm Vòng", "Tiệm Bạc",      "Ổ Thỏ",    "Lồng Sáo", "Tiệm Khăn", "Tiệm Dép"};
// An index into kSqAreaNames and into the twenty "counts" values; this area's own count is sent as
// 0 and its size goes in "nusers".
constexpr int kSqArea = 1;

// The order must match SqTile below: the client gets these names as a list, and the ground and the
// objects refer to them by position.
const char* const kSqTiles[] = {"O/SqGrass", "O/SqStone", "O/SqWater", "O/SqHedge", "O/SqGate", "O/SqDoorMat",
                              "O/SqLamp",  "O/SqBench", "O/SqTree",  "O/SqSign",  "O/SqBoard"};
enum SqTile { kSqGrass, kSqStone, kSqWater, kSqHedge, kSqGate, kSqMat, kSqLamp, kSqBench, kSqTree, kSqSign, kSqBoard };

// Held as column then row, but demoPlazaJoin() sends row first.
struct SqThing {
  int col, row, type;
  const char* kind;
};
// Objects standing on the ground; each takes its cell from the walkers.
constexpr SqThing kSqThings[] = {{3, 2, kSqTree, "B"},   {8, 11, kSqTree, "B"},  {21, 11, kSqTree, "B"}, {4, 5, kSqBench, "S"},
                             {5, 5, kSqBench, "S"},  {10, 6, kSqLamp, "P"},  {13, 6, kSqLamp, "P"},  {10, 8, kSqLamp, "P"},
                             {13, 8, kSqLamp, "P"},  {8, 6, kSqSign, "S"},   {17, 8, kSqBoard, "B"}};

bool sqPond(int c, int r) { return c >= 15 && c <= 19 && r >= 3 && r <= 6; }
// Gate cells lie on the border and are therefore blocked in the grid; a walker gets no further
// than the mat in front.
bool sqGate(int c, int r) { return (c == 0 && r == 7) || (r == 0 && (c == 11 || c == 12)); }
// The same cells as the "doors" rectangles in demoPlazaJoin(), {1, 7, 1, 1} and {11, 1, 2, 1};
// move them together.
bool sqMat(int c, int r) { return (c == 1 && r == 7) || (r == 1 && (c == 11 || c == 12)); }
bool sqPath(int c, int r) { return r == 7 || c == 11 || c == 12; }

// Cell 5 gives 5 * 40 + 20 = 220 pixels.
double sqCentre(int cell) { return cell * 40 + 20; }

// Returns the walkable grid, 1 for blocked, and overwrites both arguments: tiles with one SqTile
// per cell, row by row, and fish with the pond's 5 * 4 = 20 cells as column and row.
json sqAreaGrid(json& tiles, json& fish) {
  json grid = json::array();
  tiles = json::array();
  fish = json::array();
  for (int r = 0; r < kSqRows; ++r) {
    json row = json::array(), trow = json::array();
    for (int c = 0; c < kSqCols; ++c) {
      const bool edge = r == 0 || c == 0 || r == kSqRows - 1 || c == kSqCols - 1;
      bool blocked = edge || sqPond(c, r);
      for (const SqThing& t : kSqThings) blocked = blocked || (t.col == c && t.row == r);
      row.push_back(blocked ? 1 : 0);
      // The order of the tests matters: gates are border cells too and would turn into hedge if
      // the border came first, and the mats lie on the paths and would turn into stone. Objects
      // are left out, since they are sent as a separate layer over this ground.
      const int tile = sqGate(c, r) ? kSqGate : edge ? kSqHedge : sqPond(c, r) ? kSqWater : sqMat(c, r) ? kSqMat : sqPath(c, r) ? kSqStone : kSqGrass;
      trow.push_back(tile);
      if (sqPond(c, r)) fish.push_back({c, r});
    }
    grid.push_back(row);
    tiles.push_back(trow);
  }
  return grid;
}

const char* const kSqLines[] = {"Chiều nay gió mát ghê, ra giếng ngồi chơi thôi!", "Ai ra bờ hồ câu cá với mình không?",
                              "Tối nay có hát dưới giàn hoa giấy đó nha.",
                              "Mới mua cái khăn mới, mọi người thấy đẹp không?", "Cá chép ở hồ này to lắm luôn!"};

std::string sqNowMs() {
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
}

// A plaza user object; the title and the pet only when there is one.
json sqUser(const std::string& id, const std::string& name, const std::string& title, const std::string& pet,
               double x, double y, const std::string& facing, bool moving) {
  json u = {{"id", id}, {"name", name}, {"cid", "C00"}, {"x", x}, {"y", y}, {"f", facing}, {"m", moving ? 1 : 0}};
  if (!title.empty()) u["title"] = title;
  if (!pet.empty()) u["deco"] = json::array({"PET:" + pet});
  return u;
}

}  // namespace

// The callbacks may be empty, as each is tested before its call. Without post the stays still
// advance, but their events are dropped.
DemoPlaza::DemoPlaza(std::function<std::string(int)> userOf, std::function<std::string(int)> idOf, PostFn post, Log log)
    : userOf_(std::move(userOf)), idOf_(std::move(idOf)), post_(std::move(post)), log_(std::move(log)) {}

DemoPlaza::~DemoPlaza() { stop(); }

void DemoPlaza::stop() {
  // The clock is taken out under the lock: the server thread may be about
  // to start it in enter(), which holds the lock too and, once stopping is
  // set, starts none.
  std::thread ticks;
  {
    std::lock_guard<std::mutex> hold(mu);
    stopping = true;
    ticks = std::move(clock);
  }
  // Joining happens with the lock released because loop() needs it to see stopping; holding it
  // here would deadlock. A second stop() finds nothing to join and returns.
  if (!ticks.joinable()) return;
  if (ticks.get_id() == std::this_thread::get_id())
    ticks.detach();  // its loop returns at its next look at stopping
  else
    ticks.join();
}

bool DemoPlaza::inPlaza(int peer) {
  std::lock_guard<std::mutex> hold(mu);
  return stays.count(peer) > 0;
}

size_t DemoPlaza::visitors() {
  std::lock_guard<std::mutex> hold(mu);
  return stays.size();
}

// Stays true after the last visitor leaves: once started, the clock runs until stop().
bool DemoPlaza::ticking() {
  std::lock_guard<std::mutex> hold(mu);
  return clock.joinable();
}

void DemoPlaza::onClose(int peer) {
  std::lock_guard<std::mutex> hold(mu);
  stays.erase(peer);
  inRoom.erase(peer);
}

namespace {

// The walkers of a fresh stay; the angler and the passer-by stand apart.
struct SqStart {
  // Title and pet are "" when absent, which sqUser() then leaves out. The route lists cells as
  // column and row and is walked as a closed loop; step() does not consult the grid, so the cells
  // between corners must be free.
  const char *id, *name, *title, *pet;
  std::vector<std::pair<int, int>> route;
};

// The angler on the pond's east bank, his line in the water: `st` is the
// float's phase.
json sqAngler(const char* st) {
  // Stands at column 20 facing left, with the float in column 19, the pond's last; the "cell" has
  // to stay a pond cell next to the figure.
  json u = sqUser("sq-bong", "Bống Bang", "Ngư Ông Nhí", "", sqCentre(20), sqCentre(5), "Left", false);
  u["fish"] = {{"rod", 2}, {"cell", {19, 5}}, {"st", st}};
  return u;
}

const std::vector<SqStart>& sqStarts() {
  static const std::vector<SqStart> kStarts = {
      {"sq-may", "Mây Chiều", "Người Dạo Phố", "P01", {{5, 7}, {9, 7}, {9, 10}, {5, 10}}},
      {"sq-lua", "Lúa Non", "", "", {{11, 4}, {11, 12}, {12, 12}, {12, 4}}},
      {"sq-gio", "Gió Nam", "Khách Quen", "P03@3", {{14, 10}, {20, 10}, {20, 12}, {14, 12}}},
  };
  return kStarts;
}

// The passer-by's walk: in at the west gate, down the west lawn and along
// the south hedge, off the cells of every other round, so that two names
// are never drawn over each other.
const std::vector<std::pair<int, int>> kSqVisitorRound = {{1, 7}, {2, 7}, {2, 12}, {9, 12}};

}  // namespace

// In cells, not pixels, and in the order enter() gives the walkers, the passer-by last.
std::vector<std::vector<std::pair<int, int>>> demoPlazaRounds() {
  std::vector<std::vector<std::pair<int, int>>> out;
  for (const SqStart& s : sqStarts()) out.push_back(s.route);
  out.push_back(kSqVisitorRound);
  return out;
}

// Walkers are placed on the first cell of their routes, exactly where enter() puts their moving
// counterparts, so the first sq_move continues from what the client shows.
json demoPlazaJoin() {
  json tiles, fish;
  json grid = sqAreaGrid(tiles, fish);
  json names = json::array();
  for (const char* t : kSqTiles) names.push_back(t);
  json things = json::array();
  for (const SqThing& t : kSqThings) things.push_back({t.row, t.col, t.type, t.kind});
  json areas = json::array();
  for (const char* n : kSqAreaNames) areas.push_back(n);
  json users = json::array();
  for (const SqStart& s : sqStarts()) {
    json u = sqUser(s.id, s.name, s.title, s.pet, sqCentre(s.route.front().first), sqCentre(s.route.front().second),
                       "Down", false);
    if (std::string(s.id) == "sq-lua") {
      // A day's worth of the electric sign.
      const double until = static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(
                                                   std::chrono::system_clock::now().time_since_epoch())
                                                   .count()) +
                           86400;
      u["elec"] = {{"k", "1"}, {"text", "Tối nay hát dưới giàn hoa giấy, mời cả nhà ghé!"}, {"until", until}};
    }
    users.push_back(u);
  }
  // The angler is no Walker of the Stay. He is sent here and again by step() whenever the float
  // changes, and has to be counted separately.
  users.push_back(sqAngler("wait"));
  return {{"t", "sq_join"},
          {"area", kSqArea},
          {"name", kSqAreaNames[kSqArea]},
          {"nusers", 5},
          {"counts", {0, 0, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
          {"doors", json::array({{{"from", {1, 7, 1, 1}}, {"to", 0}}, {{"from", {11, 1, 2, 1}}, {"to", 4}}})},
          {"areas", areas},
          {"grid", grid},
          {"omap", {{"t", names}, {"g", tiles}, {"o", things}}},
          // The player starts on the quiet side of the pond, away from the rounds.
          {"x", sqCentre(15)},
          {"y", sqCentre(8)},
          {"fish", fish},
          {"boards", json::array({{17, 8}})},
          {"pets", json::array({{{"type", 7}, {"area", {2, 10, 5, 2}}}})},
          {"users", users}};
}

// Must be called with mu held, as onFrame() does: it changes stays, gens and clock. Entering again
// replaces the old stay with a fresh one.
void DemoPlaza::enter(Peer& p) {
  Stay s;
  // A new number for every entry, so events already posted for an earlier stay of the same
  // connection fail the comparison in sendLater().
  s.gen = ++gens;
  for (const SqStart& st : sqStarts()) {
    Walker w;
    w.id = st.id;
    w.name = st.name;
    w.title = st.title;
    w.pet = st.pet;
    for (auto [c, r] : st.route) w.route.push_back({sqCentre(c), sqCentre(r)});
    w.x = w.route.front().first;
    w.y = w.route.front().second;
    // The walker already stands on corner 0, so corner 1 is the first target.
    w.next = 1;
    s.people.push_back(std::move(w));
  }
  // The passer-by comes in at the west gate now and then.
  Walker visitor;
  visitor.id = "sq-khach";
  visitor.name = "Khách Lữ Hành";
  visitor.title = "Người Phương Xa";
  for (auto [c, r] : kSqVisitorRound) visitor.route.push_back({sqCentre(c), sqCentre(r)});
  visitor.present = false;
  // Must stay last: step() takes the passer-by from the back of the list and leaves the last entry
  // out of the small talk.
  s.people.push_back(std::move(visitor));
  stays[p.id()] = std::move(s);
  json join = demoPlazaJoin();
  std::string push;
  bnet::put_str(push, "sq_join", 8);
  bnet::put_str(push, join.dump(), 4194000);
  // Sent while the caller holds mu, so the clock cannot step this stay, and no move can be posted,
  // before the area itself has gone out.
  p.send(op::JsonPush, push);
  if (log_) log_("quảng trường: kết nối " + std::to_string(p.id()) + " vào " + kSqAreaNames[kSqArea]);
  if (!stopping && !clock.joinable()) clock = std::thread([this] { loop(); });
}

bool DemoPlaza::onFrame(Peer& p, const Frame& f) {
  std::lock_guard<std::mutex> hold(mu);
  // These frames are only watched, not consumed, so the request still gets its normal answer. The
  // erase comes before the test of log_, so the stay ends with or without a log.
  for (uint16_t op : kSqLobbyAsks)
    if (f.opcode == op && stays.erase(p.id()) && log_)
      log_("quảng trường: kết nối " + std::to_string(p.id()) + " về sảnh");
  if (f.opcode == op::RoomCreate || f.opcode == op::RoomJoin) inRoom[p.id()] = true;
  // Asking for the room list or the channel's users also counts as being out of a room, even when
  // no RoomLeave was seen.
  if (f.opcode == op::RoomLeave || f.opcode == op::RoomListAsk || f.opcode == op::ChannelUsersAsk) inRoom.erase(p.id());
  if (f.opcode == op::ShopList && stays.count(p.id())) {
    // The fishing catalogue asks for the use items, 400 at once; the shop's
    // own "Vật phẩm" page asks for them too, a page at a time.
    bnet::Reader rd = bnet::reader(f.payload);
    uint32_t id = 0;
    std::string type, query;
    int64_t limit = 0;
    const bool read = bnet::read_fixed(rd, id) && bnet::read_str(rd, type, 48) && bnet::read_str(rd, query, 128) &&
                      bnet::read_zigzag(rd, limit);
    // Type "use" with a limit of 400 keeps the stay; "use" with 20, or another type, ends it. A
    // request that cannot be read changes nothing.
    if (read && !(type == "use" && limit == kSqFishCatalogue) && stays.erase(p.id()) && log_)
      log_("quảng trường: kết nối " + std::to_string(p.id()) + " về sảnh (cửa hàng)");
  }
  if (f.opcode != op::ChatSend) return false;
  bnet::Reader rd = bnet::reader(f.payload);
  std::string scope, text;
  if (!bnet::read_str(rd, scope, 8) || !bnet::read_str(rd, text, 400)) return false;
  // Trailing blanks are dropped for the command comparison alone; a chat line goes out as typed.
  std::string bare = text;
  while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t')) bare.pop_back();
  if (bare == "!quangtruong") {
    // Inside a room the command is not consumed and passes on as ordinary chat.
    if (inRoom.count(p.id())) return false;
    enter(p);
    return true;
  }
  auto it = stays.find(p.id());
  // Other commands reach their own services; an empty line is nobody's.
  if (it == stays.end() || text.empty() || text[0] == '!') return false;
  const std::string user = userOf_ ? userOf_(p.id()) : std::string();
  json line = {{"t", "chat"},
               {"scope", "square"},
               {"sys", false},
               {"pid", idOf_ ? idOf_(p.id()) : std::string()},
               {"from", user.empty() ? "Khách " + std::to_string(p.id()) : user},
               {"guest", user.empty()},
               {"text", text},
               {"ts", sqNowMs()}};
  std::string push;
  bnet::put_str(push, "chat", 8);
  bnet::put_str(push, line.dump(), 4194000);
  // The line goes back to its sender alone, since every stay is private to its connection.
  p.send(op::JsonPush, push);
  // Only queued here; the next step() lets the first walker say it.
  if (text.find("chào") != std::string::npos || text.find("Chào") != std::string::npos)
    it->second.replies.push_back("Chào bạn, ghé Giếng Ngọc chơi thường nhé!");
  return true;
}

void DemoPlaza::loop() {
  auto next = std::chrono::steady_clock::now();
  for (;;) {
    // The deadline grows from the previous deadline, not from the time of waking, so the length of
    // a tick's work does not add up to drift. After a delay the missed ticks follow at once.
    next += std::chrono::milliseconds(kTickMs);
    std::this_thread::sleep_until(next);
    {
      std::lock_guard<std::mutex> hold(mu);
      // stopping is looked at once per tick, so stop() may wait for the rest of a sleep before its
      // join returns.
      if (stopping) return;
    }
    tick();
  }
}

// Advances one stay by a tick and returns the events to send, in order. The caller holds mu,
// because onFrame() adds to the same replies.
std::vector<json> DemoPlaza::step(Stay& s) {
  std::vector<json> out;
  const long t = ++s.tick;
  for (Walker& w : s.people) {
    if (!w.present) continue;
    // Nothing is sent while resting: the event on arrival already carried "m" as 0, so the figure
    // stands still.
    if (w.rest > 0) {
      --w.rest;
      continue;
    }
    const auto [tx, ty] = w.route[w.next];
    const double dx = tx - w.x, dy = ty - w.y;
    const double dist = std::fabs(dx) + std::fabs(dy);
    // Snapping to the corner when a step or less remains prevents overshooting and leaves the
    // walker exactly on the route.
    if (dist <= kSqStepPx) {
      w.x = tx, w.y = ty;
      w.next = (w.next + 1) % w.route.size();
      // A short stop at every corner.
      w.rest = 4 + static_cast<int>((t + w.id.size()) % 6);
      w.moving = false;
    } else {
      // Routes run along rows and columns: one axis at a time.
      if (std::fabs(dx) > 0.5) {
        // The passer-by's closing leg from (9, 12) to (1, 7) differs on both axes: it goes left
        // along row 12 first, 22 steps of 14 pixels and one of 12, then up column 1.
        w.x += dx > 0 ? std::min(kSqStepPx, dx) : std::max(-kSqStepPx, dx);
        w.facing = dx > 0 ? "Right" : "Left";
      } else {
        w.y += dy > 0 ? std::min(kSqStepPx, dy) : std::max(-kSqStepPx, dy);
        w.facing = dy > 0 ? "Down" : "Up";
      }
      w.moving = true;
    }
    out.push_back({{"t", "sq_move"}, {"id", w.id}, {"x", w.x}, {"y", w.y}, {"f", w.facing}, {"m", w.moving ? 1 : 0}});
  }
  // Callers add one more for the player: 3 walkers, the angler and the player make the 5 that
  // demoPlazaJoin() announces, and 6 during a visit.
  auto present = [&s] {
    int n = 0;
    for (const Walker& w : s.people) n += w.present;
    return n + 1;  // the angler
  };
  // The passer-by: in at the west gate, a walk, and out again.
  Walker& visitor = s.people.back();
  // Position, target and rest are reset because the last visit broke off wherever it was. This
  // runs after the walking loop, so the first sq_move comes a tick after the sq_user that
  // introduces the figure.
  if (t % kSqVisitEvery == kSqVisitEvery / 4) {
    visitor.present = true;
    visitor.x = visitor.route.front().first;
    visitor.y = visitor.route.front().second;
    visitor.next = 1;
    visitor.rest = 0;
    visitor.facing = "Right";
    out.push_back({{"t", "sq_user"}, {"u", sqUser(visitor.id, visitor.name, visitor.title, visitor.pet, visitor.x, visitor.y, visitor.facing, false)}});
    out.push_back({{"t", "sq_counts"}, {"counts", {0, 0, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
                   {"nusers", present() + 1}});
  } else if (visitor.present && t % kSqVisitEvery == kSqVisitEvery / 4 + kSqVisitStays) {
    visitor.present = false;
    out.push_back({{"t", "sq_gone"}, {"id", visitor.id}});
    out.push_back({{"t", "sq_counts"}, {"counts", {0, 0, 1, 0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
                   {"nusers", present() + 1}});
  }
  if (t % kSqCountsEvery == 0) {
    // The other areas fill and empty.
    json counts = json::array();
    // Yields 0 to 2. At tick 100, area 0 gets (0 + 2) % 5 % 3 = 2 and area 3 gets (21 + 2) % 5 % 3
    // = 0.
    for (int i = 0; i < 20; ++i) counts.push_back(static_cast<int>((i * 7 + t / kSqCountsEvery) % 5) % 3);
    counts[kSqArea] = 0;
    out.push_back({{"t", "sq_counts"}, {"counts", counts}, {"nusers", present() + 1}});
  }
  // The angler's float: waiting, a bite, the pull, and again.
  if (t % 20 == 0) {
    static const char* const kPhases[] = {"wait", "wait", "bite", "pull"};
    // Tick 20 sends "wait", 40 "bite", 60 "pull" and 80 "wait" again, a cycle of 80 ticks.
    out.push_back({{"t", "sq_user"}, {"u", sqAngler(kPhases[(t / 20) % 4])}});
  }
  if (t == kSqNoticeAt) out.push_back({{"t", "sq_info"}, {"text", "Quảng trường mở cửa tới nửa đêm. Chúc bạn dạo chơi vui vẻ!"}});
  // Falls on ticks 100, 550, 1000 and so on.
  if (t == kSqInviteAt || (t > kSqInviteAt && (t - kSqInviteAt) % kSqInviteEvery == 0))
    out.push_back({{"t", "sq_invite"}, {"from", "Mây Chiều"}, {"aname", kSqAreaNames[2]}, {"fid", "sq-may"}});
  auto say = [&out](const Walker& w, const std::string& text) {
    out.push_back({{"t", "chat"}, {"scope", "square"}, {"sys", false}, {"pid", w.id}, {"from", w.name},
                   {"guest", false}, {"text", text}, {"ts", sqNowMs()}});
  };
  for (const std::string& r : s.replies) say(s.people.front(), r);
  // Without this the same answers would be repeated at every tick.
  s.replies.clear();
  if (t % kSqTalkEvery == kSqTalkEvery / 2) {
    const size_t k = static_cast<size_t>(t / kSqTalkEvery);
    // Spoken at ticks 15, 45, 75 and so on, with k = 0, 1, 2. The modulus leaves out the
    // passer-by, who may be absent; 3 speakers and 5 lines give 15 pairings before one repeats.
    const Walker& w = s.people[k % (s.people.size() - 1)];
    say(w, kSqLines[k % (sizeof kSqLines / sizeof kSqLines[0])]);
  }
  return out;
}

void DemoPlaza::tick() {
  std::vector<std::tuple<int, uint64_t, std::vector<json>>> sends;
  {
    std::lock_guard<std::mutex> hold(mu);
    if (stopping) return;
    for (auto& [peer, s] : stays) sends.emplace_back(peer, s.gen, step(s));
  }
  // The lock is released by now. The posted step takes mu itself, so a post_ that ran it at once
  // would deadlock under the lock.
  for (auto& [peer, gen, events] : sends) sendLater(peer, gen, std::move(events));
}

void DemoPlaza::sendLater(int peer, uint64_t gen, std::vector<json> events) {
  if (!post_ || events.empty()) return;
  std::vector<std::string> pushes;
  for (const json& ev : events) {
    std::string push;
    // The tag is cut to the 8 given to put_str(): "sq_counts" becomes "sq_count" and "sq_invite"
    // becomes "sq_invit". The full type stays in the JSON's "t".
    bnet::put_str(push, ev.value("t", std::string()).substr(0, 8), 8);
    bnet::put_str(push, ev.dump(), 4194000);
    pushes.push_back(std::move(push));
  }
  post_([this, peer, gen, pushes = std::move(pushes)](Peer& q) {
    // The step is offered to other connections as well, so all but the addressee drop it here.
    if (q.id() != peer) return;
    {
      // A stay that ended (or began again) since the tick hears nothing of it.
      std::lock_guard<std::mutex> hold(mu);
      auto it = stays.find(peer);
      if (it == stays.end() || it->second.gen != gen) return;
    }
    for (const std::string& push : pushes) q.send(op::JsonPush, push);
  });
}

std::shared_ptr<DemoPlaza> addDemoPlaza(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                                        std::function<std::string(int peer)> idOf, DemoPlaza::PostFn post,
                                        DemoPlaza::Log log) {
  auto plaza = std::make_shared<DemoPlaza>(std::move(userOf), std::move(idOf), std::move(post), std::move(log));
  auto next = opts.before;
  opts.before = [plaza, next](Peer& p, const Frame& f) {
    // The plaza looks before the earlier hook, so it also sees lobby requests which that hook
    // would consume; otherwise a stay could outlast the player's return to the lobby.
    if (plaza->onFrame(p, f)) return true;
    return next && next(p, f);
  };
  auto closeNext = opts.onClose;
  opts.onClose = [plaza, closeNext](int peer) {
    plaza->onClose(peer);
    if (closeNext) closeNext(peer);
  };
  auto stopNext = opts.onStop;
  opts.onStop = [plaza, stopNext] {
    // The clock is stopped before the chained handler runs, so no tick is under way while the rest
    // shuts down.
    plaza->stop();
    if (stopNext) stopNext();
  };
  return plaza;
}

}  // namespace ts
