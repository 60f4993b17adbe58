/*
 * Parses the optional tail of a create frame, builds the bonus room and keeps two process-wide
 * counters, the bonus keys and the tower failures still to come. The counters are atomic because
 * they live outside the room state and its lock. The bonus room is only filled in here; the caller
 * adds it to the list and seats the player.
 */
#include "demo/rooms/demo_room_create.h"

#include <atomic>

#include "frames/frames.h"

namespace ts {

std::atomic<int> towerFailures{0};
std::atomic<int> bonusKeys{1};

void readCreateExtras(bnet::Reader& rd, DemoRoom& r) {
  int64_t layout = -1, stage = 0;
  uint8_t way = 1, lad = 0, mob = 0, lmask = 0;
  std::string ofam, omap, vmap;
  if (!bnet::read_zigzag(rd, layout) || !bnet::read_str(rd, ofam, 32) || !bnet::read_str(rd, omap, 32) ||
      !bnet::read_byte(rd, way))
    return;
  // Fields are stored a group at a time, after the whole group was read, so a frame cut inside a
  // group leaves that group's defaults alone.
  r.row.layout = layout;
  r.row.ofam = ofam;
  r.row.omap = omap;
  r.row.way = way > 2 ? 1 : way;
  if (!bnet::read_str(rd, vmap, 64) || !bnet::read_zigzag(rd, stage)) return;
  r.row.vmap = vmap;
  r.row.stage = stage;
  if (!bnet::read_byte(rd, lad) || !bnet::read_byte(rd, mob) || !bnet::read_byte(rd, lmask)) return;
  // A ladder room takes teams of one to three; its mask lists the sizes it accepts.
  r.row.lad = lad > 3 ? 0 : lad;
  r.row.mob = mob != 0;
  r.row.lmask = static_cast<uint8_t>(lmask & 7);
}

int64_t readMonselStage(bnet::Reader& rd) {
  int64_t stage = 0;
  return bnet::read_zigzag(rd, stage) ? stage : 0;
}

bool bonusRoom(DemoRooms& s, Peer& p, const Frame& f, const std::string& who, DemoRoom& out) {
  std::string vmap;
  if (!read_bonus_enter(f.payload, vmap) || vmap.empty()) return p.send(op::Error, wire::error("BAD_FRAME")), false;
  if (s.roomOf.count(p.id())) return p.send(op::Error, wire::error("IN_ROOM")), false;
  // The key is spent only after the frame and the player's seat were checked, so a refused entry
  // costs nothing.
  if (bonusKeys.load() < 1) return p.send(op::Error, wire::error("NO_KEY")), false;
  bnet::BonusKeyRecord keys;
  keys.n = --bonusKeys;
  p.send(op::BonusKey, write_bonus_key(keys));
  out.row.code = std::to_string(s.nextCode++);
  out.row.name = "Bonus của " + (who.empty() ? std::string("Khách") : who);
  out.row.mode = "BOSS";
  out.row.cap = 4;
  out.row.map = "village";
  out.row.vmap = vmap;
  out.row.state = "WAITING";
  out.row.way = 1;
  out.closed = closedFromCap(out.row.cap);
  return true;
}

void failNextTowerRequests(int n) { towerFailures = n; }

bool takeTowerFailure() {
  int n = towerFailures.load();
  // A failed exchange reloads n, so concurrent requests take one failure each and the count never
  // goes below zero.
  while (n > 0)
    if (towerFailures.compare_exchange_weak(n, n - 1)) return true;
  return false;
}

int bonusKeysLeft() { return bonusKeys.load(); }

void resetDemoTower() {
  towerFailures = 0;
  bonusKeys = 1;
}

}  // namespace ts
