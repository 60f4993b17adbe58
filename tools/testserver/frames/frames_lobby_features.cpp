// Payload writers of the social and adventure pushes.
#include "frames/frames_lobby_features.h"

#include "frames/frames_put.h"

namespace ts {

namespace {

using bnet::put_byte;
using bnet::put_fixed;
using bnet::put_str;
using bnet::put_varint;
using bnet::put_zigzag;

}  // namespace

// ---- social ---------------------------------------------------------------

std::string write_friend_list(const std::string& jsonText) {
  std::string b;
  // The limit is the constant of the bnet library, not a number repeated here. Longer text is cut
  // at it, which can leave the JSON incomplete.
  put_str(b, jsonText, bnet::kFriendListMax);
  return b;
}

std::string write_friend_ok(const bnet::FriendOkRec& x) {
  std::string b;
  put_str(b, x.op, 16);
  put_str(b, x.name, 64);
  return b;
}

// The name limit here is 32, while write_friend_ok allows 64; the limits belong to each frame and
// can't be merged.
std::string write_friend_event(const bnet::FriendEventRec& x) {
  std::string b;
  put_str(b, x.kind, 16);
  put_str(b, x.name, 32);
  return b;
}

std::string write_presence(const bnet::PresenceRec& x) {
  std::string b;
  put_str(b, x.name, 32);
  put_byte(b, x.online ? 1 : 0);
  put_str(b, x.status, 160);
  put_str(b, x.room, 8);
  put_byte(b, x.locked ? 1 : 0);
  put_str(b, x.channel, 16);
  put_fixed(b, x.lastSeen);
  return b;
}

std::string write_whisper(const bnet::WhisperRec& x) {
  std::string b;
  put_str(b, x.from, 32);
  put_str(b, x.to, 32);
  put_str(b, x.text, 400);
  put_fixed(b, x.ts);
  return b;
}

std::string write_invite(const bnet::InviteRec& x) {
  std::string b;
  put_str(b, x.from, 32);
  put_str(b, x.code, 8);
  put_str(b, x.rname, 64);
  put_str(b, x.mode, 12);
  put_byte(b, x.cap);
  put_byte(b, x.count);
  put_str(b, x.map, 24);
  return b;
}

std::string write_invite_ok(const std::string& name) {
  std::string b;
  put_str(b, name, 32);
  return b;
}

// ---- adventure ------------------------------------------------------------

std::string write_rpg_result(const bnet::RpgResultRec& x) {
  std::string b;
  put_str(b, x.map, 64);
  put_byte(b, x.won ? 1 : 0);
  put_zigzag(b, x.coins);
  put_zigzag(b, x.exp);
  put_byte(b, x.lvUp ? 1 : 0);
  put_zigzag(b, x.level);
  // The string follows its presence byte only when it is set, so heroExp comes directly after a 0
  // byte.
  put_byte(b, x.cleared ? 1 : 0);
  if (x.cleared) put_str(b, *x.cleared, 32);
  put_zigzag(b, x.heroExp);
  put_zigzag(b, x.heroLv);
  put_byte(b, x.heroUp ? 1 : 0);
  return b;
}

std::string write_bonus_result(const bnet::BonusResultRec& x) {
  std::string b;
  put_str(b, x.map, 64);
  put_byte(b, x.over ? 1 : 0);
  put_zigzag(b, x.coins);
  put_zigzag(b, x.exp);
  put_zigzag(b, x.left);
  put_byte(b, x.lvUp ? 1 : 0);
  put_zigzag(b, x.level);
  return b;
}

// One element of the boxes list in write_rpg_boxes, which adds the size in front. The signature
// must stay a plain function taking a const reference, since put_subs takes a pointer to exactly
// that.
std::string write_rpg_box(const bnet::RpgBoxRec& x) {
  std::string b;
  put_str(b, x.pid, 16);
  put_str(b, x.name, 32);
  put_fixed(b, x.sn);
  put_fixed(b, x.n);
  put_varint(b, x.uid);
  put_byte(b, x.g0);
  // The cast keeps the low eight bits, so a value of -1 would travel as 255.
  put_byte(b, static_cast<uint8_t>(x.b));
  return b;
}

std::string write_rpg_got(const bnet::RpgGotRec& x) {
  std::string b;
  put_fixed(b, x.sn);
  put_fixed(b, x.n);
  put_varint(b, x.uid);
  put_byte(b, x.g0);
  put_str(b, x.src, 8);
  return b;
}

std::string write_rpg_boxes(const bnet::RpgBoxesRec& x) {
  std::string b;
  put_str(b, x.map, 64);
  put_byte(b, x.won ? 1 : 0);
  put_byte(b, x.rank);
  // The entries of rk are written bare, with no count in front, so a reader has to know their
  // number beforehand.
  for (uint8_t v : x.rk) put_byte(b, v);
  put_zigzag(b, x.kill);
  put_zigzag(b, x.killAll);
  put_zigzag(b, x.hit);
  put_byte(b, x.party);
  put_zigzag(b, x.clearS);
  // Both lists come before full and note. Their counts and record sizes are what let a reader find
  // those two last fields.
  put_subs(b, x.boxes, write_rpg_box);
  put_subs(b, x.got, write_rpg_got);
  put_byte(b, x.full ? 1 : 0);
  put_str(b, x.note, 64);
  return b;
}

// Takes the same kinds of fields as write_rpg_box but in another order: b comes straight after
// pid, and neither name nor g0 is sent. The two can't share a writer.
std::string write_rpg_box_open(const bnet::RpgBoxOpenRec& x) {
  std::string b;
  put_str(b, x.pid, 16);
  put_byte(b, x.b);
  put_fixed(b, x.sn);
  put_fixed(b, x.n);
  put_varint(b, x.uid);
  return b;
}

}  // namespace ts
