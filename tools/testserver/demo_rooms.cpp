/*
 * Keeps a set of rooms in memory and answers the room frames from it: listing, creating, joining,
 * leaving, adding a bot, emotes and a ranked start. Each connection is mapped to the code of its
 * room, and later requests find the room through that code. Changes to the seats update the row
 * shown in the list, and entering or adding a bot also sends a full room record. The hook holds
 * one lock for the whole frame, so the helpers take none themselves.
 */
#include "demo_rooms.h"

#include <map>
#include <memory>
#include <mutex>

#include "bnet/bnet.h"
#include "frames_guild_ladder.h"
#include "frames_writers.h"

namespace ts {

namespace {

// One room the demo keeps, with its password and its players' names.
struct DemoRoom {
  // row.count must follow players.size(): the full-room checks read the count, not the list.
  bnet::RoomRowRec row;
  std::string password;
  std::vector<std::string> players;
  // Insert and erase here together with `players`, or names and ids drift apart.
  std::vector<std::string> ids;  // the players' ids, same order
  int bots = 0;                  // bots added so far, for their names
};

struct DemoRooms {
  std::mutex mu;
  std::vector<DemoRoom> rooms;
  // Holds codes and not pointers, because adding a room may move the others in memory.
  std::map<int, std::string> roomOf;  // peer -> code of the room it is in
  // Above the numbers of the starting rooms, so created rooms do not clash with them.
  int nextCode = 201;
  // One counter for all rooms, raised with each room record built.
  uint32_t rev = 1;
};

// Gives the common defaults, a waiting room with way 1; the starting rooms then override single
// fields.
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

// Replaces the whole seating and keeps names, ids and count in step: two names get the ids D1 and
// D2 and a count of 2.
void seat(DemoRoom& room, std::vector<std::string> names) {
  room.players = std::move(names);
  room.ids.clear();
  for (size_t i = 0; i < room.players.size(); ++i) room.ids.push_back("D" + std::to_string(i + 1));
  room.row.count = static_cast<uint8_t>(room.players.size());
}

// The rooms differ on purpose, so the list shows locked, playing, full, ranked and phone-only
// rows: 103 refuses as playing, and 104 is full with 2 of 2.
std::vector<DemoRoom> startingRooms() {
  std::vector<DemoRoom> out;
  DemoRoom a{row("101", "Vào chơi vui vẻ nào!", "FFA", 4, "village"), "", {}, {}, 0};
  seat(a, {"Lan"});
  DemoRoom b{row("102", "Phòng riêng của Minh", "TEAM", 6, "desert"), "1234", {}, {}, 0};
  b.row.locked = true;
  seat(b, {"Minh", "Tú"});
  DemoRoom c{row("103", "Đánh trùm Robot", "BOSS", 4, "village"), "", {}, {}, 0};
  c.row.vmap = "MonBig07";
  c.row.state = "PLAYING";
  seat(c, {"Hùng", "Mai", "Phong"});
  DemoRoom d{row("104", "Hồi sinh liên tục", "SURV", 2, "ice"), "", {}, {}, 0};
  seat(d, {"Thảo", "Quân"});
  DemoRoom e{row("105", "Nhím đại chiến", "HEDGE", 8, "forest"), "", {}, {}, 0};
  e.row.ofam = "Fm_Forest";
  e.row.svip = true;
  e.row.way = 0;
  seat(e, {"Bảo", "Linh", "Khoa"});
  DemoRoom f{row("S0777", "Đấu hạng đôi", "TEAM", 4, "pirate"), "", {}, {}, 0};
  f.row.lad = 2;
  f.row.lmask = 3;
  seat(f, {"Vy"});
  DemoRoom g{row("107", "Chỉ dành cho điện thoại", "FFA", 4, "cookie"), "", {}, {}, 0};
  g.row.mob = true;
  seat(g, {"Nam"});
  // Goes through pointers because the elements of an initializer list are const and could only be
  // copied, not moved.
  for (DemoRoom* r : {&a, &b, &c, &d, &e, &f, &g}) out.push_back(std::move(*r));
  return out;
}

// The pointer is good only until a room is added to the vector.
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

std::string updateFrame(DemoRooms& s, const DemoRoom& r) {
  bnet::RoomUpdateRec rec;
  // Uses the value before the increment, so the first record carries 1.
  rec.rev = s.rev++;
  bnet::RoomInfoRec& info = rec.room;
  info.code = r.row.code;
  info.name = r.row.name;
  info.mode = r.row.mode;
  info.cap = r.row.cap;
  info.map = r.row.map;
  info.locked = r.row.locked;
  // The host is whoever sits first, so when that player leaves the next one takes over. It is
  // empty for an empty room.
  info.host = r.players.empty() ? "" : r.players.front();
  // The room record has its own word for a running game: the row's "PLAYING" becomes "IN_MATCH".
  info.state = r.row.state == "PLAYING" ? "IN_MATCH" : "WAITING";
  info.ofam = r.row.ofam;
  info.omap = r.row.omap;
  info.vmap = r.row.vmap;
  info.sfam = r.row.sfam;
  info.lad = r.row.lad;
  info.mob = r.row.mob;
  info.lmask = r.row.lmask;
  for (size_t i = 0; i < r.players.size(); ++i) {
    bnet::RoomPlayerRec p;
    p.id = i < r.ids.size() ? r.ids[i] : "D" + std::to_string(i + 1);
    p.name = r.players[i];
    p.cid = "C00";
    // In team mode the seats alternate 1, 2, 1, 2; in other modes everyone is on team 0.
    p.team = static_cast<uint8_t>(r.row.mode == "TEAM" ? 1 + i % 2 : 0);
    p.slot = "{}";
    // A made-up level by seat: 5, 8, 11 and so on.
    p.level = static_cast<uint16_t>(5 + 3 * i);
    p.host = i == 0;
    // Bots are known only by the "B" that addBot puts at the start of their id.
    p.bot = p.id.starts_with("B");
    rec.players.push_back(p);
  }
  return write_room_update(rec);
}

// Seats the player and answers with the joined room and its record.
void enter(DemoRooms& s, Peer& p, DemoRoom& r, const std::string& who, const std::string& id) {
  // Does no checks of its own: join has made them, and create passes a new room.
  r.players.push_back(who.empty() ? "Khách" : who);
  // The name is already added, so the size is this player's seat number: the second player without
  // an id becomes D2.
  r.ids.push_back(id.empty() ? "D" + std::to_string(r.players.size()) : id);
  r.row.count = static_cast<uint8_t>(r.players.size());
  s.roomOf[p.id()] = r.row.code;
  // The joined code goes first, then the record of that room.
  p.send(0x0303, write_one_string(r.row.code, 8));
  p.send(0x0306, updateFrame(s, r));
}

void join(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string code, password;
  if (!bnet::read_str(rd, code, 8)) return p.send(0x0003, wire::error("BAD_FRAME"));
  // The result is not checked, so a frame without a password can still join an open room.
  bnet::read_str(rd, password, 40);
  DemoRoom* r = findRoom(s, code);
  // A room number typed in the chat comes as "R" and at least three digits.
  if (!r && code.size() > 1 && code[0] == 'R') r = findRoom(s, code.substr(1));
  if (!r) return p.send(0x0003, wire::error("ROOM_GONE"));
  // The first matching refusal is the one sent: a playing room says so before a wrong password or
  // a full room is looked at.
  if (r->row.state == "PLAYING") return p.send(0x0003, wire::error("ROOM_PLAYING", "Phòng đang chơi."));
  if (r->row.locked && password != r->password) return p.send(0x0003, wire::error("BAD_PASSWORD"));
  if (r->row.count >= r->row.cap) return p.send(0x0003, wire::error("ROOM_FULL"));
  enter(s, p, *r, who, id);
}

void create(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  bnet::Reader rd = bnet::reader(f.payload);
  DemoRoom r;
  uint8_t cap = 4;
  if (!bnet::read_str(rd, r.row.name, 64) || !bnet::read_str(rd, r.row.mode, 12) || !bnet::read_byte(rd, cap) ||
      !bnet::read_str(rd, r.row.map, 24) || !bnet::read_str(rd, r.password, 40))
    return p.send(0x0003, wire::error("BAD_FRAME"));
  // A number is used up only after the frame has been read completely.
  r.row.code = std::to_string(s.nextCode++);
  // A size of 0 stands for the default of 4.
  r.row.cap = cap == 0 ? 4 : cap;
  r.row.state = "WAITING";
  r.row.way = 1;
  r.row.locked = !r.password.empty();
  s.rooms.push_back(std::move(r));
  // `r` has been moved from, so the stored room is the one to enter.
  enter(s, p, s.rooms.back(), who, id);
}

void leave(DemoRooms& s, Peer& p, const std::string& who) {
  auto at = s.roomOf.find(p.id());
  // A connection that sits in no room gets no answer.
  if (at == s.roomOf.end()) return;
  if (DemoRoom* r = findRoom(s, at->second)) {
    // Must be the same name that enter wrote, as the seat is found by name.
    std::string name = who.empty() ? "Khách" : who;
    for (size_t i = 0; i < r->players.size(); ++i)
      if (r->players[i] == name) {
        r->players.erase(r->players.begin() + static_cast<long>(i));
        if (i < r->ids.size()) r->ids.erase(r->ids.begin() + static_cast<long>(i));
        break;
      }
    r->row.count = static_cast<uint8_t>(r->players.size());
  }
  // Done after the room lookup, which still reads the code through this iterator.
  s.roomOf.erase(at);
  p.send(0x0305, "");
}

// The room a connection sits in, or null.
DemoRoom* roomOfPeer(DemoRooms& s, int peer) {
  auto at = s.roomOf.find(peer);
  // Null also when the stored code no longer matches a room.
  return at == s.roomOf.end() ? nullptr : findRoom(s, at->second);
}

// A bot takes the next free slot; the room's new record shows it arriving.
void addBot(DemoRooms& s, Peer& p) {
  DemoRoom* r = roomOfPeer(s, p.id());
  if (!r) return;
  if (r->row.count >= r->row.cap) return p.send(0x0003, wire::error("ROOM_FULL"));
  // Counts bots ever added, not those seated, so names and ids of bots do not repeat within a
  // room.
  ++r->bots;
  r->players.push_back("MÁY " + std::to_string(r->bots));
  r->ids.push_back("B" + std::to_string(r->bots));
  r->row.count = static_cast<uint8_t>(r->players.size());
  p.send(0x0306, updateFrame(s, *r));
}

// The room sees the emote of the one who sent it; outside a room it goes nowhere.
void emote(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  DemoRoom* r = roomOfPeer(s, p.id());
  if (!r) return;
  // The client leaves the sender's id and name empty: the server fills them in.
  bnet::Reader rd = bnet::reader(f.payload);
  // Read only to move past them; the values sent out come from the server.
  std::string pid, name;
  bnet::EmoteRec out;
  if (!bnet::read_str(rd, pid, 16) || !bnet::read_str(rd, name, 32) || !bnet::read_str(rd, out.code, 8) ||
      !bnet::read_byte(rd, out.st) || out.code.empty())
    return;
  out.pid = id.empty() ? "D" + std::to_string(r->players.size()) : id;
  out.name = who.empty() ? "Khách" : who;
  p.send(0x2020, write_emote(out));
}

// A start in a ranked room looks for an opposing team, and finds one at once.
bool rankedStart(DemoRooms& s, Peer& p) {
  DemoRoom* r = roomOfPeer(s, p.id());
  // False lets the hook report the frame as not taken, so a start in an unranked room is left to
  // others.
  if (!r || r->row.lad == 0) return false;
  p.send(0x0E01, write_ladder_wait(0, 0, "", ""));
  p.send(0x0E01, write_ladder_wait(5, 3, "", "Đội Rồng Xanh"));
  return true;
}

}  // namespace

// `idOf` may be empty, and players then get seat ids; `userOf` is called without a check and must
// be set. Both may run under the rooms' lock.
void addDemoRooms(ProtocolOptions& opts, std::function<std::string(int peer)> userOf,
                  std::function<std::string(int peer)> idOf) {
  auto state = std::make_shared<DemoRooms>();
  state->rooms = startingRooms();
  auto next = opts.before;
  opts.before = [state, next, userOf, idOf](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    DemoRooms& s = *state;
    std::lock_guard<std::mutex> hold(s.mu);
    std::string id = idOf ? idOf(p.id()) : std::string();
    switch (f.opcode) {
      case 0x0205:
        p.send(0x0206, listFrame(s));
        return true;
      case 0x0301:
        create(s, p, f, userOf(p.id()), id);
        return true;
      case 0x0302:
        join(s, p, f, userOf(p.id()), id);
        return true;
      case 0x0304:
        leave(s, p, userOf(p.id()));
        return true;
      case 0x0330:
        addBot(s, p);
        return true;
      case 0x2020:
        emote(s, p, f, userOf(p.id()), id);
        return true;
      case 0x030E:
        return rankedStart(s, p);
      default:
        return false;
    }
  };
}

}  // namespace ts
