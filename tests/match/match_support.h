// Shared pieces of the match tests: a fresh data folder and clock, the
// local player's id, and states handed to the dispatcher as the frame loop
// hands them.
#pragma once
#include <string>
#include <vector>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "app/app.h"
#include "support/calls.h"

namespace zt {

// Holds or lets go of a key in SDL's keyboard state, and in this frame's
// snapshot as the input step would have read it.
inline void sdlHeld(int sc, bool held) {
  holdSdlKey(sc, held);
  in.held[static_cast<size_t>(sc)] = held;
}

class MatchTest : public DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(100000);
    netSentLog.clear();
    myPid = "me";
  }
  // A "state" event with these members, through the dispatcher.
  static void state(json members) {
    members["t"] = "state";
    handle(members);
  }
  // A grid of `cols` x `rows` cells, all `v`.
  static json gridOf(int cols, int rows, int v = 0) {
    return json(std::vector<std::vector<int>>(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(cols), v)));
  }
  static void at(uint32_t ticks) { platform::setTestTicks(ticks); }
};

}  // namespace zt
