/*
 * Encodes the mode blocks of the fight modes, plus the player bytes of the zombie mode, by
 * appending fields in a fixed order. Lists of records go through put_subs with one of the small
 * entry writers, and optional fields go through put_opt_str and put_opt_pair or the same presence
 * byte written by hand. As the bytes carry no field names, a presence byte must be written even
 * when the value is absent, or the fields behind it would be read from the wrong place.
 */
#include "frames/frames_fight_modes.h"

#include "frames/frames_put.h"

namespace ts {

using namespace bnet;

namespace {

std::string write_pair(const BytePair& p) {
  std::string b;
  put_byte(b, p.a);
  put_byte(b, p.b);
  return b;
}

std::string write_revive(const SurvReviveEntry& e) {
  std::string b;
  put_str(b, e.id, 16);
  put_byte(b, e.col);
  put_byte(b, e.row);
  put_zigzag(b, e.time);
  return b;
}

std::string write_kill(const SurvKillEntry& e) {
  std::string b;
  put_varint(b, e.seq);
  put_str(b, e.first, 16);
  put_str(b, e.second, 16);
  put_zigzag(b, e.count);
  put_zigzag(b, e.extra);
  return b;
}

std::string write_zomb_level(const ZombLevel& e) {
  std::string b;
  put_str(b, e.id, 16);
  put_byte(b, e.level);
  return b;
}

std::string write_zomb_booster(const ZombBooster& e) {
  std::string b;
  put_str(b, e.id, 16);
  put_str(b, e.state, 8);
  return b;
}

// A presence byte, then the string when there is one.
void put_opt_str(std::string& b, const std::optional<std::string>& s, size_t max) {
  // A string that is present but empty still sends 1, so a reader can tell it from an absent one,
  // which is the single byte 0.
  put_byte(b, s ? 1 : 0);
  if (s) put_str(b, *s, max);
}

// The pair is nested with its size: 3 and 4 give the bytes 1, 2, 3, 4, where the 2 is the size. An
// absent pair is the single byte 0.
void put_opt_pair(std::string& b, const std::optional<BytePair>& p) {
  put_byte(b, p ? 1 : 0);
  if (p) put_sub(b, write_pair(*p));
}

}  // namespace

// Entry writer for the id lists of the survival, seal, NPC-captain and zombie blocks, so a change
// here alters all four formats.
std::string write_id_count(const IdCount& rec) {
  std::string b;
  put_str(b, rec.id, 16);
  put_zigzag(b, rec.value);
  return b;
}

std::string write_survival(const SurvivalRecord& rec) {
  std::string b;
  put_zigzag(b, rec.left);
  put_subs(b, rec.kills, write_id_count);
  put_subs(b, rec.tally, write_id_count);
  put_subs(b, rec.revives, write_revive);
  put_strs(b, rec.blink, 16);
  // The presence byte tests whether lead is set, not its value: a lead of 0 is sent as 1, 0, while
  // no lead is sent as 0 alone.
  put_byte(b, rec.lead ? 1 : 0);
  if (rec.lead) put_byte(b, *rec.lead);
  put_subs(b, rec.killList, write_kill);
  return b;
}

std::string write_darkhero(const DarkHeroRecord& rec) {
  std::string b;
  put_zigzag(b, rec.left);
  put_str(b, rec.npc, 16);
  put_opt_str(b, rec.key, 16);
  put_opt_pair(b, rec.drop);
  put_opt_str(b, rec.res, 8);
  return b;
}

std::string write_timebomb(const TimebombRecord& rec) {
  std::string b;
  put_str(b, rec.phase, 8);
  put_opt_str(b, rec.cur, 16);
  put_opt_str(b, rec.holder, 16);
  put_zigzag(b, rec.elapsed);
  put_zigzag(b, rec.np);
  put_zigzag(b, rec.nb);
  put_opt_pair(b, rec.bx);
  return b;
}

std::string write_iamboss(const IamBossRecord& rec) {
  std::string b;
  put_opt_str(b, rec.sid, 16);
  put_zigzag(b, rec.hp);
  put_zigzag(b, rec.hpMax);
  put_zigzag(b, rec.left);
  put_varint(b, rec.cd.size());
  for (int64_t v : rec.cd) put_zigzag(b, v);
  put_zigzag(b, rec.tr);
  put_str(b, rec.action, 16);
  put_byte(b, rec.inv ? 1 : 0);
  put_subs(b, rec.nukes, write_pair);
  put_subs(b, rec.scores, write_id_count);
  return b;
}

std::string write_captain(const CaptainRecord& rec) {
  std::string b;
  put_strs(b, rec.caps, 16);
  put_opt_str(b, rec.popped, 16);
  return b;
}

std::string write_hedgehog(const HedgehogRecord& rec) {
  std::string b;
  // Six lists follow one another, each with its own count, and their order here is all that tells
  // them apart. The loop goes over pointers, so the lists are not copied.
  for (const auto* list : {&rec.h, &rec.rb, &rec.st, &rec.sp, &rec.fk, &rec.wh}) put_strs(b, *list, 16);
  return b;
}

std::string write_npccaptain(const NpcCaptainRecord& rec) {
  std::string b;
  put_str(b, rec.surv, 4096);
  put_strs(b, rec.npc, 16);
  put_varint(b, rec.st.size());
  for (uint8_t t : rec.st) put_byte(b, t);
  put_byte(b, rec.over ? 1 : 0);
  put_byte(b, rec.win ? 1 : 0);
  if (rec.win) put_byte(b, *rec.win);
  put_subs(b, rec.rw, write_id_count);
  return b;
}

std::string write_zombie(const ZombieRecord& rec) {
  std::string b;
  put_zigzag(b, rec.left);
  put_subs(b, rec.zs, write_zomb_level);
  put_subs(b, rec.zi, write_id_count);
  put_strs(b, rec.st, 16);
  put_subs(b, rec.bo, write_zomb_booster);
  put_zigzag(b, rec.nh);
  put_subs(b, rec.bc, write_id_count);
  return b;
}

std::string write_zombie_player(const ZombiePlayerRec& rec) {
  std::string b;
  put_str(b, rec.cid, 16);
  put_byte(b, rec.team);
  return b;
}

}  // namespace ts
