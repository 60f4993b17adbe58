// The water-bomb list in the whole client, headless, against the loopback
// test server: the account's list and bombs arrive, a bomb is registered,
// two slots swapped and one emptied, each change coming back in the
// profile, and a refused change shows its text.
#include <gtest/gtest.h>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "modals/modals.h"
#include "net/net.h"
#include "profile/profile.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/client_frame.h"
#include "support/server_link.h"

namespace {

// Runs the bomb list both through the real client and as a bare rule function. SetUp hands the
// bomb list services to the server options, starts the server and saves a session, so the first
// test logs in without typing anything. That test queues SDL mouse events, lets frames pass, and
// waits for the slots to show the server's answer before it acts again, since each step builds on
// the slots the last one left. The second test calls ts::demoBombListAfter directly and compares
// the refusal codes.
class BombListFrame : public zt::ClientFrameTest {
 protected:
  void SetUp() override {
    ClientFrameTest::SetUp();
    // proto is read when the lambda is called, not when it is made, so the services can be set up
    // before serve(). While proto is null the user name is empty.
    auto userOf = [this](int peer) { return proto ? proto->userOf(peer) : std::string(); };
    profileOf = ts::addDemoBombListServices(
        opts, userOf, [this](const std::string& u) { return proto && proto->hasAccount(u); });
    serve();
    // proto is used unchecked here, so accounts can be added only after serve().
    proto->addAccount("demo", "demo1234", ts::wardrobeProfile("demo", "C00"));
    saveSession("demo");
  }
  void TearDown() override {
    closeDialog();
    // blBusy is a global and outlives the fixture; a test that stops while a call is still out
    // must not leave it set for the next one.
    blBusy = false;
    ClientFrameTest::TearDown();
  }
  static std::string slot(int i) { return bombListIds()[i]; }
  // Queues the event only; the client sees it at the next framePass(). A type other than
  // SDL_MOUSEMOTION is filled in as a left button event.
  static void push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // A press on (x0, y0) dragged to (x1, y1) and released there.
  static void drag(int x0, int y0, int x1, int y1) {
    push(SDL_MOUSEMOTION, x0, y0);
    push(SDL_MOUSEBUTTONDOWN, x0, y0);
    // Press, move and release each get their own frame, so the client sees three separate states.
    // A failed ASSERT here leaves drag() only, and the calling test goes on.
    ASSERT_TRUE(framePass());
    push(SDL_MOUSEMOTION, x1, y1);
    ASSERT_TRUE(framePass());
    push(SDL_MOUSEBUTTONUP, x1, y1);
    ASSERT_TRUE(framePass());
  }
  // Slots are 64 pixels apart from x 81, and the point lies 20 pixels inside: slot 0 gives 101,
  // slot 1 gives 165, slot 2 gives 229.
  static int slotX(int i) { return 81 + 64 * i + 20; }
  // Reads the profile on the server's side, to check what is stored and not just what the client
  // shows.
  std::function<json(const std::string&)> profileOf;
};

TEST_F(BombListFrame, BombsAreRegisteredSwappedAndRemovedAgainstTheServer) {
  ASSERT_EQ(startUp(), -1);
  startFrameLoop();
  ASSERT_TRUE(zt::framesUntil([] { return loggedIn && scene == Scene::Channel; }, 8000));
  blLoadInv(-1);
  ASSERT_TRUE(zt::framesUntil([] { return blItems.size() >= 6 && slot(0) == "bomb:bl01"; }, 20000));
  EXPECT_EQ(modal, Dialog::BombList);
  EXPECT_EQ(blItems[0]["id"], "prem:bombslot:1") << "the card first";
  EXPECT_EQ(slot(3), "bomb:bl04");
  mouseTo(10, 10, false);
  EXPECT_TRUE(zt::textCached("1/3 bước", 10, {255, 225, 138, 255}, true));
  EXPECT_TRUE(zt::textCached("bỏ", 10, {255, 138, 138, 255}, true));
  shot("bomb_list");

  // A grid bomb with no slot chosen goes to the first free slot.
  int cell = -1;
  // The card takes the first cell, so the bomb's place is looked up, not assumed.
  for (size_t k = 0; k < blItems.size(); ++k)
    if (blItems[k]["id"] == "bomb:bl05") cell = static_cast<int>(k);
  ASSERT_GE(cell, 0);
  // The click goes to y 340 whatever the cell, so the bomb has to be among the first nine; cell 8
  // gives x 103 + 66 * 8 + 20 = 651.
  ASSERT_LT(cell, 9);
  mouseTo(103 + 66 * cell + 20, 340, true);
  ASSERT_TRUE(zt::framesUntil([] { return slot(4) == "bomb:bl05" && !blBusy; }, 20000));

  drag(slotX(0), 200, slotX(1), 205);
  ASSERT_TRUE(zt::framesUntil([] { return slot(0) == "bomb:bl02" && !blBusy; }, 20000));
  EXPECT_EQ(slot(1), "bomb:bl01");

  drag(slotX(2), 200, 400, 420);  // onto the grid
  ASSERT_TRUE(zt::framesUntil([] { return slot(2).empty() && !blBusy; }, 20000));
  // An emptied slot stays in the array as an empty string, so the slots after it keep their
  // numbers.
  EXPECT_EQ(profileOf("demo")["bomblist"][2], "");

  // The same bomb twice is refused and the list stays.
  blCall({{"act", "set"}, {"a", 6}, {"itemId", "bomb:bl05"}});
  // A refusal changes no slot, so the end of the call is the only thing to wait for.
  ASSERT_TRUE(zt::framesUntil([] { return !blBusy; }, 20000));
  EXPECT_EQ(toastText, "Bóng này đã đăng ký ở ô khác rồi (không đăng ký trùng).");
  EXPECT_EQ(slot(6), "");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(BombListFrame, TheServerRefusesWhatTheListCannotTake) {
  // Only ids in this map count as bombs, which is why "hat" gives NOT_A_BOMB.
  const std::map<std::string, std::string> bombs = {{"x", "K1"}, {"y", "K2"}, {"z", "K3"}};
  const json list = {"x", "", "y", "", "", "", "", "", "", ""};
  const struct {
    // a is the slot to set, with -1 for the first free one; b is the second slot of a swap.
    // Without an id, set empties the slot.
    const char* act;
    int64_t a, b;
    std::optional<std::string> id;
    bool card;
    const char* code;
  } cases[] = {
      {"set", 3, -1, std::string("z"), false, "BOMBSLOT_LOCKED"},
      {"set", 1, -1, std::string("y"), true, "BOMBLIST_DUP"},
      {"set", 1, -1, std::string("hat"), true, "NOT_A_BOMB"},
      {"set", 10, -1, std::string("z"), true, "BAD_SLOT"},
      {"swap", 0, 2, std::nullopt, false, "BOMBSLOT_LOCKED"},
      {"swap", 0, 0, std::nullopt, true, "BAD_SLOT"},
      {"set", 2, -1, std::nullopt, false, ""},  // emptying a locked slot is allowed
      {"set", -1, -1, std::string("z"), false, ""},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so an earlier refusal can't be taken for this one's.
    std::string code;
    ts::demoBombListAfter(list, c.act, c.a, c.b, c.id, c.card, bombs, code);
    EXPECT_EQ(code, c.code) << c.act << " " << c.a << " " << c.b;
  }
  std::string code;
  // Without the card only slots 0 and 1 take bombs, so this list is full despite its eight empty
  // places.
  const json full = {"x", "y", "", "", "", "", "", "", "", ""};
  ts::demoBombListAfter(full, "set", -1, -1, std::string("z"), false, bombs, code);
  EXPECT_EQ(code, "BOMBLIST_FULL");
  const json after = ts::demoBombListAfter(list, "set", -1, -1, std::string("z"), false, bombs, code);
  EXPECT_EQ(after[1], "z");
}

}  // namespace
