// The host's changes of a demo room's title and password (0x0308) and of its
// monster map (0x23F9); everyone in the room then hears the room again.
#include "demo/rooms/demo_room_create.h"
#include "demo/rooms/demo_rooms_state.h"

namespace ts {

bool roomInfoChange(DemoRoom& r, Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string name, password;
  uint8_t hasPassword = 0;
  if (!bnet::read_str(rd, name, 64) || !bnet::read_byte(rd, hasPassword) || !bnet::read_str(rd, password, 40)) {
    p.send(op::Error, wire::error("BAD_FRAME"));
    return false;
  }
  if (!name.empty()) r.row.name = name;
  // Without a password member the room keeps the one it has.
  if (hasPassword) {
    r.password = password;
    r.row.locked = !password.empty();
  }
  return true;
}

bool roomMonsterChoice(DemoRoom& r, Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string vmap;
  if (!bnet::read_str(rd, vmap, 64)) {
    p.send(op::Error, wire::error("BAD_FRAME"));
    return false;
  }
  r.row.vmap = vmap;
  r.row.stage = readMonselStage(rd);
  return true;
}

}  // namespace ts
