// The channel select: which tab comes first, closed tabs and rows, paging,
// joins, the mode switch and the 5-second list poll.
#include "records/records.h"
#include "entry_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "support/clicks.h"

namespace {

// Without further arguments the channel is open, with 10 of 100 places taken.
json ch(const std::string& id, const std::string& tab, int count = 10, int cap = 100, bool off = false) {
  return {{"id", id}, {"tab", tab}, {"name", "Kênh " + id}, {"count", count}, {"cap", cap}, {"off", off}};
}

class ChannelScreen : public zt::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    scene = Scene::Channel;
    // The list was asked for on entry.
    channelListAt = nowTicks();
  }
  // Ids of the join requests sent so far, oldest first. The log grows over a test, so the expected
  // lists below include the earlier joins.
  static std::vector<std::string> joins() {
    std::vector<std::string> ids;
    for (const json& m : zt::sentOfType("channel_join")) ids.push_back(m.value("id", ""));
    return ids;
  }
};

// Novice and hero compete for the first place. A chosen "novice" stays while a novice channel is
// listed and no "rpg" one is; with an empty list, or once an "rpg" channel appears, the choice
// moves to "free".
TEST_F(ChannelScreen, HeroTabTakesTheFirstPlaceWhenListedOrWithoutNovice) {
  channels = json::array();
  chTab = "novice";
  frame();
  EXPECT_EQ(chTab, "free") << "an empty list shows the hero tab first";

  channels = json::array({ch("n1", "novice"), ch("f1", "free")});
  chTab = "novice";
  frame();
  EXPECT_EQ(chTab, "novice");

  channels.push_back(ch("r1", "rpg"));
  frame();
  EXPECT_EQ(chTab, "free");
}

TEST_F(ChannelScreen, ClosedTabsCannotBeChosen) {
  channels = json::array({ch("l1", "ladder", 0, 100, true), ch("f1", "free")});
  chTab = "ladder";
  frame();
  EXPECT_EQ(chTab, "free") << "a tab whose channels are all closed falls back";

  // Tabs from x 401: hero 71, free (selected) 100, ladder 71 ...
  click(600, 200);
  // By these widths ladder begins at 401 + 71 + 100 = 572, so the click at x 600 lands on a closed
  // tab.
  frame();
  EXPECT_EQ(chTab, "free");
  in.keys = {SDLK_RIGHT};
  frame();
  EXPECT_EQ(chTab, "free") << "every tab to the right is closed";

  channels.push_back(ch("e1", "event"));
  // A leftover page number, to show that choosing a tab goes back to its first page.
  channelPage["event"] = 3;
  in.keys = {SDLK_RIGHT};
  frame();
  EXPECT_EQ(chTab, "event") << "closed tabs are skipped";
  EXPECT_EQ(channelPage["event"], 0);
  in.keys = {SDLK_RIGHT};
  frame();
  EXPECT_EQ(chTab, "event") << "leaving the range does nothing";
  in.keys = {SDLK_RIGHT, SDLK_LEFT};
  frame();
  EXPECT_EQ(chTab, "free") << "the last arrow wins";

  // The event tab to the right is open at this point, so without the focus the key would move the
  // choice.
  setFocus(&loginUserField);
  in.keys = {SDLK_RIGHT};
  frame();
  EXPECT_EQ(chTab, "free") << "not while a field has the focus";
}

