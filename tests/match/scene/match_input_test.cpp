// The match keys: the newest held direction wins, the stick overrides, the
// stuck-key guard against lost key releases, the chat opening with Enter
// and the stop while something else has the controls.
#include <gtest/gtest.h>

#include "app/app.h"

#include <cstdlib>

#include "match/match.h"
#include "match/match_support.h"
#include "platform/keystate.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "ui/ui.h"

namespace {

bool osKeyDown = false;
bool fakeKeyState(int32_t, uint16_t) { return osKeyDown; }
const platform::MacKeyFns kFakeMac{fakeKeyState, nullptr, nullptr, nullptr};

// SDL hands out its keyboard table read-only; the tests write it to play a
// key that SDL believes held.
constexpr int kLeft = 80, kRight = 79;

class MatchInput : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    setupLogs();
    osKeyDown = false;
    scene = Scene::Match;
  }
  void TearDown() override {
    platform::setMacKeyFnsForTest(nullptr);
    unsetenv("TAFFO_NO_CGKEY");
    for (int sc : {kLeft, kRight}) zt::sdlHeld(sc, false);
    SDL_StopTextInput();
    MatchTest::TearDown();
  }
  static std::vector<std::pair<int, int>> inputs() {
    std::vector<std::pair<int, int>> out;
    for (const json& m : zt::sentOfType("input")) out.push_back({m["dx"].get<int>(), m["dy"].get<int>()});
    return out;
  }
};

TEST_F(MatchInput, TheNewestHeldDirectionWinsAndInputGoesOnlyOnChange) {
  in.padDir[0] = true;  // left
  matchDirectionStep();
  in.padDir[1] = true;  // right too: the newer one wins
  matchDirectionStep();
  matchDirectionStep();  // no change, nothing sent
  in.padDir[1] = false;  // back to left
  matchDirectionStep();
  in.padDir[3] = true;   // down, newer still
  matchDirectionStep();
  in.touchX = 1;  // the stick overrides the keys until it returns to zero
  in.touchY = 0;
  matchDirectionStep();
  in.touchX = 0;
  matchDirectionStep();
  in.padDir[0] = in.padDir[3] = false;
  matchDirectionStep();
  const std::vector<std::pair<int, int>> want = {{-1, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, 0}};
  EXPECT_EQ(inputs(), want);
  // The keyboard's bound keys count the same way.
  zt::sdlHeld(kRight, true);
  matchDirectionStep();
  EXPECT_EQ(inDx, 1);
  // With the item panel open the keys move its selection instead.
  itemPanelOpen = true;
  matchDirectionStep();
  EXPECT_EQ(inDx, 0);
}

TEST_F(MatchInput, AKeyTheSystemCallsReleasedIsTrustedOnlyAfterItOnceAgreed) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  zt::sdlHeld(kLeft, true);
  // Unproven: the system says released, SDL held: still held, for 1501 ms.
  osKeyDown = false;
  EXPECT_TRUE(actionKeyHeld(0));
  at(101500);
  EXPECT_TRUE(actionKeyHeld(0));
  EXPECT_EQ(realKeyCheck, 0);
  at(101501);
  EXPECT_TRUE(actionKeyHeld(0));
  EXPECT_EQ(realKeyCheck, -1);  // never agreed: the check is off for the run
  at(103000);
  EXPECT_TRUE(actionKeyHeld(0));
  EXPECT_EQ(stuckKeyCount, 0u);
}

TEST_F(MatchInput, AfterAgreeingTheSystemDecidesAStuckKey) {
  platform::setMacKeyFnsForTest(&kFakeMac);
  zt::sdlHeld(kLeft, true);
  osKeyDown = true;
  EXPECT_TRUE(actionKeyHeld(0));
  EXPECT_EQ(realKeyCheck, 1);
  osKeyDown = false;  // its release was lost: SDL still holds it
  EXPECT_FALSE(actionKeyHeld(0));
  EXPECT_FALSE(actionKeyHeld(0));
  EXPECT_EQ(stuckKeyCount, 1u);  // logged once per press
  zt::sdlHeld(kLeft, false);
  EXPECT_FALSE(actionKeyHeld(0));
  EXPECT_FALSE(keyStuckLogged[kLeft]);
  // Without the system call, or with it switched off, SDL decides unless the
  // shell marked the key released.
  setenv("TAFFO_NO_CGKEY", "1", 1);
  platform::setMacKeyFnsForTest(nullptr);
  realKeyCheck = 0;
  cgKeyTried = false;
  zt::sdlHeld(kLeft, true);
  EXPECT_TRUE(actionKeyHeld(0));
  keyForcedUp[kLeft] = true;
  EXPECT_FALSE(actionKeyHeld(0));
  keyForcedUp[kLeft] = false;
}

TEST_F(MatchInput, EnterOpensTheChatAndStopsThePlayerOnce) {
  inDx = 1;
  pred.active = true;
  in.padDir[1] = true;
  dirPressOrder = {1};
  in.enter = true;
  in.keys = {' '};
  EXPECT_TRUE(matchChatOpen());
  EXPECT_EQ(focusField, &chatField);
  EXPECT_FALSE(in.enter);
  EXPECT_TRUE(in.keys.empty());
  EXPECT_FALSE(pred.active);
  EXPECT_EQ(inDx, 0);
  EXPECT_TRUE(dirPressOrder.empty());
  // While the chat has the keys the player stays stopped and nothing more goes out.
  EXPECT_FALSE(matchControlsLive(false));
  EXPECT_FALSE(matchControlsLive(false));
  const std::vector<std::pair<int, int>> want = {{0, 0}};
  EXPECT_EQ(inputs(), want);
  setFocus(nullptr);
  // With the slot panel open Enter is only consumed.
  itemPanelOpen = true;
  in.enter = true;
  EXPECT_FALSE(matchChatOpen());
  EXPECT_FALSE(in.enter);
  EXPECT_EQ(focusField, nullptr);
}

TEST_F(MatchInput, OnlySomeOverlaysLeaveTheControlsLive) {
  struct Case {
    Dialog modal;
    Panel panel;
    bool exitAsk, frozen, live;
  };
  const Case cases[] = {
      {Dialog::None, Panel::None, false, false, true},         {Dialog::CtrlNotice, Panel::None, false, false, true},
      {Dialog::Confirm, Panel::None, true, false, true},       {Dialog::Confirm, Panel::None, false, false, false},
      {Dialog::None, Panel::Profile, false, false, true},      {Dialog::None, Panel::Quests, false, false, false},
      {Dialog::MatchResult, Panel::None, false, false, false}, {Dialog::None, Panel::None, false, true, false},
  };
  for (const Case& c : cases) {
    switchDialog(c.modal);
    switchPanel(c.panel);
    exitAskOpen = c.exitAsk;
    inDx = 1;
    netSentLog.clear();
    // Whether the match keeps its keys is the frame's router's to say.
    LayerTurn turn(LayerId::Scene);
    EXPECT_EQ(matchControlsLive(c.frozen), c.live) << static_cast<int>(c.modal) << " " << static_cast<int>(c.panel);
    EXPECT_EQ(inDx, c.live ? 1 : 0);
    EXPECT_EQ(zt::sentOfType("input").size(), c.live ? 0u : 1u);
  }
}

}  // namespace
