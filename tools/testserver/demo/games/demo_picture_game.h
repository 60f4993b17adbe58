// The demo picture game: a scripted server for the request 0x0901 with six
// themes, coins and chargers, and stages of two pictures whose differences
// are judged on their spot boxes.
#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "json.h"
#include "link/link.h"

namespace ts {

// The game as the server keeps it; tests may read and change it under `lock`.
struct DemoPictureGame {
  std::mutex lock;
  json themes;              // per theme {"n","max","cur","r"}
  int theme = 0;
  int coin = 3, coinMax = 5, chargers = 2;
  int64_t coinNext = 900;   // seconds to the next free coin
  int hints = 2;
  // The running stage; gid 0 when none.
  uint32_t gid = 0, lastGid = 0;
  int stage = 0, pic = 0, combo = 0, misses = 0, bestCombo = 0, hintsUsed = 0;
  int ghints = 0;           // magnifiers the full gauge granted in this stage
  bool failed = false;
  // The stage's clock and the gauge's last refill, in the server's own time.
  std::chrono::steady_clock::time_point deadline, gaugeFrom;
  json found;               // per picture, the spot indices found
  // Answers the next request (of any op) with this error code, once.
  std::string failNext;

  DemoPictureGame();
};

// The stage's time limit, the time a coin buys after a timeout and the
// gauge's length, in ms.
inline constexpr int64_t kHcLimitMs = 45000, kHcContMs = 20000, kHcGaugeMs = 20000;

// The pictures of the demo pack: folder name and spot boxes [id, x, y] of
// kSpotSize pixels.
inline constexpr int kHcSpotSize = 40;
json demoPicture(int index);

// Hooks the picture game request (0x0901) into a responder's options, in
// front of any request answerer already set.
void addDemoPictureGame(ProtocolOptions& opts, std::shared_ptr<DemoPictureGame> game);

}  // namespace ts
