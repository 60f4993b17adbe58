// The ladder: the personal-info ladder pages, the grade reveal and the ranked
// search events.
#pragma once
#include <string>

#include "records/records.h"
#include "ui/ui.h"

// Shows (hiddenNow) or hides the ladder grade next to the name.
void ladderReveal(bool hiddenNow);
// Its reply: stored as ladder.info, and its "lad" object as the profile's.
void ladderRevealDone(const json& result);

// The ladder pages of the personal-info screen: "lad" or "lsn".
void ladderMyInfo(const std::string& page);

// The ranked search events:
void onLadderWait(const json& ev);    // "ladder_wait": ranked team search state
void onLadderStat(const json& ev);    // "ladder_stat": ranked grade after a match
