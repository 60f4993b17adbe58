/*
 * Turns mode records into the bytes of a frame. Each writer appends its record's fields to a
 * string in a fixed order; the fields carry no names or tags, so that order is the format and must
 * match the reader's exactly. Small row writers produce one element each and are handed to
 * put_subs, which applies them to a whole list. Optional values go through the opt helpers, which
 * put a presence byte in front. The writers keep no state and check no values against each other.
 * The one reader takes the bonus-map entry apart.
 */
#include "frames/frames_boss_views.h"

#include "frames/frames_put.h"

namespace ts {

using namespace bnet;

namespace {

// The presence byte keeps "absent" apart from "present and zero": no value writes a single 0,
// while a value of 0 writes 1 and then the encoded 0. A reader must take the value only after a 1,
// or every later field shifts.
void optZigzag(std::string& b, const std::optional<int64_t>& v) {
  put_byte(b, v ? 1 : 0);
  if (v) put_zigzag(b, *v);
}
void optByte(std::string& b, const std::optional<uint8_t>& v) {
  put_byte(b, v ? 1 : 0);
  if (v) put_byte(b, *v);
}
// An empty string that is present still writes a 1 and then the empty text, so it differs from no
// string at all. max applies only when there is a value.
void optStr(std::string& b, const std::optional<std::string>& v, size_t max) {
  put_byte(b, v ? 1 : 0);
  if (v) put_str(b, *v, max);
}
// The count goes first so the reader knows where the numbers end. It is the full list size, with
// no upper limit applied here.
void zigzags(std::string& b, const std::vector<int64_t>& list) {
  put_varint(b, list.size());
  for (int64_t v : list) put_zigzag(b, v);
}

// Shared by several formats: the boss map's area and kf list use it as a record of its own, while
// mxRow and rpgExit use it as their first four fields. A change here alters all of them.
std::string quad(const BossQuad& q) {
  std::string b;
  put_zigzag(b, q.a);
  put_zigzag(b, q.b);
  put_zigzag(b, q.c);
  put_zigzag(b, q.d);
  return b;
}
std::string bkRow(const BossBkRow& e) {
  std::string b;
  put_byte(b, e.a);
  put_byte(b, e.b);
  put_str(b, e.s, 64);
  put_zigzag(b, e.v);
  return b;
}
std::string msRow(const BossMsRow& e) {
  std::string b;
  put_varint(b, e.id);
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  put_zigzag(b, e.c);
  put_zigzag(b, e.d);
  return b;
}
// The two strings have very different limits, 32 for s and 2 for k, so a longer k loses its tail.
std::string znRow(const BossZnRow& e) {
  std::string b;
  put_byte(b, e.a);
  put_byte(b, e.b);
  put_str(b, e.s, 32);
  put_str(b, e.k, 2);
  put_zigzag(b, e.v);
  put_varint(b, e.n);
  return b;
}
// The four values are written straight into the row with n after them, not as a nested record as
// the boss map's area is.
std::string mxRow(const BossMxRow& e) {
  std::string b = quad({e.a, e.b, e.c, e.d});
  put_varint(b, e.n);
  return b;
}
std::string dnRow(const BossDnRow& e) {
  std::string b;
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  put_zigzag(b, e.c);
  put_varint(b, e.n);
  return b;
}
std::string rvRow(const BossRvRow& e) {
  std::string b;
  put_str(b, e.key, 16);
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  put_zigzag(b, e.h);
  return b;
}
std::string rkRow(const BossRkRow& e) {
  std::string b;
  put_byte(b, e.a);
  put_byte(b, e.b);
  put_byte(b, e.c);
  put_zigzag(b, e.d);
  put_zigzag(b, e.e);
  put_zigzag(b, e.f);
  return b;
}
std::string stnRow(const BossStnRow& e) {
  std::string b;
  put_str(b, e.s, 16);
  put_zigzag(b, e.v);
  return b;
}

std::string wrigTeam(const WrigTeamEntry& e) {
  std::string b;
  put_str(b, e.id, 16);
  put_byte(b, e.team);
  return b;
}
// The numbers carry their own count, so the optional text after them can be found whatever the
// length of the list.
std::string wrigFx(const WrigFxEntry& e) {
  std::string b;
  put_varint(b, e.stamp);
  put_zigzag(b, e.value);
  put_str(b, e.kind, 2);
  zigzags(b, e.nums);
  optStr(b, e.text, 16);
  return b;
}

std::string rpgExit(const RpgExit& e) {
  std::string b = quad({e.a, e.b, e.c, e.d});
  put_str(b, e.e, 8);
  return b;
}
std::string rpgSkill(const RpgSkill& e) {
  std::string b;
  put_byte(b, e.a);
  put_byte(b, e.b);
  put_zigzag(b, e.c);
  put_zigzag(b, e.d);
  put_byte(b, e.e);
  return b;
}
// A record with lists inside it: skills are rows within the level, and the level is itself a row
// of write_rpg. The exp and exn values come after both lists, so a reader must consume the lists
// fully to reach them.
std::string rpgLevel(const RpgLevel& e) {
  std::string b;
  put_str(b, e.key, 16);
  put_byte(b, e.lv);
  put_subs(b, e.sk, rpgSkill);
  put_strs(b, e.bf, 8);
  put_zigzag(b, e.exp);
  put_zigzag(b, e.exn);
  return b;
}
std::string rpgRoom(const RpgRoom& e) {
  std::string b;
  put_varint(b, e.a);
  put_zigzag(b, e.b);
  put_zigzag(b, e.c);
  put_zigzag(b, e.d);
  put_zigzag(b, e.e);
  put_byte(b, e.f);
  return b;
}
std::string rpgHp(const RpgHp& e) {
  std::string b;
  put_str(b, e.key, 16);
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  return b;
}
std::string rpgItem(const RpgItem& e) {
  std::string b;
  put_byte(b, e.k);
  put_fixed(b, e.sn);
  put_byte(b, e.fx);
  put_zigzag(b, e.n);
  put_zigzag(b, e.cd10);
  put_zigzag(b, e.cdmax10);
  put_zigzag(b, e.used);
  return b;
}
// Nests like a level does: the owner's items are rows inside the owner's row.
std::string rpgOwner(const RpgFieldOwner& e) {
  std::string b;
  put_str(b, e.pid, 16);
  put_byte(b, e.autoK);
  put_subs(b, e.it, rpgItem);
  return b;
}
std::string rpgRank(const RpgRank& e) {
  std::string b;
  put_str(b, e.pid, 16);
  put_zigzag(b, e.kill);
  put_zigzag(b, e.hit);
  put_zigzag(b, e.dmg);
  put_byte(b, e.rank);
  // Written one after another with no count in front, so a reader must know their number in
  // advance. They come from the record and are not forced to zero, which lets a test send other
  // values.
  for (uint8_t r : e.reserved) put_byte(b, r);
  return b;
}

std::string s2Sh(const S2Sh& e) {
  std::string b;
  put_varint(b, e.a);
  put_zigzag(b, e.b);
  put_zigzag(b, e.c);
  put_byte(b, e.d);
  put_byte(b, e.e);
  put_byte(b, e.f);
  put_zigzag(b, e.g);
  return b;
}
// s is limited to a single byte of text and sits between the second and third number.
std::string s2Sx(const S2Sx& e) {
  std::string b;
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  put_str(b, e.s, 1);
  put_zigzag(b, e.c);
  return b;
}
std::string s2Sw(const S2Sw& e) {
  std::string b;
  put_zigzag(b, e.a);
  put_zigzag(b, e.b);
  return b;
}
// Takes a PosFixRec and writes f ahead of the coordinates.
std::string s2Ea(const PosFixRec& e) {
  std::string b;
  put_zigzag(b, e.f);
  put_zigzag(b, e.x);
  put_zigzag(b, e.y);
  return b;
}

// f is sent as the byte it holds, whereas d is a flag reduced to 1 or 0.
std::string stageMob(const StageMob& e) {
  std::string b;
  put_str(b, e.k, 8);
  put_zigzag(b, e.x);
  put_zigzag(b, e.y);
  put_byte(b, e.f);
  put_byte(b, e.d ? 1 : 0);
  return b;
}

}  // namespace

// Stands outside the unnamed namespace because it serves twice: as the row writer for the boss
// map's objs list and on its own for callers of the header. The flags g, lk, v and d become one
// byte each, 1 or 0, while bs and fh are sent as the bytes they hold.
std::string write_map_object(const MapObjectEntry& o) {
  std::string b;
  put_varint(b, o.i);
  put_str(b, o.img, 64);
  put_str(b, o.a, 32);
  put_zigzag(b, o.t);
  put_str(b, o.f, 8);
  put_zigzag(b, o.x);
  put_zigzag(b, o.y);
  put_zigzag(b, o.hp);
  put_zigzag(b, o.mx);
  put_byte(b, o.g ? 1 : 0);
  put_zigzag(b, o.an);
  put_byte(b, o.lk ? 1 : 0);
  put_byte(b, o.v ? 1 : 0);
  put_zigzag(b, o.bl);
  put_zigzag(b, o.sp);
  put_zigzag(b, o.gp0);
  put_zigzag(b, o.gp1);
  put_str(b, o.ty, 32);
  put_byte(b, o.bs);
  put_byte(b, o.d ? 1 : 0);
  put_zigzag(b, o.ds);
  put_str(b, o.s, 1024);
  put_byte(b, o.fh);
  put_zigzag(b, o.st);
  return b;
}

// All lists are written even when they are empty, so the fields after them stay where the reader
// looks for them.
std::string write_boss_map(const BossMapRecord& m) {
  std::string b;
  put_str(b, m.map, 48);
  put_str(b, m.name, 64);
  put_str(b, m.label, 160);
  put_str(b, m.bgm, 64);
  put_byte(b, m.rfin);
  put_subs(b, m.bk, bkRow);
  put_varint(b, m.mons);
  put_zigzag(b, m.left);
  put_subs(b, m.objs, write_map_object);
  // Presence byte first, then the four values as one nested record. Without an area the 0 is
  // followed directly by msg.
  put_byte(b, m.area ? 1 : 0);
  if (m.area) put_sub(b, quad(*m.area));
  put_str(b, m.msg, 1024);
  put_str(b, m.fx, 64);
  put_subs(b, m.ms, msRow);
  put_zigzag(b, m.stop);
  // Holds the bytes of an S2 state, such as write_s2_state returns, as one string. The limit
  // counts encoded bytes, so a longer state would be cut in the middle of a row.
  optStr(b, m.s2, 16384);
  put_subs(b, m.zn, znRow);
  put_subs(b, m.mx, mxRow);
  put_subs(b, m.dn, dnRow);
  put_subs(b, m.kf, quad);
  put_subs(b, m.rv, rvRow);
  put_subs(b, m.rk, rkRow);
  put_subs(b, m.stn, stnRow);
  put_zigzag(b, m.av);
  put_str(b, m.extra, 16384);
  put_strs(b, m.drop, 8);
  return b;
}

// dt0 and dt1 have a presence byte each, so one can be sent without the other. The three number
// lists sc, gg and cb each bring their own count.
std::string write_wriggle(const WriggleRecord& w) {
  std::string b;
  put_str(b, w.boss, 28000);
  put_zigzag(b, w.tl);
  zigzags(b, w.sc);
  zigzags(b, w.gg);
  put_zigzag(b, w.gm);
  zigzags(b, w.cb);
  put_subs(b, w.dm, wrigTeam);
  optZigzag(b, w.dt0);
  optZigzag(b, w.dt1);
  put_subs(b, w.wfx, wrigFx);
  optZigzag(b, w.ld);
  return b;
}

std::string write_rpg(const RpgRecord& a) {
  std::string b;
  put_str(b, a.boss, 60000);
  // The flag and the list are independent: the exits are written even when hasExits is false. A
  // record can therefore say "has exits" with an empty list, and a reader must consume the list in
  // both cases.
  put_byte(b, a.hasExits ? 1 : 0);
  put_subs(b, a.exits, rpgExit);
  put_zigzag(b, a.stage1);
  put_zigzag(b, a.stage2);
  put_subs(b, a.levels, rpgLevel);
  put_subs(b, a.rooms, rpgRoom);
  put_subs(b, a.hp, rpgHp);
  put_zigzag(b, a.pass);
  put_subs(b, a.fi, rpgOwner);
  put_subs(b, a.rk, rpgRank);
  put_zigzag(b, a.killAll);
  // The reserved values hold their places at the end of the block and must be written even though
  // they are plain copies; leaving one out would make the block too short.
  put_byte(b, a.reserved1);
  put_zigzag(b, a.reserved2);
  return b;
}

// Four lists follow each other without any marker, so their order alone tells them apart. To reach
// the client inside a boss map, the result goes into that record's s2 field.
std::string write_s2_state(const S2StateRecord& s) {
  std::string b;
  put_subs(b, s.sh, s2Sh);
  put_subs(b, s.sx, s2Sx);
  put_subs(b, s.sw, s2Sw);
  put_subs(b, s.ea, s2Ea);
  return b;
}

// Five optional values in a row, each behind its own byte. With iv absent and cl equal to 0 the
// bytes are 0, then 1 and 0, so the reader can still tell which of them is missing. The kb list
// closes the record with its count and numbers.
std::string write_s2_player(const S2PlayerRecord& p) {
  std::string b;
  put_zigzag(b, p.hp);
  put_zigzag(b, p.lv);
  put_zigzag(b, p.lg);
  put_zigzag(b, p.tk);
  put_byte(b, p.f);
  optZigzag(b, p.iv);
  optZigzag(b, p.cl);
  optZigzag(b, p.sp);
  optZigzag(b, p.nk);
  optZigzag(b, p.dd);
  zigzags(b, p.kb);
  return b;
}

// Has no optional fields: every value is sent, zero or empty when it does not apply. The mob rows
// stand in the middle, before stage, label and the two time values.
std::string write_stage(const StageRecord& s) {
  std::string b;
  put_str(b, s.kind, 8);
  put_str(b, s.name, 64);
  put_zigzag(b, s.floor);
  put_zigzag(b, s.x);
  put_zigzag(b, s.y);
  put_zigzag(b, s.hp);
  put_zigzag(b, s.max);
  put_str(b, s.st, 8);
  put_byte(b, s.f);
  put_byte(b, s.inv ? 1 : 0);
  put_byte(b, s.angry ? 1 : 0);
  put_subs(b, s.mobs, stageMob);
  put_zigzag(b, s.stage);
  put_str(b, s.label, 128);
  put_zigzag(b, s.left);
  put_zigzag(b, s.time);
  return b;
}

std::string write_stage_result(const StageResultRecord& s) {
  std::string b;
  put_byte(b, s.stageFlag ? 1 : 0);
  put_zigzag(b, s.stage);
  put_str(b, s.map, 64);
  put_str(b, s.label, 128);
  put_zigzag(b, s.reward);
  // From here on every field is optional. With none of them set, the record ends in five zero
  // bytes, one for each.
  optByte(b, s.first);
  optZigzag(b, s.best);
  optZigzag(b, s.mbest);
  optZigzag(b, s.coins);
  optByte(b, s.lost);
  return b;
}

// The message is optional, so a key count can be sent alone: n followed by a single 0.
std::string write_bonus_key(const BonusKeyRecord& k) {
  std::string b;
  put_zigzag(b, k.n);
  optStr(b, k.msg, 256);
  return b;
}

// Both fields are always present; an offer without a map sends an empty string, not a missing one.
std::string write_bonus_offer(const BonusOfferRecord& o) {
  std::string b;
  put_zigzag(b, o.keys);
  put_str(b, o.vmap, 64);
  return b;
}

// Leaves vmap untouched when it returns false. A payload of the single byte 0 is valid and gives
// an empty key, so a caller that needs a map must test for that itself.
bool read_bonus_enter(std::string_view payload, std::string& vmap) {
  if (payload.empty()) return false;
  // The cast matters where char is signed: a length byte of 200 must read as 200, not as a
  // negative number turned into a huge size. The empty check above makes reading this byte valid.
  size_t n = static_cast<uint8_t>(payload[0]);
  // The size must fit exactly. The byte 3 followed by three characters passes, while two or four
  // characters after it are refused, so neither a cut-off key nor trailing bytes get through.
  if (n > kBonusMapMax || payload.size() != 1 + n) return false;
  vmap.assign(payload.substr(1));
  return true;
}

}  // namespace ts
