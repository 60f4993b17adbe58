/*
 * Holds the demo's ordinary rooms and drives them from a responder's frame and close hooks. Each
 * frame goes first to the hook set earlier, then under one lock to a handler here, or to
 * roomAction for what happens inside a room. Rooms live in a vector and a map ties each connection
 * to its room's code; joins, leaves and kicks must keep both in agreement. Changes reach the
 * sender directly and the other connections through the post function. Helpers take no lock
 * themselves and rely on the hook holding it.
 */
#include "demo/rooms/demo_rooms.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "bnet/codec/bnet.h"
#include "demo/entry/entry.h"
#include "demo/rooms/demo_match.h"
#include "demo/rooms/demo_room_create.h"
#include "demo/rooms/demo_rooms_state.h"
#include "frames/frames.h"

namespace ts {

namespace {

bnet::RoomRowRec row(const std::string& code, const std::string& name, const std::string& mode, uint8_t cap,
                     const std::string& map) {
  bnet::RoomRowRec r;
  r.code = code;
  r.name = name;
  r.mode = mode;
  r.cap = cap;
  r.map = map;
  r.state = "WAITING";
  r.way = 1;
  return r;
}

// Seats demo players: the first hosts, the others are ready to play.
void seat(DemoRoom& room, std::vector<std::string> names) {
  // Needs the row's mode and cap set beforehand, as the teams and the closed mask are worked out
  // from them.
  room.members.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    DemoMember m;
    m.id = "D" + std::to_string(i + 1);
    m.name = names[i];
    // Levels rise by three from 5, so three names get 5, 8 and 11.
    m.level = static_cast<uint16_t>(5 + 3 * i);
    m.ready = i > 0;
    m.team = static_cast<uint8_t>(room.row.mode == "TEAM" ? i % 2 : 0);
    room.members.push_back(m);
  }
  // The host and the count are derived from the members, so seating again replaces both.
  room.host = room.members.empty() ? "" : room.members.front().id;
  room.closed = closedFromCap(room.row.cap);
  room.row.count = static_cast<uint8_t>(room.members.size());
}

DemoRoom make(bnet::RoomRowRec r, std::string password = {}) {
  DemoRoom d;
  d.row = std::move(r);
  d.password = std::move(password);
  return d;
}

// The order counts: the quick-match queue walks the rooms from the front and takes the first that
// fits.
std::vector<DemoRoom> startingRooms() {
  std::vector<DemoRoom> out;
  DemoRoom a = make(row("101", "Vào chơi vui vẻ nào!", "FFA", 4, "village"));
  a.row.ofam = "Camp";
  a.row.omap = "Camp02";  // four stars in the map information
  seat(a, {"Lan"});
  DemoRoom b = make(row("102", "Phòng riêng của Minh", "TEAM", 6, "desert"), "1234");
  b.row.locked = true;
  seat(b, {"Minh", "Tú"});
  DemoRoom c = make(row("103", "Đánh trùm Robot", "BOSS", 4, "village"));
  c.row.vmap = "MonBig07";
  c.row.state = "PLAYING";
  seat(c, {"Hùng", "Mai", "Phong"});
  DemoRoom d = make(row("104", "Hồi sinh liên tục", "SURV", 2, "ice"));
  seat(d, {"Thảo", "Quân"});
  DemoRoom e = make(row("105", "Nhím đại chiến", "HEDGE", 8, "forest"));
  e.row.ofam = "Fm_Forest";
  e.row.svip = true;
  e.row.way = 0;
  seat(e, {"Bảo", "Linh", "Khoa"});
  DemoRoom f = make(row("S0777", "Đấu hạng đôi", "TEAM", 4, "pirate"));
  f.row.lad = 2;
  f.row.lmask = 3;
  seat(f, {"Vy"});
  DemoRoom g = make(row("107", "Chỉ dành cho điện thoại", "FFA", 4, "cookie"));
  g.row.mob = true;
  seat(g, {"Nam"});
  for (DemoRoom* r : {&a, &b, &c, &d, &e, &f, &g}) out.push_back(std::move(*r));
  return out;
}

// The pointer leads into the rooms vector and stops being valid when a room is added.
DemoRoom* findRoom(DemoRooms& s, const std::string& code) {
  for (DemoRoom& r : s.rooms)
    if (r.row.code == code) return &r;
  return nullptr;
}

std::string listFrame(DemoRooms& s) {
  bnet::RoomListRec rec;
  rec.channel = "1";
  for (const DemoRoom& r : s.rooms) rec.rooms.push_back(r.row);
  return write_room_list(rec);
}

// Seats the player and answers with the joined room; the room sees him come.
void enter(DemoRooms& s, Peer& p, DemoRoom& r, const std::string& who, const std::string& id) {
  // Expects a caller that has checked password, state and space; nothing is refused here.
  DemoMember m;
  m.name = who.empty() ? "Khách" : who;
  m.id = id.empty() ? "D" + std::to_string(r.members.size() + 1) : id;
  m.peer = p.id();
  m.level = demoLevel(who);
  // In a team room the newcomer evens the sides.
  if (r.row.mode == "TEAM") {
    size_t zero = 0;
    // Counts the members on team 0; each comparison adds 0 or 1.
    for (const DemoMember& o : r.members) zero += o.team == 0;
    // Equal sides give team 0. With two of three members on team 0, 4 <= 3 fails and the newcomer
    // goes to team 1.
    m.team = zero * 2 <= r.members.size() ? 0 : 1;
  }
  r.members.push_back(m);
  // A new room, or one whose last host left nobody to follow him, gets its host here.
  if (r.host.empty()) r.host = m.id;
  r.row.count = static_cast<uint8_t>(r.members.size());
  // Later frames find the room through this entry; without it they would be answered with
  // ROOM_GONE.
  s.roomOf[p.id()] = r.row.code;
  // The player hears that he joined before the update that lists him among the members.
  p.send(op::RoomJoined, write_one_string(r.row.code, 8));
  broadcast(s, p, r);
}

void join(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string code, password;
  if (!bnet::read_str(rd, code, 8)) return p.send(op::Error, wire::error("BAD_FRAME"));
  // The password may be missing, since an open room never looks at it; in a locked room a missing
  // one is compared as empty.
  bnet::read_str(rd, password, 40);
  // The code is tried as it stands first, so a room whose own code began with R would still be
  // found.
  DemoRoom* r = findRoom(s, code);
  // A room number typed in the chat comes as "R" and at least three digits.
  if (!r && code.size() > 1 && code[0] == 'R') r = findRoom(s, code.substr(1));
  if (!r) return p.send(op::Error, wire::error("ROOM_GONE"));
  if (r->row.state == "PLAYING") return p.send(op::Error, wire::error("ROOM_PLAYING", "Phòng đang chơi."));
  if (r->row.locked && password != r->password) return p.send(op::Error, wire::error("BAD_PASSWORD"));
  if (r->row.count >= r->row.cap) return p.send(op::Error, wire::error("ROOM_FULL"));
  enter(s, p, *r, who, id);
}

void create(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  bnet::Reader rd = bnet::reader(f.payload);
  DemoRoom r;
  uint8_t cap = 4;
  if (!bnet::read_str(rd, r.row.name, 64) || !bnet::read_str(rd, r.row.mode, 12) || !bnet::read_byte(rd, cap) ||
      !bnet::read_str(rd, r.row.map, 24) || !bnet::read_str(rd, r.password, 40))
    return p.send(op::Error, wire::error("BAD_FRAME"));
  readCreateExtras(rd, r);
  r.row.code = std::to_string(s.nextCode++);
  // A size outside 1 to 8 falls back to 4 instead of being pulled to the nearest limit, so 12
  // gives 4.
  r.row.cap = cap == 0 || cap > 8 ? 4 : cap;
  r.row.state = "WAITING";
  r.row.way = 1;
  r.row.locked = !r.password.empty();
  // Must follow the cap, from which the mask is worked out.
  r.closed = closedFromCap(r.row.cap);
  // The room is in the list before the player enters, because r is empty after the move and enter
  // must change the stored room. Adding it can move the other rooms, so no older room pointer may
  // be used from here on.
  s.rooms.push_back(std::move(r));
  enter(s, p, s.rooms.back(), who, id);
}

// Takes the connection's player out of its room; the room it left, or null.
DemoRoom* takeOut(DemoRooms& s, int peer) {
  // Shared by a leave and by a lost connection. It clears both the map entry and the member, and
  // sends nothing itself.
  auto at = s.roomOf.find(peer);
  if (at == s.roomOf.end()) return nullptr;
  // The code is read through the iterator, so the lookup has to come before the erase.
  DemoRoom* r = findRoom(s, at->second);
  s.roomOf.erase(at);
  if (!r) return nullptr;
  for (size_t i = 0; i < r->members.size(); ++i)
    if (r->members[i].peer == peer) {
      // Noted before the erase, when the member's id can still be read.
      const bool wasHost = r->members[i].id == r->host;
      r->members.erase(r->members.begin() + static_cast<long>(i));
      // The next person in the room takes over; bots never host.
      if (wasHost) {
        // If only bots remain the host stays empty, and the next player to enter takes the room.
        r->host.clear();
        for (const DemoMember& m : r->members)
          if (!m.bot) {
            r->host = m.id;
            break;
          }
      }
      break;
    }
  r->row.count = static_cast<uint8_t>(r->members.size());
  return r;
}

void leave(DemoRooms& s, Peer& p) {
  if (!s.roomOf.count(p.id())) return;
  p.send(op::RoomLeft, "");
  // The player is already out of the members, so the broadcast reaches only those who stay.
  if (DemoRoom* r = takeOut(s, p.id())) broadcast(s, p, *r);
}

// A connection that ends leaves its room as a leave would: the others see
// the room without it, with its host passed on.
void dropped(DemoRooms& s, int peer) {
  DemoRoom* r = takeOut(s, peer);
  // The lost connection leaves no peer to send through, so all notices go by post; without it the
  // player is still removed, but nobody is told.
  if (!r || !s.post) return;
  // Built once, so everyone gets the same revision. Each posted function carries its own copy.
  const std::string payload = updateFrame(s, *r);
  for (const DemoMember& m : r->members)
    if (m.peer)
      s.post([to = m.peer, payload](Peer& q) {
        // The posted function may be handed connections other than the one meant, so it compares
        // the id before sending.
        if (q.id() == to) q.send(op::RoomUpdate, payload);
      });
}

// The quick-match queue finds a game at once: the queue's count, the match
// found, and the player seated in the first open room that takes anyone.
void queueJoin(DemoRooms& s, Peer& p, const std::string& who, const std::string& id) {
  if (s.roomOf.count(p.id())) return;  // seated already: nothing to look for
  // The length is given because the second byte is zero; without it the string would end after the
  // first.
  p.send(op::QueueStatus, std::string("\x01\x00", 2));
  for (DemoRoom& r : s.rooms) {
    // Of the starting rooms, 101 fits first with one of four seats taken. 102 is locked, 103 is
    // playing and 104 is full with two of two.
    if (r.row.state != "WAITING" || r.row.locked || r.row.mob || r.row.lad != 0 || r.row.count >= r.row.cap) continue;
    p.send(op::MatchFound, write_one_string(r.row.code, 8));
    // Leaves the loop at the first fit. When no room fits, the player has heard only the queue
    // status.
    return enter(s, p, r, who, id);
  }
}

// The room sees the emote of the one who sent it; outside a room it goes nowhere.
void emote(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  DemoRoom* r = roomOfPeer(s, p.id());
  if (!r) return;
  // The client leaves the sender's id and name empty: the server fills them in.
  bnet::Reader rd = bnet::reader(f.payload);
  // These two are read only to move past them; what the client wrote there is never used.
  std::string pid, name;
  bnet::EmoteRec out;
  if (!bnet::read_str(rd, pid, 16) || !bnet::read_str(rd, name, 32) || !bnet::read_str(rd, out.code, 8) ||
      !bnet::read_byte(rd, out.st) || out.code.empty())
    return;
  // Without an account id the name is made from the current member count, which need not match the
  // id given on entry.
  out.pid = id.empty() ? "D" + std::to_string(r->members.size()) : id;
  out.name = who.empty() ? "Khách" : who;
  const std::string payload = write_emote(out);
  for (const DemoMember& m : r->members)
    if (m.peer) sendTo(s, p, m.peer, op::Emote, payload);
}

// An invitation from a waiting room reaches every connection of the invited
// account with the room's card; the frame then falls through, so the sender
// still hears that it went out.
void relayInvite(DemoRooms& s, Peer& p, const Frame& f, const std::string& who,
                 const std::function<std::string(int)>& userOf) {
  // Needs a room, a post function, a named sender and a target other than himself; when one is
  // missing it does nothing and sends no error.
  const DemoRoom* r = roomOfPeer(s, p.id());
  std::string to;
  bnet::Reader rd = bnet::reader(f.payload);
  if (!r || !s.post || who.empty() || !bnet::read_str(rd, to, 64) || to.empty() || to == who) return;
  // The fields are filled by position, so their order has to follow that of the record.
  const bnet::InviteRec card{who, r->row.code, r->row.name, r->row.mode, r->row.cap, r->row.count, r->row.map};
  const std::string payload = write_invite(card);
  s.post([userOf, to, payload](Peer& q) {
    if (userOf(q.id()) == to) q.send(op::Invite, payload);
  });
}

// A start in a ranked room looks for an opposing team, and finds one at once.
bool rankedStart(DemoRooms& s, Peer& p) {
  DemoRoom* r = roomOfPeer(s, p.id());
  // False means that this is not a ranked room, and the start goes on to roomAction with its usual
  // checks.
  if (!r || r->row.lad == 0) return false;
  p.send(op::LadderWait, write_ladder_wait(0, 0, "", ""));
  p.send(op::LadderWait, write_ladder_wait(5, 3, "", "Đội Rồng Xanh"));
  return true;
}

}  // namespace

