// The plaza map view: the camera, the depth order of objects, players and
// pets, balloons and signs over the players, and the clicks on players and
// fishing boards.
#include <gtest/gtest.h>

#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "plaza_fixture.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

using PlazaView = zt::PlazaSceneTest;

TEST_F(PlazaView, TheCameraCentresSmallMapsAndFollowsWideOnes) {
  struct Case {
    int rows, cols;
    float x, y;
    float camX, camY;
  };
  const Case cases[] = {
      {13, 15, 60, 60, -100, -23},     {13, 15, 500, 460, -100, -23},  // centred whatever he does
      {13, 21, 100, 300, 0, -23},      {13, 21, 780, 300, 40, -23},    // stops at 0 and 40
      {13, 21, 421, 300, 21, -23},     {20, 21, 421, 700, 21, 234},    // follows, tall maps too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cols << "x" << c.rows << " at " << c.x);
    peer.join({{"grid", boxGrid(c.rows, c.cols)}, {"x", c.x}, {"y", c.y}, {"users", json::array()}});
    frame();
    EXPECT_FLOAT_EQ(camX, c.camX);
    EXPECT_FLOAT_EQ(camY, c.camY);
  }
}

TEST_F(PlazaView, APObjectCoversAPlayerOfItsRowAnSOrBObjectDoesNot) {
  peer.join({{"x", 220}, {"y", 150}, {"users", json::array()}});
  omapState.tileNames = {"O/Lamp", "O/Bench", "O/Rock", "O/Flower"};
  // Row 3 holds the player; objects of kinds P, S, B and one of kind F.
  omapState.omapObjects.resize(4);
  const char kinds[4] = {'P', 'S', 'B', 'F'};
  for (int i = 0; i < 4; ++i) {
    omapState.omapObjects[static_cast<size_t>(i)].row = 3;
    omapState.omapObjects[static_cast<size_t>(i)].col = 2 + i;
    omapState.omapObjects[static_cast<size_t>(i)].kind = kinds[i];
  }
  PlazaPet pet;
  pet.sheet = "Pet003";
  pet.y = 100;
  SQS.pets = {pet};
  const std::vector<std::pair<int, size_t>> order = plazaDepthOrder(findMyPl());
  const std::vector<std::pair<int, size_t>> want = {{2, 0}, {0, 1}, {0, 2}, {1, 0}, {0, 0}};
  EXPECT_EQ(order, want);
}

TEST_F(PlazaView, PlayersOfOneRowKeepTheirListOrder) {
  peer.join({{"x", 220}, {"y", 159}});
  peer.push({{"t", "sq_user"}, {"u", {{"id", "p-lau"}, {"name", "Lau Sậy"}, {"x", 300}, {"y", 121}}}});
  // Hoa Sen stands at y 180 (row 4), the other two in row 3 at 159 and 121.
  const std::vector<std::pair<int, size_t>> order = plazaDepthOrder(findMyPl());
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], std::make_pair(1, size_t{0}));
  EXPECT_EQ(order[1], std::make_pair(1, size_t{2}));
  EXPECT_EQ(order[2], std::make_pair(1, size_t{1}));
}

