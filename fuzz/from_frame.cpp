// Server frames of any opcode and payload through the decoder, sharing one
// match cache, so frames that read the cache see what earlier ones left
// there. Every event is copied and printed the way the main thread later
// uses it. The first input byte picks the shape of the rest:
// - even: a run of raw frames ([u16 opcode][u16 length][payload] each,
//   little-endian);
// - odd: records of the lobby, room, JSON push, match state and result
//   frames filled from the input and written whole by the test server's
//   writers, each then kept, cut short or given one changed byte, so the
//   decoders are reached past their first fields and at every field
//   boundary.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bnet/codec/codec.h"
#include "bnet/codec/translators.h"
#include "bnet/dispatch/dispatch.h"
#include "bnet/features/features.h"
#include "frames/frames.h"

namespace {

// Each frame gets a fresh event list, while the cache comes in by reference and keeps what the
// decoder writes for the next call. Nothing is caught here, so an exception out of the decoder or
// the printing ends the run, unlike draw.cpp's apply(), which swallows what handle() throws.
void decode(uint16_t opcode, std::string_view payload, bnet::MatchCache& cache) {
  std::vector<json> events;
  bnet::from_frame(opcode, payload, cache, events);
  for (const json& ev : events) {
    // The text is thrown away: copying and printing walk every value of the event, which is the
    // point. An event the decoder built badly shows up here even when decoding itself went
    // through.
    json copy = ev;
    (void)bnet::compact_text(copy);
  }
}

// Each turn takes at least the four header bytes, so the loop ends on any input, and a tail of one
// to three bytes is dropped. A length of zero still sends an empty payload to the decoder.
void rawFrames(std::string_view in, bnet::MatchCache& cache) {
  while (in.size() >= 4) {
    // The casts matter where char is signed: a byte of 0x80 or more would widen to a negative
    // number and set all the high bits. The bytes 03 20 give 0x03 | 0x20 << 8 = 0x2003.
    uint16_t opcode = uint16_t(uint8_t(in[0]) | uint8_t(in[1]) << 8);
    size_t len = uint8_t(in[2]) | uint8_t(in[3]) << 8;
    in.remove_prefix(4);
    // substr stops at the end of the input, so a length larger than what is left gives a short
    // payload instead of an error: length 5 with two bytes left decodes those two.
    std::string_view payload = in.substr(0, len);
    // Steps by the bytes really taken, not by len: remove_prefix past the end of a view is
    // undefined behaviour.
    in.remove_prefix(payload.size());
    decode(opcode, payload, cache);
  }
}

// ---- records filled from the input ----------------------------------------

using Fdp = FuzzedDataProvider;

// Up to max + 1 bytes of any value, not necessarily UTF-8, so a writer or decoder also meets a
// string one byte over its limit: max 32 can give 33. The provider may end the string earlier, at
// a backslash followed by another character, and gives an empty one once the input is used up.
std::string text(Fdp& d, size_t max) { return d.ConsumeRandomLengthString(max + 1); }
// Mostly short lists, now and then one past the limit.
size_t count(Fdp& d, size_t max) { return d.ConsumeIntegralInRange<size_t>(0, std::min<size_t>(max + 1, 12)); }
// Covers the whole range of T, extremes and negatives included. With no input left the provider
// returns the lowest value of T: 0 for unsigned types, but the minimum, not 0, for signed ones.
template <class T>
T num(Fdp& d) { return d.ConsumeIntegral<T>(); }
// The flag is drawn first and the value is read from the input if the flag is set, so an absent
// field differs from one that is present and zero.
template <class T>
std::optional<T> opt(Fdp& d) {
  if (!d.ConsumeBool()) return std::nullopt;
  return num<T>(d);
}
// The list length follows count(), so it passes maxCount by one only when maxCount is 11 or less:
// 8 can give nine entries, while 24 or 128 stops at twelve.
std::vector<std::string> texts(Fdp& d, size_t maxCount, size_t maxLen) {
  std::vector<std::string> v(count(d, maxCount));
  for (auto& s : v) s = text(d, maxLen);
  return v;
}
// JSON-ish text: sometimes valid, often not.
std::string jsonText(Fdp& d, size_t max) {
  // Input that has run out picks 0, the empty text. Cases 1 and 2 are valid JSON whatever the
  // input holds, so the code behind the parser is reached without the fuzzer having to find JSON
  // by chance.
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: return "";
    case 1: return R"({"a":[1,2,{"b":null}],"c":"x"})";
    case 2: return "[" + std::to_string(num<int>(d)) + "]";
    default: return text(d, max);
  }
}

