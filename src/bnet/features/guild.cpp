// Guilds: the "guild" and "gchat" client messages as frames, and the four
// guild pushes as events. Guilds use no REST calls.
#include "bnet/codec/codec.h"
#include "bnet/features/features.h"
#include "text_limits.h"

namespace bnet {

namespace {

// The panel text holds the whole member list, hence its large cap.
constexpr size_t kPanelCap = 1040000;
constexpr size_t kListCap = 130000;
constexpr size_t kViewCap = 8000;

// The op of a "guild" message: none at all asks for the panel data, while an
// op of the wrong kind becomes the empty op that the server refuses.
std::string guild_op(const json& message) {
  if (!has_key(message, "op")) return "info";
  return string_field(message, "op");
}

// Payload of the "guild" message for `op`, and its opcode.
uint16_t guild_payload(const std::string& op, const json& m, std::string& p) {
  if (op == "info") return op::GuildInfo;
  if (op == "search") {
    put_str(p, string_field(m, "q"), 128);
    return op::GuildSearch;
  }
  if (op == "view") {
    put_str(p, string_field(m, "gid"), 32);
    return op::GuildViewAsk;
  }
  if (op == "create") {
    put_str(p, string_field(m, "name"), 128);
    p += guild_mark(m);
    put_byte(p, open_flag(m, true));
    put_str(p, string_field(m, "intro"), textmax::kGuildIntroBytes);
    return op::GuildCreate;
  }
  if (op == "apply" || op == "join") {
    put_str(p, op, 8);
    put_str(p, string_field(m, "gid"), 32);
    return op::GuildJoin;
  }
  if (op == "cancel") return op::GuildCancel;
  if (op == "leave") return op::GuildLeave;
  if (op == "disband") return op::GuildDisband;
  if (op == "notice") {
    put_str(p, string_field(m, "text"), 1600);
    return op::GuildNotice;
  }
  if (op == "settings") {
    // Each part is changed only when the message names it, so the presence
    // bytes say what the server should leave alone.
    put_byte(p, has_key(m, "mark"));
    p += guild_mark(m);
    put_byte(p, has_key(m, "open"));
    put_byte(p, open_flag(m, false));
    put_byte(p, has_key(m, "intro"));
    put_str(p, string_field(m, "intro"), textmax::kGuildIntroBytes);
    return op::GuildSettings;
  }
  // Member operations of the panel (accept, reject, kick, ...) share one
  // frame that names the op itself.
  put_str(p, op, 16);
  put_str(p, string_field(m, "name"), 128);
  return op::GuildMemberOp;
}

// One JSON text behind its byte count; false when it breaks `cap` or runs
// past the payload (an empty payload is the empty text).
bool read_text(std::string_view payload, std::string& text, size_t cap) {
  Reader r = reader(payload);
  return Fields(r).str(text, cap).ok();
}

// Two strings in a row, with the same rules.
bool read_pair(std::string_view payload, std::string& a, size_t capA, std::string& b, size_t capB) {
  Reader r = reader(payload);
  return Fields(r).str(a, capA).str(b, capB).ok();
}

}  // namespace

std::string guild_mark(const json& message) {
  const json& mark = jsonnum::at(message, "mark");
  std::string rec;
  put_varint(rec, 16);
  for (const char* key : {"f", "fc", "s", "sc"})
    put_fixed(rec, static_cast<int32_t>(any_number(mark, key, 0)));
  return rec;
}

bool open_flag(const json& message, bool def) {
  if (!has_key(message, "open")) return def;
  const json& v = jsonnum::at(message, "open");
  // Unlike the general truthiness rule, any object or array counts as set,
  // empty or not.
  if (v.is_object() || v.is_array()) return true;
  return truthy(v);
}

bool rest_guild(const std::string&, const std::string&, const json&, uint32_t, std::string&) { return false; }

bool ws_guild(const std::string& type, const json& message, std::string& out) {
  std::string p;
  uint16_t opcode = 0;
  if (type == "gchat") {
    put_str(p, string_field(message, "text"), 400);
    opcode = op::GuildChat;
  } else if (type == "guild") {
    opcode = guild_payload(guild_op(message), message, p);
  } else {
    return false;
  }
  out = make_frame(opcode, p);
  return true;
}

bool from_guild(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  std::string a, b;
  switch (opcode) {
    case op::GuildPanel: {
      if (!read_text(payload, a, kPanelCap)) return true;
      json panel = parse_or_null(a);
      if (!panel.is_object()) return true;
      panel["t"] = "guild";
      events.push_back(std::move(panel));
      return true;
    }
    case op::GuildList: {
      if (!read_pair(payload, a, 128, b, kListCap)) return true;
      json list = parse_or_null(b);
      if (!list.is_array()) list = json::array();
      events.push_back({{"t", "guild_list"}, {"q", a}, {"list", std::move(list)}});
      return true;
    }
    case op::GuildView:
      if (read_text(payload, a, kViewCap)) events.push_back({{"t", "guild_view"}, {"g", parse_or_null(a)}});
      return true;
    case op::GuildOk:
      if (read_pair(payload, a, 16, b, 96)) events.push_back({{"t", "guild_ok"}, {"op", a}, {"name", b}});
      return true;
    default:
      return false;
  }
}

}  // namespace bnet
