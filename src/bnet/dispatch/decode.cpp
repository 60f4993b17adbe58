// Server frames to events: the built-in opcodes go to the handler of their
// group, every other opcode to the game modes and then the features.
#include "bnet/dispatch/dispatch.h"
#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/modes/modes.h"

namespace bnet {

void from_frame(uint16_t opcode, std::string_view payload, MatchCache& cache, std::vector<json>& events) {
  switch (opcode) {
    case 0x0003:
    case 0x0005:
    case 0x0006:
    case 0x0202:
    case 0x0204:
    case 0x0208:
    case 0x020A:
    case 0x020B:
    case 0x020C:
    case 0x020E:
      return lobby_frame(opcode, payload, events);
    case 0x0206:
    case 0x0303:
    case 0x0305:
    case 0x0306:
    case 0x030D:
    case 0x0312:
    case 0x0313:
      return room_frame(opcode, payload, events);
    case 0x0315:
      return json_push_frame(payload, events);
    case 0x2001:
    case 0x2002:
    case 0x2005:
      return start_frame(opcode, payload, cache, events);
    case 0x2003:
      return state_frame(payload, cache, events);
    case 0x2004:
    case 0x2015:
    case 0x2016:
    case 0x2017:
    case 0x2018:
    case 0x2019:
    case 0x2020:
      return result_frame(opcode, payload, events);
    default:
      // The modes see their range first; what nobody takes gives no event.
      if (!from_mode(opcode, payload, events)) from_any(opcode, payload, events);
  }
}

bool read_json_push(JsonPushRec& rec, Reader& r) {
  return Fields(r).str(rec.kind, 8).str(rec.body, 4194000).ok();
}

void json_push_frame(std::string_view payload, std::vector<json>& events) {
  JsonPushRec rec;
  if (!read_payload(payload, rec, read_json_push)) return;
  json body;
  if (!parse_json(rec.body, body)) return;
  if (body.is_null()) {
    events.push_back({{"t", rec.kind}});
  } else if (body.is_object()) {
    // A body that names its own type keeps it, whatever its value.
    if (!body.contains("t")) body["t"] = rec.kind;
    events.push_back(std::move(body));
  }
  // Arrays, strings, numbers and booleans cannot carry a type: no event.
}

}  // namespace bnet