// Closes the slots from cap upwards. For cap 6, 0xFF shifted by 6 is 0x3FC0, and the cast keeps
// 0xC0, which is slots 6 and 7. Caps of 8 and more close nothing, and caps of 0 and less close all
// eight.
uint8_t closedFromCap(int cap) { return cap >= 8 ? 0 : cap <= 0 ? 0xFF : static_cast<uint8_t>(0xFF << cap); }

DemoRoom* roomOfPeer(DemoRooms& s, int peer) {
  // Null when the connection has no seat, and also when its code no longer names a room.
  auto at = s.roomOf.find(peer);
  return at == s.roomOf.end() ? nullptr : findRoom(s, at->second);
}

DemoMember* memberOfPeer(DemoRoom& r, int peer) {
  for (DemoMember& m : r.members)
    if (m.peer == peer) return &m;
  return nullptr;
}

std::string updateFrame(DemoRooms& s, const DemoRoom& r) {
  bnet::RoomUpdateRec rec;
  // Each call uses up a revision, so a change to be sent to several members is built once and the
  // text shared.
  rec.rev = s.rev++;
  bnet::RoomInfoRec& info = rec.room;
  info.code = r.row.code;
  info.name = r.row.name;
  info.mode = r.row.mode;
  info.cap = r.row.cap;
  info.map = r.row.map;
  info.locked = r.row.locked;
  info.host = r.host;
  // The client's room view has its own word for a running match; any state other than PLAYING is
  // shown as WAITING.
  info.state = r.row.state == "PLAYING" ? "IN_MATCH" : "WAITING";
  info.layout = -1;
  info.ofam = r.row.ofam;
  info.omap = r.row.omap;
  info.vmap = r.row.vmap;
  info.stage = r.row.stage;
  info.sfam = r.row.sfam;
  info.lad = r.row.lad;
  info.mob = r.row.mob;
  info.lmask = r.row.lmask;
  info.closed = r.closed;
  for (const DemoMember& m : r.members) {
    bnet::RoomPlayerRec p;
    p.id = m.id;
    p.name = m.name;
    p.cid = "C00";
    p.team = m.team;
    p.slot = m.slot;
    p.level = m.level;
    // The mark is worked out from the room's host id, so handing the room on needs no change in
    // the members.
    p.host = m.id == r.host;
    p.bot = m.bot;
    p.ready = m.ready;
    p.shop = m.shop;
    if (m.bot) p.ailv = m.ailv;
    rec.players.push_back(p);
  }
  return write_room_update(rec);
}

