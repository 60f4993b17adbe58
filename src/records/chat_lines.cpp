// Chat lists: the guarded push every producer uses, the unguarded list
// operations of the guild log and whisper conversations, and the megaphone
// helpers.
#include <utility>

#include "records/records.h"
#include "platform/platform.h"
#include "common/common.h"

std::vector<ChatLine> chatLobby;
std::vector<ChatLine> chatRoom;
std::set<std::string> blockedNames;
std::deque<MegaLine> megaQueue;

bool chatBlocked(const ChatLine& line) {
  // System lines speak for the client, never for a player, so the block
  // list does not apply to them.
  return !line.system && !blockedNames.empty() && blockedNames.count(stripChatTag(line.sender));
}

void chatPush(std::vector<ChatLine>& list, const ChatLine& line) {
  if (chatBlocked(line)) return;
  list.push_back(line);
  list.back().ticks = nowTicks();
  if (list.size() > kChatKeep) list.erase(list.begin());
}

void chatAppend(std::vector<ChatLine>& list, const ChatLine& line) { list.push_back(line); }

void chatAppendMove(std::vector<ChatLine>& list, ChatLine& line) {
  list.push_back(std::move(line));
  // A moved-from string is only "valid but unspecified": make it empty.
  line.sender.clear();
  line.text.clear();
  line.pid.clear();
}

void chatPopFront(std::vector<ChatLine>& list) {
  if (!list.empty()) list.erase(list.begin());
}

void chatClear(std::vector<ChatLine>& list) { list.clear(); }

std::string stripChatTag(const std::string& name) {
  // The client puts at most one of these in front of a sender's name.
  for (const char* tag : {"[Hội] ", "[Riêng] ", "[Loa] "})
    if (name.starts_with(tag)) return name.substr(std::char_traits<char>::length(tag));
  return name;
}

std::string megaText(const std::string& sender, const std::string& text) {
  // Server-sent greetings come in several spellings; the longer forms are
  // tested first so their trailing blank is not left in the result.
  if (!sender.empty()) return text;
  for (const char* greeting : {"Mọi người chúc mừng~! ", "Mọi người chúc mừng~!", "Mọi người chúc mừng! ",
                               "Mọi người chúc mừng "})
    if (text.starts_with(greeting)) return "Chúc mừng " + text.substr(std::char_traits<char>::length(greeting));
  return text;
}

void megaQueuePush(MegaLine&& line) { megaQueue.push_back(std::move(line)); }

void showSystemLine(const std::string& text) {
  ChatLine line;
  line.text = text;
  line.system = true;
  if (scene == Scene::Lobby)
    chatPush(chatLobby, line);
  else if (scene == Scene::Room || scene == Scene::Match)
    chatPush(chatRoom, line);
  else
    showNotice(text);
}
