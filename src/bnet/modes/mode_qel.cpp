// The boss-map block 0x2200: the stage's map, texts, objects and small
// number rows as the "qel" view, and each player's mode bytes (JSON text or
// a season-2 record).
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "bnet/modes/mode_views.h"
#include "bnet/modes/modes.h"

namespace bnet {

namespace {

json objectJson(const MapObjectEntry& o) {
  json j = json::object();
  j["i"] = o.i;
  j["img"] = o.img;
  j["a"] = o.a;
  j["t"] = o.t;
  j["f"] = o.f;
  j["x"] = o.x / 10.0;
  j["y"] = o.y / 10.0;
  j["hp"] = o.hp;
  j["mx"] = o.mx;
  j["g"] = o.g;
  j["an"] = o.an;
  j["lk"] = o.lk;
  j["v"] = o.v;
  j["bl"] = o.bl;
  j["sp"] = o.sp;
  // A group's position and kind mean something only for grouped objects.
  j["gp"] = o.g ? json::array({o.gp0, o.gp1}) : json(nullptr);
  j["ty"] = o.g ? json(o.ty) : json(nullptr);
  j["bs"] = o.bs;
  j["d"] = o.d;
  j["ds"] = o.ds;
  j["s"] = o.s;
  j["fh"] = o.fh;
  j["st"] = o.st;
  return j;
}

// Rows of a list, each made by `row`, in wire order.
template <class T, class F>
json rows(const std::vector<T>& list, F row) {
  json a = json::array();
  for (const T& e : list) a.push_back(row(e));
  return a;
}

// The season-2 member: JSON text when it opens with a brace, else the
// season-2 decoder's block; null whenever either fails.
json s2Json(const std::optional<std::string>& s2) {
  if (!s2) return nullptr;
  const std::string& t = *s2;
  json v;
  if (!t.empty() && t[0] == '{') {
    parse_json(t, v);  // leaves v null when the text does not parse
    return v;
  }
  if (!qel_s2_view) return nullptr;
  if (!qel_s2_view(reinterpret_cast<const uint8_t*>(t.data()), t.size(), v)) v = nullptr;
  return v;
}

// Members of `from` copied over those of `to` with the same key.
void mergeInto(json& to, const json& from) {
  for (auto it = from.begin(); it != from.end(); ++it) to[it.key()] = it.value();
}

json bossMapJson(const BossMapRecord& m) {
  json v = json::object();
  v["qel"] = 1;
  v["map"] = m.map;
  v["name"] = m.name;
  v["label"] = m.label;
  v["bgm"] = m.bgm;
  v["rfin"] = m.rfin;
  v["bk"] = rows(m.bk, [](const BossBkRow& e) { return json::array({e.a, e.b, e.s, e.v}); });
  v["mons"] = m.mons;
  v["left"] = m.left;
  v["objs"] = rows(m.objs, objectJson);
  v["area"] = m.area ? json::array({m.area->a, m.area->b, m.area->c, m.area->d}) : json(nullptr);
  v["msg"] = m.msg;
  v["fx"] = m.fx;
  v["ms"] = rows(m.ms, [](const BossMsRow& e) { return json::array({e.id, e.a, e.b, e.c, e.d}); });
  v["stop"] = m.stop / 10.0;
  v["s2"] = s2Json(m.s2);
  v["zn"] = rows(m.zn, [](const BossZnRow& e) { return json::array({e.a, e.b, e.s, e.k, e.v, e.n}); });
  v["mx"] = rows(m.mx, [](const BossMxRow& e) { return json::array({e.a, e.b, e.c, e.d, e.n}); });
  v["dn"] = rows(m.dn, [](const BossDnRow& e) { return json::array({e.a, e.b, e.c, e.n}); });
  v["kf"] = rows(m.kf, [](const BossQuad& e) { return json::array({e.a, e.b, e.c, e.d}); });
  json rv = json::object();
  for (const BossRvRow& e : m.rv) rv[e.key] = json::array({e.a, e.b, e.h / 100.0});
  v["rv"] = std::move(rv);
  v["rk"] = rows(m.rk, [](const BossRkRow& e) { return json::array({e.a, e.b, e.c, e.d, e.e, e.f}); });
  v["stn"] = rows(m.stn, [](const BossStnRow& e) { return json::array({e.s, e.v}); });
  v["av"] = m.av;
  return v;
}

}  // namespace

bool view_qel(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Qel) return false;
  // A record that does not read gives no block at all.
  BossMapRecord m;
  if (!read_payload(bytes, m, read_boss_map)) {
    out = nullptr;
    return true;
  }
  // The block as the field reads it.
  json v = bossMapJson(m);
  // Removal comes before the additions, so `extra` can put back a member.
  for (const std::string& key : m.drop) v.erase(key);
  // Members the record carries as text are merged over it.
  json extra;
  if (!m.extra.empty() && parse_json(m.extra, extra) && extra.is_object()) mergeInto(v, extra);
  out = std::move(v);
  return true;
}

bool pmx_qel(uint16_t opcode, std::string_view bytes, json& player) {
  if (opcode != op::Qel) return false;
  if (!bytes.empty() && bytes[0] == '{') {
    json add;
    if (parse_json(bytes, add) && add.is_object() && player.is_object()) mergeInto(player, add);
    return true;
  }
  if (qel_s2_pmx) qel_s2_pmx(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), player);
  return true;
}

bool from_qel(uint16_t, std::string_view, std::vector<json>&) { return false; }

}  // namespace bnet