// A JSON object of a few members, values picked from the input: the shape
// the JSON push turns into an event.
std::string jsonObject(Fdp& d) {
  // Starts as an object rather than a default json, which is null: with no members drawn the text
  // is then {} and not null.
  json o = json::object();
  if (d.ConsumeBool()) o["t"] = d.ConsumeBool() ? "room_update" : text(d, 16);
  for (size_t i = 0, n = count(d, 6); i < n; ++i) {
    // A key may repeat or be empty, and a later one replaces the earlier value. It may also be
    // "t", in which case the event's kind can become a number, a list or a bool.
    std::string key = text(d, 8);
    switch (d.ConsumeIntegralInRange(0, 4)) {
      case 0: o[key] = num<int64_t>(d); break;
      case 1: o[key] = text(d, 64); break;
      case 2: o[key] = json::array({num<int>(d), text(d, 8), nullptr}); break;
      // With exceptions off, text that does not parse gives a discarded value instead of throwing.
      // It is dumped as <discarded>, so the finished text may be broken JSON even before the byte
      // change below.
      case 3: o[key] = json::parse(jsonText(d, 200), nullptr, false); break;
      default: o[key] = d.ConsumeBool(); break;
    }
  }
  // The strings can hold bytes that are not UTF-8, on which a plain dump() throws. The replace
  // handler writes the replacement character instead, so the harness itself does not fail here.
  std::string s = o.dump(-1, ' ', false, json::error_handler_t::replace);
  // Now and then one byte changed, so the text is no longer quite JSON.
  if (!s.empty() && d.ConsumeBool()) s[d.ConsumeIntegralInRange<size_t>(0, s.size() - 1)] = num<char>(d);
  return s;
}

// The fixed "world" is taken about half the time, since random bytes would seldom spell it; the
// same is done below for other values given as literals.
bnet::ChatItemRec chatItem(Fdp& d) {
  bnet::ChatItemRec c;
  c.scope = d.ConsumeBool() ? "world" : text(d, 8);
  c.name = text(d, 32);
  c.pid = text(d, 16);
  c.guest = d.ConsumeBool();
  c.text = text(d, 400);
  c.ts = num<uint64_t>(d);
  c.system = d.ConsumeBool();
  c.tag = text(d, 32);
  return c;
}

bnet::ChannelUserRec channelUser(Fdp& d) {
  bnet::ChannelUserRec u;
  u.name = text(d, 32);
  u.level = num<uint16_t>(d);
  u.cid = text(d, 16);
  u.guest = d.ConsumeBool();
  u.title = text(d, 64);
  u.room = text(d, 8);
  u.pid = text(d, 16);
  u.sname = text(d, 48);
  u.sbadge = text(d, 48);
  u.guild = text(d, 32);
  u.gmark = jsonText(d, 256);
  u.lgrade = num<uint8_t>(d);
  u.slad = text(d, 64);
  u.slvl = text(d, 32);
  return u;
}

// The int64 fields are drawn from their full range, so negative and extreme numbers reach the
// decoder, not just plausible ones.
bnet::RoomRowRec roomRow(Fdp& d) {
  bnet::RoomRowRec x;
  x.code = text(d, 8);
  x.mode = d.ConsumeBool() ? "BOSS" : text(d, 12);
  x.cap = num<uint8_t>(d);
  x.map = text(d, 24);
  x.locked = d.ConsumeBool();
  x.floor = num<int64_t>(d);
  x.stage = num<int64_t>(d);
  x.layout = num<int64_t>(d);
  x.vmap = text(d, 32);
  x.sfam = text(d, 32);
  x.lmask = num<uint8_t>(d);
  return x;
}

// deco stays at twelve entries or fewer, below its limit of 24, though each entry may be 65 bytes
// long against 64. slot is JSON-like text and may be empty or invalid.
bnet::RoomPlayerRec roomPlayer(Fdp& d) {
  bnet::RoomPlayerRec p;
  p.id = text(d, 16);
  p.deco = texts(d, 24, 64);
  p.team = num<uint8_t>(d);
  p.slot = jsonText(d, 2048);
  p.level = num<uint16_t>(d);
  p.title = text(d, 64);
  p.ailv = opt<uint8_t>(d);
  p.ccol = num<int64_t>(d);
  return p;
}

