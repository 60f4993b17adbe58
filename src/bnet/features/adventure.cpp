// Adventure translator: the tower, equipment and box calls (0x0A01-0x0A03)
// and the stage results and reward boxes the server pushes after a stage
// (0x0A80-0x0A83).
#include <algorithm>

#include "bnet/codec/codec.h"
#include "bnet/features/lobby_feature_records.h"

namespace bnet {

namespace {

// Present members of these two calls must have their kind; a body that
// breaks this is taken but left unsent (empty frame), so the caller answers
// it as a bad request instead of the call failing some other way.
bool rpgeq(const json& body, std::string& b) {
  if (!body.is_object()) return false;
  const json* op = body.contains("op") ? &body["op"] : nullptr;
  const json* protect = body.contains("protect") ? &body["protect"] : nullptr;
  // Kinds are checked before anything is written, because get_ref on a non-string member would
  // throw instead of giving the false that the caller turns into an empty frame. An explicit null
  // is refused here too; only an absent member gets its default.
  if ((op && !op->is_string()) || (protect && !protect->is_boolean())) return false;
  put_str(b, op ? op->get_ref<const std::string&>() : std::string("get"), 8);
  // Negative numbers are raised to 0 before the unsigned cast: a uid of -1 would otherwise go out
  // as 18446744073709551615. The signed slot and n go out as zigzag and keep their sign.
  put_varint(b, static_cast<uint64_t>(std::max<int64_t>(num_field(body, "uid"), 0)));
  put_zigzag(b, num_field(body, "slot"));
  put_fixed(b, static_cast<uint32_t>(std::max<int64_t>(num_field(body, "sn"), 0)));
  put_zigzag(b, num_field(body, "n"));
  // The one-byte fields keep only the low byte, so a kind of 257 is sent as 1.
  put_byte(b, static_cast<uint8_t>(num_field(body, "kind")));
  put_byte(b, static_cast<uint8_t>(num_field(body, "logic")));
  put_byte(b, protect && protect->get<bool>() ? 1 : 0);
  put_byte(b, static_cast<uint8_t>(num_field(body, "cur")));
  return true;
}

// Appends the one byte "b" after the request id: 0 when absent, 0 or 1 for a boolean, the low byte
// for a number (300 becomes 44, -1 becomes 255). Text, null or a container is refused.
bool rpgbox(const json& body, std::string& b) {
  if (!body.is_object()) return false;
  int64_t box = 0;
  if (body.contains("b")) {
    const json& v = body["b"];
    if (v.is_boolean())
      box = v.get<bool>() ? 1 : 0;
    else if (v.is_number())
      box = any_number(body, "b", 0);
    else
      return false;
  }
  put_byte(b, static_cast<uint8_t>(box));
  return true;
}

// The box number is signed here, so a byte of 255 from the push shows as -1; read_rpg_box does
// that conversion.
json box_json(const RpgBoxRec& m) {
  return {{"pid", m.pid}, {"name", m.name}, {"sn", m.sn},   {"n", m.n},
          {"uid", m.uid}, {"g0", m.g0},     {"b", int64_t(m.b)}};
}

json got_json(const RpgGotRec& g) { return {{"sn", g.sn}, {"n", g.n}, {"uid", g.uid}, {"g0", g.g0}, {"src", g.src}}; }

// Each key is present in each event: "cleared" is null when the push carried no text for it, so
// its absence can be told from an empty string.
json result_event(const RpgResultRec& x) {
  return {{"t", "rpg_result"},
          {"map", x.map},
          {"won", x.won},
          {"coins", x.coins},
          {"exp", x.exp},
          {"lvUp", x.lvUp},
          {"level", x.level},
          {"cleared", x.cleared ? json(*x.cleared) : json(nullptr)},
          {"heroExp", x.heroExp},
          {"heroLv", x.heroLv},
          {"heroUp", x.heroUp}};
}

json bonus_event(const BonusResultRec& x) {
  json ev = {{"t", "bonus_result"}, {"map", x.map}, {"coins", x.coins}, {"exp", x.exp}, {"left", x.left}};
  // A finished run reports "over" and leaves out the level keys, even though the record holds
  // them; otherwise "over" itself is missing rather than false.
  if (x.over) {
    ev["over"] = true;
  } else {
    ev["lvUp"] = x.lvUp;
    ev["level"] = x.level;
  }
  return ev;
}

json boxes_event(const RpgBoxesRec& x) {
  // Both start as explicit arrays, since a default json is null: with no boxes or items the event
  // must still carry [] for the two lists.
  json boxes = json::array(), got = json::array();
  for (const RpgBoxRec& m : x.boxes) boxes.push_back(box_json(m));
  for (const RpgGotRec& g : x.got) got.push_back(got_json(g));
  return {{"t", "rpg_boxes"},
          {"map", x.map},
          {"won", x.won},
          {"rank", x.rank},
          {"rk", {x.rk[0], x.rk[1], x.rk[2], x.rk[3]}},
          {"kill", x.kill},
          {"kill_all", x.killAll},
          {"hit", x.hit},
          {"party", x.party},
          {"clear_s", x.clearS},
          {"boxes", std::move(boxes)},
          {"got", std::move(got)},
          {"full", x.full},
          {"note", x.note}};
}

json box_open_event(const RpgBoxOpenRec& x) {
  return {{"t", "rpg_box_open"}, {"pid", x.pid}, {"b", x.b}, {"sn", x.sn}, {"n", x.n}, {"uid", x.uid}};
}

// Shared path of the four pushes: Rec is deduced from both the reader and the event builder, so a
// mismatched pair does not compile. A payload the reader refuses adds no event.
template <class Rec>
void push_event(std::string_view payload, bool (*read)(Rec&, Reader&), json (*event)(const Rec&),
                std::vector<json>& events) {
  Rec rec;
  if (read_payload(payload, rec, read)) events.push_back(event(rec));
}

}  // namespace

// ---- records --------------------------------------------------------------

bool read_rpg_result(RpgResultRec& x, Reader& r) {
  // The chain order is the wire order, so a field moved here must move in the sender too. A push
  // that ends early still reads, and the fields after its end keep the record's defaults.
  return Fields(r)
      .str(x.map, 64)
      .flag(x.won)
      .zigzag(x.coins)
      .zigzag(x.exp)
      .flag(x.lvUp)
      .zigzag(x.level)
      .opt_str(x.cleared, 32)
      .zigzag(x.heroExp)
      .zigzag(x.heroLv)
      .flag(x.heroUp)
      .ok();
}

bool read_bonus_result(BonusResultRec& x, Reader& r) {
  return Fields(r)
      .str(x.map, 64)
      .flag(x.over)
      .zigzag(x.coins)
      .zigzag(x.exp)
      .zigzag(x.left)
      .flag(x.lvUp)
      .zigzag(x.level)
      .ok();
}

bool read_rpg_box(RpgBoxRec& x, Reader& r) {
  // The wire byte is unsigned while the record's field is int8_t, so it is read into a local and
  // then converted.
  uint8_t b = 0;
  bool ok = Fields(r).str(x.pid, 16).str(x.name, 32).fixed(x.sn).fixed(x.n).varint(x.uid).byte(x.g0).byte(b).ok();
  x.b = static_cast<int8_t>(b);
  return ok;
}

bool read_rpg_got(RpgGotRec& x, Reader& r) {
  return Fields(r).fixed(x.sn).fixed(x.n).varint(x.uid).byte(x.g0).str(x.src, 8).ok();
}

// The four rk values follow rank as plain bytes with no count before them, while boxes and got are
// lists capped at 4 and 16 entries.
bool read_rpg_boxes(RpgBoxesRec& x, Reader& r) {
  return Fields(r)
      .str(x.map, 64)
      .flag(x.won)
      .byte(x.rank)
      .byte(x.rk[0])
      .byte(x.rk[1])
      .byte(x.rk[2])
      .byte(x.rk[3])
      .zigzag(x.kill)
      .zigzag(x.killAll)
      .zigzag(x.hit)
      .byte(x.party)
      .zigzag(x.clearS)
      .subs(x.boxes, 4, read_rpg_box)
      .subs(x.got, 16, read_rpg_got)
      .flag(x.full)
      .str(x.note, 64)
      .ok();
}

bool read_rpg_box_open(RpgBoxOpenRec& x, Reader& r) {
  return Fields(r).str(x.pid, 16).byte(x.b).fixed(x.sn).fixed(x.n).varint(x.uid).ok();
}

// ---- translators ------------------------------------------------------------

bool rest_m5(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out) {
  // The query string is cut off before matching, so "/api/tower?x=1" still counts as the tower
  // call. The method must match as well.
  const std::string bare = path_only(path);
  std::string b;
  // The id goes in first because rpgeq and rpgbox append their fields behind it.
  put_fixed(b, id);
  uint16_t opcode = 0;
  bool sendable = true;
  if (method == "GET" && bare == "/api/tower") {
    opcode = op::Tower;
  } else if (method == "POST" && bare == "/api/rpgeq") {
    opcode = op::RpgEquip;
    sendable = rpgeq(body, b);
  } else if (method == "POST" && bare == "/api/rpgbox") {
    opcode = op::RpgBox;
    sendable = rpgbox(body, b);
  } else {
    // Leaves `out` untouched, as rest_any hands the same string to the next feature.
    return false;
  }
  // A refused body drops the partly built payload yet still returns true: the call is claimed, so
  // the dispatch stops here and the empty `out` marks the bad request.
  if (sendable)
    out = make_frame(opcode, b);
  else
    out.clear();
  return true;
}

bool ws_m5(const std::string&, const json&, std::string&) { return false; }

// True means the opcode belongs here, not that an event was added: a malformed push is swallowed,
// and from_any does not offer it to later features.
bool from_m5(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  switch (opcode) {
    case op::RpgResult: push_event(payload, read_rpg_result, result_event, events); return true;
    case op::BonusResult: push_event(payload, read_bonus_result, bonus_event, events); return true;
    case op::RpgBoxes: push_event(payload, read_rpg_boxes, boxes_event, events); return true;
    case op::RpgBoxOpen: push_event(payload, read_rpg_box_open, box_open_event, events); return true;
    default: return false;
  }
}

}  // namespace bnet
