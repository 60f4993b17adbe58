// The match camera's record. The spectator keys choose whom it follows;
// the camera step of the match frame moves it.
#pragma once
#include <cstdint>
#include <string>

struct MatchCamera {
  float camX = 0, camY = 0;  // focus point of the last frame, map pixels
  int32_t mode = 0;          // 0 off, 1 follow a player, 2 free scroll, 3 waiting before following
  bool catchUp = false;      // a smooth approach to a newly chosen target is under way
  uint32_t deadAt = 0;       // when mode 3 began
  uint32_t lastTick = 0;     // ticks of the previous camera step
  std::string followId;      // the followed player
  float roundX = 0, roundY = 0;  // the view's rounded top-left corner, map pixels
};
extern MatchCamera matchCam;