// "p1" is the id LLVMFuzzerTestOneInput puts in the cache, so about half the players find an entry
// there and the others mostly do not. A change to one of the two ids must be made to the other.
bnet::StatePlayer statePlayer(Fdp& d) {
  bnet::StatePlayer p;
  p.id = d.ConsumeBool() ? "p1" : text(d, 16);
  p.x = num<int64_t>(d);
  p.y = num<int64_t>(d);
  p.facing = num<uint8_t>(d);
  p.flags = num<uint64_t>(d);
  p.mpx = num<uint64_t>(d);
  p.ride = d.ConsumeBool() ? "shark" : text(d, 12);
  p.jump = num<uint64_t>(d);
  p.aq = opt<int64_t>(d);
  p.cur = text(d, 8);
  p.slip = opt<int16_t>(d);
  p.rad = num<uint64_t>(d);
  p.se = num<uint8_t>(d);
  p.extra = text(d, 512);
  p.jt = num<uint64_t>(d);
  return p;
}

// st can have nine entries, one past the limit of eight it is drawn with.
bnet::StateBomb stateBomb(Fdp& d) {
  bnet::StateBomb b;
  b.id = num<uint64_t>(d);
  b.flags = num<uint64_t>(d);
  b.st = texts(d, 8, 16);
  b.sk = text(d, 64);
  b.x = num<int64_t>(d);
  b.tc = num<uint8_t>(d);
  b.ft = num<uint16_t>(d);
  b.spx = num<int64_t>(d);
  b.spt = num<uint64_t>(d);
  b.bst = num<uint64_t>(d);
  return b;
}

bnet::StateItem stateItem(Fdp& d) {
  bnet::StateItem i;
  i.kind = num<uint16_t>(d);
  // fx and ex are drawn independently, so an item may carry neither, either one or both.
  if (d.ConsumeBool()) i.fx = bnet::StateItemFx{num<int64_t>(d), num<int64_t>(d), num<uint64_t>(d)};
  if (d.ConsumeBool()) i.ex = bnet::StateItemEx{num<uint8_t>(d), num<int64_t>(d), num<int64_t>(d)};
  return i;
}

// Each list draws its length first and then fills its elements in place. Limits of 8 and 4 allow
// nine and five entries, so the lists can go one over.
bnet::StateFrame state(Fdp& d) {
  bnet::StateFrame s;
  s.ts = num<uint64_t>(d);
  s.tl = num<int64_t>(d);
  s.players.resize(count(d, 8));
  for (auto& p : s.players) p = statePlayer(d);
  s.traps.resize(count(d, 4));
  for (auto& t : s.traps) t = {num<uint8_t>(d), num<uint8_t>(d), text(d, 8), text(d, 16), text(d, 2)};
  s.bombs.resize(count(d, 8));
  for (auto& b : s.bombs) b = stateBomb(d);
  s.blasts.resize(count(d, 8));
  for (auto& b : s.blasts)
    b = {num<uint8_t>(d), num<uint8_t>(d), num<uint16_t>(d), num<uint8_t>(d), num<uint8_t>(d), num<uint8_t>(d), text(d, 64)};
  s.items.resize(count(d, 8));
  for (auto& i : s.items) i = stateItem(d);
  s.moves = text(d, 16);
  s.pops = text(d, 16);
  s.labels.resize(count(d, 4));
  for (auto& l : s.labels) l = {num<uint8_t>(d), num<uint8_t>(d), text(d, 96)};
  if (d.ConsumeBool()) s.grid = text(d, 64);
  // Mode 0 comes up about half the time, and modeData is filled whichever mode was drawn, so mode
  // 0 may carry data and another mode may have none.
  s.mode = d.ConsumeBool() ? 0 : num<uint16_t>(d);
  s.modeData = text(d, 64);
  return s;
}

// The opt fields may each be missing on their own, so rows of one result can differ in which of
// them they have.
bnet::ResultRowRec resultRow(Fdp& d) {
  bnet::ResultRowRec x;
  x.pid = text(d, 16);
  x.res = text(d, 5);
  x.gold = num<int64_t>(d);
  x.petGold = opt<int64_t>(d);
  x.petExp = opt<int64_t>(d);
  x.gmark = jsonText(d, 256);
  x.sbadge = text(d, 48);
  x.lgrade = num<uint8_t>(d);
  x.lwp = num<int64_t>(d);
  x.combo = num<uint16_t>(d);
  x.cplExp = opt<int64_t>(d);
  x.cplGold = opt<int64_t>(d);
  x.slad = text(d, 64);
  x.dexp = opt<int64_t>(d);
  x.bexp = opt<int64_t>(d);
  x.pexp = opt<int64_t>(d);
  return x;
}

