// Mail notes: every mailbox operation as one call naming its operation, and
// the server's new unread count when a note arrives.
#include "bnet/features/feature_frames.h"
#include "bnet/codec/codec.h"
#include "text_limits.h"

namespace bnet {

namespace {

bool read_note_count(uint16_t& n, Reader& r) { return Fields(r).fixed(n).ok(); }

}  // namespace

// Exact path: a query string is not a notes call.
bool rest_note(const std::string&, const std::string& path, const json& body, uint32_t id, std::string& out) {
  if (path != "/api/notes") return false;
  std::string op = string_field(body, "op");
  if (op.empty()) op = "list";
  std::string b = request_payload(id);
  put_str(b, op, 8);
  put_fixed(b, int_only(body, "id", 0));
  put_str(b, string_field(body, "to"), textmax::kNameBytes);
  put_str(b, string_field(body, "text"), 400);
  out = make_frame(op::Notes, b);
  return true;
}

bool from_note(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode != op::NoteNew) return false;
  // An empty payload is a count of 0; a single byte is a count cut short.
  uint16_t n = 0;
  if (read_payload(payload, n, read_note_count)) events.push_back({{"t", "note_new"}, {"n", n}});
  return true;
}

}  // namespace bnet
