#include "records/room_record.h"

#include <cmath>
#include <string>

#include "records/records.h"
#include "common/common.h"
#include "json_num.h"

namespace {

// The member of an object, or null when absent; anything but an object throws.
const json& member(const json& obj, const char* key) {
  if (!obj.is_object()) throw json::type_error::create(302, "room entry is not an object", &obj);
  return jsonnum::at(obj, key);
}

}  // namespace

bool inRoom() { return room.is_object(); }

const json& roomInfo() {
  static const json empty = json::object();
  if (!room.is_object()) return empty;
  const json& r = member(room, "room");
  return r.is_null() ? empty : r;
}

const json& roomPlayers() {
  static const json empty = json::array();
  if (!room.is_object()) return empty;
  const json& p = member(room, "players");
  if (p.is_null()) return empty;
  if (!p.is_array()) throw json::type_error::create(302, "room players is not an array", &p);
  return p;
}

std::string playerStr(const json& p, const char* key, const std::string& def) {
  const json& v = member(p, key);
  return v.is_null() ? def : v.get<std::string>();
}

int64_t playerInt(const json& p, const char* key, int64_t def) {
  const json& v = member(p, key);
  if (v.is_null()) return def;
  // Whole numbers sometimes arrive as 4.0; a float no int can hold reads as
  // the default. A text or a list is a broken entry and throws as any other
  // member does.
  if (v.is_number_float() && !(std::fabs(jsonnum::numD(v, 0)) <= 9.2e18)) return def;
  if (v.is_number()) return jsonnum::numI64(v, def);
  return v.get<int64_t>();
}

bool playerBool(const json& p, const char* key, bool def) {
  const json& v = member(p, key);
  return v.is_null() ? def : v.get<bool>();
}

std::string roomStr(const char* key, const std::string& def) { return playerStr(roomInfo(), key, def); }
int64_t roomInt(const char* key, int64_t def) { return playerInt(roomInfo(), key, def); }
bool roomBool(const char* key, bool def) { return playerBool(roomInfo(), key, def); }

const json* roomPlayer(const std::string& pid) {
  for (const json& p : roomPlayers())
    if (playerStr(p, "id", "") == pid) return &p;
  return nullptr;
}

const json* roomMe() { return myPid.empty() ? nullptr : roomPlayer(myPid); }

bool iAmHost() { return !myPid.empty() && roomStr("host", "") == myPid; }
