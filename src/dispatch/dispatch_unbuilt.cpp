// Least bodies of the event handlers whose rules are built later.
#include "dispatch/dispatch.h"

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

