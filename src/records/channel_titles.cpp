// Channel titles, grade names, and the entries into the picture game and
// the adventure channel.
#include "records/records.h"
#include "ui/ui.h"
#include "common/common.h"

std::string channelTabTitle() {
  static const std::pair<const char*, const char*> kTitles[] = {
      {"rpg", "Anh hùng"},      {"novice", "Tập sự"},    {"free", "Tự do"},
      {"ladder", "Siêu cấp"},   {"special", "Đặc biệt"}, {"event", "Sự kiện"},
  };
  for (const auto& [tab, title] : kTitles)
    if (chTab == tab) return title;
  // A tab the client has no title for is shown by its key.
  return chTab;
}

std::string gradeName(unsigned grade) {
  // The five ordinary grades count down: 101 is the lowest, "5 cấp".
  if (grade >= 101 && grade <= 105) return std::to_string(106 - grade) + " cấp";
  if (grade >= 1 && grade <= 10) return "Siêu cấp " + std::to_string(grade);
  return "—";
}

bool channelTabOff(const char* tab) {
  if (!tab) tab = "";
  if (channels.is_null() || (channels.is_object() && channels.empty()) || (channels.is_array() && channels.empty()))
    return false;
  auto open = [tab](const json& ch) {
    return jsonnum::str(ch, "tab", "") == tab && !jsonnum::flag(ch, "off", false);
  };
  if (channels.is_structured()) {
    for (const json& ch : channels)
      if (open(ch)) return false;
  } else if (open(channels)) {
    return false;
  }
  return true;
}
