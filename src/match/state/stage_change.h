// The stage-change banner of multi-part stages and the AI-battle rewards.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct StageState {
  bool active = false;    // the stage-change banner shows
  int32_t phase = 0;      // animation phase 0…3 of the match screen (2 skips 0 and 1)
  int32_t step = 0;       // tick counter within the phase
  int32_t x = 0, y = 0;   // offset of the banner sheet
  std::string sheet;      // banner sheet name
  uint32_t startTicks = 0;
  int32_t ticksDone = 0;  // 30-ms ticks the match screen has processed
};
extern StageState stageState;

// An item picked up in an AI battle, shown over the player's head.
struct PickupFx {
  std::string pid;
  std::string icon;  // icon sheet of the item
  uint32_t at = 0;   // ticks of the pickup
};
// Oldest first, at most kPickupFxMax.
extern std::vector<PickupFx> pickupFx;
constexpr size_t kPickupFxMax = 16;

// The monsters and banner of the next part of a monster stage.
void monStageChange();
// An "RPK:" event line: a reward picked up in an AI battle.
void onAiBattleReward(const std::string& line);
