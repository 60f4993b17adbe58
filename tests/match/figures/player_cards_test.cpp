// The match's player cards and the player checks.
#include "match/match.h"

#include "records/records.h"
#include "match/figure_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/entry/tutorial.h"
#include "screens/room/room.h"

namespace zt {
namespace {

// The checks look a player up in the room record by id. "me" and "p2" are listed people and "b1"
// carries the bot flag. The host "h1" is missing from the player list, so the host check has to
// read the room's own member.
class PlayerCardsTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    room = {{"room", {{"host", "h1"}}},
            {"players", {{{"id", "me"}, {"name", "Tôi"}},
                         {{"id", "p2"}, {"name", "Bạn"}, {"level", 4}},
                         {{"id", "b1"}, {"name", "Máy"}, {"bot", true}}}}};
  }
  static Pl player(const std::string& id, const std::string& name, int team = 0) {
    Pl p;
    p.id = id;
    p.name = name;
    p.cid = "C00";
    p.team = team;
    return p;
  }
};

// Sharing a team number makes an ally in TEAM and BOSS but not in RABB, where "p2", also on team
// 1, is no ally and only the local player counts.
TEST_F(PlayerCardsTest, AlliesByMode) {
  W.players = {player("me", "Tôi", 1), player("p2", "Bạn", 1), player("p3", "Khác", 2)};
  W.mode = "TEAM";
  EXPECT_TRUE(isAlly(W.players[1]));
  EXPECT_FALSE(isAlly(W.players[2]));
  W.mode = "BOSS";
  EXPECT_TRUE(isAlly(W.players[1]));
  W.mode = "RABB";
  EXPECT_TRUE(isAlly(W.players[0]));
  EXPECT_FALSE(isAlly(W.players[1]));
}

// Being listed is not enough to count as a person: "p2" turns into a bot once its name starts with
// "[Máy]" or is empty, and an id the room does not list is a bot too.
TEST_F(PlayerCardsTest, BotsAndHost) {
  Pl p2 = player("p2", "Bạn"), bot = player("b1", "Máy"), named = player("p2", "[Máy] Bạn");
  Pl stranger = player("x9", "Ai"), nameless = player("p2", "");
  EXPECT_FALSE(isBotPlayer(p2));
  EXPECT_TRUE(isBotPlayer(bot));
  EXPECT_TRUE(isBotPlayer(named));
  EXPECT_TRUE(isBotPlayer(stranger));
  EXPECT_TRUE(isBotPlayer(nameless));
  EXPECT_TRUE(isRoomHost("h1"));
  EXPECT_FALSE(isRoomHost("p2"));
  // Without a room record nobody can be looked up, so there is no host and even "p2" falls back to
  // being a bot.
  room = nullptr;
  EXPECT_FALSE(isRoomHost("h1"));
  EXPECT_TRUE(isBotPlayer(p2));
}

// With the card at (0, 98) the area covers x 654 to 779 and y 98 to 139. The far edges are
// exclusive: 654 + 126 = 780 and 98 + 42 = 140 already miss.
TEST_F(PlayerCardsTest, ClickAreaIs126By42ForPeopleOnly) {
  Pl p2 = player("p2", "Bạn"), me = player("me", "Tôi"), bot = player("b1", "Máy");
  struct Case {
    Pl* who;
    int x, y;
    bool opens;
  } cases[] = {{&p2, 654, 98, true},  {&p2, 779, 139, true}, {&p2, 780, 100, false}, {&p2, 700, 140, false},
               {&p2, 653, 100, false}, {&me, 700, 100, false}, {&bot, 700, 100, false}};
  for (const Case& c : cases) {
    in.x = c.x;
    in.y = c.y;
    in.click = true;
    // Drawing the card also handles its click. A cleared in.click is the sign that the card took
    // it, so the flag is set again for each case.
    drawPlayerCard(*c.who, 0, 98);
    EXPECT_EQ(!in.click, c.opens) << c.who->id << " " << c.x << "," << c.y;
  }
  // One click is set here and must survive three blocked draws: overlay, emote bar and lessons.
  // The last draw, with nothing in the way, takes it, which proves that the point itself was good.
  in.x = 700;
  in.y = 100;
  in.click = true;
  overlayOpen = true;
  drawPlayerCard(p2, 0, 98);
  EXPECT_TRUE(in.click);
  overlayOpen = false;
  emoteBar = true;
  drawPlayerCard(p2, 0, 98);
  EXPECT_TRUE(in.click);
  emoteBar = false;
  TUT.state = 5;  // the lessons run over the training match
  drawPlayerCard(p2, 0, 98);
  EXPECT_TRUE(in.click);
  TUT = TutRecord{};
  drawPlayerCard(p2, 0, 98);
  EXPECT_FALSE(in.click);
}

