/*
 * Builds the byte blocks of six game modes by appending fields to a string. The local helpers each
 * encode one record, and the public writers hand them to put_subs, which writes the element count
 * and then puts each record behind its byte size. Nothing in the bytes names a field, so the order
 * of the put calls is the format: moving, adding or dropping one shifts whatever a reader finds
 * after it. No state is kept between calls, and an empty list still leaves its count of 0 in the
 * block.
 */
#include "frames/frames_field_modes.h"

#include "bnet/codec/bnet.h"
#include "frames/frames_put.h"

namespace ts {

using bnet::put_byte;
using bnet::put_str;
using bnet::put_varint;
using bnet::put_zigzag;

namespace {

// Signed values go through zigzag, which maps 0, -1, 1, -2 to 0, 1, 2, 3 so that small negatives
// stay short. Team 1 with score 5 gives the bytes 2 and 10, and put_subs then sets the size 2 in
// front.
std::string team_score(const TeamScoreRec& t) {
  std::string b;
  put_zigzag(b, t.team);
  put_zigzag(b, t.score);
  return b;
}

std::string id_value(const IdValueRec& v) {
  std::string b;
  put_str(b, v.id, 16);
  put_zigzag(b, v.value);
  return b;
}

// Plain numbers carry no size of their own, unlike the records of put_subs: the list 3, -1 becomes
// the count 2, then 6 and 1.
void put_zigzags(std::string& b, const std::vector<int64_t>& list) {
  put_varint(b, list.size());
  for (int64_t v : list) put_zigzag(b, v);
}

std::string rabbit(const RabbitRec& r) {
  std::string b;
  put_varint(b, r.id);
  put_byte(b, r.column);
  put_byte(b, r.row);
  put_byte(b, r.motion);
  put_zigzag(b, r.elapsed);
  put_str(b, r.sprite, 48);
  return b;
}

std::string rabbit_pop(const RabbitPopRec& p) {
  std::string b;
  put_str(b, p.id, 16);
  put_zigzag(b, p.points);
  put_zigzag(b, p.hundredths);
  return b;
}

std::string bula_monster(const BulaMonsterRec& m) {
  std::string b;
  put_varint(b, m.id);
  put_byte(b, m.kind);
  put_zigzag(b, m.x10);
  put_zigzag(b, m.y10);
  put_byte(b, m.facing);
  put_byte(b, m.state);
  put_byte(b, m.blink);
  return b;
}

std::string bula_owner(const BulaOwnerRec& o) {
  std::string b;
  put_byte(b, o.column);
  put_byte(b, o.row);
  put_zigzag(b, o.team);
  return b;
}

std::string clover(const CloverRec& c) {
  std::string b;
  put_varint(b, c.id);
  put_byte(b, c.column);
  put_byte(b, c.row);
  put_zigzag(b, c.flight);
  // The flag does not leave out x10 and y10. Both are written even when it is 0, so the fields of
  // the record stay the same either way.
  put_byte(b, c.hasStart ? 1 : 0);
  put_zigzag(b, c.x10);
  put_zigzag(b, c.y10);
  return b;
}

std::string clover_event(const CloverEventRec& e) {
  std::string b;
  put_varint(b, e.seq);
  put_zigzag(b, e.time100);
  put_str(b, e.kind, 2);
  put_str(b, e.str1, 16);
  put_str(b, e.str2, 16);
  put_zigzag(b, e.num1);
  put_zigzag(b, e.num2);
  return b;
}

std::string flame(const FlameRec& f) {
  std::string b;
  put_varint(b, f.id);
  put_byte(b, f.kind);
  put_byte(b, f.column);
  put_byte(b, f.row);
  put_zigzag(b, f.state);
  put_zigzag(b, f.age);
  put_byte(b, f.fromColumn);
  put_byte(b, f.fromRow);
  return b;
}

std::string lava_event(const LavaEventRec& e) {
  std::string b;
  put_varint(b, e.seq);
  put_zigzag(b, e.time100);
  put_str(b, e.kind, 2);
  put_str(b, e.player, 16);
  put_zigzag(b, e.points);
  return b;
}

std::string snow_player(const SnowPlayerRec& p) {
  std::string b;
  put_str(b, p.id, 16);
  // The six values go out without a count, so the length of the array s is itself part of the
  // format.
  for (int64_t v : p.s) put_zigzag(b, v);
  put_byte(b, p.s6);
  put_zigzag(b, p.s7);
  return b;
}

std::string snow_event(const SnowEventRec& e) {
  std::string b;
  put_varint(b, e.seq);
  put_zigzag(b, e.time100);
  put_str(b, e.kind, 2);
  put_str(b, e.player, 16);
  put_zigzags(b, e.values);
  put_str(b, e.other, 16);
  return b;
}

std::string kart_progress(const KartProgressRec& p) {
  std::string b;
  put_str(b, p.id, 16);
  put_zigzag(b, p.lap);
  put_zigzag(b, p.cp);
  put_zigzag(b, p.third);
  put_zigzag(b, p.speed);
  put_byte(b, p.fin);
  put_byte(b, p.boost);
  return b;
}

}  // namespace

std::string write_rabbit(const RabbitBlock& r) {
  std::string b;
  put_zigzag(b, r.left);
  put_zigzag(b, r.goal);
  put_subs(b, r.rabbits, rabbit);
  put_subs(b, r.scores, team_score);
  put_subs(b, r.catches, id_value);
  put_subs(b, r.pops, rabbit_pop);
  return b;
}

std::string write_bula(const BulaBlock& r) {
  std::string b;
  put_zigzag(b, r.left);
  put_byte(b, r.hurry);
  put_subs(b, r.scores, team_score);
  put_subs(b, r.monsters, bula_monster);
  put_byte(b, r.board ? 1 : 0);
  // Without a board the block ends at the 0 byte just written. Colours and owners are then ignored
  // even if the caller filled them, and no empty string or zero count stands in for them.
  if (!r.board) return b;
  put_str(b, r.colours, 4096);
  put_subs(b, r.owners, bula_owner);
  return b;
}

std::string write_clover(const CloverBlock& r) {
  std::string b;
  put_zigzag(b, r.left);
  put_subs(b, r.scores, team_score);
  put_subs(b, r.carried, id_value);
  put_subs(b, r.clovers, clover);
  put_zigzags(b, r.boosted);
  put_subs(b, r.timers100, id_value);
  put_subs(b, r.events, clover_event);
  return b;
}

std::string write_lava(const LavaBlock& r) {
  std::string b;
  put_zigzag(b, r.left);
  put_subs(b, r.scores, team_score);
  put_subs(b, r.points, id_value);
  put_subs(b, r.flames, flame);
  put_subs(b, r.respawns100, id_value);
  put_subs(b, r.events, lava_event);
  return b;
}

std::string write_snow(const SnowBlock& r) {
  std::string b;
  put_subs(b, r.players, snow_player);
  put_zigzag(b, r.avalanche100);
  put_subs(b, r.events, snow_event);
  return b;
}

std::string write_kart(const KartBlock& r) {
  std::string b;
  put_byte(b, r.laps);
  put_byte(b, r.ncp);
  put_strs(b, r.rank, 16);
  put_subs(b, r.progress, kart_progress);
  return b;
}

}  // namespace ts
