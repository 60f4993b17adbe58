// Numbers from the server beyond every int range, read by the lobby: a user
// row's level and ladder grade, the quest board's preselected id and the
// event widgets' counters all saturate instead of wrapping or overflowing.
#include <gtest/gtest.h>

#include <cstdint>

#include "adventure/adventure.h"
#include "records/records.h"
#include "events/events.h"
#include "support/lobby_fixture.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

namespace {

const json kNumHuge = 1e300, kNumHugeLow = -1e300, kNumTwo63 = uint64_t{1} << 63, kNumMin32 = INT32_MIN;

// Frame i of the level icon sheet has its own colour.
SDL_Color numLevelColour(int i) { return {static_cast<uint8_t>(i + 1), static_cast<uint8_t>(250 - i), 100, 255}; }

class LobbyServerNumbers : public zt::LobbyTest {
 protected:
  void TearDown() override {
    rqHero = RqHero{};
    careGame.state = json();
    marble.state = json();
    LobbyTest::TearDown();
  }
};

TEST_F(LobbyServerNumbers, UserRowLevelAndGradeSaturate) {
  std::vector<SDL_Color> icons;
  for (int i = 0; i < 92; ++i) icons.push_back(numLevelColour(i));
  loadSheets({{"V/Etc/LevelIcons", 8, 8, icons}, {"V/Ladder/Small_LD", 8, 8, std::vector<SDL_Color>(15, {9, 9, 9, 255})}});
  showDeco = true;
  struct Case {
    json value;
    int layerC;  // the top layer of the icon: 79 at level 720, 8 at level 1
  } cases[] = {{kNumHuge, 79}, {kNumHugeLow, 8}, {kNumTwo63, 79}, {kNumMin32, 8}, {json(4294967301u), 79}};
  const SDL_Rect r{100, 100, 122, 21};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    clear();
    drawUserRow({{"level", c.value}, {"lgrade", c.value}, {"name", "Kesa"}}, r, {255, 255, 255, 255}, 80, 255, 14, 9);
    // The icon stands on its bottom centre at (r.x + 36, r.y + 19).
    EXPECT_EQ(pixel(r.x + 33, r.y + 12) & 0xFFFFFF, zt::argb(numLevelColour(c.layerC)) & 0xFFFFFF);
    // No value here is a ranked grade (2^32 + 5 is not grade 5): the guild box shows.
    EXPECT_EQ(pixel(r.x + 14, r.y + 10) & 0xFFFFFF, 0x3A76D0u);
  }
}

TEST_F(LobbyServerNumbers, QuestIdSaturates) {
  loggedIn = true;
  const std::pair<json, int32_t> cases[] = {
      {kNumHuge, INT32_MAX}, {kNumHugeLow, INT32_MIN}, {kNumTwo63, INT32_MAX}, {kNumMin32, INT32_MIN}};
  for (const auto& [value, want] : cases) {
    rqHero.rpgq = {{"list", {{{"id", value}, {"st", 2}}}}};
    rqHero.boardSel = 0;
    rqqOpenTab(0);
    EXPECT_EQ(rqHero.boardSel, want) << value;
  }
}

TEST_F(LobbyServerNumbers, EventCountersSaturate) {
  loggedIn = true;
  channel = {{"id", "1"}, {"tab", "free"}};
  marble.loaded = careGame.loaded = true;
  loadSheets({{"V/Lobby/LB_DlgTakeCareOfDog", 190, 140, {{1, 1, 90, 255}}},
              {"V/Lobby/LB_Bt_TakeCareOfDog", 40, 20, {{5, 5, 5, 255}}},
              {"V/Quest/Marble_main_Back3", 4, 4, {{0, 0, 0, 255}}},
              {"V/GlobalUI/Marble_GlobalBar_Bt_VI", 40, 20, {{90, 0, 0, 255}}}});
  struct Case {
    json value;
    const char* count;
  } cases[] = {{kNumHuge, "9223372036854775807"},
               {kNumHugeLow, "-9223372036854775808"},
               {kNumTwo63, "9223372036854775807"},
               {kNumMin32, "-2147483648"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // The pet care's rice and clock: drawn without an overflow.
    careGame.state = {{"on", true}, {"rice", c.value}, {"left", c.value}};
    marble.state = {{"on", false}};
    eventWidgetSel = 0;
    nextFrame();
    drawLobbyEventWidget();
    // The island's dice and chests.
    careGame.state = {{"on", false}};
    marble.state = {{"on", true}, {"dice", c.value}, {"chests", c.value}};
    eventWidgetSel = 2;
    nextFrame();
    drawLobbyEventWidget();
    EXPECT_TRUE(drawn(std::string("x") + c.count, 14, {255, 255, 255, 255}, true));
    EXPECT_TRUE(drawn(std::string("Hòm báu ") + c.count, 10, {255, 240, 150, 255}, true));
  }
}

}  // namespace