// A page holds eight channels, so the ninth stands alone on the second page and takes the place of
// f1. The same click therefore joins f1 first and f9 after the page turn.
TEST_F(ChannelScreen, NineChannelsMakeTwoPages) {
  channels = json::array();
  for (int i = 1; i <= 9; ++i) channels.push_back(ch("f" + std::to_string(i), "free"));
  chTab = "free";
  click(430, 280);
  frame();
  click(680, 520);  // next page
  frame();
  EXPECT_EQ(channelPage["free"], 1);
  click(430, 280);  // row 0 of page 2
  frame();
  EXPECT_EQ(joins(), (std::vector<std::string>{"f1", "f9"}));
  EXPECT_FALSE(rpgChannel);

  // The page numbers stand 30 px apart: 521, 551 and 581 for pages 1, 2 and 3.
  click(551 + 5, 525);  // page number 2 is the current one
  frame();
  EXPECT_EQ(channelPage["free"], 1);
  click(521 + 5, 525);
  frame();
  EXPECT_EQ(channelPage["free"], 0);
  click(581 + 5, 525);  // page 3 does not exist
  frame();
  EXPECT_EQ(channelPage["free"], 0);

  // A page can be left over from a longer list. With two pages, 7 becomes 1, counted from 0.
  channelPage["free"] = 7;
  frame();
  EXPECT_EQ(channelPage["free"], 1) << "the page is clamped to the last";
}

TEST_F(ChannelScreen, ClosedRowsAreDeadAndFullRowsLeftToTheServer) {
  // f1 is closed; f2 is open but full, with one player for no places. The client still sends the
  // join for f2 and lets the server answer.
  channels = json::array({ch("f1", "free", 0, 100, true), ch("f2", "free", 1, 0)});
  chTab = "free";
  click(430, 280);
  frame();
  EXPECT_TRUE(joins().empty());
  click(597, 280);
  frame();
  EXPECT_EQ(joins(), std::vector<std::string>{"f2"});
  // The binary link's numeric flag closes a row and a tab alike.
  channels = json::array({ch("f1", "free"), ch("f2", "free")});
  channels[0]["off"] = 1;
  channels[1]["off"] = 0;
  click(430, 280);
  frame();
  // Still the one join from before: the click on f1, closed by the number 1, has added nothing.
  EXPECT_EQ(joins(), std::vector<std::string>{"f2"});
  channels = json::array({ch("l1", "ladder"), ch("f1", "free")});
  channels[0]["off"] = 1;
  chTab = "ladder";
  frame();
  EXPECT_EQ(chTab, "free");
}

// Whole numbers outside the int range are cut to its ends, so 2^63 shows as 2147483647. A float
// counts as 0, and a capacity below 1 shows as 1. In the last row 6 * 400000000 is 2400000000,
// more than an int holds, so sums on the count need a wider type.
TEST_F(ChannelScreen, OutOfRangeCountsAndCapsSaturate) {
  struct Case {
    json count, cap;
    const char* shown;
  } cases[] = {
      {1e300, 100, "0/100"},  // a float is no count
      {-1e300, 100, "0/100"},
      {json(uint64_t{1} << 63), 100, "2147483647/100"},
      {json(INT32_MIN), 100, "-2147483648/100"},
      {10, json(uint64_t{1} << 63), "10/2147483647"},
      {10, json(INT32_MIN), "10/1"},
      {400000000, 500000000, "400000000/500000000"},  // six times the count is past int
  };
  chTab = "free";
  for (const Case& c : cases) {
    json row = ch("f1", "free");
    row["count"] = c.count;
    row["cap"] = c.cap;
    channels = json::array({row});
    frame();
    EXPECT_TRUE(zt::textCached(c.shown, 9, {16, 70, 140, 255}, true)) << c.shown;
  }
}

TEST_F(ChannelScreen, ListIsAskedForEveryFiveSeconds) {
  frame();
  EXPECT_TRUE(zt::sentOfType("channel_list").empty());
  // Exactly 5000 ms after the last request is still too early; the poll needs more than that, so
  // one further millisecond sets it off. Sending restarts the wait, and the next frame stays
  // quiet.
  platform::advanceTestTicks(5000);
  frame();
  EXPECT_TRUE(zt::sentOfType("channel_list").empty());
  platform::advanceTestTicks(1);
  frame();
  EXPECT_EQ(zt::sentOfType("channel_list").size(), 1u);
  frame();
  EXPECT_EQ(zt::sentOfType("channel_list").size(), 1u);
}

