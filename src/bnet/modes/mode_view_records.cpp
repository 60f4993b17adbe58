// Readers of the boss-map, wriggle, adventure, stage and bonus-key records.
#include "bnet/modes/mode_view_records.h"

#include "bnet/codec/codec.h"

namespace bnet {

// Kept outside the unnamed namespace because the header declares it; read_s2_state also uses it
// for its "ea" rows.
bool read_pfix(PosFixRec& x, Reader& r) { return Fields(r).zigzag(x.f).zigzag(x.x).zigzag(x.y).ok(); }

namespace {

// ---- boss map rows --------------------------------------------------------

bool readBk(BossBkRow& e, Reader& r) { return Fields(r).byte(e.a).byte(e.b).str(e.s, 64).zigzag(e.v).ok(); }
// The order of calls is the order of the bytes. Swapping two zigzag calls here would still compile
// and read, but would put the values in the wrong members.
bool readMs(BossMsRow& e, Reader& r) {
  return Fields(r).varint(e.id).zigzag(e.a).zigzag(e.b).zigzag(e.c).zigzag(e.d).ok();
}
// The text limit is 32 bytes here against 64 in readBk, so the two rows can't share a reader even
// though they start alike.
bool readZn(BossZnRow& e, Reader& r) {
  return Fields(r).byte(e.a).byte(e.b).str(e.s, 32).str(e.k, 2).zigzag(e.v).varint(e.n).ok();
}
bool readMx(BossMxRow& e, Reader& r) {
  return Fields(r).zigzag(e.a).zigzag(e.b).zigzag(e.c).zigzag(e.d).varint(e.n).ok();
}
bool readDn(BossDnRow& e, Reader& r) { return Fields(r).zigzag(e.a).zigzag(e.b).zigzag(e.c).varint(e.n).ok(); }
// Serves both the "kf" rows and the optional "area" group, so a change to its layout moves both.
bool readQuad(BossQuad& e, Reader& r) { return Fields(r).zigzag(e.a).zigzag(e.b).zigzag(e.c).zigzag(e.d).ok(); }
bool readRv(BossRvRow& e, Reader& r) { return Fields(r).str(e.key, 16).zigzag(e.a).zigzag(e.b).zigzag(e.h).ok(); }
bool readRk(BossRkRow& e, Reader& r) {
  return Fields(r).byte(e.a).byte(e.b).byte(e.c).zigzag(e.d).zigzag(e.e).zigzag(e.f).ok();
}
bool readStn(BossStnRow& e, Reader& r) { return Fields(r).str(e.s, 16).zigzag(e.v).ok(); }

// ---- wriggle elements -----------------------------------------------------

bool readWrigTeam(WrigTeamEntry& e, Reader& r) { return Fields(r).str(e.id, 16).byte(e.team).ok(); }
// nums may hold 0 to 8 values and text may be missing, so the positional array that fxJson builds
// from this varies in length: three entries at least, and twelve with 8 numbers and a text.
bool readWrigFx(WrigFxEntry& e, Reader& r) {
  return Fields(r).varint(e.stamp).zigzag(e.value).str(e.kind, 2).zigzags(e.nums, 8).opt_str(e.text, 16).ok();
}

// ---- adventure elements ---------------------------------------------------

bool readExit(RpgExit& e, Reader& r) {
  return Fields(r).zigzag(e.a).zigzag(e.b).zigzag(e.c).zigzag(e.d).str(e.e, 8).ok();
}
// e starts at 255, not 0, so a skill that ends before it can be told from one that sends 0.
bool readSkill(RpgSkill& e, Reader& r) { return Fields(r).byte(e.a).byte(e.b).zigzag(e.c).zigzag(e.d).byte(e.e).ok(); }
// Each level carries its own nested list of up to 8 skills, read by readSkill between lv and bf.
bool readLevel(RpgLevel& e, Reader& r) {
  return Fields(r).str(e.key, 16).byte(e.lv).subs(e.sk, 8, readSkill).strs(e.bf, 8, 8).zigzag(e.exp).zigzag(e.exn).ok();
}
bool readRoom(RpgRoom& e, Reader& r) {
  return Fields(r).varint(e.a).zigzag(e.b).zigzag(e.c).zigzag(e.d).zigzag(e.e).byte(e.f).ok();
}
bool readHp(RpgHp& e, Reader& r) { return Fields(r).str(e.key, 16).zigzag(e.a).zigzag(e.b).ok(); }
// sn goes through fixed, unlike the byte and zigzag numbers around it; the writer has to encode it
// the same way or the members after it shift.
bool readItem(RpgItem& e, Reader& r) {
  return Fields(r)
      .byte(e.k)
      .fixed(e.sn)
      .byte(e.fx)
      .zigzag(e.n)
      .zigzag(e.cd10)
      .zigzag(e.cdmax10)
      .zigzag(e.used)
      .ok();
}
// At most 3 items per owner; with the 16 owners read_rpg allows, one record holds up to 48 items.
bool readOwner(RpgFieldOwner& e, Reader& r) {
  return Fields(r).str(e.pid, 16).byte(e.autoK).subs(e.it, 3, readItem).ok();
}
// The reserved bytes are read and kept, and like rank they start at 255 rather than 0.
bool readRank(RpgRank& e, Reader& r) {
  return Fields(r)
      .str(e.pid, 16)
      .zigzag(e.kill)
      .zigzag(e.hit)
      .zigzag(e.dmg)
      .byte(e.rank)
      .byte(e.reserved[0])
      .byte(e.reserved[1])
      .byte(e.reserved[2])
      .byte(e.reserved[3])
      .ok();
}

bool readSh(S2Sh& e, Reader& r) {
  return Fields(r).varint(e.a).zigzag(e.b).zigzag(e.c).byte(e.d).byte(e.e).byte(e.f).zigzag(e.g).ok();
}
// The limit on s counts bytes, not characters: "A" fits, but a letter that takes two bytes in
// UTF-8 breaks the limit and fails the row.
bool readSx(S2Sx& e, Reader& r) { return Fields(r).zigzag(e.a).zigzag(e.b).str(e.s, 1).zigzag(e.c).ok(); }
bool readSw(S2Sw& e, Reader& r) { return Fields(r).zigzag(e.a).zigzag(e.b).ok(); }

// ---- stage ----------------------------------------------------------------

bool readMob(StageMob& e, Reader& r) { return Fields(r).str(e.k, 8).zigzag(e.x).zigzag(e.y).byte(e.f).flag(e.d).ok(); }

}  // namespace

// Reads one element of the "objs" list in read_boss_map. Strings, flags and numbers are mixed in
// wire order, so a new member can't be slotted in by type without shifting those after it.
bool read_map_object(MapObjectEntry& o, Reader& r) {
  return Fields(r)
      .varint(o.i)
      .str(o.img, 64)
      .str(o.a, 32)
      .zigzag(o.t)
      .str(o.f, 8)
      .zigzag(o.x)
      .zigzag(o.y)
      .zigzag(o.hp)
      .zigzag(o.mx)
      .flag(o.g)
      .zigzag(o.an)
      .flag(o.lk)
      .flag(o.v)
      .zigzag(o.bl)
      .zigzag(o.sp)
      .zigzag(o.gp0)
      .zigzag(o.gp1)
      .str(o.ty, 32)
      .byte(o.bs)
      .flag(o.d)
      .zigzag(o.ds)
      .str(o.s, 1024)
      .byte(o.fh)
      .zigzag(o.st)
      .ok();
}

// One answer covers the whole map: a row that breaks its limit in any list fails the record. s2
// and extra are only checked for length here, so a true answer says nothing about whether their
// contents decode. area is optional, which keeps "no area" apart from an area of four zeros.
bool read_boss_map(BossMapRecord& m, Reader& r) {
  return Fields(r)
      .str(m.map, 48)
      .str(m.name, 64)
      .str(m.label, 160)
      .str(m.bgm, 64)
      .byte(m.rfin)
      .subs(m.bk, 64, readBk)
      .varint(m.mons)
      .zigzag(m.left)
      .subs(m.objs, 200, read_map_object)
      .opt_sub(m.area, readQuad)
      .str(m.msg, 1024)
      .str(m.fx, 64)
      .subs(m.ms, 128, readMs)
      .zigzag(m.stop)
      .opt_bytes(m.s2, 16384)
      .subs(m.zn, 128, readZn)
      .subs(m.mx, 128, readMx)
      .subs(m.dn, 64, readDn)
      .subs(m.kf, 32, readQuad)
      .subs(m.rv, 16, readRv)
      .subs(m.rk, 64, readRk)
      .subs(m.stn, 16, readStn)
      .zigzag(m.av)
      .str(m.extra, 16384)
      .strs(m.drop, 24, 8)
      .ok();
}

// The boss map is taken as raw bytes and not decoded here, so a bad map doesn't fail this reader;
// view_wriggle decodes it afterwards. sc, gg and cb hold up to two values each and may be shorter,
// so check their size before indexing.
bool read_wriggle(WriggleRecord& w, Reader& r) {
  return Fields(r)
      .bytes(w.boss, 28000)
      .zigzag(w.tl)
      .zigzags(w.sc, 2)
      .zigzags(w.gg, 2)
      .zigzag(w.gm)
      .zigzags(w.cb, 2)
      .subs(w.dm, 16, readWrigTeam)
      .opt_zigzag(w.dt0)
      .opt_zigzag(w.dt1)
      .subs(w.wfx, 128, readWrigFx)
      .opt_zigzag(w.ld)
      .ok();
}

// hasExits is read separately from the list, so an empty exits list can still be told from no
// exits at all. The reserved members are read in their places like the others.
bool read_rpg(RpgRecord& a, Reader& r) {
  return Fields(r)
      .bytes(a.boss, 60000)
      .flag(a.hasExits)
      .subs(a.exits, 16, readExit)
      .zigzag(a.stage1)
      .zigzag(a.stage2)
      .subs(a.levels, 16, readLevel)
      .subs(a.rooms, 64, readRoom)
      .subs(a.hp, 16, readHp)
      .zigzag(a.pass)
      .subs(a.fi, 16, readOwner)
      .subs(a.rk, 16, readRank)
      .zigzag(a.killAll)
      .byte(a.reserved1)
      .zigzag(a.reserved2)
      .ok();
}

bool read_s2_state(S2StateRecord& s, Reader& r) {
  return Fields(r).subs(s.sh, 80, readSh).subs(s.sx, 256, readSx).subs(s.sw, 64, readSw).subs(s.ea, 64, read_pfix).ok();
}

// The five optional numbers each carry their own presence, so a missing one stays distinct from 0.
bool read_s2_player(S2PlayerRecord& p, Reader& r) {
  return Fields(r)
      .zigzag(p.hp)
      .zigzag(p.lv)
      .zigzag(p.lg)
      .zigzag(p.tk)
      .byte(p.f)
      .opt_zigzag(p.iv)
      .opt_zigzag(p.cl)
      .opt_zigzag(p.sp)
      .opt_zigzag(p.nk)
      .opt_zigzag(p.dd)
      .zigzags(p.kb, 3)
      .ok();
}

// x and y stay in tenths here and view_stage scales them: 57 becomes 5.7, or 5 when kind is empty.
bool read_stage(StageRecord& s, Reader& r) {
  return Fields(r)
      .str(s.kind, 8)
      .str(s.name, 64)
      .zigzag(s.floor)
      .zigzag(s.x)
      .zigzag(s.y)
      .zigzag(s.hp)
      .zigzag(s.max)
      .str(s.st, 8)
      .byte(s.f)
      .flag(s.inv)
      .flag(s.angry)
      .subs(s.mobs, 64, readMob)
      .zigzag(s.stage)
      .str(s.label, 128)
      .zigzag(s.left)
      .zigzag(s.time)
      .ok();
}

// stage is read even when stageFlag is set, because both have a place in the bytes; from_stage
// then picks which one to send. first and lost are optional bytes with three outcomes: missing
// leaves the key out, 0 gives false and any other value gives true.
bool read_stage_result(StageResultRecord& s, Reader& r) {
  return Fields(r)
      .flag(s.stageFlag)
      .zigzag(s.stage)
      .str(s.map, 64)
      .str(s.label, 128)
      .zigzag(s.reward)
      .opt_byte(s.first)
      .opt_zigzag(s.best)
      .opt_zigzag(s.mbest)
      .opt_zigzag(s.coins)
      .opt_byte(s.lost)
      .ok();
}

bool read_bonus_key(BonusKeyRecord& k, Reader& r) { return Fields(r).zigzag(k.n).opt_str(k.msg, 256).ok(); }

// The 64 here is written out separately from kBonusMapMax, so changing one leaves the other as it
// was.
bool read_bonus_offer(BonusOfferRecord& o, Reader& r) { return Fields(r).zigzag(o.keys).str(o.vmap, 64).ok(); }

}  // namespace bnet
