// The adventure block 0x2300: a whole boss-map block with the adventure's
// exits, stage pair, levels, rooms, hit points, field items and ranking; and
// the season-2 records the boss-map view reaches through two pointers.
#include "bnet/codec/codec.h"
#include "bnet/modes/mode_view_records.h"
#include "bnet/modes/mode_views.h"
#include "bnet/modes/modes.h"

namespace bnet {

// Constant initialisation: set before any code runs, so no frame is ever
// decoded without them.
S2ViewFn qel_s2_view = view_s2;
S2PlayerFn qel_s2_pmx = pmx_s2;

namespace {

json levelJson(const RpgLevel& l) {
  json sk = json::array();
  for (const RpgSkill& s : l.sk) sk.push_back(json::array({s.a, s.b, s.c / 10.0, s.d / 10.0, s.e}));
  json bf = json::array();
  for (const std::string& b : l.bf) bf.push_back(b);
  return {{"lv", l.lv}, {"sk", std::move(sk)}, {"bf", std::move(bf)}, {"exp", l.exp}, {"exn", l.exn}};
}

json ownerJson(const RpgFieldOwner& o) {
  json it = json::array();
  for (const RpgItem& i : o.it)
    it.push_back({{"k", i.k},
                  {"sn", i.sn},
                  {"fx", i.fx},
                  {"n", i.n},
                  {"cd10", i.cd10},
                  {"cdmax10", i.cdmax10},
                  {"used", i.used}});
  return {{"pid", o.pid}, {"auto_k", o.autoK}, {"it", std::move(it)}};
}

// The adventure members, written over the boss-map block.
void addAdventure(json& v, const RpgRecord& a) {
  v["rpg"] = 1;
  if (a.hasExits) {
    json exits = json::array();
    for (const RpgExit& e : a.exits) exits.push_back(json::array({e.a, e.b, e.c, e.d, e.e}));
    v["exit"] = std::move(exits);
  }
  v["stage"] = json::array({a.stage1, a.stage2});
  json skl = json::object();
  for (const RpgLevel& l : a.levels) skl[l.key] = levelJson(l);
  v["skl"] = std::move(skl);
  json rms = json::array();
  for (const RpgRoom& r : a.rooms) rms.push_back(json::array({r.a, r.b, r.c, r.d, r.e, r.f}));
  v["rms"] = std::move(rms);
  json hp = json::object();
  for (const RpgHp& h : a.hp) hp[h.key] = json::array({h.a, h.b});
  v["hp"] = std::move(hp);
  v["pass"] = a.pass / 10.0;
  json fi = json::array();
  for (const RpgFieldOwner& o : a.fi) fi.push_back(ownerJson(o));
  v["fi"] = std::move(fi);
  json rk = json::array();
  for (const RpgRank& r : a.rk)
    rk.push_back({{"pid", r.pid}, {"kill", r.kill}, {"hit", r.hit}, {"dmg", r.dmg}, {"rank", r.rank}});
  v["rk"] = std::move(rk);
  v["kill_all"] = a.killAll;
}

Reader readerOf(const uint8_t* bytes, size_t size) { return Reader{bytes, bytes ? size : 0, 0, false}; }

}  // namespace

bool view_rpg(uint16_t opcode, std::string_view bytes, json& out) {
  if (opcode != op::Rpg) return false;
  // A record that does not read gives no block at all.
  RpgRecord a;
  if (!read_payload(bytes, a, read_rpg)) {
    out = nullptr;
    return true;
  }
  // The adventure map is a boss block underneath.
  json v;
  if (!view_qel(op::Qel, a.boss, v) || !v.is_object()) {
    out = nullptr;
    return true;
  }
  // With the adventure's own members added.
  addAdventure(v, a);
  out = std::move(v);
  return true;
}

bool pmx_rpg(uint16_t opcode, std::string_view, json&) { return opcode == op::Rpg; }
bool from_rpg(uint16_t, std::string_view, std::vector<json>&) { return false; }

bool view_s2(const uint8_t* bytes, size_t size, json& out) {
  Reader r = readerOf(bytes, size);
  S2StateRecord s;
  if (!read_s2_state(s, r)) return false;
  json sh = json::array(), sx = json::array(), sw = json::array(), ea = json::array();
  for (const S2Sh& e : s.sh) sh.push_back(json::array({e.a, e.b, e.c, e.d, e.e, e.f, e.g / 100.0}));
  for (const S2Sx& e : s.sx) sx.push_back(json::array({e.a, e.b, e.s, e.c / 100.0}));
  for (const S2Sw& e : s.sw) sw.push_back(json::array({e.a, e.b}));
  for (const PosFixRec& e : s.ea) ea.push_back(json::array({e.f, e.x, e.y}));
  out = {{"sh", std::move(sh)}, {"sx", std::move(sx)}, {"sw", std::move(sw)}, {"ea", std::move(ea)}};
  return true;
}

bool pmx_s2(const uint8_t* bytes, size_t size, json& player) {
  Reader r = readerOf(bytes, size);
  S2PlayerRecord p;
  // A player that is not an object cannot take members; writing would throw.
  if (!read_s2_player(p, r) || !(player.is_object() || player.is_null())) return false;
  player["s2hp"] = p.hp;
  player["s2lv"] = p.lv;
  player["s2lg"] = p.lg;
  player["s2tk"] = p.tk;
  player["s2f"] = p.f;
  auto hundredths = [&player](const char* key, const std::optional<int64_t>& v) {
    if (v) player[key] = *v / 100.0;
  };
  hundredths("s2iv", p.iv);
  hundredths("s2cl", p.cl);
  hundredths("s2sp", p.sp);
  hundredths("s2nk", p.nk);
  hundredths("s2dd", p.dd);
  if (p.kb.size() == 3) player["s2kb"] = json::array({p.kb[0], p.kb[1], p.kb[2]});
  return true;
}

}  // namespace bnet
