/*
 * Runs two fixed rooms, 108 and 109, beside the ordinary demo rooms, with their own state and
 * lock. The hook put into the options catches a join by code and records the connection in a
 * peer-to-code map; later frames of that connection go to the room handler through this map. A
 * handled change is answered with a freshly built room update. Frames it does not know, and joins
 * for other codes, return false and stay open for other handlers. The adventure room's start is
 * passed to the shared match.
 */
#include "demo/rooms/demo_room_layouts.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "bnet/codec/bnet.h"
#include "demo/rooms/demo_adventure_stage.h"
#include "demo/rooms/demo_match.h"
#include "frames/frames.h"

namespace ts {

namespace {

struct LayoutPlayer {
  std::string id, name, cid = "C00";
  bool ready = false, bot = false;
  uint8_t lgrade = 0;
  uint16_t level = 1;
  std::string slot = "{}";
};

// The order of the players matters: the first one is the host, and no separate host id is kept.
struct LayoutRoom {
  bnet::RoomInfoRec info;
  std::vector<LayoutPlayer> players;
  int bots = 0;
};

// The mutex guards the maps, the rooms and the revision; both functions made by addDemoRoomLayouts
// take it.
struct LayoutRooms {
  std::mutex mu;
  std::shared_ptr<DemoMatch> match;  // plays the adventure room's stage
  PostFn post;
  std::map<std::string, LayoutRoom> rooms;  // by code
  std::map<int, std::string> roomOf;        // peer -> code
  uint32_t rev = 50000;
};

LayoutRoom ladderRoom() {
  LayoutRoom r;
  r.info.code = "109";
  r.info.name = "Leo hạng cùng Vy";
  r.info.mode = "TEAM";
  r.info.cap = 3;
  r.info.map = "pirate";
  r.info.state = "WAITING";
  r.info.ofam = "Ladder";
  r.info.lad = 1;
  r.info.lmask = 3;
  LayoutPlayer vy{"L1", "Vy", "C00", true, false, 104, 23, "{}"};
  r.players.push_back(vy);
  return r;
}

LayoutRoom rpgRoom() {
  LayoutRoom r;
  r.info.code = "108";
  r.info.name = "Săn rồng trong rừng sâu";
  r.info.mode = "BOSS";
  r.info.cap = 3;
  r.info.map = "forest";
  r.info.state = "WAITING";
  r.info.vmap = "RPG02@1";
  // Bit 3 closes the last of the four slots, which agrees with the cap of 3 above. The slot toggle
  // keeps the two in step.
  r.info.closed = 0b1000;
  r.players.push_back({"H1", "Hoa", "C00", true, false, 0, 31, R"({"rlv":14})"});
  return r;
}

std::string updateFrame(LayoutRooms& s, LayoutRoom& r) {
  bnet::RoomUpdateRec rec;
  // Each frame takes the next revision, so building one counts as an update even when the room has
  // not changed.
  rec.rev = s.rev++;
  rec.room = r.info;
  // The host is taken from the front of the list each time, so removing the first player passes
  // the room to the next without further work.
  rec.room.host = r.players.empty() ? "" : r.players.front().id;
  for (size_t i = 0; i < r.players.size(); ++i) {
    const LayoutPlayer& lp = r.players[i];
    bnet::RoomPlayerRec p;
    p.id = lp.id;
    p.name = lp.name;
    p.cid = lp.cid;
    p.slot = lp.slot;
    p.level = lp.level;
    p.ready = lp.ready;
    p.host = i == 0;
    p.bot = lp.bot;
    p.lgrade = lp.lgrade;
    rec.players.push_back(p);
  }
  return write_room_update(rec);
}

// Null means that the connection sits in neither room.
LayoutRoom* roomOf(LayoutRooms& s, int peer) {
  auto at = s.roomOf.find(peer);
  if (at == s.roomOf.end()) return nullptr;
  auto r = s.rooms.find(at->second);
  return r == s.rooms.end() ? nullptr : &r->second;
}

LayoutPlayer* playerOf(LayoutRoom& r, const std::string& id) {
  for (LayoutPlayer& p : r.players)
    if (p.id == id) return &p;
  return nullptr;
}

// The joiner takes the host's place at the front, so the demo player runs the room.
bool join(LayoutRooms& s, Peer& p, const Frame& f, const std::string& who, const std::string& id) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string code;
  if (!bnet::read_str(rd, code, 8)) return false;
  // A code typed as "R108" is looked up as "108"; a lone "R" stays as it is.
  if (code.size() > 1 && code[0] == 'R') code = code.substr(1);
  auto it = s.rooms.find(code);
  if (it == s.rooms.end()) return false;
  LayoutRoom& r = it->second;
  // A connection without a player id is named after its number, such as "G7". The hook builds the
  // same name for later frames, and the two must stay alike or the player would not be found
  // again.
  const std::string pid = id.empty() ? std::string("G").append(std::to_string(p.id())) : id;
  // A player already listed keeps his place and is not added twice.
  if (!playerOf(r, pid)) r.players.insert(r.players.begin(), {pid, who.empty() ? "Khách" : who, "C00", false,
                                                              false, 0, 12, "{}"});
  s.roomOf[p.id()] = code;
  p.send(op::RoomJoined, write_one_string(code, 8));
  p.send(op::RoomUpdate, updateFrame(s, r));
  return true;
}

void leave(LayoutRooms& s, Peer& p, LayoutRoom& r, const std::string& id) {
  for (size_t i = 0; i < r.players.size(); ++i)
    if (r.players[i].id == id) r.players.erase(r.players.begin() + static_cast<long>(i));
  // A search for opponents ends when a player leaves, whoever started it.
  r.info.lstate = 0;
  s.roomOf.erase(p.id());
  p.send(op::RoomLeft, "");
}

// Opens a closed slot or closes an open one, as long as the players still fit.
void toggleSlot(LayoutRoom& r, uint8_t slot) {
  if (slot > 3) return;
  // The flip is tried on a copy and kept only if it passes the check below. From 0b1000, slot 3
  // gives 0b0000 and cap 4, while slot 0 gives 0b1001 and cap 2.
  const uint8_t next = r.info.closed ^ static_cast<uint8_t>(1 << slot);
  int open = 0;
  for (int k = 0; k < 4; ++k)
    if (!((next >> k) & 1)) ++open;
  // At least one slot stays open, and the open ones must hold the players already there; otherwise
  // mask and cap stay as they were.
  if (open < 1 || open < static_cast<int>(r.players.size())) return;
  r.info.closed = next;
  r.info.cap = static_cast<uint8_t>(open);
}

// The adventure room's start: the scripted stage, with the room's people.
void startStage(LayoutRooms& s, Peer& p, const LayoutRoom& r, const std::string& id) {
  // The match works on the ordinary room types, so a temporary room is built from this one. Both
  // objects end with this call, and what the match changes in them does not come back to the
  // layout room.
  DemoRooms rooms;
  rooms.post = s.post;
  DemoRoom room;
  room.row.code = r.info.code;
  room.row.name = r.info.name;
  room.row.mode = r.info.mode;
  for (const LayoutPlayer& lp : r.players) {
    DemoMember m;
    m.id = lp.id;
    m.name = lp.name;
    // Only the player who pressed start is tied to a connection; the others are passed with peer
    // 0.
    m.peer = lp.id == id ? p.id() : 0;
    m.bot = lp.bot;
    room.members.push_back(m);
  }
  // The caller has checked that a match is set.
  s.match->start(rooms, room, p);
}

// One frame of a player inside a layout room; false leaves it to the hooks behind.
bool inRoom(LayoutRooms& s, Peer& p, const Frame& f, LayoutRoom& r, const std::string& id) {
  // Breaking out of the switch sends the sender a room update, while returning skips it. Malformed
  // info, map or slot frames break too, so the client gets the unchanged room instead of an error.
  bnet::Reader rd = bnet::reader(f.payload);
  switch (f.opcode) {
    case op::RoomLeave:
      leave(s, p, r, id);
      return true;
    case op::RoomReady: {
      // Preset to 1, so a frame without the byte means ready.
      uint8_t ready = 1;
      bnet::read_byte(rd, ready);
      if (LayoutPlayer* me = playerOf(r, id)) me->ready = ready != 0;
      break;
    }
    case op::RoomInfo: {
      std::string name, password;
      uint8_t hasPw = 0, mob = 0, lmask = 0;
      if (!bnet::read_str(rd, name, 64) || !bnet::read_byte(rd, hasPw) || !bnet::read_str(rd, password, 40)) break;
      if (!name.empty()) r.info.name = name;
      if (hasPw) r.info.locked = !password.empty();
      // The two trailing bytes are optional. A mask with none of its low three bits set is
      // ignored, so 8 changes nothing and 11 is stored as 3.
      if (bnet::read_byte(rd, mob) && bnet::read_byte(rd, lmask) && (lmask & 7) != 0) r.info.lmask = lmask & 7;
      break;
    }
    case op::RoomMap: {
      std::string map, ofam, omap, vmap;
      int64_t layout = 0;
      if (bnet::read_str(rd, map, 24) && bnet::read_zigzag(rd, layout) && bnet::read_str(rd, ofam, 32) &&
          bnet::read_str(rd, omap, 32)) {
        // The monster map may be absent; the string then stays empty and the room keeps its
        // present one.
        bnet::read_str(rd, vmap, 64);
        if (r.info.lad > 0) r.info.omap = omap;
        if (!vmap.empty()) r.info.vmap = vmap;
      }
      break;
    }
    case op::RoomSlot: {
      uint8_t slot = 0;
      if (bnet::read_byte(rd, slot)) toggleSlot(r, slot);
      break;
    }
    case op::RoomAddBot:
      if (r.players.size() >= r.info.cap) return p.send(op::Error, wire::error("ROOM_FULL")), true;
      ++r.bots;
      r.players.push_back({"B" + std::to_string(r.bots), "MÁY " + std::to_string(r.bots), "C00", true, true, 0, 1,
                           "{}"});
      break;
    case op::RoomStart:
      // The adventure stage sends its own frames, so no room update follows.
      if (isAdventureStageRoom(r.info.code) && s.match) return startStage(s, p, r, id), true;
      // The ranked room searches for an opposing team until the host cancels.
      if (r.info.lad == 0) return p.send(op::Error, wire::error("TEST_NOT_YET")), true;
      r.info.lstate = 1;
      break;
    case op::Ladder: {
      uint32_t reqId = 0;
      std::string op;
      // Only a cancel is handled here; any other ladder request returns false and is left for
      // another handler.
      if (!bnet::read_fixed(rd, reqId) || !bnet::read_str(rd, op, 8) || op != "cancel") return false;
      r.info.lstate = 0;
      p.send(op::RequestReply, wire::reply(reqId, true, "", "{\"ok\":true}"));
      break;
    }
    default:
      return false;
  }
  p.send(op::RoomUpdate, updateFrame(s, r));
  return true;
}

}  // namespace

