// The scripted match: tickets, joins, the twenty-a-second clock that moves
// the world and sends its states, the dropped link and the match's end.
#include "demo/rooms/demo_match.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "frames/frames.h"

namespace ts {

namespace {

// Runs scripted matches from ticket to result. `start` turns a room's members into players and
// sends each connected one a ticket over the lobby; a join with that ticket ties a match link to
// its player, and later inputs on that link move him in the world. One clock thread steps every
// live match and gathers what to send while holding `mu`, then posts it after letting go. `mu`
// guards the matches, the armed timings and the counters, and a match leaves `live` as soon as it
// has ended.
constexpr auto kTick = std::chrono::milliseconds(50);
constexpr double kDropDefault = 10, kOverDefault = 30;
constexpr uint32_t kFixEveryMs = 500;

uint64_t wallMs() {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

// Sends `payload` to the match links of `peers`.
std::function<void(Peer&)> toPeers(std::vector<int> peers, uint16_t opcode, std::string payload) {
  return [peers = std::move(peers), opcode, payload = std::move(payload)](Peer& q) {
    for (int id : peers)
      if (q.id() == id) q.send(opcode, payload);
  };
}

std::string systemLine(const std::string& text) {
  bnet::ChatItemRec line;
  line.scope = "room";
  line.system = true;
  line.text = text;
  line.ts = wallMs();
  return write_chat_line(line);
}

}  // namespace

DemoMatch::DemoMatch(std::function<int()> port, Log log) : port_(std::move(port)), log_(std::move(log)) {}

DemoMatch::~DemoMatch() { stop(); }

// May be called more than once: from the stop hook and again from the destructor, which then finds
// no thread to join.
void DemoMatch::stop() {
  {
    std::lock_guard<std::mutex> hold(mu);
    stopping = true;
  }
  // Joined with `mu` released, since loop() needs it to read `stopping` and would otherwise never
  // finish. The id check keeps the clock thread from joining itself.
  if (clock.joinable() && clock.get_id() != std::this_thread::get_id()) clock.join();
}

// Takes `mu` itself, so the caller must not hold it; command() calls it while holding the rooms'
// lock, which makes the order rooms first, then `mu`.
void DemoMatch::start(DemoRooms& s, const DemoRoom& r, Peer& p) {
  std::vector<std::pair<int, std::string>> tickets;  // lobby peer, ticket
  std::string matchId;
  {
    std::lock_guard<std::mutex> hold(mu);
    if (stopping) return;
    // Without a post function tick() returns early, and the match stands still.
    if (s.post) post_ = s.post;
    auto m = std::make_unique<Match>();
    m->id = "demo-" + std::to_string(++count_);
    matchId = m->id;
    std::vector<DemoPlayer> players;
    for (const DemoMember& mem : r.members) {
      DemoPlayer dp;
      dp.id = mem.id.empty() ? "G" + std::to_string(mem.peer) : mem.id;
      dp.name = mem.name;
      dp.bot = mem.bot || mem.peer == 0;
      dp.team = mem.team;
      dp.level = mem.level;
      // Where each player stands within his level before the match; the demo
      // keeps no experience of its own, so a person's gain never fills one,
      // while one bot of the room is close enough to go up.
      dp.expTenths = dp.bot ? (mem.level % 2 == 0 ? 960 : 380) : 420;
      players.push_back(dp);
      // Peer 0 has no connection behind it: such a member plays as a bot and gets neither ticket
      // nor lobby frames.
      if (mem.peer == 0) continue;
      const std::string ticket = m->id + "-" + dp.id + "-" + std::to_string(std::rand() % 100000);
      // The ticket is kept for the whole match and not used up by a join, so the same one brings a
      // player back after a dropped link.
      m->ticketPid[ticket] = dp.id;
      tickets.emplace_back(mem.peer, ticket);
      m->lobbyPeers.push_back(mem.peer);
    }
    if (isTrainingRoom(r.row.name))
      trainingInit(m->world, std::move(players));
    else if (isAdventureStageRoom(r.row.code))
      adventureStageInit(m->world, std::move(players));
    else
      worldInit(m->world, std::move(players));
    // The training ground keeps its own map; the wish for a wide one is used up all the same.
    if (armWide && !m->world.training.on) worldWide(m->world);
    armWide = false;
    // Armed seconds are taken over as readings of the new match's clock, then set back to -1,
    // meaning none, so that they time one match only.
    m->dropAt = armDrop;
    m->overAt = armOver;
    armDrop = armOver = -1;
    live.push_back(std::move(m));
    // The first match starts the thread, and later ones share it.
    if (!clock.joinable()) clock = std::thread([this] { loop(); });
  }
  const uint16_t port = static_cast<uint16_t>(port_ ? port_() : 0);
  // Sent after the lock is released, from the list gathered under it. Each member gets a ticket of
  // his own for the same match.
  for (auto& [peer, ticket] : tickets) sendTo(s, p, peer, op::MatchAssign, wire::matchAssign(matchId, "127.0.0.1", port, ticket));
  if (log_) log_("trận " + matchId + ": " + std::to_string(tickets.size()) + " người, phòng " + r.row.code);
}

// The caller holds `mu`, and the pointer is good only as long as he does: tick() removes ended
// matches under the same lock.
DemoMatch::Match* DemoMatch::matchOfTicket(const std::string& ticket) {
  for (auto& m : live)
    if (!m->ended && m->ticketPid.count(ticket)) return m.get();
  return nullptr;
}

DemoMatch::Match* DemoMatch::matchOfPeer(int peer) {
  for (auto& m : live)
    if (!m->ended && m->peerPid.count(peer)) return m.get();
  return nullptr;
}

// True means the frame is dealt with; false passes it on to the responder.
bool DemoMatch::onFrame(Peer& p, const Frame& f) {
  // Before the lock, because command() takes `mu` itself, also by way of start(); locking it twice
  // on one thread would hang.
  if (f.opcode == op::ChatSend) return command(p, f);
  std::lock_guard<std::mutex> hold(mu);
  if (f.opcode == op::MatchJoin) {
    bnet::Reader rd = bnet::reader(f.payload);
    std::string ticket;
    if (!bnet::read_str(rd, ticket, 384)) return false;
    Match* m = matchOfTicket(ticket);
    if (!m) return false;  // the responder refuses it or knows it
    const std::string pid = m->ticketPid[ticket];
    m->peerPid[p.id()] = pid;
    // Counts joins, not players: a player who comes back after a drop counts again.
    ++joins_;
    // Start, items and loadout come with a player's first join only. After a drop he just gets
    // states again and keeps the item counts he had.
    if (std::find(m->started.begin(), m->started.end(), pid) == m->started.end()) {
      m->started.push_back(pid);
      bnet::MatchStartRec start = worldStart(m->world);
      if (m->world.stage.on) adventureStageStart(m->world, start);
      p.send(op::MatchStart, write_match_start(start));
      m->items[pid] = demoItems();
      p.send(op::Loadout, write_loadout(demoLoadout(m->items[pid])));
    }
    if (log_) log_("trận " + m->id + ": " + pid + " vào máy trận");
    return true;
  }
  MatchInput in;
  if (!readMatchInput(f.opcode, f.payload, in)) return false;
  Match* m = matchOfPeer(p.id());
  if (!m) return false;
  // The player comes from the link's join, so an input acts for whoever joined on that link.
  in.pid = m->peerPid[p.id()];
  inputs_.push_back(in);
  if (log_) log_("trận " + m->id + ": " + describeMatchInput(in));
  takeInput(p, *m, in.pid, in);
  return true;
}

// Called with `mu` held, for a peer that has joined `m`.
void DemoMatch::takeInput(Peer& p, Match& m, const std::string& pid, const MatchInput& in) {
  switch (in.opcode) {
    case op::Input:
      return worldInput(m.world, pid, in.dx, in.dy);
    case op::Pos: {
      worldInput(m.world, pid, in.dx, in.dy);
      // An accepted position needs no answer. Only a refused one goes on to the correction below.
      if (worldPos(m.world, pid, in.x, in.y, in.hasQ, in.q)) return;
      // A refused position: the client is told where it stands.
      DemoPlayer* pl = worldPlayer(m.world, pid);
      const uint32_t now = static_cast<uint32_t>(wallMs());
      // At most one correction per player every 500 ms, however many positions are refused in
      // between.
      if (!pl || now - pl->lastFixMs < kFixEveryMs) return;
      pl->lastFixMs = now;
      bnet::PosFixRec fix;
      // The number rises with each correction sent, and the position is in tenths of a pixel: 60.0
      // becomes 600.
      fix.f = ++pl->fixNo;
      fix.x = std::lround(pl->x * 10);
      fix.y = std::lround(pl->y * 10);
      return p.send(op::PosFix, write_pfix(fix));
    }
    case op::Bomb:
      worldBomb(m.world, pid, in.hasQ, in.x, in.y);
      return;
    case op::Use:
      // The new counts come back with the next loadout.
      if (!demoUseItem(m.items[pid], in.cid)) return;
      p.send(op::Loadout, write_loadout(demoLoadout(m.items[pid])));
      if (m.world.training.on) trainingUse(m.world, pid, in.cid);
      return;
    default:
      return;
  }
}

// "!tran rot N" and "!tran het N" in any chat line (a leading "/" would
// make the client whisper): time the sender's running match from its
// clock, or arm the next match when he plays none.
bool DemoMatch::command(Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string scope, text;
  if (!bnet::read_str(rd, scope, 8) || !bnet::read_str(rd, text, 400)) return false;
  std::istringstream words(text);
  std::string head, what;
  // Stays at -1 when the line has no number, which leads to the default further down.
  double secs = -1;
  words >> head >> what >> secs;
  if (head != "!tran") return false;
  if (what == "choi") {
    auto rooms = rooms_.lock();
    if (!rooms) return false;
    // Held until start() returns, because `r` points into the rooms.
    std::lock_guard<std::mutex> hold(rooms->mu);
    DemoRoom* r = roomOfPeer(*rooms, p.id());
    if (r) start(*rooms, *r, p);
    return true;
  }
  if (what == "rong") {
    {
      std::lock_guard<std::mutex> hold(mu);
      // Waits for the next match, even when the sender is playing one now.
      armWide = true;
    }
    p.send(op::ChatLine, systemLine("Trận sau: bản đồ rộng 40 cột, bạn xem từ ngoài."));
    return true;
  }
  if (what != "rot" && what != "het") return false;
  const bool drop = what == "rot";
  // From 0 up to but not including 3600. "!tran rot" alone gives 10 seconds, and "!tran het 4000"
  // falls back to 30.
  if (!(secs >= 0 && secs < 3600)) secs = drop ? kDropDefault : kOverDefault;
  {
    std::lock_guard<std::mutex> hold(mu);
    // Typed in a match, it times that match; typed anywhere else, it waits
    // for the next one (and only then, so a later match, another account's
    // training among them, is not cut short too).
    bool timed = false;
    for (auto& m : live) {
      // Looks for the sender among the lobby peers: a match link has a peer id of its own, so a
      // running match is timed from the lobby's chat.
      if (m->ended || std::find(m->lobbyPeers.begin(), m->lobbyPeers.end(), p.id()) == m->lobbyPeers.end()) continue;
      (drop ? m->dropAt : m->overAt) = m->world.clock + secs;
      timed = true;
    }
    if (!timed) (drop ? armDrop : armOver) = secs;
  }
  const std::string n = std::to_string(static_cast<int>(secs));
  p.send(op::ChatLine, systemLine(drop ? "Máy trận sẽ rớt kết nối sau " + n + " giây." : "Trận sẽ dừng sau " + n + " giây."));
  return true;
}

void DemoMatch::loop() {
  auto next = std::chrono::steady_clock::now();
  for (;;) {
    // The wake-up times lie on a fixed grid: after a tick of 20 ms the thread sleeps 30, and a
    // late tick is made up for instead of slowing the match. The steady clock keeps changes of the
    // system time out of it.
    next += kTick;
    std::this_thread::sleep_until(next);
    {
      std::lock_guard<std::mutex> hold(mu);
      if (stopping) return;
    }
    tick(std::chrono::duration<double>(kTick).count());
  }
}

void DemoMatch::tick(double dt) {
  std::vector<std::function<void(Peer&)>> steps;
  PostFn post;
  {
    std::lock_guard<std::mutex> hold(mu);
    if (stopping || !post_) return;
    for (auto& m : live) {
      if (m->ended) continue;
      worldTick(m->world, dt);
      std::vector<int> peers;
      // Copied before anything below clears the links, so the last state and the close still find
      // their peers.
      for (auto& [peer, pid] : m->peerPid) peers.push_back(peer);
      const double t = m->world.clock;
      if (m->overAt >= 0 && t >= m->overAt) m->ended = true;
      if (t >= m->world.length) m->ended = true;
      // The training ground ends with its result: won, or drawn on time.
      if (m->world.training.on && (trainingTick(m->world) || m->ended)) {
        m->ended = true;
        steps.push_back(toPeers(peers, op::MatchResult, write_result(trainingResult(m->world))));
        if (log_) log_("trận " + m->id + ": sân tập kết thúc");
        continue;
      }
      std::vector<std::pair<uint16_t, std::string>> stageFrames;
      // On the last tick the frames of a stage change are dropped in favour of those of the end,
      // which go to the lobby before the match links are closed.
      if (m->world.stage.on && (adventureStageTick(m->world, dt, stageFrames) || m->ended)) {
        m->ended = true;
        for (auto& [op, bytes] : adventureStageEnd(m->world)) steps.push_back(toPeers(m->lobbyPeers, op, bytes));
        steps.push_back(toPeers(peers, op::MatchClosed, wire::matchClosed(m->id, "end")));
        continue;
      }
      // Ahead of the state, so the client has the second stage's map before the first state that
      // speaks of it.
      for (auto& [op, bytes] : stageFrames) steps.push_back(toPeers(peers, op, bytes));
      if (m->ended) {
        // The result goes on the lobby link, so the close that follows is
        // expected by the clients.
        steps.push_back(toPeers(m->lobbyPeers, op::MatchResult, write_result(demoMatchResult(m->world))));
        steps.push_back(toPeers(peers, op::MatchClosed, wire::matchClosed(m->id, "end")));
        if (log_) log_("trận " + m->id + ": kết thúc (match_over)");
        continue;
      }
      bnet::StateFrame state = worldState(m->world);
      if (m->world.training.on) trainingState(m->world, state);
      if (m->world.stage.on) adventureStageState(m->world, state);
      steps.push_back(toPeers(peers, op::State, write_state(state)));
      if (m->dropAt >= 0 && t >= m->dropAt) {
        // Set back so that the drop happens once. The match plays on without links, and its
        // tickets stay valid for joining again.
        m->dropAt = -1;
        m->peerPid.clear();
        steps.push_back([peers](Peer& q) {
          for (int id : peers)
            if (q.id() == id) q.close();
        });
        if (log_) log_("trận " + m->id + ": rớt máy trận");
      }
    }
    live.erase(std::remove_if(live.begin(), live.end(), [](const auto& m) { return m->ended; }), live.end());
    // Copied under the lock, because start() may replace it while the steps are being posted.
    post = post_;
  }
  // Outside the lock: the server thread takes it for every frame it hands us.
  for (auto& s : steps) post(std::move(s));
}

// Takes effect on the next tick, which closes the links after one more state.
void DemoMatch::dropLink() {
  std::lock_guard<std::mutex> hold(mu);
  for (auto& m : live) m->dropAt = m->world.clock;
}

// Ends all live matches at once without a result; the clients only get the close with `reason`.
// Their tickets are unknown here from then on.
void DemoMatch::over(const std::string& reason) {
  std::lock_guard<std::mutex> hold(mu);
  for (auto& m : live) {
    std::vector<int> peers;
    for (auto& [peer, pid] : m->peerPid) peers.push_back(peer);
    if (post_) post_(toPeers(peers, op::MatchClosed, wire::matchClosed(m->id, reason)));
    m->ended = true;
  }
  live.clear();
}

// Gives a copy, which the caller can read while new inputs keep coming in.
std::vector<MatchInput> DemoMatch::inputs() {
  std::lock_guard<std::mutex> hold(mu);
  return inputs_;
}

int DemoMatch::joins() {
  std::lock_guard<std::mutex> hold(mu);
  return joins_;
}

// All matches started so far, ended ones included; the same number makes up the match ids.
int DemoMatch::matches() {
  std::lock_guard<std::mutex> hold(mu);
  return count_;
}

// Looks only at the match started last. When it returns false, the outputs are left as they were.
bool DemoMatch::playerAt(const std::string& pid, float& x, float& y, bool& trapped) {
  std::lock_guard<std::mutex> hold(mu);
  if (live.empty()) return false;
  DemoPlayer* p = worldPlayer(live.back()->world, pid);
  if (!p) return false;
  x = p->x;
  y = p->y;
  trapped = p->trappedFor > 0;
  return true;
}

bnet::ResultRec demoMatchResult(const DemoWorld& w) {
  bnet::ResultRec rec;
  rec.mode = "FFA";
  // The first player's team wins, whatever happened in the world; ranks follow the order of the
  // list.
  const uint8_t winTeam = w.players.empty() ? 0 : w.players.front().team;
  rec.winnerTeam = winTeam;
  int i = 0;
  for (const DemoPlayer& p : w.players) {
    bnet::ResultRowRec row;
    row.pid = p.id;
    row.name = p.name;
    row.team = p.team;
    row.bot = p.bot;
    row.res = p.team == winTeam ? "win" : "lose";
    row.rank = static_cast<uint8_t>(i + 1);
    row.kills = static_cast<uint16_t>(p.team == winTeam ? 3 : 1);
    row.saves = static_cast<uint16_t>(i % 2);
    row.gold = p.team == winTeam ? 1250 : 480;
    row.gpts = static_cast<uint16_t>(p.bot ? 0 : 12);
    // The gain comes on top of where the player stood; a level is crossed
    // only when the sum fills it, and the row then names the new level.
    const int gain = p.team == winTeam ? 80 : 30;
    // Held below a full level, so with a gain of 80 at most one level can be crossed.
    const int before = std::clamp(p.expTenths, 0, 999);
    row.lvUp = before + gain >= 1000;
    row.lv = static_cast<uint16_t>(p.level + (row.lvUp ? 1 : 0));
    row.bexp = before;
    // What is left over starts the new level: a bot at 960 that wins reaches 1040, goes up and
    // stands at 40. Losing, it ends at 990 on its old level.
    row.pexp = row.lvUp ? before + gain - 1000 : before + gain;
    row.dexp = gain;
    rec.rows.push_back(row);
    ++i;
  }
  return rec;
}

std::shared_ptr<DemoMatch> addDemoMatch(ProtocolOptions& opts, std::function<int()> port, DemoMatch::Log log) {
  auto match = std::make_shared<DemoMatch>(std::move(port), std::move(log));
  auto next = opts.before;
  opts.before = [match, next](Peer& p, const Frame& f) {
    // Hooks set earlier come first, and the match sees only what they leave.
    if (next && next(p, f)) return true;
    return match->onFrame(p, f);
  };
  auto stopNext = opts.onStop;
  opts.onStop = [match, stopNext] {
    // The clock is stopped before the earlier stop hooks run, so it no longer posts steps while
    // they shut down their parts.
    match->stop();
    if (stopNext) stopNext();
  };
  return match;
}

}  // namespace ts
