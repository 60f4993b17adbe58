// Computer players of a waiting room: adding one, moving it to the other
// side, its level and its npc key, as frames of the room family.
#include <cstdlib>

#include "bnet/codec/codec.h"

namespace bnet {

namespace {

constexpr int64_t kDefaultBotLevel = 2;

// A level given as a number or as decimal text (the room's level box sends
// text); anything else leaves the bot at the server's middle level.
int64_t bot_level(const json& message) {
  const json& v = jsonnum::at(message, "lv");
  if (v.is_number()) return any_number(message, "lv", kDefaultBotLevel);
  if (v.is_string()) return std::strtoll(v.get_ref<const std::string&>().c_str(), nullptr, 10);
  return kDefaultBotLevel;
}

}  // namespace

bool ws_bot(const std::string& type, const json& message, std::string& out) {
  std::string p;
  uint16_t opcode = 0;
  if (type == "room_add_bot") {
    opcode = op::RoomAddBot;
  } else if (type == "room_bot_team") {
    opcode = op::RoomBotTeam;
    put_str(p, text_field(message, "pid"), 16);
  } else if (type == "room_ailv") {
    opcode = op::RoomAilv;
    put_str(p, text_field(message, "pid"), 16);
    put_zigzag(p, bot_level(message));
  } else if (type == "room_ainpc") {
    opcode = op::RoomAinpc;
    put_str(p, text_field(message, "pid"), 16);
    put_str(p, text_field(message, "npc"), 8);
  } else {
    return false;
  }
  out = make_frame(opcode, p);
  return true;
}

}  // namespace bnet
