// Payload writers of the lobby, room, match state and match result frames.
#include "frames/frames_writers.h"

#include "frames/frames_put.h"

namespace ts {

namespace {

using bnet::put_byte;
using bnet::put_fixed;
using bnet::put_str;
using bnet::put_varint;
using bnet::put_zigzag;

// Middle optional fields: the presence byte, then the value when present.
void put_opt(std::string& b, const std::optional<int64_t>& v) {
  // This overload serves signed numbers: an absent value is the byte 0, and a present -1 is 1
  // followed by its zigzag form 1.
  put_byte(b, v.has_value());
  if (v) put_zigzag(b, *v);
}
void put_opt(std::string& b, const std::optional<uint8_t>& v) {
  // The type of the optional picks the encoding, so changing a record's field from uint8_t to
  // int64_t changes the bytes sent without any change at the call. Here a present 5 is sent as 1,
  // 5.
  put_byte(b, v.has_value());
  if (v) put_byte(b, *v);
}

}  // namespace

// ---- lobby ----------------------------------------------------------------

std::string write_error_short(const bnet::ErrorShortRec& e) {
  std::string b;
  put_str(b, e.code, 64);
  put_str(b, e.text, 256);
  return b;
}

std::string write_channel(const bnet::ChannelRec& c) {
  std::string b;
  put_str(b, c.id, 16);
  put_str(b, c.tab, 16);
  put_str(b, c.name, 64);
  put_fixed(b, c.cap);
  put_fixed(b, c.count);
  put_byte(b, c.off);
  return b;
}

// The payload is the list alone: the count, then each channel behind its size. No channels gives
// just the count 0.
std::string write_channels(const std::vector<bnet::ChannelRec>& list) {
  std::string b;
  put_subs(b, list, write_channel);
  return b;
}

std::string write_channel_ok(const bnet::ChannelOkRec& c) {
  std::string b;
  put_str(b, c.id, 16);
  put_str(b, c.tab, 16);
  put_str(b, c.name, 64);
  return b;
}

// One element of the users list in write_channel_users. Its strings have different limits, from 8
// for the room up to 256 for gmark, and an over-long one is shortened without any sign to the
// caller.
std::string write_channel_user(const bnet::ChannelUserRec& u) {
  std::string b;
  put_str(b, u.name, 32);
  put_fixed(b, u.level);
  put_str(b, u.cid, 16);
  put_byte(b, u.guest);
  put_str(b, u.title, 64);
  put_str(b, u.room, 8);
  put_str(b, u.pid, 16);
  put_str(b, u.sname, 48);
  put_str(b, u.sbadge, 48);
  put_str(b, u.guild, 32);
  put_str(b, u.gmark, 256);
  put_byte(b, u.lgrade);
  put_str(b, u.slad, 64);
  put_str(b, u.slvl, 32);
  return b;
}

std::string write_channel_users(const bnet::ChannelUsersRec& c) {
  std::string b;
  put_str(b, c.channel, 16);
  // This count is a field of the record and is sent as given. It is separate from the number of
  // users that put_subs writes next, and the two need not agree.
  put_fixed(b, c.count);
  put_subs(b, c.users, write_channel_user);
  return b;
}

std::string write_chat_item(const bnet::ChatItemRec& c) {
  std::string b;
  put_str(b, c.scope, 8);
  put_str(b, c.name, 32);
  put_str(b, c.pid, 16);
  put_byte(b, c.guest);
  put_str(b, c.text, 400);
  put_fixed(b, c.ts);
  put_byte(b, c.system);
  put_str(b, c.tag, 32);
  return b;
}

// A single line is nested with its byte size but without a list count, whereas write_chat_history
// puts a count before the same items. The two payloads are therefore not interchangeable, even for
// a history of one item.
std::string write_chat_line(const bnet::ChatItemRec& item) {
  std::string b;
  put_sub(b, write_chat_item(item));
  return b;
}

std::string write_chat_history(const bnet::ChatHistoryRec& h) {
  std::string b;
  put_str(b, h.scope, 8);
  put_subs(b, h.items, write_chat_item);
  return b;
}

std::string write_mega(const bnet::MegaRec& m) {
  std::string b;
  put_str(b, m.from, 32);
  put_str(b, m.text, 400);
  put_str(b, m.style, 32);
  put_str(b, m.itemId, 32);
  return b;
}

// ---- rooms ----------------------------------------------------------------

std::string write_room_row(const bnet::RoomRowRec& x) {
  std::string b;
  put_str(b, x.code, 8);
  put_str(b, x.name, 64);
  put_str(b, x.mode, 12);
  put_byte(b, x.cap);
  put_byte(b, x.count);
  put_str(b, x.map, 24);
  put_byte(b, x.locked);
  put_str(b, x.state, 12);
  put_zigzag(b, x.floor);
  put_zigzag(b, x.stage);
  put_zigzag(b, x.layout);
  // The limits of vmap and vlabel are 32 and 64 here but 64 and 96 in write_room_info, so a long
  // label can appear shorter in the room list than inside the room.
  put_str(b, x.vmap, 32);
  put_str(b, x.vlabel, 64);
  put_str(b, x.vrand, 32);
  put_str(b, x.ofam, 32);
  put_str(b, x.omap, 32);
  put_str(b, x.olabel, 64);
  put_str(b, x.sfam, 32);
  put_byte(b, x.way);
  put_byte(b, x.lad);
  put_byte(b, x.svip);
  put_byte(b, x.mob);
  put_byte(b, x.lmask);
  return b;
}

std::string write_room_list(const bnet::RoomListRec& x) {
  std::string b;
  put_str(b, x.channel, 16);
  put_subs(b, x.rooms, write_room_row);
  return b;
}

// Nested once in write_room_update. It shares many fields with write_room_row but orders them
// differently, so a field added to one has no matching place in the other.
std::string write_room_info(const bnet::RoomInfoRec& x) {
  std::string b;
  put_str(b, x.code, 8);
  put_str(b, x.name, 64);
  put_str(b, x.mode, 12);
  put_byte(b, x.cap);
  put_str(b, x.map, 24);
  put_byte(b, x.locked);
  put_str(b, x.host, 16);
  put_str(b, x.state, 12);
  put_zigzag(b, x.layout);
  put_str(b, x.ofam, 32);
  put_str(b, x.omap, 32);
  put_str(b, x.olabel, 64);
  // The byte is sent despite its name, because it holds the place between olabel and vmap.
  put_byte(b, x.unused);
  put_str(b, x.vmap, 64);
  put_zigzag(b, x.stage);
  put_str(b, x.stageLabel, 128);
  put_str(b, x.sfam, 32);
  put_zigzag(b, x.floor);
  put_str(b, x.boss, 64);
  put_str(b, x.vlabel, 96);
  put_str(b, x.vrand, 32);
  put_byte(b, x.lad);
  put_byte(b, x.lstate);
  put_byte(b, x.closed);
  put_byte(b, x.mob);
  put_byte(b, x.lmask);
  return b;
}

std::string write_room_player(const bnet::RoomPlayerRec& x) {
  std::string b;
  put_str(b, x.id, 16);
  put_str(b, x.name, 32);
  put_str(b, x.cid, 16);
  put_strs(b, x.deco, 64);
  put_byte(b, x.team);
  put_str(b, x.slot, 2048);
  put_fixed(b, x.level);
  put_byte(b, x.ready);
  put_byte(b, x.host);
  put_byte(b, x.bot);
  put_str(b, x.title, 64);
  // The optional sits in the middle of the record, so its presence byte is what keeps lgrade and
  // the fields after it readable when no value is set.
  put_opt(b, x.ailv);
  put_byte(b, x.lgrade);
  put_byte(b, x.shop);
  put_zigzag(b, x.ccol);
  put_byte(b, x.cgr);
  return b;
}

// The room is a single nested record and so has a size but no count, while players are a counted
// list of such records. Caps are plain strings, with no record size around them.
std::string write_room_update(const bnet::RoomUpdateRec& x) {
  std::string b;
  put_fixed(b, x.rev);
  put_sub(b, write_room_info(x.room));
  put_subs(b, x.players, write_room_player);
  put_strs(b, x.caps, 16);
  return b;
}

// Shared by payloads that consist of one string, with the caller choosing the limit: the gift
// notice passes 8000 and the gacha push 4000.
std::string write_one_string(const std::string& text, size_t max) {
  std::string b;
  put_str(b, text, max);
  return b;
}

std::string write_queue(uint16_t count, bool left) {
  std::string b;
  put_fixed(b, count);
  put_byte(b, left);
  return b;
}

// ---- match state ----------------------------------------------------------

std::string write_state_player(const bnet::StatePlayer& p) {
  std::string b;
  put_str(b, p.id, 16);
  put_zigzag(b, p.x);
  put_zigzag(b, p.y);
  put_byte(b, p.facing);
  put_varint(b, p.flags);
  put_byte(b, p.maxBombs);
  put_byte(b, p.power);
  put_byte(b, p.speed);
  put_varint(b, p.mpx);
  put_str(b, p.ride, 12);
  put_varint(b, p.shT);
  put_varint(b, p.jump);
  put_opt(b, p.aq);
  put_str(b, p.cur, 8);
  // Written by hand because the value goes through put_fixed, while the put_opt overloads would
  // send it as zigzag or as a single byte.
  put_byte(b, p.slip.has_value());
  if (p.slip) put_fixed(b, *p.slip);
  put_varint(b, p.rad);
  put_byte(b, p.se);
  // Bytes whose layout depends on the mode, carried as one string; in the zombie mode they come
  // from write_zombie_player. Past 512 bytes they are cut.
  put_str(b, p.extra, 512);
  put_varint(b, p.jt);
  return b;
}

std::string write_state_trap(const bnet::StateTrap& t) {
  std::string b;
  put_byte(b, t.c);
  put_byte(b, t.r);
  put_str(b, t.text1, 8);
  put_str(b, t.text2, 16);
  put_str(b, t.text3, 2);
  return b;
}

std::string write_state_bomb(const bnet::StateBomb& x) {
  std::string b;
  put_varint(b, x.id);
  put_byte(b, x.c);
  put_byte(b, x.r);
  put_byte(b, x.pw);
  put_varint(b, x.flags);
  put_strs(b, x.st, 16);
  put_str(b, x.sk, 64);
  put_str(b, x.hb, 16);
  put_zigzag(b, x.x);
  put_zigzag(b, x.y);
  put_byte(b, x.tc);
  put_byte(b, x.tr);
  put_fixed(b, x.ft);
  put_zigzag(b, x.spx);
  put_zigzag(b, x.spy);
  put_varint(b, x.spt);
  put_varint(b, x.bst);
  return b;
}

std::string write_state_blast(const bnet::StateBlast& x) {
  std::string b;
  put_byte(b, x.c);
  put_byte(b, x.r);
  put_fixed(b, x.t);
  put_byte(b, x.k);
  put_byte(b, x.d);
  put_byte(b, x.flags);
  put_str(b, x.sk, 64);
  return b;
}

std::string write_state_item(const bnet::StateItem& x) {
  std::string b;
  put_byte(b, x.c);
  put_byte(b, x.r);
  put_fixed(b, x.kind);
  // Each of the two optional parts has its own presence byte, so an item with neither ends in 0, 0
  // after its kind.
  put_byte(b, x.fx.has_value());
  if (x.fx) {
    // The part is built in a string of its own first, since put_sub writes the byte size ahead of
    // the content and needs it finished. With x 1, y -1 and n 2 the content is 2, 1, 2, and the
    // item gets 1, 3, 2, 1, 2.
    std::string fx;
    put_zigzag(fx, x.fx->x);
    put_zigzag(fx, x.fx->y);
    put_varint(fx, x.fx->n);
    put_sub(b, fx);
  }
  put_byte(b, x.ex.has_value());
  if (x.ex) {
    std::string ex;
    put_byte(ex, x.ex->a);
    put_zigzag(ex, x.ex->b);
    put_zigzag(ex, x.ex->c);
    put_sub(b, ex);
  }
  return b;
}

std::string write_state_label(const bnet::StateLabel& x) {
  std::string b;
  put_byte(b, x.c);
  put_byte(b, x.r);
  put_str(b, x.text, 96);
  return b;
}

// Puts the whole state together from the element writers above. The five lists of players, traps,
// bombs, blasts and items follow the two time fields, and an empty one still sends its count of 0
// so that the next list is found.
std::string write_state(const bnet::StateFrame& s) {
  std::string b;
  put_fixed(b, s.ts);
  put_zigzag(b, s.tl);
  put_subs(b, s.players, write_state_player);
  put_subs(b, s.traps, write_state_trap);
  put_subs(b, s.bombs, write_state_bomb);
  put_subs(b, s.blasts, write_state_blast);
  put_subs(b, s.items, write_state_item);
  put_str(b, s.moves, 1024);
  put_str(b, s.pops, 1024);
  put_subs(b, s.labels, write_state_label);
  // An absent grid costs one 0 byte. A grid that is set but empty is still marked with 1, so the
  // two cases stay distinct.
  put_byte(b, s.grid.has_value());
  if (s.grid) put_str(b, *s.grid, 4096);
  put_fixed(b, s.mode);
  put_str(b, s.modeData, 32768);
  return b;
}

// ---- match results and other match frames ---------------------------------

std::string write_result_row(const bnet::ResultRowRec& x) {
  std::string b;
  put_str(b, x.pid, 16);
  put_str(b, x.name, 32);
  put_byte(b, x.team);
  // The limit of 5 applies to a short result word; a longer one would arrive shortened, as would a
  // grade of more than 2.
  put_str(b, x.res, 5);
  put_fixed(b, x.kills);
  put_fixed(b, x.saves);
  put_fixed(b, x.lv);
  put_byte(b, x.lvUp);
  put_zigzag(b, x.gold);
  put_fixed(b, x.gpts);
  put_byte(b, x.bot);
  put_str(b, x.cid, 16);
  put_opt(b, x.petGold);
  put_opt(b, x.petExp);
  put_str(b, x.grade, 2);
  put_str(b, x.gmark, 256);
  put_str(b, x.sbadge, 48);
  put_byte(b, x.rank);
  put_zigzag(b, x.lwp);
  put_zigzag(b, x.ldelta);
  put_byte(b, x.lgrade);
  put_zigzag(b, x.lgud);
  put_fixed(b, x.combo);
  put_opt(b, x.cplExp);
  put_opt(b, x.cplGold);
  put_str(b, x.slad, 64);
  // The last three optionals each keep their presence byte too, so a row without them ends in
  // three 0 bytes and does not simply stop early.
  put_opt(b, x.dexp);
  put_opt(b, x.bexp);
  put_opt(b, x.pexp);
  return b;
}

std::string write_result(const bnet::ResultRec& x) {
  std::string b;
  // The winner's name and the winning team are independent optionals, each with its own presence
  // byte, so a result may carry both, one or neither.
  put_byte(b, x.winner.has_value());
  if (x.winner) put_str(b, *x.winner, 32);
  put_opt(b, x.winnerTeam);
  put_str(b, x.mode, 12);
  put_subs(b, x.rows, write_result_row);
  put_byte(b, x.practice);
  put_str(b, x.norew, 8);
  return b;
}

// Also the body of write_quests_done, so changing the limit of 96 or the layout changes the quest
// push as well.
std::string write_event_names(const std::vector<std::string>& names) {
  std::string b;
  put_strs(b, names, 96);
  return b;
}

std::string write_useres(const bnet::UseResRec& x) {
  std::string b;
  put_byte(b, x.ok);
  put_str(b, x.cid, 16);
  // Keys and counts go out as two counted lists matched by position, as in write_loadout, here
  // after the outcome and cid.
  put_strs(b, x.keys, 16);
  put_u16s(b, x.counts);
  return b;
}

std::string write_pfix(const bnet::PosFixRec& x) {
  std::string b;
  put_zigzag(b, x.f);
  put_zigzag(b, x.x);
  put_zigzag(b, x.y);
  return b;
}

std::string write_dart(int8_t c0, int8_t r0, int8_t c1, int8_t r1, uint16_t ms) {
  std::string b;
  // The four coordinates are signed, and the cast keeps their bit pattern: -1 is sent as 255, and
  // the reader must turn it back into a signed byte. The order is the start column and row, then
  // the second pair.
  for (int8_t v : {c0, r0, c1, r1}) put_byte(b, static_cast<uint8_t>(v));
  put_fixed(b, ms);
  return b;
}

std::string write_scan(const bnet::ScanRec& x) {
  std::string b;
  // The values carry their own count, so secs can follow a list of any length.
  put_u16s(b, x.values);
  put_byte(b, x.secs);
  return b;
}

std::string write_emote(const bnet::EmoteRec& x) {
  std::string b;
  put_str(b, x.pid, 16);
  put_str(b, x.name, 32);
  put_str(b, x.code, 8);
  put_byte(b, x.st);
  put_str(b, x.words, 96);
  return b;
}

}  // namespace ts
