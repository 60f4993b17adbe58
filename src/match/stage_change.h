// The stage-change banner of multi-part stages and the AI-battle rewards.
#pragma once
#include <string>

struct StageState {
  bool active = false;  // the stage-change banner shows
};
extern StageState stageState;

// The monsters and banner of the next part of a monster stage.
void monStageChange();
// An "RPK:" event line: a reward picked up in an AI battle.
void onAiBattleReward(const std::string& line);
