// The profile's emote slots and whether a character can show an emotion.
#include "records/records.h"
#include "gfx/gfx.h"
#include "shell/ui/ui.h"
#include "match/match.h"

json emoSlotAt(int32_t i) {
  const json& slots = jsonAt(PROF, "emoSlots");
  if (!slots.is_array() || i < 0 || static_cast<size_t>(i) >= slots.size()) return nullptr;
  const json& slot = slots[static_cast<size_t>(i)];
  return slot.is_object() ? slot : json();
}

bool hasEmotion(const std::string& cid, const std::string& code) {
  // 1.
  if (!emotionSheet(cid, code).empty()) return true;
  // 2.
  return gfx.sheet("Emotion/icon_" + code) != nullptr;
}
