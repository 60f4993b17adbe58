// The delete question's count for a stack as large as the server may send:
// the steps up ("+10", the wheel) stop at the stack instead of running past
// the int range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "input/input.h"
#include "records/records.h"
#include "support/clicks.h"
#include "ui/ui.h"

namespace {

constexpr int32_t kDcMax = std::numeric_limits<int32_t>::max();

class DeleteCount : public zt::AdventureCanvasTest {
 protected:
  void SetUp() override {
    AdventureCanvasTest::SetUp();
    rqState.open = true;
    rqState.tab = 2;
    rqState.cat = {{"items", {{"302003", {{"name", "Đá Mẻ"}, {"cat", "mat"}}}}}};
    rqState.rpg = {{"it", {{"302003", 1}}}};
  }
  void TearDown() override {
    setFocus(nullptr);
    AdventureCanvasTest::TearDown();
  }
  void openStack(const json& count) {
    rqState.rpg["it"]["302003"] = count;
    rqDelAskOpen(0, 302003);
    ASSERT_TRUE(rqState.delOpen);
  }
  static void frame() {
    rqDelDraw();
    in.click = in.leftPressed = false;
    in.wheel = 0;
  }
  static void wheelUp() {
    in.wheel = 1;
    frame();
  }
  static void plusTen() { zt::clickFrames(421 + 16, 303 + 11, [] { frame(); }); }
};

TEST_F(DeleteCount, StepsUpStopAtAStackOfTheLargestCount) {
  struct Case {
    json stack;     // the server's count
    int32_t start;  // the count chosen before the step; 0 keeps the whole stack
    bool wheel;     // the wheel, else "+10"
  } cases[] = {
      {kDcMax, 0, true},
      {kDcMax, kDcMax - 5, false},
      {kDcMax, kDcMax - 1, true},
      {1e300, 0, true},  // held to the int range first
      {1e300, kDcMax - 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack.dump() + " from " + std::to_string(c.start));
    rqState.delOpen = false;
    openStack(c.stack);
    frame();
    if (c.start != 0) {
      rqState.delCount = c.start;
      frame();
    }
    c.wheel ? wheelUp() : plusTen();
    EXPECT_EQ(rqState.delCount, kDcMax);
    frame();
    EXPECT_TRUE(zt::textCached("Đang có 2147483647", 11, {159, 196, 240, 255}, false));
  }
}

}  // namespace