// ---- quest, gift, mail-note and mini-game pushes --------------------------
// The structured side reaches these feature decoders too, through the
// translators behind from_frame.

std::pair<uint16_t, std::string> eventFeatureFrame(Fdp& d) {
  switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0: return {0x0680, ts::write_quests_done(texts(d, 32, 96))};
    case 1: return {0x0C02, ts::write_gift_notice(jsonText(d, 600))};
    case 2: return {0x0D02, ts::write_note_new(num<uint16_t>(d))};
    default: return {0x0F02, ts::write_gacha_push(jsonText(d, 600))};
  }
}

// ---- social and adventure pushes --------------------------------------------

std::pair<uint16_t, std::string> lobbyFeatureFrame(Fdp& d) {
  switch (d.ConsumeIntegralInRange(0, 10)) {
    // The fixed list ends in the number 7, so code that walks it also meets an entry that is not
    // an object.
    case 0: {
      // A list the presence pushes after it can merge into.
      std::string list = d.ConsumeBool() ? R"({"friends":[{"name":"An","zedire":true},{"name":"Bo"},7]})"
                                         : jsonText(d, 600);
      return {0x0402, ts::write_friend_list(list)};
    }
    case 1: return {0x0404, ts::write_friend_ok({text(d, 16), text(d, 64)})};
    case 2: return {0x0405, ts::write_friend_event({text(d, 16), text(d, 32)})};
    case 3: {
      // "An" is a name in the fixed friend list above, so a presence drawn after that list can
      // match an entry of it.
      std::string name = d.ConsumeBool() ? "An" : text(d, 32);
      return {0x0406, ts::write_presence({name, d.ConsumeBool(), text(d, 160), text(d, 8), d.ConsumeBool(),
                                          text(d, 16), num<int64_t>(d)})};
    }
    case 4: return {0x0411, ts::write_whisper({text(d, 32), text(d, 32), text(d, 400), num<int64_t>(d)})};
    case 5:
      return {0x0421, ts::write_invite({text(d, 32), text(d, 8), text(d, 64), text(d, 12), num<uint8_t>(d),
                                        num<uint8_t>(d), text(d, 24)})};
    case 6: return {0x0422, ts::write_invite_ok(text(d, 32))};
    case 7: {
      bnet::RpgResultRec x{text(d, 64), d.ConsumeBool(), num<int64_t>(d), num<int64_t>(d), d.ConsumeBool(),
                           num<int64_t>(d), std::nullopt, num<int64_t>(d), num<int64_t>(d), d.ConsumeBool()};
      // cleared was left empty in the braces above and is filled here on a separate draw, so it
      // may be absent, or present but empty.
      if (d.ConsumeBool()) x.cleared = text(d, 32);
      return {0x0A80, ts::write_rpg_result(x)};
    }
    case 8:
      return {0x0A81, ts::write_bonus_result({text(d, 64), d.ConsumeBool(), num<int64_t>(d), num<int64_t>(d),
                                              num<int64_t>(d), d.ConsumeBool(), num<int64_t>(d)})};
    case 9: {
      bnet::RpgBoxesRec x;
      x.map = text(d, 64);
      x.won = d.ConsumeBool();
      x.rank = num<uint8_t>(d);
      for (uint8_t& v : x.rk) v = num<uint8_t>(d);
      x.kill = num<int64_t>(d);
      x.killAll = num<int64_t>(d);
      x.hit = num<int64_t>(d);
      x.party = num<uint8_t>(d);
      x.clearS = num<int64_t>(d);
      x.boxes.resize(count(d, 4));
      for (auto& m : x.boxes)
        m = {text(d, 16), text(d, 32), num<uint32_t>(d), num<uint16_t>(d), num<uint64_t>(d), num<uint8_t>(d),
             num<int8_t>(d)};
      x.got.resize(count(d, 16));
      for (auto& g : x.got) g = {num<uint32_t>(d), num<uint16_t>(d), num<uint64_t>(d), num<uint8_t>(d), text(d, 8)};
      x.full = d.ConsumeBool();
      x.note = text(d, 64);
      return {0x0A82, ts::write_rpg_boxes(x)};
    }
    default:
      return {0x0A83, ts::write_rpg_box_open({text(d, 16), num<uint8_t>(d), num<uint32_t>(d), num<uint16_t>(d),
                                              num<uint64_t>(d)})};
  }
}