// The top of the balloon's box in the column of the player: the row above its
// first white one, which its outline draws.
int balloonTop(const zt::Canvas& canvas, int sx, int fromY, int toY) {
  for (int y = fromY; y < toY; ++y) {
    const uint32_t p = canvas.pixel(sx, y);
    if ((p & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200) return y - 1;
  }
  return -1;
}

TEST_F(PlazaView, ABalloonRisesOverASignAndHasAtMostThreeLines) {
  // A 15 x 13 map: the camera is (-100, -23), so Hoa Sen at (300, 300)
  // stands at screen (400, 323).
  const std::string lng(200, 'x');
  struct Case {
    bool sign;
    std::string text;
    int top;
  };
  const Case cases[] = {
      {false, "Chào cả nhà", 323 - 68 - 14},
      {true, "Chào cả nhà", 323 - 68 - 14 - 34},
      {false, lng + " " + lng + " " + lng, 323 - 68 - 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    peer.join({{"grid", boxGrid(13, 15)},
               {"users", json::array({{{"id", "p-hoa"},
                                       {"name", "Hoa Sen Nhỏ"},
                                       {"x", 300},
                                       {"y", 300},
                                       {"elec", c.sign ? json{{"k", "1"}, {"text", "Mua cá tươi"}, {"until", 1800000600}}
                                                       : json()}}})}});
    peer.push({{"t", "chat"}, {"scope", "square"}, {"pid", "p-hoa"}, {"from", "Hoa Sen Nhỏ"}, {"text", c.text}});
    frame();
    EXPECT_EQ(balloonTop(canvas, 400, 150, 323), c.top);
  }
}

TEST_F(PlazaView, ASignTextScrollsAPixelEvery30MsAndStartsOver) {
  peer.join({{"grid", boxGrid(13, 15)},
             {"users", json::array({{{"id", "p-hoa"},
                                     {"name", "Hoa Sen Nhỏ"},
                                     {"x", 300},
                                     {"y", 300},
                                     {"elec", {{"k", "1"}, {"text", "MUA BAN"}, {"until", 1800000600}}}}})}});
  const int tw = gfx.textW("MUA BAN", 11, false);
  // The window's row of pixels through the text, as lit or dark.
  auto row = [&] {
    std::string r;
    for (int x = 400 - 51; x < 400 + 49; ++x) {
      bool any = false;
      for (int y = 323 - 112; y < 323 - 98; ++y) any = any || (canvas.pixel(x, y) & 0xFFFFFF) != 0x000078;
      r += any ? '#' : '.';
    }
    return r;
  };
  // Line the clock up with the start of a cycle.
  const uint32_t cycle = static_cast<uint32_t>(tw + 104) * 30;
  later(cycle - nowTicks() % cycle);
  frame();
  const std::string atStart = row();
  EXPECT_EQ(atStart.find('#'), std::string::npos);  // the text waits right of the window
  later(40 * 30);
  frame();
  const std::string after40 = row();
  const size_t first = after40.find('#');
  ASSERT_NE(first, std::string::npos);
  EXPECT_NEAR(static_cast<int>(first), 100 - 40, 2);
  later(cycle - 40 * 30);
  frame();
  EXPECT_EQ(row(), atStart);
  later(40 * 30);
  frame();
  EXPECT_EQ(row(), after40);
}

// Seven players named and titled at 20,000 letters: each label is held to
// what a line of the canvas shows before it is measured or rendered.
TEST_F(PlazaView, LongNamesAndTitlesAreDrawnAsTheCanvasShowsThem) {
  auto longText = [](int n) {
    std::string s = std::to_string(n);
    for (int i = 0; i < 2000; ++i) s += "Người dàiữ";
    return s;
  };
  json users = json::array();
  for (int i = 0; i < 7; ++i)
    users.push_back({{"id", "p-" + std::to_string(i)}, {"name", longText(i)}, {"title", longText(i)},
                     {"x", 60 + 80 * i}, {"y", 200}});
  peer.join({{"x", 220}, {"y", 150}, {"users", users}});
  gfx.textCache.clear();
  frame();
  size_t labels = 0;
  for (const auto& [key, tex] : gfx.textCache) {
    EXPECT_LT(key.size(), 4 * lineHold(800) + 20);
    EXPECT_LE(tex.w / gfx.uiScale, 800.f);
    labels += key.find("Người dàiữ") != std::string::npos;
  }
  EXPECT_GE(labels, 14u) << "the names and titles are drawn";
  for (const auto& [key, w] : gfx.widthCache) EXPECT_LT(key.size(), 4 * lineHold(800) + 20);
}

TEST_F(PlazaView, AClickOverTheOpenLeftPanelSelectsNobody) {
  struct Case {
    bool panelOpen;
    float x;  // Hoa Sen's map x; the camera of a 15 x 13 map is at -100
    bool selects;
  };
  for (const Case c : {Case{true, 60, false}, Case{false, 60, true}, Case{true, 300, true}}) {
    SCOPED_TRACE(testing::Message() << c.panelOpen << " " << c.x);
    peer.join({{"grid", boxGrid(13, 15)},
               {"x", 500},
               {"y", 100},
               {"users", json::array({{{"id", "p-hoa"}, {"name", "Hoa Sen Nhỏ"}, {"x", c.x}, {"y", 300}}})}});
    SQS.leftPanelOpen = c.panelOpen;
    const int sx = static_cast<int>(c.x) + 100, sy = 323;
    mouse(sx, sy - 10, true);
    EXPECT_EQ(uiSoundLatch, 1);
    EXPECT_EQ(SQS.selectedId, c.selects ? "p-hoa" : "");
    if (c.selects) {
      EXPECT_EQ(SQS.popupX, sx + 6);
      EXPECT_EQ(SQS.popupY, sy - 10);
    }
    SQS.selectedId.clear();
  }
}

TEST_F(PlazaView, ABoardTakesAClickOnlyWithoutADialog) {
  // The board of the peer's area stands at (9, 2); the map is 12 x 8, so
  // the camera is at (-160, -123) and the board at screen (520, 203).
  for (bool box : {true, false}) {
    SCOPED_TRACE(box);
    peer.join();
    fishing.boxOpen = box;
    fishing.rankTab = 2;
    gfx.textCache.clear();
    mouse(530, 190, true);
    EXPECT_EQ(drew("Bảng câu cá — bấm để xem xếp hạng"), !box);
    EXPECT_EQ(sentOf("fish_rank").size(), box ? 0u : 1u);
    EXPECT_EQ(fishing.rankTab, box ? 2 : 0);
  }
}

}  // namespace