void sendTo(DemoRooms& s, Peer& p, int peer, uint16_t opcode, const std::string& payload) {
  // The connection being served is answered at once; others can be reached only by post, and
  // without one they get nothing.
  if (peer == p.id()) return p.send(opcode, payload);
  if (s.post)
    s.post([peer, opcode, payload](Peer& q) {
      if (q.id() == peer) q.send(opcode, payload);
    });
}

void broadcast(DemoRooms& s, Peer& p, const DemoRoom& r) {
  // One payload for everyone, so all members see the same revision. Members with peer 0 have no
  // connection and are passed over.
  const std::string payload = updateFrame(s, r);
  for (const DemoMember& m : r.members)
    if (m.peer) sendTo(s, p, m.peer, op::RoomUpdate, payload);
}

std::function<std::vector<int>(int peer)> addDemoRooms(ProtocolOptions& opts,
                                                       std::function<std::string(int peer)> userOf,
                                                       std::function<std::string(int peer)> idOf, PostFn post,
                                                       std::shared_ptr<DemoMatch> match) {
  // Both hooks, the returned function and the match, if there is one, get this same state.
  auto state = std::make_shared<DemoRooms>();
  state->rooms = startingRooms();
  state->post = std::move(post);
  // Has to come before the move below, which leaves the parameter empty.
  if (match) match->setRooms(state);
  state->match = std::move(match);
  auto nextClose = opts.onClose;
  opts.onClose = [state, nextClose](int peer) {
    // The earlier close hook runs before the lock is taken, so it may use this state's lock
    // itself.
    if (nextClose) nextClose(peer);
    std::lock_guard<std::mutex> hold(state->mu);
    dropped(*state, peer);
  };
  auto next = opts.before;
  opts.before = [state, next, userOf, idOf](Peer& p, const Frame& f) {
    // An earlier hook that handles the frame ends the matter here, and the rooms never see it.
    if (next && next(p, f)) return true;
    DemoRooms& s = *state;
    // Held until the frame is dealt with, so the room and member pointers used by the handlers
    // cannot be changed by another thread meanwhile.
    std::lock_guard<std::mutex> hold(s.mu);
    std::string id = idOf ? idOf(p.id()) : std::string();
    switch (f.opcode) {
      case op::RoomListAsk:
        p.send(op::RoomList, listFrame(s));
        return true;
      case op::RoomCreate:
        create(s, p, f, userOf(p.id()), id);
        return true;
      case op::RoomJoin:
        join(s, p, f, userOf(p.id()), id);
        return true;
      case op::BonusEnter: {
        DemoRoom bonus;
        // On false the error has already been sent, and the frame still counts as handled.
        if (bonusRoom(s, p, f, userOf(p.id()), bonus)) {
          s.rooms.push_back(std::move(bonus));
          enter(s, p, s.rooms.back(), userOf(p.id()), id);
        }
        return true;
      }
      case op::RoomLeave:
        leave(s, p);
        return true;
      case op::QueueJoin:
        queueJoin(s, p, userOf(p.id()), id);
        return true;
      case op::QueueLeave:
        p.send(op::QueueStatus, std::string("\x00\x00\x01", 3));
        return true;
      case op::Emote:
        emote(s, p, f, userOf(p.id()), id);
        return true;
      case op::InviteSend:
        relayInvite(s, p, f, userOf(p.id()), userOf);
        return false;
      case op::RoomStart:
        // Ranked rooms are caught first, so their start never reaches the ready and team checks of
        // roomAction.
        if (rankedStart(s, p)) return true;
        return roomAction(s, p, f);
      default:
        return roomAction(s, p, f);
    }
  };
  return [state](int peer) {
    // Locks the same non-recursive mutex as the hooks, so it must not be called from inside a
    // handler.
    std::lock_guard<std::mutex> hold(state->mu);
    std::vector<int> peers;
    // A connection without a room gets an empty list; a seated one finds itself in the list too.
    if (const DemoRoom* r = roomOfPeer(*state, peer))
      for (const DemoMember& m : r->members)
        if (m.peer) peers.push_back(m.peer);
    return peers;
  };
}

}  // namespace ts