// ---- guild and ladder pushes ----------------------------------------------

std::pair<uint16_t, std::string> guildLadderFrame(Fdp& d) {
  switch (d.ConsumeIntegralInRange(0, 5)) {
    case 0: return {0x0880, ts::write_guild_panel(jsonText(d, 600))};
    case 1: return {0x0881, ts::write_guild_list(text(d, 128), jsonText(d, 600))};
    case 2: return {0x0882, ts::write_guild_view(jsonText(d, 600))};
    case 3: return {0x0883, ts::write_guild_ok(text(d, 16), text(d, 96))};
    case 4: return {0x0E01, ts::write_ladder_wait(num<uint8_t>(d), num<uint16_t>(d), text(d, 256), text(d, 64))};
    default:
      return {0x0E03, ts::write_ladder_stat(num<uint8_t>(d), num<int64_t>(d), num<int64_t>(d), num<int64_t>(d),
                                            num<uint32_t>(d))};
  }
}

// ---- game-mode blocks and frames -----------------------------------------

#include "from_frame_boss_views.inc"
#include "from_frame_modes_one.inc"
#include "from_frame_modes_two.inc"

// One built-in frame, its opcode and its whole payload.
std::pair<uint16_t, std::string> frame(Fdp& d) {
  // The range must end at the number default stands for: a new case needs a higher upper bound, or
  // it is not reached. Input that has run out picks case 0.
  switch (d.ConsumeIntegralInRange(0, 27)) {
    case 0: {
      std::string b;  // the error with message: code, message, an unused i32
      // put_str writes no more than its last argument, so the 65 bytes text() may give are cut to
      // 64 here.
      bnet::put_str(b, text(d, 64), 64);
      bnet::put_str(b, text(d, 256), 256);
      bnet::put_fixed(b, num<int32_t>(d));
      return {0x0003, b};
    }
    case 1: return {0x0006, ts::write_error_short({text(d, 64), text(d, 256)})};
    case 2: {
      std::vector<bnet::ChannelRec> list(count(d, 64));
      for (auto& c : list) c = {text(d, 16), text(d, 16), text(d, 64), num<uint16_t>(d), num<uint16_t>(d), d.ConsumeBool()};
      return {0x0202, ts::write_channels(list)};
    }
    case 3: {
      bnet::ChannelUsersRec c{text(d, 16), num<uint16_t>(d), {}};
      c.users.resize(count(d, 200));
      for (auto& u : c.users) u = channelUser(d);
      return {0x0208, ts::write_channel_users(c)};
    }
    case 4: return {0x020A, ts::write_chat_line(chatItem(d))};
    case 5: {
      bnet::ChatHistoryRec h{d.ConsumeBool() ? "world" : text(d, 8), {}};
      h.items.resize(count(d, 200));
      for (auto& i : h.items) i = chatItem(d);
      return {0x020B, ts::write_chat_history(h)};
    }
    case 6: return {0x020C, ts::write_mega({text(d, 32), text(d, 400), text(d, 32), text(d, 32)})};
    case 7: {
      std::string b;  // the profile push: JSON text behind its byte count
      bnet::put_str(b, jsonText(d, 600), 60000);
      return {0x020E, b};
    }
    case 8: {
      bnet::RoomListRec x{text(d, 16), {}};
      x.rooms.resize(count(d, 512));
      for (auto& r : x.rooms) r = roomRow(d);
      return {0x0206, ts::write_room_list(x)};
    }
    case 9: {
      bnet::RoomUpdateRec x;
      x.rev = num<uint32_t>(d);
      x.room.mode = d.ConsumeBool() ? "CAPT" : text(d, 12);
      x.room.stage = num<int64_t>(d);
      x.room.boss = text(d, 64);
      x.players.resize(count(d, 8));
      for (auto& p : x.players) p = roomPlayer(d);
      x.caps = texts(d, 8, 16);
      return {0x0306, ts::write_room_update(x)};
    }
    case 10: return {0x0312, ts::write_queue(num<uint16_t>(d), d.ConsumeBool())};
    case 11: {
      uint16_t opcode = d.PickValueInArray<uint16_t>({0x0303, 0x030D, 0x0313});
      return {opcode, ts::write_one_string(text(d, 32), 32)};
    }
    // Two numbers lead to the state frame, so it is drawn twice as often as any other kind in this
    // switch.
    case 12:
    case 13: return {0x2003, ts::write_state(state(d))};
    case 14: {
      bnet::ResultRec x;
      // No winner and a winner with an empty name are different results, and both can be drawn.
      x.winner = d.ConsumeBool() ? std::optional<std::string>(text(d, 32)) : std::nullopt;
      x.winnerTeam = opt<uint8_t>(d);
      x.mode = text(d, 12);
      x.rows.resize(count(d, 8));
      for (auto& r : x.rows) r = resultRow(d);
      x.practice = d.ConsumeBool();
      x.norew = text(d, 8);
      return {0x2019, ts::write_result(x)};
    }
    case 15: return {0x2004, ts::write_event_names(texts(d, 128, 96))};
    case 16: {
      // The list of texts and counts get their lengths from separate draws, so they need not
      // match: three texts may come with seven counts.
      bnet::UseResRec x{d.ConsumeBool(), text(d, 16), texts(d, 64, 16), {}};
      x.counts.resize(count(d, 64));
      for (auto& c : x.counts) c = num<uint16_t>(d);
      return {0x2015, ts::write_useres(x)};
    }
    case 17: return {0x2016, ts::write_pfix({num<int64_t>(d), num<int64_t>(d), num<int64_t>(d)})};
    case 18:
      return {0x2017, ts::write_dart(num<int8_t>(d), num<int8_t>(d), num<int8_t>(d), num<int8_t>(d), num<uint16_t>(d))};
    case 19: {
      bnet::ScanRec x;
      x.values.resize(count(d, 3000));
      for (auto& v : x.values) v = num<uint16_t>(d);
      x.secs = num<uint8_t>(d);
      return {0x2018, ts::write_scan(x)};
    }
    case 20: {
      // The JSON push: a kind, then the event's JSON text behind a byte count.
      std::string b;
      bnet::put_str(b, d.ConsumeBool() ? "K" : text(d, 8), 8);
      std::string body = d.ConsumeBool() ? jsonObject(d) : jsonText(d, 600);
      // The count written here matches the body. A count that disagrees with the bytes behind it
      // comes from the cut or changed byte in structuredFrames().
      bnet::put_varint(b, body.size());
      b += body;
      return {0x0315, b};
    }
    case 21: return eventFeatureFrame(d);
    case 22: return lobbyFeatureFrame(d);
    case 23: return guildLadderFrame(d);
    case 24: return modesOneFrame(d);
    case 25: return modesTwoFrame(d);
    case 26: return bossViewsFrame(d);
    default: return {0x2020, ts::write_emote({text(d, 16), text(d, 32), text(d, 8), num<uint8_t>(d), text(d, 96)})};
  }
}

