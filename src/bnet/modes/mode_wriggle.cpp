// The wriggle block 0x2190: a whole boss-map block, then the two sides'
// numbers, each player's side and the worm effects.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

json ints(const std::vector<int64_t>& list) {
  json a = json::array();
  for (int64_t v : list) a.push_back(v);
  return a;
}

json optInt(const std::optional<int64_t>& v) { return v ? json(*v) : json(nullptr); }

// [stamp, value, kind, nums…, text?]: the handler reads it by position.
json fxJson(const WrigFxEntry& e) {
  json a = json::array({e.stamp, e.value / 100.0, e.kind});
  for (int64_t n : e.nums) a.push_back(n);
  if (e.text) a.push_back(*e.text);
  return a;
}

}  // namespace

bool view_wriggle(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Wriggle) return false;
  // A record that does not read gives no block at all.
  WriggleRecord w;
  if (!read_payload(bytes, w, read_wriggle)) {
    out = nullptr;
    return true;
  }
  // A bad map alone leaves the mode's own members standing.
  json v;
  view_qel(op::Qel, w.boss, v);
  if (!v.is_object()) v = json::object();
  // The wriggle block's members.
  v["wrig"] = 1;
  v["name"] = "Sâu";
  v["tl"] = w.tl;
  v["sc"] = ints(w.sc);
  v["gg"] = ints(w.gg);
  v["gm"] = w.gm;
  v["cb"] = ints(w.cb);
  json dm = json::object();
  for (const WrigTeamEntry& e : w.dm) dm[e.id] = e.team;
  v["dm"] = std::move(dm);
  v["dt"] = json::array({optInt(w.dt0), optInt(w.dt1)});
  json fx = json::array();
  for (const WrigFxEntry& e : w.wfx) fx.push_back(fxJson(e));
  v["wfx"] = std::move(fx);
  v["ld"] = optInt(w.ld);
  out = std::move(v);
  return true;
}

bool pmx_wriggle(uint16_t, std::string_view, json&) { return false; }
bool from_wriggle(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
