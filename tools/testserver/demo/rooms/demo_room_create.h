// The demo server's room creation beyond the plain room: the members a
// create frame carries after its password (layout, map family, way, monster
// map, tower stage, ladder sizes), the monster room's stage change, the
// lobby's bonus stage entry, and tower requests made to fail on purpose.
#pragma once
#include <atomic>
#include <string>

#include "bnet/codec/bnet.h"
#include "demo/rooms/demo_rooms_state.h"

namespace ts {

// Reads the create frame's members after the password into the room; a
// frame that ends early keeps the defaults of what it lacks.
void readCreateExtras(bnet::Reader& rd, DemoRoom& r);
// The stage of a monster-room change (after its map); 0 when absent.
int64_t readMonselStage(bnet::Reader& rd);
// 0x21F2 from the lobby: spends a key and makes the bonus room the player
// is to be seated in; false (an error sent) when there is none to make.
bool bonusRoom(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, DemoRoom& out);
// The tower requests still to fail (tests of the retry), and the keys of
// the demo's player as the tower reply says (one; a bonus entry spends it).
// The test support puts both back before each test.
extern std::atomic<int> towerFailures;
extern std::atomic<int> bonusKeys;
// The next n tower requests answer with an error (tests of the retry).
void failNextTowerRequests(int n);
// Takes one of those failures; true when this request is to fail.
bool takeTowerFailure();
// The player's bonus keys as the tower reply reports them.
int bonusKeysLeft();
// Back to one key and no failures to come (each test starts so).
void resetDemoTower();

}  // namespace ts
