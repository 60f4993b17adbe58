// The items tab's slot decoration page: the bag filter its cells set, the
// clipped picture behind a worn decoration and the ladder grade switch.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "net/net.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"

namespace {

const SDL_Color kDecoPicture{90, 200, 120, 255};

class SlotDecoPage : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    std::vector<SDL_Color> box = zt::ramp(5);
    checkBox = box;
    std::vector<SDL_Color> img(9, SDL_Color{10, 10, 10, 255});
    img[8] = kDecoPicture;
    loadSheets({{"V/MyInfo/MP_BtLadderCheckBox", 12, 14, box}, {"V/MyInfo/MP_Img", 80, 90, img}});
    netRequestLog.clear();
    pendingCalls.clear();
    loggedIn = true;
    PROF = {{"lad", {{"hide", false}}}};
    myInfo = MyInfo();
    ladder = LadderState();
    in = InputSnapshot();
  }
  void TearDown() override {
    pendingCalls.clear();
    SDL_RenderSetClipRect(renderer, nullptr);
    FigureTest::TearDown();
  }
  static void frame(int x, int y, bool click = false, bool right = false) {
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click, in.rightClick = right;
    clickTaken = false;
    rebuildItemsById();
    slotDecoPagePass();
  }
  static json lastBody() { return netRequestLog.empty() ? json() : netRequestLog.back()["body"]; }
  std::vector<SDL_Color> checkBox;
};

TEST_F(SlotDecoPage, ACellClickedTwiceFiltersThenClearsAndRewindsTheBag) {
  myInfo.bagPage = 3;
  frame(423 + 10 + 62 + 5, 129 + 130 + 5, true);  // bottom row, column 1: "slvl"
  EXPECT_EQ(myInfo.slotFilterKey, "slvl");
  EXPECT_EQ(myInfo.slotFilter, std::vector<std::string>{"slvl"});
  EXPECT_EQ(myInfo.bagPage, 0);
  EXPECT_TRUE(clickTaken);
  frame(423 + 10 + 62 + 5, 129 + 130 + 5);
  EXPECT_EQ(bagHint, "Hiệu ứng cấp — đang lọc túi theo ô này (bấm lại để bỏ lọc)");

  myInfo.bagPage = 2;
  frame(423 + 10 + 62 + 5, 129 + 130 + 5, true);
  EXPECT_TRUE(myInfo.slotFilterKey.empty() && myInfo.slotFilter.empty());
  EXPECT_EQ(myInfo.bagPage, 0);

  // A right click where nothing is worn is left for others.
  frame(433 + 5, 144 + 5, false, true);
  EXPECT_TRUE(in.rightClick);
  EXPECT_EQ(bagHint, "Hình nền — bấm để lọc túi bên dưới theo ô này");
}

TEST_F(SlotDecoPage, TheWornPictureIsCutAtItsCellAndTheOuterClipComesBack) {
  myInfo.items = json::array({{{"id", "deco:ok1"}, {"name", "Cờ mây"}}});
  myInfo.equipped = {{"sflag", "deco:ok1"}};
  // Column 1 of the top row: cell (495, 144, 59 x 74); the 80 x 90 picture
  // has its corner at (423 + 69, 141), so it would spill above and right.
  const SDL_Rect outer{0, 0, 800, 600};
  SDL_RenderSetClipRect(renderer, &outer);
  frame(500, 150);
  EXPECT_TRUE(is(500, 150, kDecoPicture));
  EXPECT_FALSE(is(500, 142, kDecoPicture));  // above the cell
  EXPECT_FALSE(is(560, 150, kDecoPicture));  // right of the cell
  SDL_Rect after;
  SDL_RenderGetClipRect(renderer, &after);
  EXPECT_TRUE(SDL_RenderIsClipEnabled(renderer));
  EXPECT_TRUE(after.x == 0 && after.y == 0 && after.w == 800 && after.h == 600);
  EXPECT_EQ(slotTipItem["id"], "deco:ok1");
  EXPECT_EQ(bagHint, "Cờ: Cờ mây — bấm: lọc túi theo ô · chuột phải: cởi");

  // An outer clip that misses the cell leaves no picture at all.
  clear();
  const SDL_Rect away{0, 0, 100, 100};
  SDL_RenderSetClipRect(renderer, &away);
  frame(0, 0);
  SDL_RenderSetClipRect(renderer, nullptr);
  EXPECT_FALSE(is(500, 150, kDecoPicture));
}

TEST_F(SlotDecoPage, TheLadderSwitchShowsTheStateAndAsksForItsOpposite) {
  struct Case {
    bool hide;
    int mx;
    int frameShown;
    int arg;
  };
  // The box sits at (683, 341); the pointer on it or away.
  for (const Case& c : {Case{true, 300, 0, 1}, Case{true, 685, 4, 1}, Case{false, 300, 3, 0}}) {
    clear();
    PROF["lad"] = {{"hide", c.hide}};
    frame(c.mx, 343);
    EXPECT_TRUE(is(690, 345, checkBox[c.frameShown])) << c.hide << " " << c.mx;
    frame(685, 343, true);
    ASSERT_FALSE(netRequestLog.empty());
    EXPECT_EQ(netRequestLog.back()["url"].get<std::string>().find("/api/ladder") != std::string::npos, true);
    EXPECT_EQ(lastBody(), (json{{"op", "reveal"}, {"arg", c.arg}}));
  }
  // Guests see no switch.
  clear();
  loggedIn = false;
  netRequestLog.clear();
  frame(685, 343, true);
  EXPECT_TRUE(netRequestLog.empty());
  EXPECT_FALSE(is(690, 345, checkBox[3]));
}

TEST_F(SlotDecoPage, TheRevealReplyUpdatesTheLadderAndOnlyAnObjectLad) {
  ladderRevealDone({{"ok", true}, {"lad", {{"hide", true}, {"pt", 40}}}});
  EXPECT_EQ(ladder.info["lad"]["pt"], 40);
  EXPECT_EQ(PROF["lad"], (json{{"hide", true}, {"pt", 40}}));

  ladderRevealDone({{"ok", true}, {"lad", "broken"}});
  EXPECT_EQ(PROF["lad"]["hide"], true);
  ladderRevealDone({{"ok", false}, {"lad", {{"hide", false}}}});
  EXPECT_EQ(PROF["lad"]["hide"], true);
  EXPECT_EQ(ladder.info["lad"], "broken");
}

}  // namespace
