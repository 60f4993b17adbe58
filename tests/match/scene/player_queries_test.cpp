// Player queries, the exit question, the clover pair and the HUD pieces.
#include "match/match.h"

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/figure_fixture.h"
#include "profile/profile.h"
#include "ui/ui.h"

namespace zt {
namespace {

// Each test fills shared globals such as W, room, myInfo or PROF by hand, calls the function under
// test and compares what it returns, stores, sends or draws. The drawing tests load sheets whose
// frames are flat known colours, so probing a single pixel tells which frame was drawn and where.
// Because the state is global, a test that goes through several cases has to reset the part it
// changed before the next case.
class PlayerQueriesTest : public FigureTest {
 protected:
  static Pl player(const char* id, const char* name, float x, float y) {
    Pl p;
    p.id = id, p.name = name, p.drawX = x, p.drawY = y;
    return p;
  }
  static void roomWith(std::initializer_list<json> players) { room = {{"players", json(players)}}; }
};

TEST_F(PlayerQueriesTest, UnderTheMouseTheFrontOneWins) {
  roomWith({{{"id", "a"}}, {{"id", "b"}}, {{"id", "c"}}, {{"id", "bot"}, {"bot", true}}});
  // My own record shares a's spot and so lies under the cursor too, yet the name expected is
  // another player's.
  W.players = {player("me", "Tôi", 200, 200), player("a", "An", 200, 200), player("b", "Bình", 202, 204)};
  // Field origin (0, 0): body box x 178..222, y 148..224 around (200, 220).
  EXPECT_EQ(playerUnderCursor(200, 190, 0, 0), "Bình");  // larger sy
  // With both at drawY 200 the distance decides: the cursor at x 199 is 1 px from a at 200 and 3
  // px from b at 202.
  W.players[2].drawY = 200;
  EXPECT_EQ(playerUnderCursor(199, 190, 0, 0), "An");  // equal sy: the nearer centre
  EXPECT_EQ(playerUnderCursor(500, 500, 0, 0), "");
  // Outside the box but within 30 px of the body centre.
  W.players = {player("a", "An", 200, 200)};
  // x 225 is 3 px past the box edge at 222, so the box test fails and only the 30 px rule can give
  // the name.
  EXPECT_EQ(playerUnderCursor(225, 190, 0, 0), "An");
  W.players = {player("bot", "Rô", 200, 200)};
  EXPECT_EQ(playerUnderCursor(200, 190, 0, 0), "");  // a bot gives no name
  W.players = {player("a", "An", 200, 200)};
  W.players[0].dead = true;
  EXPECT_EQ(playerUnderCursor(200, 190, 0, 0), "");
}

TEST_F(PlayerQueriesTest, PetOfALook) {
  // The colon belongs to the match: PETREAL:9@1 comes earlier but is not taken as a pet. Of the
  // two PET entries the first wins, so 7 does not show up.
  W.looks["a"] = {"AV:1", "PETREAL:9@1", "PET:12@3", "PET:7"};
  W.looks["b"] = {"PET:12"};
  int level = -1;
  EXPECT_EQ(petOfPlayer("a", &level), "12");
  EXPECT_EQ(level, 3);
  EXPECT_EQ(petOfPlayer("b", &level), "12");
  // An entry without "@" writes level 0; it does not leave the 3 from the call before.
  EXPECT_EQ(level, 0);
  EXPECT_EQ(petOfPlayer("c", &level), "");
  EXPECT_EQ(petOfPlayer("a", nullptr), "12");
}

TEST_F(PlayerQueriesTest, APetLevelPastTheIntRangeSticksAtItsEnds) {
  struct Case {
    const char* entry;
    // 4294967299 is 2^32 + 3, so cutting it to 32 bits would give a believable level 3 instead of
    // the upper limit. The second value does not fit even in 64 bits. In "7x" the digits before
    // the letter count.
    int level;
  } cases[] = {{"PET:12@4294967299", INT32_MAX}, {"PET:12@-99999999999999999999", INT32_MIN}, {"PET:12@7x", 7}};
  for (const Case& c : cases) {
    W.looks["d"] = {c.entry};
    int level = 0;
    EXPECT_EQ(petOfPlayer("d", &level), "12") << c.entry;
    EXPECT_EQ(level, c.level) << c.entry;
  }
}

TEST_F(PlayerQueriesTest, EmoteNames) {
  // The bare 5 and the object without an emote key must be tolerated by a lookup that finds no
  // match, as for E9, which then builds a name from the id.
  myInfo.items = {{{"emote", "E1"}, {"name", "Cười"}}, 5, {{"name", "không"}}};
  EXPECT_EQ(emoteName("E1"), "Cười");
  EXPECT_EQ(emoteName("E9"), "Biểu cảm E9");
  EXPECT_EQ(emoteName(""), "Biểu cảm ");
}

TEST_F(PlayerQueriesTest, AHiddenGameMasterIsAJsonTrueWatchingFromOutside) {
  myPid = "me";
  struct Case {
    json gm;
    Scene sceneNow;
    bool plays, hidden;
  };
  // The number 1 hides just as true does, while 0 and the string "true" do not. Having a record in
  // W.players or being in the room scene cancels it.
  const Case cases[] = {
      {true, Scene::Match, false, true},  {true, Scene::Match, true, false},    {true, Scene::Room, false, false},
      {1, Scene::Match, false, true},     {0, Scene::Match, false, false},      {"true", Scene::Match, false, false},
      {false, Scene::Match, false, false},
  };
  for (const Case& c : cases) {
    PROF = {{"gm", c.gm}};
    scene = c.sceneNow;
    W.players.clear();
    if (c.plays) W.players.push_back(player("me", "Tôi", 0, 0));
    EXPECT_EQ(hiddenGameMaster(), c.hidden)
        << c.gm.dump() << " scene " << static_cast<int>(c.sceneNow) << " plays " << c.plays;
  }
  PROF = json::object();
  EXPECT_FALSE(hiddenGameMaster());
}

TEST_F(PlayerQueriesTest, ExitQuestion) {
  scene = Scene::Match;
  W.players = {player("me", "Tôi", 0, 0)};
  PROF = {{"gm", true}};  // a game master who plays is asked
  matchExitAsk();
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_TRUE(exitAskOpen);
  EXPECT_EQ(confirmText, "Bạn có chắc muốn thoát khỏi trận đấu?");
  EXPECT_EQ(confirmLabel, "THOÁT");
  const uint32_t opened = confirmOpenedAt;
  // The clock must move before the second press; otherwise a question opened anew would carry the
  // same confirmOpenedAt and pass unnoticed.
  at(100500);
  matchExitAsk();  // pressed again: the same question stays
  EXPECT_EQ(confirmOpenedAt, opened);
  EXPECT_TRUE(sentOfType("room_leave").empty());
  // Accepting the question is what sends room_leave; asking alone sent nothing.
  onConfirm();
  EXPECT_EQ(sentOfType("room_leave").size(), 1u);

  netSentLog.clear();
  closeDialog();
  scene = Scene::Match;
  // The lad value of 2, inside the room document's own "room" object, selects the text that warns
  // of a loss.
  room = {{"room", {{"lad", 2}}}};
  matchExitAsk();
  EXPECT_EQ(confirmText, "Thoát trận bây giờ? Trận Siêu cấp sẽ tính THUA.");
  closeDialog();
  W.players.clear();  // a watching game master leaves at once
  matchExitAsk();
  EXPECT_EQ(sentOfType("room_leave").size(), 1u);
  EXPECT_EQ(modal, Dialog::None);

  netSentLog.clear();
  scene = Scene::Match;
  W.over = true;  // after the end there is nothing to lose
  // Without gm the game master's way out is closed, so W.over alone explains the missing question.
  PROF = json::object();
  matchExitAsk();
  EXPECT_EQ(sentOfType("room_leave").size(), 1u);
}

TEST_F(PlayerQueriesTest, KillCountClampsToTwoDigits) {
  const auto c = ramp(10);
  loadSheets({{"V/Game/Kill_Image", 6, 6, c}});
  struct Case {
    int n, tens, ones;
  } cases[] = {{120, 9, 9}, {-4, 0, 0}, {7, 0, 7}, {42, 4, 2}};
  for (const Case& k : cases) {
    clear();
    // The colour c[n] stands for digit n. The tens start at x 100 and the ones 10 px further, and
    // both probes sit 2 px inside the digit. 120 must read 99, not 20, and 7 keeps its leading
    // zero.
    drawKillCount(k.n, 0, 100, 100, 10);
    EXPECT_TRUE(is(102, 102, c[size_t(k.tens)])) << k.n;
    EXPECT_TRUE(is(112, 102, c[size_t(k.ones)])) << k.n;
  }
}

// -1000 stands for no team. With two teams my own does not matter: team 1 leads, or else the lower
// number. With three, mine leads if it has a score, otherwise the lowest number. Second comes the
// best score among the others, where 0 still counts.
TEST_F(PlayerQueriesTest, CloverPairPutsTeamOneOrMineFirstAndTheBestOtherSecond) {
  struct Case {
    const char* what;
    std::map<int32_t, int32_t> scores;
    int myTeam;
    int first, second;
  } cases[] = {
      {"no scores", {}, 2, -1000, -1000},
      {"two teams: 1 leads the pair", {{0, 9}, {1, 2}}, 0, 1, 0},
      {"two teams without 1: the lower", {{3, 0}, {2, 5}}, 3, 2, 3},
      {"three teams: mine first", {{0, 4}, {1, 6}, {2, 6}}, 2, 2, 1},
      {"tied others: the lower number", {{0, 6}, {1, 6}, {2, 1}}, 2, 2, 0},
      {"not in the scores: the lowest first", {{4, 1}, {5, 3}, {6, 2}}, 9, 4, 5},
      {"a single team has no second", {{5, 3}}, 5, 5, -1000},
      {"negative scores never count", {{0, -3}, {1, -1}, {2, 0}}, 2, 2, -1000},
  };
  Pl me;
  me.id = "me";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    me.team = c.myTeam;
    W.players = {me};
    bossClov = ClovState();
    bossClov.active = true;
    bossClov.sc = c.scores;
    // No case expects 7, so an output the call failed to write would show up.
    int first = 7, second = 7;
    cloverTeamPair(&first, &second);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
  // Leaves no active clover state behind for tests that run later.
  bossClov = ClovState();
}

TEST_F(PlayerQueriesTest, EdgeMarkerOnlyOutsideTheView) {
  const auto c = ramp(4);
  loadSheets({{"V/RPG/RPG_ArrowSM01", 10, 10, c}});
  // The rectangle is a position and a size, so the view spans x 100..500 and y 100..400; the
  // overshoots are measured from those edges.
  FieldView v{0, 0, {100, 100, 400, 300}};
  // Returns the frame and the first pixel found, scanning row by row, which is the marker's top
  // left corner; frame -1 means nothing was drawn. Frames 0 to 3 stand for left, above, right and
  // below.
  auto marker = [&](float x, float y) {
    clear();
    BossObj m;
    m.ox = x, m.oy = y;
    drawEdgeMarker(v, m, "V/RPG/RPG_ArrowSM01");
    for (int f = 0; f < 4; ++f)
      for (int py = 0; py < 600; py += 1)
        for (int px = 0; px < 800; px += 1)
          if (is(px, py, c[size_t(f)])) return std::make_tuple(f, px, py);
    return std::make_tuple(-1, 0, 0);
  };
  EXPECT_EQ(std::get<0>(marker(100, 250)), -1);  // exactly on the edge
  EXPECT_EQ(marker(50, 250), std::make_tuple(0, 100, 245));  // left, clamped inside
  EXPECT_EQ(std::get<0>(marker(300, 450)), 3);              // below
  EXPECT_EQ(std::get<0>(marker(40, 60)), 0);                // corner: the larger overshoot (60 > 40)
  // 20 px past the left edge against 70 px past the top: the top wins.
  EXPECT_EQ(std::get<0>(marker(80, 30)), 1);
  EXPECT_EQ(std::get<0>(marker(540, 440)), 2);              // a tie: left or right
}

TEST_F(PlayerQueriesTest, ItemIconAtItsPivotScaled) {
  const SDL_Color c{240, 10, 10, 255};
  // The pivot (10, 20) is the bottom middle of the 20 by 20 sheet, so at half size the icon covers
  // about x 195..205 and y 190..200.
  loadSheets({{"V/Item/Dart", 20, 20, {c}, json::object(), 10, 20}});
  drawMatchItemIcon(0, 200, 200, 0.5f);
  EXPECT_TRUE(is(200, 195, c));
  EXPECT_FALSE(is(200, 185, c));  // 10 px high at half size
  clear();
  // One probe serves both calls: at scale 0.01 the icon is 0.2 px high and cannot reach 5 px above
  // the pivot, and kind -1 draws nothing there.
  drawMatchItemIcon(0, 200, 200, 0.01f);
  drawMatchItemIcon(-1, 200, 200, 1);
  EXPECT_FALSE(is(200, 195, c));
}

}  // namespace
}  // namespace zt