TEST_F(ChannelScreen, ModeButtonSwitchesThenNeedsAnAccount) {
  click(200, 534);
  frame();
  EXPECT_TRUE(hcMode);
  // The first click changes the mode without joining; a click on the same spot in picture mode is
  // the one that joins.
  EXPECT_EQ(modeSwitchAt, nowTicks());
  click(200, 534);
  frame();
  EXPECT_EQ(toastText, "Hãy đăng nhập để chơi Tìm điểm khác nhau.");
  EXPECT_TRUE(joins().empty());
  loggedIn = true;
  click(200, 534);
  frame();
  EXPECT_EQ(joins(), std::vector<std::string>{"hc1"});
}

TEST_F(ChannelScreen, PictureModeListsItsOwnChannels) {
  channels = json::array({ch("f1", "free"), ch("hc1", "hc")});
  hcMode = true;
  chTab = "hc";
  // The first row shows hc1 although f1 comes first in the list, as rows are picked by the chosen
  // tab.
  click(430, 280);
  frame();
  EXPECT_EQ(joins(), std::vector<std::string>{"hc1"});
  hcMode = false;
  frame();
  EXPECT_EQ(chTab, "free");
}

TEST_F(ChannelScreen, CarouselSidesAndArrowsSwitchOncePerClick) {
  click(150, 60);
  frame();
  EXPECT_TRUE(hcMode);
  platform::advanceTestTicks(500);
  click(250, 50);  // the left arrow over the left side
  frame();
  EXPECT_FALSE(hcMode);
  EXPECT_EQ(modeSwitchAt, nowTicks()) << "a second switch restarts the animation";
  // A click on the right side would switch to picture mode again; with an overlay open it must do
  // nothing.
  overlayOpen = true;
  click(600, 60);
  frame();
  EXPECT_FALSE(hcMode);
}

// Tabs, rows and page numbers act on the press, the side images sound on
// it; the mode switch itself waits for the release.
TEST_F(ChannelScreen, TabsRowsPageNumbersAndSideSoundsActOnThePress) {
  struct Case {
    const char* name;
    int x, y;
    // A plain function pointer suffices because the lambdas capture nothing and read globals.
    bool (*acted)();
  };
  const Case cases[] = {
      {"a tab", 600, 200, [] { return chTab != "free"; }},
      {"a row", 430, 280, [] { return !zt::sentOfType("channel_join").empty(); }},
      {"a page number", 551 + 5, 525, [] { return channelPage["free"] == 1; }},
      {"a side image's sound", 150, 60, [] { return uiSoundLatch == 1 && !hcMode; }},
  };
  for (const Case& c : cases) {
    for (const bool press : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (press ? ", pressed" : ", released only"));
      // Each pass starts from the same state, since the pass before may have changed the tab,
      // page, mode or sent log. Nine free channels provide a second page number to press, and the
      // ladder channel a second open tab.
      channels = json::array();
      for (int i = 1; i <= 9; ++i) channels.push_back(ch("f" + std::to_string(i), "free"));
      channels.push_back(ch("l1", "ladder"));
      chTab = "free";
      channelPage["free"] = 0;
      hcMode = false;
      netSentLog.clear();
      uiSoundLatch = 0;
      if (press)
        zt::pressFrame(c.x, c.y, frame);
      else
        zt::releaseFrame(c.x, c.y, frame);
      // Checks both directions: the press has to act, and the release alone must not.
      EXPECT_EQ(c.acted(), press);
    }
  }
  // The last pass released the mouse over a side image, which switched the mode and started the
  // animation. Both are undone before the release is tested by itself.
  platform::advanceTestTicks(2000);  // the last switch's animation is over
  hcMode = false;
  zt::releaseFrame(150, 60, frame);
  EXPECT_TRUE(hcMode) << "the release switches the mode";
}

}  // namespace
