// Least bodies of the event handlers whose rules are built later.
#include "dispatch/dispatch.h"

void onGuild(const json&) {}            // TODO(unbuilt)
void onGuildList(const json&) {}        // TODO(unbuilt)
void onGuildOk(const json&) {}          // TODO(unbuilt)
void onFriends(const json&) {}          // TODO(unbuilt)
void onFriendEvent(const json&) {}      // TODO(unbuilt)
void onFriendOk(const json&) {}         // TODO(unbuilt)
void onPm(const json&) {}               // TODO(unbuilt)
void onMega(const json&) {}             // TODO(unbuilt)
void onInvite(const json&) {}           // TODO(unbuilt)
void onNoteNew(int) {}                  // TODO(unbuilt)
void onProfileBlockrep(const json&) {}  // TODO(unbuilt)
void openLuckyCard(const json&) {}      // TODO(unbuilt)
void onGiftNotice(const json&) {}       // TODO(unbuilt)
void onLadderWait(const json&) {}       // TODO(unbuilt)
void onLadderStat(const json&) {}       // TODO(unbuilt)
void onOmaps(const json&) {}            // TODO(unbuilt)
void onMaps(const json&) {}             // TODO(unbuilt)
void onEmote(const json&) {}            // TODO(unbuilt)
void onQueueStatus(const json&) {}      // TODO(unbuilt)
void onQueueLeft(const json&) {}        // TODO(unbuilt)
void onMatchFound(const json&) {}       // TODO(unbuilt)
// TODO(unbuilt): the couple partner's arrival and the arrival greetings.
void coupleArrivalCheck(const json&) {}
void roomArrivals(const json&, bool) {}
void onLoadout(const json&) {}          // TODO(unbuilt)
void onDart(const json&) {}             // TODO(unbuilt)
void onScan(const json&) {}             // TODO(unbuilt)
void onUseres(const json&) {}           // TODO(unbuilt)
void onMatchEvent(const json&) {}       // TODO(unbuilt)
void onMatchOver(const json&) {}        // TODO(unbuilt)
void onMatchLink(const json&) {}        // TODO(unbuilt)
void onMatchResult(const json&) {}      // TODO(unbuilt)
void onQuestDone(const json&) {}        // TODO(unbuilt)
void onStageResult(const json&) {}      // TODO(unbuilt)
void onRpgMap(const json&) {}           // TODO(unbuilt)
void onRpgResult(const json&) {}        // TODO(unbuilt)
void onBonusResult(const json&) {}      // TODO(unbuilt)
void onTowerResult(const json&) {}      // TODO(unbuilt)

std::string pmFrom;                     // TODO(unbuilt): set by the whisper handler
void onNotes(const json&) {}            // TODO(unbuilt)
