// Records of the social and adventure pushes, with their readers. Each
// reader fills a record whose fields start at their defaults and answers
// false when a field is cut short or breaks its limit (a record that ends
// early reads fine). The test server writes the same structures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bnet/codec/codec.h"

namespace bnet {

// ---- social ---------------------------------------------------------------

// Friend operation answered, 0x0404.
struct FriendOkRec {
  std::string op, name;
};

// Friend request or answer from someone, 0x0405.
struct FriendEventRec {
  std::string kind, name;
};

// Presence of one friend, 0x0406.
struct PresenceRec {
  std::string name;
  bool online = false;
  std::string status, room;
  bool locked = false;
  std::string channel;
  int64_t lastSeen = 0;
};

// Whisper, 0x0411.
struct WhisperRec {
  std::string from, to, text;
  int64_t ts = 0;
};

// Invitation into a room, 0x0421.
struct InviteRec {
  std::string from, code, rname, mode;
  uint8_t cap = 0, count = 0;
  std::string map;
};

// Most bytes of the friend list text in 0x0402.
constexpr size_t kFriendListMax = 1048000;

bool read_friend_ok(FriendOkRec& rec, Reader& r);
bool read_friend_event(FriendEventRec& rec, Reader& r);
bool read_presence(PresenceRec& rec, Reader& r);
bool read_whisper(WhisperRec& rec, Reader& r);
bool read_invite(InviteRec& rec, Reader& r);

// ---- adventure ------------------------------------------------------------

// Stage result, 0x0A80.
struct RpgResultRec {
  std::string map;
  bool won = false;
  int64_t coins = 0, exp = 0;
  bool lvUp = false;
  int64_t level = 0;
  std::optional<std::string> cleared;  // behind its presence byte
  int64_t heroExp = 0, heroLv = 0;
  bool heroUp = false;
};

// Bonus stage result, 0x0A81.
struct BonusResultRec {
  std::string map;
  bool over = false;
  int64_t coins = 0, exp = 0, left = 0;
  bool lvUp = false;
  int64_t level = 0;
};

// One party member's box in 0x0A82.
struct RpgBoxRec {
  std::string pid, name;
  uint32_t sn = 0;
  uint16_t n = 0;
  uint64_t uid = 0;
  uint8_t g0 = 0;
  int8_t b = 0;
};

// One item won in 0x0A82.
struct RpgGotRec {
  uint32_t sn = 0;
  uint16_t n = 0;
  uint64_t uid = 0;
  uint8_t g0 = 0;
  std::string src;
};

// Party reward boxes, 0x0A82.
struct RpgBoxesRec {
  std::string map;
  bool won = false;
  uint8_t rank = 0;
  uint8_t rk[4] = {0, 0, 0, 0};
  int64_t kill = 0, killAll = 0, hit = 0;
  uint8_t party = 0;
  int64_t clearS = 0;
  std::vector<RpgBoxRec> boxes;  // at most 4
  std::vector<RpgGotRec> got;    // at most 16
  bool full = false;
  std::string note;
};

// A box opened by a party member, 0x0A83.
struct RpgBoxOpenRec {
  std::string pid;
  uint8_t b = 0;
  uint32_t sn = 0;
  uint16_t n = 0;
  uint64_t uid = 0;
};

bool read_rpg_result(RpgResultRec& rec, Reader& r);
bool read_bonus_result(BonusResultRec& rec, Reader& r);
bool read_rpg_box(RpgBoxRec& rec, Reader& r);
bool read_rpg_got(RpgGotRec& rec, Reader& r);
bool read_rpg_boxes(RpgBoxesRec& rec, Reader& r);
bool read_rpg_box_open(RpgBoxOpenRec& rec, Reader& r);

}  // namespace bnet
