// Which daily quests the player has looked at, per user and server day,
// kept in "quest_seen.txt" beside the other settings files.
#include "community/quests/quests.h"
#include "common/common.h"
#include "json_num.h"

std::set<std::string> questSeen;
std::string questSeenKey;

std::string questSeenPath() {
  // Without a data folder there is no settings file to read or write, not
  // even one in the working folder.
  if (sessionPath.empty()) return "";
  const size_t cut = sessionPath.find_last_of("/\\");
  if (cut == std::string::npos) return "quest_seen.txt";
  return sessionPath.substr(0, cut + 1) + "quest_seen.txt";
}

void questSeenLoad() {
  // The file is read at most once per user and day.
  const std::string key = myName + "|" + jsonnum::str(quests.data, "day", "");
  if (key == questSeenKey) return;
  // A new user or day starts empty.
  questSeenKey = key;
  questSeen.clear();
  // Another user's or an earlier day's file counts as nothing seen.
  std::string text;
  const std::string path = questSeenPath();
  if (path.empty() || !readWholeFile(path, text)) return;
  const size_t eol = text.find('\n');
  if (eol == std::string::npos || text.compare(0, eol, key) != 0) return;
  // The ids after the header line, comma-separated.
  std::string id;
  for (size_t i = eol + 1; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ',';
    if (c == '\r') continue;
    if (c != ',' && c != '\n') {
      id += c;
      continue;
    }
    if (!id.empty()) questSeen.insert(id);
    id.clear();
  }
}
