// The demo rooms' shared state: each room with its members, and the way a
// changed room reaches everyone in it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bnet/codec/bnet.h"
#include "bnet/frames/frame_records.h"
#include "link/link.h"

namespace ts {

class DemoMatch;

// One place in a room: a connection's player, a seated demo player or a bot.
struct DemoMember {
  std::string id, name;
  int peer = 0;  // the connection; 0 for demo players and bots
  bool bot = false, ready = false, shop = false;
  uint8_t team = 0;
  uint16_t level = 1;
  uint8_t ailv = 2;
  std::string slot = "{}";  // the slot decorations as JSON text
};

struct DemoRoom {
  bnet::RoomRowRec row;
  std::string password;
  std::vector<DemoMember> members;
  std::string host;      // the host's id
  uint8_t closed = 0;    // closed slots; always leaves row.cap open
  int bots = 0;          // bots added so far, for their names
};

// Runs a step on the server thread for every live connection.
using PostFn = std::function<void(std::function<void(Peer&)>)>;

struct DemoRooms {
  std::mutex mu;
  std::vector<DemoRoom> rooms;
  std::map<int, std::string> roomOf;  // peer -> code of the room it is in
  int nextCode = 201;
  uint32_t rev = 1;
  PostFn post;  // unset: a change reaches only the connection that made it
  std::shared_ptr<DemoMatch> match;  // unset: a start plays no match
};

// The slots closed from index cap on, which keeps the mask and cap agreeing.
uint8_t closedFromCap(int cap);
// The room a connection sits in, or null.
DemoRoom* roomOfPeer(DemoRooms& s, int peer);
// The connection's own place in its room, or null.
DemoMember* memberOfPeer(DemoRoom& r, int peer);
// The room's record as a room update.
std::string updateFrame(DemoRooms& s, const DemoRoom& r);
// Sends the room's record to everyone in it (`p` when nothing else can).
void broadcast(DemoRooms& s, Peer& p, const DemoRoom& r);
// Sends one frame to another connection (dropped when nothing can carry it).
void sendTo(DemoRooms& s, Peer& p, int peer, uint16_t opcode, const std::string& payload);
// The in-room actions: ready, slots, teams, modes, bots, kicks, the shop
// and the start. True when the frame was one of them.
bool roomAction(DemoRooms& s, Peer& p, const Frame& f);
// The host's map choice (0x030B) applied to the room; false (and an error
// sent) when the frame cannot be read.
bool roomMapChoice(DemoRoom& r, Peer& p, const Frame& f);
// The room's title and password (0x0308) and its monster map (0x23F9).
bool roomInfoChange(DemoRoom& r, Peer& p, const Frame& f);
bool roomMonsterChoice(DemoRoom& r, Peer& p, const Frame& f);

}  // namespace ts
