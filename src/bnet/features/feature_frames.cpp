// Request frames and JSON-text pushes shared by the lobby feature translators.
#include "bnet/features/feature_frames.h"

#include "bnet/codec/codec.h"

namespace bnet {

std::string request_payload(uint32_t id) {
  std::string b;
  put_fixed(b, id);
  return b;
}

bool rest_by_path(std::span<const RestCall> calls, const std::string& method, const std::string& path,
                  const json& body, uint32_t id, std::string& out) {
  const std::string p = path_only(path);
  for (const RestCall& call : calls) {
    if (call.method != method || call.path != p) continue;
    std::string b = request_payload(id);
    if (call.fields) call.fields(b, body);
    out = make_frame(call.opcode, b);
    return true;
  }
  return false;
}

json json_object_push(std::string_view payload, size_t cap) {
  // An empty payload leaves the text empty, which does not parse.
  std::string text;
  Reader r = reader(payload);
  if (!Fields(r).str(text, cap).ok()) return nullptr;
  json value;
  if (!parse_json(text, value) || !value.is_object()) return nullptr;
  return value;
}

}  // namespace bnet
