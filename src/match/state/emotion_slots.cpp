// The profile's emote slots and whether a character can show an emotion.
#include "records/records.h"
#include "gfx/gfx.h"
#include "ui/ui.h"
#include "match/state/state.h"
#include "common/common.h"

bool emoteBar = false;

json emoSlotAt(int32_t i) {
  const json& slots = jsonnum::at(PROF, "emoSlots");
  if (!slots.is_array() || i < 0 || static_cast<size_t>(i) >= slots.size()) return nullptr;
  const json& slot = slots[static_cast<size_t>(i)];
  return slot.is_object() ? slot : json();
}

bool hasEmotion(const std::string& cid, const std::string& code) {
  // The character has the emote's sheet.
  if (!emotionSheet(cid, code).empty()) return true;
  // Or the emote has an icon.
  return gfx.sheet("Emotion/icon_" + code) != nullptr;
}

// The character the local player shows: the match's or the room's record
// when the id is known, else the own choice.
std::string ownCharId() { return myPid.empty() ? myCharId() : playerCid(myPid); }
