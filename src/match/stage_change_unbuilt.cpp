// Least bodies of the stage change and the AI-battle rewards.
#include "match/stage_change.h"

StageState stageState;                       // TODO(unbuilt): the rest of the banner record
void monStageChange() {}                     // TODO(unbuilt)
void onAiBattleReward(const std::string&) {} // TODO(unbuilt)