void structuredFrames(Fdp& d, bnet::MatchCache& cache) {
  // frame() takes at least one byte to choose its case, so the loop ends. Input that runs out
  // inside a frame leaves its remaining fields at their lowest values; the choice below is then 0
  // with length 0, and that last frame is decoded with an empty payload.
  while (d.remaining_bytes() > 0) {
    auto [opcode, payload] = frame(d);
    // Whole, cut at a field boundary or inside a field, or one byte changed.
    switch (d.ConsumeIntegralInRange(0, 3)) {
      // The upper bound is the full size, so this case can also leave the payload whole.
      case 0: payload.resize(d.ConsumeIntegralInRange<size_t>(0, payload.size())); break;
      case 1:
        // An empty payload must be skipped: size() - 1 would wrap round to the largest size_t and
        // the index would fall outside the string.
        if (!payload.empty()) payload[d.ConsumeIntegralInRange<size_t>(0, payload.size() - 1)] = num<char>(d);
        break;
      default: break;
    }
    decode(opcode, payload, cache);
  }
}

}  // namespace

// The match cache is local and the friend list, which lives outside it, is cleared, so an input
// gives the same result alone as after others. Both happen before the size check, which in turn
// must come before data[0] is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  bnet::MatchCache cache;
  bnet::forget_friends();  // each input starts without a friend list kept from the last
  if (size == 0) return 0;
  // Only the lowest bit of the first byte counts, and it is not passed on. The raw branch starts
  // with an empty cache, the other with one player.
  if (data[0] % 2 == 0) {
    rawFrames(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), cache);
  } else {
    // A player the state frames can find in the cache.
    cache.players["p1"] = {{"name", "An"}, {"cid", "C01"}, {"team", 1}};
    FuzzedDataProvider d(data + 1, size - 1);
    structuredFrames(d, cache);
  }
  return 0;
}
