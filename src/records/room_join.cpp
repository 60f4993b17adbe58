// Joining a room by the number a player typed, from the lobby's chat or the
// plaza's.
#include <cctype>

#include "net/net.h"
#include "records/records.h"
#include "common/common.h"
#include "ui/ui.h"

// Turns typed text into a room code through normRoomCode, stops with a notice if there is nothing
// to ask for, and records pendingJoinCode only once net.send accepts the request.
void chatGoRoom(const std::string& text) {
  const std::string code = normRoomCode(text);
  if (code.empty()) return showNotice("Gõ /go <số phòng>, vd /go 123");
  const json& inner = jsonnum::at(room, "room");
  // The "\x01" default can never match, since a normalised code starts with R or S.
  if (inner.is_object() && jsonnum::str(inner, "code", "\x01") == code) return showNotice("Bạn đang ở phòng này rồi.");
  if (!loggedIn && !channel.is_object()) return showNotice("Hãy vào kênh trước.");
  if (net.send({{"t", "room_join"}, {"code", code}, {"password", ""}}))
    pendingJoinCode = code;
  else
    showNotice("Chưa kết nối máy chủ.");
}

std::string normRoomCode(const std::string& text) {
  std::string s;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s.empty()) return "";
  if (s[0] == 'R') return s;
  if (s[0] == 'S') {
    std::string rest = s.substr(1);
    // Pads to two digits, so "s5" gives "S05"; plain numbers get three, so "7" gives "R007".
    if (rest.size() < 2) rest.insert(0, 2 - rest.size(), '0');
    return "S" + rest;
  }
  if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
  return "R" + s;
}