std::function<std::vector<int>(int peer)> addDemoRoomLayouts(ProtocolOptions& opts,
                                                             std::function<std::string(int peer)> userOf,
                                                             std::function<std::string(int peer)> idOf,
                                                             std::shared_ptr<DemoMatch> match, PostFn post) {
  // The hook and the returned function share this state and keep it alive as long as either
  // exists.
  auto state = std::make_shared<LayoutRooms>();
  state->match = std::move(match);
  state->post = std::move(post);
  state->rooms["109"] = ladderRoom();
  state->rooms["108"] = rpgRoom();
  auto next = opts.before;
  opts.before = [state, next, userOf, idOf](Peer& p, const Frame& f) {
    // The hook set earlier sees the frame first, before this state's lock is taken; only what it
    // declines goes on.
    if (next && next(p, f)) return true;
    LayoutRooms& s = *state;
    std::lock_guard<std::mutex> hold(s.mu);
    const std::string id = idOf ? idOf(p.id()) : std::string();
    const std::string pid = id.empty() ? std::string("G").append(std::to_string(p.id())) : id;
    if (f.opcode == op::RoomJoin) {
      // Joining another room leaves this one behind.
      if (LayoutRoom* r = roomOf(s, p.id())) {
        // The old seat is given up before the new code is looked up, so the player is out of the
        // old room even when the join then fails.
        for (size_t i = 0; i < r->players.size(); ++i)
          if (r->players[i].id == pid) r->players.erase(r->players.begin() + static_cast<long>(i));
        s.roomOf.erase(p.id());
      }
      return join(s, p, f, userOf(p.id()), id);
    }
    LayoutRoom* r = roomOf(s, p.id());
    return r && inRoom(s, p, f, *r, pid);
  };
  return [state](int peer) {
    // Takes the same mutex as the hook, which is not recursive, so it must not be called from code
    // that runs inside the hook.
    std::lock_guard<std::mutex> hold(state->mu);
    std::vector<int> peers;
    auto at = state->roomOf.find(peer);
    if (at == state->roomOf.end()) return peers;
    for (const auto& [other, code] : state->roomOf)
      if (code == at->second) peers.push_back(other);
    return peers;
  };
}

}  // namespace ts
