// What a player does inside a demo room: ready marks, the host's slots,
// modes, kicks and bots, teams, the shop mark and the start. Each change
// goes to everyone in the room.
#include <algorithm>
#include <chrono>

#include "demo/rooms/demo_match.h"
#include "demo/rooms/demo_rooms_state.h"
#include "frames/frames.h"

namespace ts {

namespace {

const char* const kNotHost = "Chỉ chủ phòng mới làm được việc này.";

bool isHost(const DemoRoom& r, const DemoMember& m) { return m.id == r.host; }

// The pointer leads into the members vector, so it holds only until a member is added or removed.
// An unknown id gives null.
DemoMember* memberById(DemoRoom& r, const std::string& id) {
  for (DemoMember& m : r.members)
    if (m.id == id) return &m;
  return nullptr;
}

bool readByte(const Frame& f, uint8_t& out) {
  bnet::Reader rd = bnet::reader(f.payload);
  return bnet::read_byte(rd, out);
}

// The member standing in slot i, as the client fills the open slots in order.
const DemoMember* standingIn(const DemoRoom& r, int slot) {
  // Members hold no slot number; their place follows from their order and the closed mask. With
  // slot 1 closed (mask 0b0010) and two members, the first stands in slot 0 and the second in slot
  // 2. A closed slot or an open one past the last member gives null.
  size_t next = 0;
  for (int i = 0; i < 8 && next < r.members.size(); ++i) {
    if (r.closed & (1 << i)) continue;
    if (i == slot) return &r.members[next];
    ++next;
  }
  return nullptr;
}

// Keeps the row's cap equal to the number of open slots by moving both together. With cap 4 and
// mask 0xF0, opening slot 5 clears bit 0x20, which leaves mask 0xD0 and cap 5.
void toggleSlot(DemoRoom& r, Peer& p, int slot) {
  if (slot < 0 || slot > 7) return p.send(op::Error, wire::error("BAD_FRAME"));
  const uint8_t bit = static_cast<uint8_t>(1 << slot);
  if (r.closed & bit) {
    r.closed = static_cast<uint8_t>(r.closed & ~bit);
    ++r.row.cap;
    return;
  }
  // A slot someone stands in stays open, and the cap never drops below the number of members.
  if (standingIn(r, slot) || r.row.cap <= r.members.size()) return p.send(op::Error, wire::error("SLOT_TAKEN"));
  r.closed = static_cast<uint8_t>(r.closed | bit);
  --r.row.cap;
}

// A bot moves to the next team: the two sides of a team room, else the eight colours.
void nextTeam(const DemoRoom& r, DemoMember& bot) {
  // In a team room 1 wraps to 0; elsewhere 7 does.
  bot.team = static_cast<uint8_t>(r.row.mode == "TEAM" ? (bot.team + 1) % 2 : (bot.team + 1) % 8);
}

void addBot(DemoRoom& r, Peer& p) {
  if (r.members.size() >= r.row.cap) return p.send(op::Error, wire::error("ROOM_FULL"));
  DemoMember m;
  // The counter only grows, so a bot added after a kick gets a fresh id instead of one still in
  // use.
  ++r.bots;
  m.name = "MÁY " + std::to_string(r.bots);
  m.id = std::string("B").append(std::to_string(r.bots));
  m.bot = true;
  m.ready = true;
  m.level = 1;
  // The size is read before the bot is added: with three members seated the bot goes to team 1.
  if (r.row.mode == "TEAM") m.team = static_cast<uint8_t>(r.members.size() % 2);
  r.members.push_back(m);
  r.row.count = static_cast<uint8_t>(r.members.size());
}

void setMode(DemoRoom& r, Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string mode;
  uint8_t cap = 4;
  if (!bnet::read_str(rd, mode, 12) || !bnet::read_byte(rd, cap)) return p.send(op::Error, wire::error("BAD_FRAME"));
  if (mode.empty()) return p.send(op::Error, wire::error("BAD_MODE"));
  // Out-of-range sizes are pulled to the nearest limit, so 0 becomes 1 and 12 becomes 8.
  cap = static_cast<uint8_t>(std::clamp<int>(cap, 1, 8));
  if (cap < r.members.size()) return p.send(op::Error, wire::error("ROOM_TOO_SMALL"));
  r.row.mode = mode;
  r.row.cap = cap;
  // The mask is rebuilt from the new cap, which drops any pattern of slots the host had opened or
  // closed by hand.
  r.closed = closedFromCap(cap);
  // Teams are dealt anew by seating order, 0, 1, 0, 1 in a team room and 0 elsewhere, so earlier
  // choices are lost.
  for (size_t i = 0; i < r.members.size(); ++i)
    r.members[i].team = static_cast<uint8_t>(mode == "TEAM" ? i % 2 : 0);
}

void kick(DemoRooms& s, DemoRoom& r, Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string pid;
  if (!bnet::read_str(rd, pid, 16)) return p.send(op::Error, wire::error("BAD_FRAME"));
  auto at = std::find_if(r.members.begin(), r.members.end(), [&](const DemoMember& m) { return m.id == pid; });
  // An unknown id or the host's own id removes nobody and sends no error.
  if (at == r.members.end() || at->id == r.host) return;
  // The notice and the connection's room entry come before the erase, since the iterator is no
  // longer valid after it. Members without a connection have peer 0 and need neither.
  if (at->peer) {
    sendTo(s, p, at->peer, op::Kicked, write_one_string("", 32));
    s.roomOf.erase(at->peer);
  }
  r.members.erase(at);
  r.row.count = static_cast<uint8_t>(r.members.size());
}

// Why the room cannot start yet, or "" when it can.
std::string startRefusal(const DemoRoom& r) {
  // The first reason found is the one reported: shop, then head count, then ready marks, then
  // sides.
  if (std::any_of(r.members.begin(), r.members.end(), [](const DemoMember& m) { return m.shop; })) return "IN_SHOP";
  // Monsters make a match of one player: a tower stage is often played alone.
  if (r.members.size() < 2 && r.row.mode != "BOSS") return "NEED_2";
  // Bots and the host need no ready mark; the host's start stands for his own.
  for (const DemoMember& m : r.members)
    if (!m.bot && m.id != r.host && !m.ready) return "NOT_READY";
  if (r.row.mode == "TEAM") {
    // Comparing each member with the first is enough to find a second side. The front member
    // exists here, because a team room with fewer than two members has already returned NEED_2.
    const bool split = std::any_of(r.members.begin(), r.members.end(),
                                   [&](const DemoMember& m) { return m.team != r.members.front().team; });
    if (!split) return "NEED_BOTH_TEAMS";
  }
  return "";
}

// Without a scripted match the room hears that it started and waits again.
void scriptedStart(DemoRooms& s, DemoRoom& r, Peer& p) {
  bnet::ChatItemRec line;
  line.scope = "room";
  line.system = true;
  line.text = "Trận đấu bắt đầu! (Máy chủ thử chưa có trận đấu — mọi người trở lại phòng chờ.)";
  line.ts = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
  const std::string payload = write_chat_line(line);
  for (DemoMember& m : r.members) {
    // Bots keep their ready mark, as nobody would set it again for them; people must mark
    // themselves ready for the next start.
    if (!m.bot) m.ready = false;
    if (m.peer) sendTo(s, p, m.peer, op::ChatLine, payload);
  }
}

}  // namespace

// Returns false only for an opcode it does not handle; a handled frame gives true even when it is
// refused. The caller holds the state's lock throughout, as the pointers below lead into shared
// vectors.
bool roomAction(DemoRooms& s, Peer& p, const Frame& f) {
  static const uint16_t kActions[] = {op::RoomReady,   op::RoomSlot,    op::RoomTeam,   op::RoomMode, op::RoomKick,
                                      op::RoomShop,    op::RoomStart,   op::RoomAddBot, op::RoomBotTeam,
                                      op::RoomAilv,    op::RoomMap,     op::RoomInfo,   op::RoomMonsel};
  if (std::find(std::begin(kActions), std::end(kActions), f.opcode) == std::end(kActions)) return false;
  DemoRoom* r = roomOfPeer(s, p.id());
  // Adding a bot can move the members in memory, so this pointer must not be used after the
  // switch.
  DemoMember* me = r ? memberOfPeer(*r, p.id()) : nullptr;
  if (!r || !me) {
    p.send(op::Error, wire::error("ROOM_GONE"));
    return true;
  }
  const bool host = isHost(*r, *me);
  const bool hostOnly = f.opcode == op::RoomSlot || f.opcode == op::RoomMode || f.opcode == op::RoomKick ||
                        f.opcode == op::RoomStart || f.opcode == op::RoomBotTeam || f.opcode == op::RoomAilv ||
                        f.opcode == op::RoomMap || f.opcode == op::RoomInfo || f.opcode == op::RoomMonsel;
  if (hostOnly && !host) {
    p.send(op::Error, wire::error("NOT_HOST", kNotHost));
    return true;
  }
  uint8_t b = 0;
  switch (f.opcode) {
    case op::RoomReady:  // ready
      // A ready frame with no byte counts as ready, while a shop frame with no byte counts as
      // being back in the room.
      me->ready = readByte(f, b) ? b != 0 : true;
      break;
    case op::RoomShop:  // in the shop or back
      me->shop = readByte(f, b) && b != 0;
      break;
    case op::RoomSlot:  // open or close a slot
      if (!readByte(f, b)) return p.send(op::Error, wire::error("BAD_FRAME")), true;
      toggleSlot(*r, p, b);
      break;
    case op::RoomTeam:  // own team
      if (!readByte(f, b)) return p.send(op::Error, wire::error("BAD_FRAME")), true;
      // With way 2 the request is dropped without an error or a broadcast.
      if (r->row.way == 2) return true;
      // Wraps any byte into the eight teams, so 9 becomes 1.
      me->team = static_cast<uint8_t>(b % 8);
      break;
    case op::RoomMode:
      setMode(*r, p, f);
      break;
    case op::RoomMap:
      // The map, info and monster helpers send their own error before returning false, so nothing
      // is left to do and the room is not broadcast.
      if (!roomMapChoice(*r, p, f)) return true;
      break;
    case op::RoomInfo:
      if (!roomInfoChange(*r, p, f)) return true;
      break;
    case op::RoomMonsel:
      if (!roomMonsterChoice(*r, p, f)) return true;
      break;
    case op::RoomKick:
      kick(s, *r, p, f);
      break;
    case op::RoomStart: {
      const std::string why = startRefusal(*r);
      if (!why.empty()) return p.send(op::Error, wire::error(why)), true;
      if (s.match)
        s.match->start(s, *r, p);
      else
        scriptedStart(s, *r, p);
      break;
    }
    case op::RoomAddBot:
      addBot(*r, p);
      break;
    case op::RoomBotTeam:
    case op::RoomAilv: {
      bnet::Reader rd = bnet::reader(f.payload);
      std::string pid;
      // The level is read only for RoomAilv; a RoomBotTeam frame ends after the id.
      int64_t lv = 2;
      if (!bnet::read_str(rd, pid, 16) || (f.opcode == op::RoomAilv && !bnet::read_zigzag(rd, lv)))
        return p.send(op::Error, wire::error("BAD_FRAME")), true;
      DemoMember* bot = memberById(*r, pid);
      // The id must name a bot. A person's id or an unknown one is ignored without a reply.
      if (!bot || !bot->bot) return true;
      // The level is clamped while still 64 bits wide: 300 becomes 5, where a bare cast to a byte
      // would give 44.
      if (f.opcode == op::RoomBotTeam)
        nextTeam(*r, *bot);
      else
        bot->ailv = static_cast<uint8_t>(std::clamp<int64_t>(lv, 0, 5));
      break;
    }
  }
  // Reached by each case that breaks out of the switch, so a start also sends the room out again
  // with its ready marks as they now are.
  broadcast(s, p, *r);
  return true;
}

}  // namespace ts
