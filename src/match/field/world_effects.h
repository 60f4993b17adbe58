// The short-lived effects the match frame draws over the world: their timed
// lists (appended by the ground-object watcher and the state handler,
// aged and pruned by the drawing) and the routines that draw them.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "match/field/world_pass.h"

// The timed lists themselves (trap flashes, web shots, pet speech) are the
// map-object watcher's, in world_pass.h.

// The coin amount a taken reward item pops (0 for none).
int rewardPopAmount(int itemType, bool zombieMode, bool aibMode);
// The ground-trap frame of an object; -1 when it is not drawn this frame.
int groundObjectFrame(const std::string& kind, const std::string& state, bool covered, uint32_t now);
// The trapped-bubble frame and vertical offset after `secondsTrapped`.
void trappedBubbleFrame(float secondsTrapped, int lastFrame, int& frame, int& offset);
// A ghost's drawn position and frame; false when a leaving ghost is done.
bool ghostPose(int state, int x, int y, uint32_t moveTick, uint32_t stateTick, uint32_t now, int cols, int rows,
               int& outX, int& outY, int& frame);
