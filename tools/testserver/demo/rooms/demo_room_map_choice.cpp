// The host's map choice in a demo room (0x030B): the room takes the chosen
// map family, map and monster map, and everyone in it hears the change.
#include "demo/rooms/demo_rooms_state.h"

namespace ts {

bool roomMapChoice(DemoRoom& r, Peer& p, const Frame& f) {
  bnet::Reader rd = bnet::reader(f.payload);
  std::string map, ofam, omap, vmap;
  int64_t layout = -1;
  if (!bnet::read_str(rd, map, 24) || !bnet::read_zigzag(rd, layout) || !bnet::read_str(rd, ofam, 32) ||
      !bnet::read_str(rd, omap, 32) || !bnet::read_str(rd, vmap, 64)) {
    p.send(op::Error, wire::error("BAD_FRAME"));
    return false;
  }
  if (!map.empty()) r.row.map = map;
  r.row.ofam = ofam;
  r.row.omap = omap;
  r.row.vmap = vmap;
  return true;
}

}  // namespace ts
