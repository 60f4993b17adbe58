// The match's own records beyond the world: the handlers of the match
// start, state and position-fix messages, the local player's character and
// prediction, the bonus keys and offer, the lucky card, the emotion art and
// the profile's emote slots.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "json.h"

// W.grid replaced by a grid the server sends outside a state frame.
void stateGrid(const json& grid);
// The room held is an adventure room.
bool isRpgRoom();
// "bonus_key" and "bonus_offer": the bonus keys held and a bonus-stage offer.
void onBonusKey(const std::string& t, const json& ev);

// The local player's character id.
std::string myCharId();
// The character id the match player list holds for a player; false when the
// player is not in it.
bool matchPlayerCid(const std::string& pid, std::string& cid);
// The local movement prediction; `active` is cleared when the player is
// stopped from outside the match scene.
struct Prediction {
  bool active = false;
  bool trapSnapped = false;
  bool resync = false;
  bool fireFreezeDone = false;
  float x = 0, y = 0;        // predicted position
  float offX = 0, offY = 0;  // drawn at (x + offX, y + offY); fades to 0
  uint32_t fireFreezeTicks = 0;
  std::set<std::pair<int32_t, int32_t>> passCells;  // cells whose bombs may be walked through
};
extern Prediction pred;
// Typing began in the match's chat line: the walk is no longer predicted.
void chatTypingStarts();
// The json of the last bonus-stage offer (null when none).
extern json bonusOffer;
// The text of the last bonus-key notice and when it arrived (0 = none).
extern std::string bonusKeyMsg;
extern uint32_t bonusKeyMsgAt;
// The lucky-card dialog, drawn while `open` is set.
struct LuckyCard {
  bool open = false;
  json reward;            // the event's "reward", null when absent
  uint32_t openedAt = 0;  // ticks of the first frame the dialog was drawn, 0 = not yet
  uint32_t pickedAt = 0;  // ticks when a card was flipped
  int32_t picked = -1;    // the card flipped (0-2), -1 none yet
};
extern LuckyCard luckyCard;
// The emotion sheet to play for a character and an emotion code, or "" when
// no character has art for it.
std::string emotionSheet(const std::string& cid, const std::string& code);
// How long one play of an emotion sheet lasts (2200 for "").
uint32_t emotionDurationMs(const std::string& sheet);
// The non-empty "seq" of a sheet's layer entry in the sprite manifest, or null.
const json* layerSeqOf(const std::string& sheet);
// The frame mask of an emotion drawn with another character's art, or null.
const char* emoteFrameMask(const std::string& code);
// The character shown for a player of the match or the room ("C00" when unknown).
std::string playerCid(const std::string& pid);
// Emote slot i of the profile (an object), or null.
json emoSlotAt(int32_t i);
// Whether a character can show an emotion: its own art or the generic icon.
bool hasEmotion(const std::string& cid, const std::string& code);
// The character the local player shows: the match's or the room's record
// when the id is known, else the own choice.
std::string ownCharId();
// The emote panel of the room and the match is open.
extern bool emoteBar;
// True for the modes that offer teams: "FFA", "TEAM", "SURV", "TBOMB",
// "HEDGE", "CAPT" and the codes starting with "AIB" or "SF".
bool isCoreMode(const std::string& mode);
