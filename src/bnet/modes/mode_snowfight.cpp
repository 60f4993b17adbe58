// The snowball fight block: each player's snowball state, the avalanche
// clock and the recent events.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_lists.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

struct SnowPlayer {
  std::string id;
  int64_t s[6] = {};
  uint8_t s6 = 0;
  int64_t s7 = 0;
};

struct SnowEvent {
  uint64_t seq = 0;
  int64_t time = 0;  // hundredths
  std::string kind, player;
  std::vector<int64_t> values;
  std::string other;
};

struct SnowRec {
  std::vector<SnowPlayer> players;
  int64_t avalanche = 0;  // hundredths of a second
  std::vector<SnowEvent> events;
};

bool read_snow_player(SnowPlayer& p, Reader& r) {
  return Fields(r)
      .str(p.id, 16)
      .zigzag(p.s[0])
      .zigzag(p.s[1])
      .zigzag(p.s[2])
      .zigzag(p.s[3])
      .zigzag(p.s[4])
      .zigzag(p.s[5])
      .byte(p.s6)
      .zigzag(p.s7)
      .ok();
}

// The values are a plain list between the strings, so the element is read
// in two runs around it.
bool read_snow_event(SnowEvent& e, Reader& r) {
  if (!Fields(r).varint(e.seq).zigzag(e.time).str(e.kind, 2).str(e.player, 16).ok()) return false;
  if (!read_zigzags(r, e.values, 8)) return false;
  return Fields(r).str(e.other, 16).ok();
}

bool read_snow_rec(SnowRec& rec, Reader& r) {
  return Fields(r).subs(rec.players, 16, read_snow_player).zigzag(rec.avalanche).subs(rec.events, 512, read_snow_event).ok();
}

double tenths(int64_t v) { return static_cast<double>(v) / 10.0; }

// Only a kind of exactly one character is told apart; "A" carries nothing.
json snow_event_json(const SnowEvent& e) {
  json a = json::array({e.seq, static_cast<double>(e.time) / 100.0, e.kind});
  const std::vector<int64_t>& v = e.values;
  const char kind = e.kind.size() == 1 ? e.kind[0] : '\0';
  if (kind == 'A') return a;
  a.push_back(e.player);
  if (kind == 'H') {
    a.push_back(v.empty() ? 0 : v[0]);
    a.push_back(e.other);
  } else if (kind == 'X' && v.size() >= 2) {
    a.push_back(tenths(v[0]));
    a.push_back(tenths(v[1]));
  } else if (kind == 'R' && v.size() >= 5) {
    a.push_back(tenths(v[0]));
    a.push_back(tenths(v[1]));
    a.push_back(v[2]);
    a.push_back(v[3]);
    a.push_back(v[4]);
  }
  return a;
}

json snow_view(const SnowRec& rec) {
  json st = json::object();
  for (const SnowPlayer& p : rec.players) st[p.id] = json::array({p.s[0], p.s[1], p.s[2], p.s[3], p.s[4], p.s[5], p.s6, p.s7});
  json fx = json::array();
  for (const SnowEvent& e : rec.events) fx.push_back(snow_event_json(e));
  return {{"snowf", 1}, {"st", std::move(st)}, {"av", static_cast<double>(rec.avalanche) / 100.0}, {"fx", std::move(fx)}};
}

}  // namespace

bool view_snowfight(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Snowfight) return false;
  SnowRec rec;
  out = read_payload(bytes, rec, read_snow_rec) ? snow_view(rec) : json();
  return true;
}
bool pmx_snowfight(uint16_t, std::string_view, json&) { return false; }
bool from_snowfight(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
