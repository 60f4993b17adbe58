// Payload writers of the quest, gift, mail-note and mini-game pushes.
#include "frames/frames_event_features.h"

#include "bnet/codec/bnet.h"
#include "frames/frames_writers.h"

namespace ts {

// Quest names share the layout of a match's event names.
std::string write_quests_done(const std::vector<std::string>& names) { return write_event_names(names); }

std::string write_gift_notice(const std::string& jsonText) { return write_one_string(jsonText, 8000); }

std::string write_note_new(uint16_t unread) {
  std::string b;
  bnet::put_fixed(b, unread);
  return b;
}

std::string write_gacha_push(const std::string& jsonText) { return write_one_string(jsonText, 4000); }

}  // namespace ts
