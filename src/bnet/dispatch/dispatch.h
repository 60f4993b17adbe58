// The codec's entry points: client messages to frames (`to_frame`), server
// frames to JSON events (`from_frame`), and the dispatchers that offer the
// lobby features' REST calls, messages and pushes to each translator in
// turn. They sit on top of the frames, game modes and features they reach.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bnet/codec/codec.h"
#include "json.h"

namespace bnet {

// One client message {"t":…} as one frame: 0 for the lobby link, 1 for the
// match link, −1 for none (`known` then says whether the type is one the
// protocol has but this client does not send).
int to_frame(const json& message, std::string& frame, bool& known);

// Appends the JSON events of one server frame to `events` (the cache is
// used by the match frames only). Never throws, whatever the payload.
void from_frame(uint16_t opcode, std::string_view payload, MatchCache& cache, std::vector<json>& events);

// ---- dispatchers ----------------------------------------------------------

// One REST call as one request frame (its payload opens with the request id);
// true when a feature translator took the call. A call taken whose body
// cannot be sent leaves `out` empty: the caller answers it as a bad request.
bool rest_any(const std::string& method, const std::string& path, const json& body, uint32_t id,
              std::string& out);
// One client message as one lobby-link frame; true when a translator took it.
bool ws_any(const std::string& type, const json& message, std::string& out);
// One server frame as events; true when a translator took the opcode.
bool from_any(uint16_t opcode, std::string_view payload, std::vector<json>& events);

// Payload of the JSON push frame 0x0315.
struct JsonPushRec {
  std::string kind;  // event type when the body names none
  std::string body;  // JSON text of the event
};
// Reads a 0x0315 payload; false when a field breaks its limit.
bool read_json_push(JsonPushRec& rec, Reader& r);
// The events of a JSON push 0x0315.
void json_push_frame(std::string_view payload, std::vector<json>& events);

}  // namespace bnet
