// Match scene, state messages and rendering.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "json.h"
#include "match/state/effects.h"
#include "match/state/match_flow.h"
#include "match/state/objects.h"
#include "match/state/reconcile.h"
#include "match/state/world.h"

// Match messages applied by the dispatcher (placeholders until built):
// "match_start": the new match world, then the match scene.
void matchStartApply(const json& ev);
// "state": one server state of the running match.
void stateApply(const json& ev);
// "pfix": the server's forced position fix of the local player.
void pfixApply(const json& ev);
// "rpg_boxes": the adventure reward boxes offered after a stage.
void onRpgBoxes(const json& ev);
// "rpg_box_open": a player opened one of the reward boxes.
void onRpgBoxOpen(const json& ev);
// The room held is an adventure room.
bool isRpgRoom();
// "bonus_key" and "bonus_offer": the bonus keys held and a bonus-stage offer.
void onBonusKey(const std::string& t, const json& ev);

// The local player's character id.
std::string myCharId();
// The character id the match player list holds for a player; false when the
// player is not in it.
bool matchPlayerCid(const std::string& pid, std::string& cid);

// The "boss" block of a match start or state: the mode handler its first
// mode key names, or the tower boss when it names none.
void bossBlockApply(const json& boss);
// The per-mode handlers the boss block is handed to.
void onBossNcap(const json& boss);
void onBossSeal(const json& boss);
void onBossSurv(const json& boss);
void onBossTb(const json& boss);
void onBossCapt(const json& boss);
void onBossZomb(const json& boss);
void onBossKart(const json& boss);
void onBossRabb(const json& boss);
void onBossBula(const json& boss);
void onBossClov(const json& boss);
void onBossSnowf(const json& boss);
void onBossMagn(const json& boss);
void onBossWrig(const json& boss);
// A block without any mode key: the boss of a tower floor.
void onTowerBoss(const json& boss);

// The time-bomb mode's record.
struct TbState {
  bool active = false;
  std::string phase;          // "ph" of the last block
  std::string cur;            // the player the roulette points at
  std::string holder;         // who holds the bomb
  int32_t elapsed = 0;        // ms the holder has held it, as of elapsedTicks
  uint32_t startTicks = 0;    // when the mode became active
  uint32_t elapsedTicks = 0;  // when elapsed was set
  int32_t cautionChannel = -1;  // the looping caution sound, -1 when none plays
};
extern TbState bossTb;

// Scene 4: one frame of the match, dt in seconds (at most 0.05).
void sceneMatch(float dt);
// Replaces the sprite of a match item in the item tables.
void setItemSprite(const std::string& itemKey, const std::string& sprite);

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

// ---- bonus keys and the bonus-stage offer ---------------------------------

// The json of the last bonus-stage offer (null when none).
extern json bonusOffer;
// The text of the last bonus-key notice and when it arrived (0 = none).
extern std::string bonusKeyMsg;
extern uint32_t bonusKeyMsgAt;
// The bonus-key notice and, outside matches, the bonus-stage offer.
void drawBonusKey();

// ---- the lucky card, emotion art and the match's server events -------------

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
// Stops the time-bomb caution sound and empties the time-bomb record.
void resetBossTb();
// Match events outside the state frames:
void onLoadout(const json& ev);       // "loadout": the player's items for this match
void onDart(const json& ev);          // "dart": a dart in flight
void onScan(const json& ev);          // "scan": cells revealed by a scanner
void onUseres(const json& ev);        // "useres": answer to an item use
void onMatchEvent(const json& ev);    // "event": a match event code
void onMatchOver(const json& ev);     // "match_over": the match ended or was lost
void onMatchLink(const json& ev);     // "match_link": the match link went down or came back
void onMatchResult(const json& ev);   // "match_result": the match's result
void onStageResult(const json& ev);   // "stage_result": a monster stage part ended
void onRpgMap(const json& ev);        // "rpg_map": the next part of a multi-part stage
void onRpgResult(const json& ev);     // "rpg_result": an adventure stage ended
void onBonusResult(const json& ev);   // "bonus_result": a bonus stage ended
void onTowerResult(const json& ev);   // "tower_result": a tower floor was cleared

// Emote slot i of the profile (an object), or null.
json emoSlotAt(int32_t i);
// Whether a character can show an emotion: its own art or the generic icon.
bool hasEmotion(const std::string& cid, const std::string& code);

void onEmote(const json& ev);         // "emote": a player shows an emote

// True when no open channel of that tab is in the channel list.
bool channelTabOff(const char* tab);