TEST_F(PlayerCardsTest, FaintBlinkAndCheerFrames) {
  EXPECT_EQ(faintFrameOf(0), 0);
  EXPECT_EQ(faintFrameOf(209), 0);
  EXPECT_EQ(faintFrameOf(210), 1);
  EXPECT_EQ(faintFrameOf(360), 2);
  EXPECT_EQ(faintFrameOf(510), 3);
  // Frame 0 shows for 210 ms, then 1, 2 and 3 for 150 ms each. At 210 + 3 x 150 = 660 the cycle
  // returns to frame 1, not 0.
  EXPECT_EQ(faintFrameOf(660), 1);
  EXPECT_EQ(cheerFrameOf(0), 0);
  EXPECT_EQ(cheerFrameOf(66 * 30), 1);
  EXPECT_EQ(cheerFrameOf(68 * 30), 1);
  EXPECT_EQ(cheerFrameOf(72 * 30), 0);
  EXPECT_EQ(cheerFrameOf(204 * 30), 0);
  // Each id blinks on its own clock: some moment differs for two ids.
  bool differ = false;
  for (uint32_t t = 0; t < 190 * 30 && !differ; t += 30)
    differ = blinkFrameOf("alpha", t, false) != blinkFrameOf("beta", t, false);
  EXPECT_TRUE(differ);
  // Counting over exactly one cycle gives the same sum wherever an id's phase starts. With the
  // last argument true the cycle is 185 ticks, so the window shrinks with it.
  int ones = 0;
  for (uint32_t t = 0; t < 190 * 30; t += 30) ones += blinkFrameOf("alpha", t, false);
  EXPECT_EQ(ones, 15);  // three 5-tick blinks per 190-tick cycle
  ones = 0;
  for (uint32_t t = 0; t < 185 * 30; t += 30) ones += blinkFrameOf("alpha", t, true);
  EXPECT_EQ(ones, 15);
}

TEST_F(PlayerCardsTest, PortraitByStateAndBadgeRing) {
  const SDL_Color red{220, 30, 30, 255}, blue{30, 60, 220, 255}, green{30, 200, 60, 255}, gold{230, 190, 30, 255};
  // Each state has its own colour, so one pixel tells which sheet was drawn. All 60 ring frames
  // are gold, so the ring check does not depend on which frame is picked.
  loadSheets({{"Character/C00-PortraitLayerAdjust", 10, 10, {red, red}},
              {"Character/C00-PortraitDieLayerAdjust", 10, 10, {blue, blue, blue, blue}},
              {"Character/C00-HurrahLayerStatic", 10, 70, {green, green, green, green}},
              {"V/Item/ItemCoupleRing_S", 4, 4, std::vector<SDL_Color>(60, gold)}});
  Pl p = player("p2", "Bạn");
  drawPlayerCard(p, 0, 98);
  EXPECT_TRUE(is(663, 105, red));
  p.dead = true;
  clear();
  drawPlayerCard(p, 0, 98);
  EXPECT_TRUE(is(663, 105, blue));
  // A winner cheers, clipped to the portrait box.
  p.dead = false;
  // Cheering needs the finished match and a "win" stored under the player's id. The cheer sheet is
  // 70 px high so that it would spill out of the box if the clip were lost.
  W.over = true;
  resultTextByPid["p2"] = "win";
  clear();
  drawPlayerCard(p, 0, 98);
  EXPECT_TRUE(is(680, 120, green));
  EXPECT_FALSE(is(680, 140, green));  // clipped below the box
  // Ladder grades outside 1-10 and 101-105 show no badge: the ring at ox + 737.
  W.ringColor["p2"] = 1;
  W.ladderGrade["p2"] = 50;
  clear();
  drawPlayerCard(p, 0, 98);
  EXPECT_TRUE(is(738, 126, gold));
}

}  // namespace
}  // namespace zt
