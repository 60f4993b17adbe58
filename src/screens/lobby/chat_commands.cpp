// What a submitted chat line does: megaphone, room numbers, invitations,
// guild chat, whispers, player look-ups or plain chat; and the room-code
// normaliser the room-number dialog shares.
#include <cctype>

#include "community/community.h"
#include "records/records.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "text_util.h"

namespace {

const char* const kNoLink = "Chưa kết nối máy chủ.";

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimSpaces(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void systemLine(std::vector<ChatLine>& lines, const std::string& text) {
  ChatLine line;
  line.text = text;
  line.system = true;
  chatPush(lines, line);
}

void sendOrWarn(const json& msg) {
  if (!net.send(msg)) showNotice(kNoLink);
}

void whoIs(std::vector<ChatLine>& lines, const std::string& T) {
  const std::string wanted = trimSpaces(T.size() > 5 ? T.substr(5) : "");
  if (wanted.empty()) return systemLine(lines, "Cú pháp: /who <tên người chơi>");
  const std::vector<KnownPlayer> known = chatKnownPlayers();
  const KnownPlayer* found = nullptr;
  for (const KnownPlayer& k : known)
    if (k.name == wanted) {
      found = &k;
      break;
    }
  if (!found)
    for (const KnownPlayer& k : known)
      if (lower(k.name) == lower(wanted)) {
        found = &k;
        break;
      }
  if (!found) return systemLine(lines, "Không tìm thấy người chơi " + wanted + " trong kênh.");
  if (found->guest) return systemLine(lines, found->name + " là khách — chưa có trang thông tin.");
  showPlayer(found->name);
}

bool isWhisper(const std::string& T) {
  return T.size() >= 2 && T[0] == '/' && T[1] != ' ' && T.find(' ') != std::string::npos;
}

// Where the target name ends in B: after the longest known name with a
// space that B starts with (any case), else at B's first space.
size_t whisperNameEnd(const std::string& B) {
  size_t best = std::string::npos;
  const std::string lowB = lower(B);
  for (const KnownPlayer& k : chatKnownPlayers()) {
    const size_t L = k.name.size();
    if (k.name.find(' ') == std::string::npos || L >= B.size()) continue;
    if (lowB.compare(0, L, lower(k.name)) != 0 || B[L] != ' ') continue;
    if (best == std::string::npos || L > best) best = L;
  }
  return best != std::string::npos ? best : B.find(' ');
}

void whisper(std::vector<ChatLine>& lines, const std::string& T) {
  const std::string B = T.substr(1);
  const size_t end = whisperNameEnd(B);
  const std::string target = B.substr(0, end);
  std::string message = B.substr(end + 1);
  message.erase(0, message.find_first_not_of(' ') == std::string::npos ? message.size()
                                                                        : message.find_first_not_of(' '));
  if (message.empty()) return systemLine(lines, "Cú pháp thì thầm: /<tên người chơi> <nội dung>");
  sendOrWarn({{"t", "pm"}, {"to", target}, {"text", message}});
}

void addKnown(const json& user, std::vector<KnownPlayer>& out) {
  if (!user.is_object()) return;
  const json& name = jsonnum::at(user, "name");
  if (!name.is_string() || name.get_ref<const std::string&>().empty()) return;
  const json& guest = jsonnum::at(user, "guest");
  out.push_back({name.get<std::string>(), guest.is_boolean() && guest.get<bool>()});
}

}  // namespace

void chatSubmit(std::vector<ChatLine>& lines) {
  const std::string T = chatField.text;
  if (txt::startsWith(T, "/loa ")) {  // the loudspeaker: the whole server reads it
    net.send({{"t", "mega"}, {"text", T.substr(5)}});
  } else if (T == "/go" || txt::startsWith(T, "/go ")) {  // go to a room by its code
    chatGoRoom(T.size() > 4 ? T.substr(4) : "");
  } else if (txt::startsWith(T, "/moi ")) {  // invite a player to this room
    sendInvite(T.substr(5));
  } else if (txt::startsWith(T, "/h ")) {  // guild chat
    net.send({{"t", "gchat"}, {"text", T.substr(3)}});
  } else if (txt::startsWith(T, "/r ")) {  // reply to the last whisper received
    if (pmFrom.empty())
      showNotice("Chưa có ai nhắn riêng cho bạn.");
    else
      net.send({{"t", "pm"}, {"to", pmFrom}, {"text", T.substr(3)}});
  } else if (T == "/who" || txt::startsWith(T, "/who ")) {  // where a player is
    whoIs(lines, T);
  } else if (isWhisper(T)) {  // a whisper to one player
    whisper(lines, T);
  } else if (!T.empty()) {  // anything else is said to the channel
    sendOrWarn({{"t", "chat"}, {"text", T}});
  } else {
    return;
  }
  chatField.text.clear();
}

std::vector<KnownPlayer> chatKnownPlayers() {
  std::vector<KnownPlayer> out;
  if (channelUsers.is_array() || channelUsers.is_object())
    for (const json& u : channelUsers) addKnown(u, out);
  const json& players = jsonnum::at(room, "players");
  if (room.is_object() && players.is_array())
    for (const json& p : players) addKnown(p, out);
  return out;
}
