// The captain and hedgehog blocks: lists of player ids.
#include "bnet/codec/codec.h"
#include "bnet/modes/fight_mode_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

// Turns captain and hedgehog payloads into JSON views, each with its own opcode check and record.
// A view function returns false only for a foreign opcode; a payload that does not read sets out
// to null and still returns true. The remaining hooks decline everything.
bool view_captain(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Captain) return false;
  CaptainRecord rec;
  if (!read_payload(bytes, rec, read_captain)) {
    out = nullptr;
    return true;
  }
  // The popped key is present either way, holding null when the record has none.
  out = {{"capt", 1}, {"caps", rec.caps}, {"popped", rec.popped ? json(*rec.popped) : json(nullptr)}};
  return true;
}
bool pmx_captain(uint16_t, std::string_view, json&) { return false; }
bool from_captain(uint16_t, std::string_view, std::vector<json>&) { return false; }

bool view_hedgehog(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Hedgehog) return false;
  HedgehogRecord rec;
  if (!read_payload(bytes, rec, read_hedgehog)) {
    out = nullptr;
    return true;
  }
  out = {{"hg", 1}, {"h", rec.h}, {"rb", rec.rb}, {"st", rec.st}, {"sp", rec.sp}, {"fk", rec.fk}, {"wh", rec.wh}};
  return true;
}
bool pmx_hedgehog(uint16_t, std::string_view, json&) { return false; }
bool from_hedgehog(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
