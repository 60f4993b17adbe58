// Server frames to events: the built-in opcodes go to the handler of their
// group, every other opcode to the game modes and then the features.
#include "bnet/dispatch/dispatch.h"
#include "bnet/frames/frames.h"
#include "bnet/codec/codec.h"
#include "bnet/modes/modes.h"

namespace bnet {

void from_frame(uint16_t opcode, std::string_view payload, MatchCache& cache, std::vector<json>& events) {
  switch (opcode) {
    case op::Error:
    case op::Pong:
    case op::ErrorShort:
    case op::ChannelList:
    case op::ChannelOk:
    case op::ChannelUsers:
    case op::ChatLine:
    case op::ChatHistory:
    case op::Mega:
    case op::Profile:
      return lobby_frame(opcode, payload, events);
    case op::RoomList:
    case op::RoomJoined:
    case op::RoomLeft:
    case op::RoomUpdate:
    case op::Kicked:
    case op::QueueStatus:
    case op::MatchFound:
      return room_frame(opcode, payload, events);
    case op::JsonPush:
      return json_push_frame(payload, events);
    case op::MatchStart:
    case op::Loadout:
    case op::RpgMap:
      return start_frame(opcode, payload, cache, events);
    case op::State:
      return state_frame(payload, cache, events);
    case op::EventNames:
    case op::UseRes:
    case op::PosFix:
    case op::Dart:
    case op::Scan:
    case op::MatchResult:
    case op::Emote:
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
