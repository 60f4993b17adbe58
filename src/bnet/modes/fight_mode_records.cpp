// Readers of the survival, dark-hero, time-bomb, seal, captain, hedgehog,
// NPC-captain and zombie records.
#include "bnet/modes/fight_mode_records.h"

#include "bnet/codec/codec.h"

namespace bnet {

namespace {

// A counted list of values with no length of their own, read straight from
// the record. Fields has no such list, so the records that carry one read
// the fields before it and after it through two Fields over one reader.
template <class T, class One>
bool plain_list(Reader& r, std::vector<T>& out, uint64_t maxCount, One one) {
  uint64_t n = 0;
  // The count has to pass read_len, which is given maxCount, before it sizes the vector below.
  if (!read_len(r, n, maxCount)) return false;
  // Old contents are dropped and each slot starts value-initialised, so after a failed read the
  // list still has n elements, with those past the failing one zero.
  out.assign(n, T{});
  for (T& v : out)
    if (!one(r, v)) return false;
  return true;
}

bool read_revive(SurvReviveEntry& rec, Reader& r) {
  return Fields(r).str(rec.id, 16).byte(rec.col).byte(rec.row).zigzag(rec.time).ok();
}

bool read_kill(SurvKillEntry& rec, Reader& r) {
  return Fields(r).varint(rec.seq).str(rec.first, 16).str(rec.second, 16).zigzag(rec.count).zigzag(rec.extra).ok();
}

bool read_zomb_level(ZombLevel& rec, Reader& r) { return Fields(r).str(rec.id, 16).byte(rec.level).ok(); }

bool read_zomb_booster(ZombBooster& rec, Reader& r) { return Fields(r).str(rec.id, 16).str(rec.state, 8).ok(); }

}  // namespace

// Shared by the survival, iamboss, npccaptain and zombie readers as their element callback, so a
// change to this layout changes all four records.
bool read_id_count(IdCount& rec, Reader& r) { return Fields(r).str(rec.id, 16).zigzag(rec.value).ok(); }

bool read_byte_pair(BytePair& rec, Reader& r) { return Fields(r).byte(rec.a).byte(rec.b).ok(); }

// The chain order is the wire order: moving a call makes it and its neighbours decode each other's
// bytes.
bool read_survival(SurvivalRecord& rec, Reader& r) {
  return Fields(r)
      .zigzag(rec.left)
      .subs(rec.kills, 16, read_id_count)
      .subs(rec.tally, 16, read_id_count)
      .subs(rec.revives, 16, read_revive)
      .strs(rec.blink, 16, 16)
      .opt_byte(rec.lead)
      .subs(rec.killList, 6, read_kill)
      .ok();
}

bool read_darkhero(DarkHeroRecord& rec, Reader& r) {
  return Fields(r)
      .zigzag(rec.left)
      .str(rec.npc, 16)
      .opt_str(rec.key, 16)
      .opt_sub(rec.drop, read_byte_pair)
      .opt_str(rec.res, 8)
      .ok();
}

bool read_timebomb(TimebombRecord& rec, Reader& r) {
  return Fields(r)
      .str(rec.phase, 8)
      .opt_str(rec.cur, 16)
      .opt_str(rec.holder, 16)
      .zigzag(rec.elapsed)
      .zigzag(rec.np)
      .zigzag(rec.nb)
      .opt_sub(rec.bx, read_byte_pair)
      .ok();
}

// The record has a short form that ends after left and a long form that goes on with cd; both
// count as success.
bool read_iamboss(IamBossRecord& rec, Reader& r) {
  Fields head(r);
  head.opt_str(rec.sid, 16).zigzag(rec.hp).zigzag(rec.hpMax).zigzag(rec.left);
  // The head must be known good before at_end is asked, since the reader's position decides which
  // form this is.
  if (!head.ok()) return false;
  // In the short form cd and the fields after it keep whatever the caller's record held.
  if (at_end(r)) return true;
  if (!plain_list(r, rec.cd, 2, [](Reader& rr, int64_t& v) { return read_zigzag(rr, v); })) return false;
  // A second Fields picks up where plain_list left the shared reader.
  return Fields(r)
      .zigzag(rec.tr)
      .str(rec.action, 16)
      .flag(rec.inv)
      .subs(rec.nukes, 32, read_byte_pair)
      .subs(rec.scores, 16, read_id_count)
      .ok();
}

bool read_captain(CaptainRecord& rec, Reader& r) { return Fields(r).strs(rec.caps, 8, 16).opt_str(rec.popped, 16).ok(); }

bool read_hedgehog(HedgehogRecord& rec, Reader& r) {
  Fields f(r);
  // The order of the pointers is the wire order of the six lists; one Fields runs through them
  // all, so its result is asked once, after the last.
  for (std::vector<std::string>* list : {&rec.h, &rec.rb, &rec.st, &rec.sp, &rec.fk, &rec.wh}) f.strs(*list, 16, 16);
  return f.ok();
}

bool read_npccaptain(NpcCaptainRecord& rec, Reader& r) {
  Fields head(r);
  head.str(rec.surv, 4096).strs(rec.npc, 2, 16);
  if (!head.ok()) return false;
  // A record may stop after npc, leaving st, over, win and rw untouched.
  if (at_end(r)) return true;
  if (!plain_list(r, rec.st, 2, [](Reader& rr, uint8_t& v) { return read_byte(rr, v); })) return false;
  return Fields(r).flag(rec.over).opt_byte(rec.win).subs(rec.rw, 16, read_id_count).ok();
}

bool read_zombie(ZombieRecord& rec, Reader& r) {
  return Fields(r)
      .zigzag(rec.left)
      .subs(rec.zs, 16, read_zomb_level)
      .subs(rec.zi, 16, read_id_count)
      .strs(rec.st, 16, 16)
      .subs(rec.bo, 16, read_zomb_booster)
      .zigzag(rec.nh)
      .subs(rec.bc, 16, read_id_count)
      .ok();
}

bool read_zombie_player(ZombiePlayerRec& rec, Reader& r) {
  if (!read_str(r, rec.cid, 16)) return false;
  // The team byte is optional: a record that ends after cid is accepted and team keeps its earlier
  // value.
  if (!at_end(r)) read_byte(r, rec.team);
  return true;
}

}  // namespace bnet
