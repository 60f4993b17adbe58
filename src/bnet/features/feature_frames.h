// Pieces the lobby feature translators share: request frames that open with
// the request id, calls recognised by method and path, and pushes that carry
// one JSON object as text.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "json.h"

namespace bnet {

// A request payload holding only the request id (four little-endian bytes),
// ready for the call's fields to be appended.
std::string request_payload(uint32_t id);

// One call of a method-and-path translator: the method it needs exactly,
// its path, the opcode of its frame and the writer of the fields after the
// request id (null when the frame carries the id alone).
struct RestCall {
  std::string_view method;
  std::string_view path;
  uint16_t opcode;
  void (*fields)(std::string& payload, const json& body);
};

// Writes the frame of the call in `calls` whose method equals `method` and
// whose path equals `path` up to its '?'; false, `out` untouched, when none.
bool rest_by_path(std::span<const RestCall> calls, const std::string& method, const std::string& path,
                  const json& body, uint32_t id, std::string& out);

// The JSON object a push carries as one string of at most `cap` bytes; null
// when the string is cut short or too long, or its text is not an object.
json json_object_push(std::string_view payload, size_t cap);

}  // namespace bnet
