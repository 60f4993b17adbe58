// The ranked ladder: the one REST path of its screens, and the two pushes
// of the ranked queue (waiting state, new standing after a match).
#include "bnet/codec/codec.h"

namespace bnet {

namespace {

struct LadderWaitRec {
  uint8_t st = 0;
  uint16_t secs = 0;
  std::string msg, vs;
};

// The three signed values travel as zigzag, so a delta of -12 is sent as 23 and read back as -12.
struct LadderStatRec {
  uint8_t grade = 0;
  int64_t wp = 0, delta = 0, gud = 0;
  uint32_t season = 0;
};

// Reads in wire order; a text over its limit (256 bytes for msg, 64 for vs) fails the whole
// record.
bool read_ladder_wait(LadderWaitRec& rec, Reader& r) {
  return Fields(r).byte(rec.st).fixed(rec.secs).str(rec.msg, 256).str(rec.vs, 64).ok();
}

bool read_ladder_stat(LadderStatRec& rec, Reader& r) {
  return Fields(r).byte(rec.grade).zigzag(rec.wp).zigzag(rec.delta).zigzag(rec.gud).fixed(rec.season).ok();
}

}  // namespace

bool rest_ladder(const std::string&, const std::string& path, const json& body, uint32_t id, std::string& out) {
  // Exact match with the method ignored: "/api/ladder?x=1" is not taken, and as this is the last
  // entry of the REST table, rest_any then returns false.
  if (path != "/api/ladder") return false;
  std::string p;
  put_fixed(p, id);
  // Only a missing op becomes "info"; an empty one is sent as it is.
  put_str(p, string_field(body, "op", "info"), 8);
  put_zigzag(p, int_only(body, "arg", 0));
  out = make_frame(op::Ladder, p);
  return true;
}

// Both opcodes are claimed even when their record cannot be read; the push then gives no event.
bool from_ladder(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode == op::LadderWait) {
    LadderWaitRec w;
    if (read_payload(payload, w, read_ladder_wait))
      events.push_back({{"t", "ladder_wait"}, {"st", w.st}, {"secs", w.secs}, {"msg", w.msg}, {"vs", w.vs}});
    return true;
  }
  if (opcode == op::LadderStat) {
    LadderStatRec s;
    if (read_payload(payload, s, read_ladder_stat))
      events.push_back({{"t", "ladder_stat"},
                        {"grade", s.grade},
                        {"wp", s.wp},
                        {"delta", s.delta},
                        {"gud", s.gud},
                        {"season", s.season}});
    return true;
  }
  return false;
}

}  // namespace bnet
