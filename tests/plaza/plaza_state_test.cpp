// The plaza's state from the server's messages: entering an area, the other
// players, errors, invitations, walls and the wandering pets.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "support/canvas.h"
#include "support/fixture.h"
#include "support/plaza_peer.h"

namespace {

// Runs no frames and opens no canvas: a test pushes server messages through the peer and reads the
// globals they change. What only drawing would move, such as a player's glide, therefore stands
// still here.
class PlazaState : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // The two clocks are fixed together: tick 100000 is Unix second 1800000000. An end 30 seconds
    // later in server time is thus tick 130000.
    platform::setTestTicks(100000);
    platform::setTestUnix(1800000000);
    netSentLog.clear();
    // Starting outside the plaza lets a test see that the join itself changes the scene.
    scene = Scene::Lobby;
    myPid = "p-me";
    myName = "Cò Trắng";
    channel = {{"id", "3"}, {"name", "Kênh Sóng Xanh"}};
  }
  void TearDown() override {
    platform::clearTestClock();
    DataDirTest::TearDown();
  }
  // Only the basic fields; tests add title, sign or fishing to the copy they get, and their
  // absence is itself a case.
  static json userOf(const std::string& id) { return {{"id", id}, {"name", "Lục Bình"}, {"x", 100}, {"y", 60}}; }
  zt::PlazaPeer peer;
};

TEST_F(PlazaState, JoinWithoutUsersLeavesMeAloneAndEntersTheScene) {
  // A null list counts as nobody else being there. The other values checked below come from the
  // message the peer sends by default.
  peer.join({{"users", nullptr}});
  ASSERT_EQ(W.players.size(), 1u);
  const Pl& me = W.players[0];
  EXPECT_EQ(me.id, "p-me");
  EXPECT_EQ(me.name, "Cò Trắng");
  // The drawn and the real position start equal, so the player stands at the entry point at once
  // instead of gliding in from elsewhere.
  EXPECT_FLOAT_EQ(me.drawX, 220);
  EXPECT_FLOAT_EQ(me.x, 220);
  EXPECT_FLOAT_EQ(me.drawY, 140);
  // at() throws on a missing key, so this also checks that a player without a title still has an
  // entry.
  EXPECT_EQ(W.titles.at("p-me"), "");
  EXPECT_TRUE(SQS.joined);
  EXPECT_FALSE(SQS.joining);
  EXPECT_EQ(SQS.area, 2);
  EXPECT_EQ(SQS.nusers, 14);
  EXPECT_EQ(scene, Scene::Plaza);
  EXPECT_EQ(fishing.fishCells.size(), 3u);
  EXPECT_EQ(fishing.boards, json::array({json::array({9, 2})}));
  ASSERT_EQ(W.grid.size(), 8u);
  ASSERT_FALSE(SQS.chat.empty());
  EXPECT_EQ(SQS.chat.back().text, "Bạn đã vào Bến Lau Sậy (Kênh Sóng Xanh).");
  EXPECT_TRUE(SQS.chat.back().system);
  // Without a channel the line has no brackets.
  channel = nullptr;
  peer.join({{"name", "Đồi Gió"}});
  EXPECT_EQ(SQS.chat.back().text, "Bạn đã vào Đồi Gió.");
}

TEST_F(PlazaState, AJoinReadsEachLongListOnlyToItsCap) {
  json users = json::array(), walls = json::array(), counts = json::array();
  // Twenty rows over the cap, each with its own number, so the checks can tell the first rows kept
  // from the last ones.
  for (size_t i = 0; i < kSqJoinMaxRows + 20; ++i) {
    users.push_back(userOf("p-" + std::to_string(i)));
    walls.push_back(json::array({0, 1}));
    counts.push_back(static_cast<int>(i));
  }
  peer.join({{"users", users}, {"grid", walls}, {"counts", counts}});
  // The others kept are the first ones sent, as many as an area shows, then
  // the player; one more arriving alone is not shown, one kept still moves.
  ASSERT_EQ(W.players.size(), kSqPeopleMax + 1);
  // The local player takes index 0, so p-i stands at index i + 1 and the last place belongs to
  // p-(kSqPeopleMax - 1).
  EXPECT_EQ(W.players.back().id, "p-" + std::to_string(kSqPeopleMax - 1));
  peer.push({{"t", "sq_user"}, {"u", userOf("p-late")}});
  EXPECT_EQ(W.players.size(), kSqPeopleMax + 1);
  // A player turned away for lack of room must leave nothing behind in the side tables either.
  EXPECT_FALSE(W.titles.count("p-late"));
  // An entry for someone already in the list updates that player, even when the list is full.
  json moved = userOf("p-3");
  moved["x"] = 333;
  peer.push({{"t", "sq_user"}, {"u", moved}});
  const auto p3 = std::find_if(W.players.begin(), W.players.end(), [](const Pl& p) { return p.id == "p-3"; });
  ASSERT_NE(p3, W.players.end());
  EXPECT_EQ(p3->x, 333.f);
  EXPECT_EQ(W.grid.size(), kSqJoinMaxRows);
  ASSERT_EQ(SQS.counts.size(), kSqJoinMaxRows);
  EXPECT_EQ(SQS.counts[7], 7);
}

TEST_F(PlazaState, MyOwnUserEntryOnlySetsMySign) {
  json mine = userOf("p-me");
  // The name and position differ from the client's own, so taking them over from the server's
  // entry would show below.
  mine["name"] = "Kẻ Mạo Danh";
  mine["elec"] = {{"k", "2"}, {"text", "Xin chào"}, {"until", 1800000000 + 30}};
  peer.join({{"users", json::array({mine, userOf("p-lan")})}});
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(W.players[0].name, "Cò Trắng");
  EXPECT_FLOAT_EQ(W.players[0].x, 220);
  ASSERT_TRUE(SQS.signs.count("p-me"));
  EXPECT_EQ(SQS.signs["p-me"].text, "Xin chào");
  // The end arrives in Unix seconds and is kept in ticks: 30 seconds from now becomes 100000 +
  // 30000.
  EXPECT_EQ(SQS.signs["p-me"].until, 100000u + 30000u);
  EXPECT_EQ(W.players[1].id, "p-lan");
}

TEST_F(PlazaState, SignEndsAreHeldBetweenNowAndOneDay) {
  peer.join();
  struct Case {
    json until;
    uint32_t expected;
  };
  // The expected end is the current tick plus the remaining seconds times 1000, held between 0 and
  // 86400000. So 10 seconds left gives 110000, a past end gives the present tick, and an end that
  // is no number also counts as now.
  const Case cases[] = {
      {1800000000 - 50, 100000u},                     // already out
      {1800000000 + 10, 110000u},
      {1e300, 100000u + 86400000u},                   // would wrap the tick counter
      {"soon", 100000u},
  };
  for (const Case& c : cases) {
    json u = userOf("p-lan");
    u["elec"] = {{"k", "1"}, {"text", "!"}, {"until", c.until}};
    peer.push({{"t", "sq_user"}, {"u", u}});
    EXPECT_EQ(SQS.signs["p-lan"].until, c.expected) << c.until.dump();
  }
  // The entry is the player's full state: one without a sign takes the earlier sign away.
  peer.push({{"t", "sq_user"}, {"u", userOf("p-lan")}});
  EXPECT_FALSE(SQS.signs.count("p-lan"));
}

TEST_F(PlazaState, OtherPlayersWalkTowardsTheirTargets) {
  peer.join({{"users", json::array({userOf("p-lan")})}});
  peer.push({{"t", "sq_move"}, {"id", "p-lan"}, {"x", 140}, {"y", 80}, {"f", "Left"}, {"m", 1}});
  // A reference into the vector, good only while no player is added or removed; the move message
  // does neither.
  const Pl& lan = W.players[1];
  EXPECT_FLOAT_EQ(lan.x, 140);
  EXPECT_FLOAT_EQ(lan.y, 80);
  EXPECT_FLOAT_EQ(lan.drawX, 100);  // the scene glides there
  EXPECT_EQ(lan.facing, "Left");
  EXPECT_TRUE(lan.moving);
  // A move of the local player, or of nobody here, changes nothing.
  const std::vector<Pl> before = W.players;
  peer.push({{"t", "sq_move"}, {"id", "p-me"}, {"x", 500}, {"y", 500}, {"f", "Up"}, {"m", 1}});
  // A move for an unknown id must not create a player, hence the size check before the fields are
  // read.
  peer.push({{"t", "sq_move"}, {"id", "p-ghost"}, {"x", 500}});
  ASSERT_EQ(W.players.size(), before.size());
  EXPECT_FLOAT_EQ(W.players[0].x, 220);
  EXPECT_EQ(W.players[0].facing, "Down");
  EXPECT_FALSE(W.players[0].moving);
  // The server's correction moves the local player at once.
  peer.push({{"t", "sq_fix"}, {"x", 260}});
  EXPECT_FLOAT_EQ(W.players[0].drawX, 260);
  EXPECT_FLOAT_EQ(W.players[0].x, 260);
  EXPECT_FLOAT_EQ(W.players[0].drawY, 140);
}

TEST_F(PlazaState, AGoneMenuPlayerClosesTheMenuAndKeepsSignAndTitle) {
  json lan = userOf("p-lan");
  lan["title"] = "Ngư Ông";
  lan["elec"] = {{"k", "1"}, {"text", "Câu cá"}, {"until", 1800000100}};
  lan["fish"] = {{"rod", 3}, {"cell", {6, 3}}, {"st", "bite"}};
  peer.join({{"users", json::array({lan, userOf("p-vu")})}});
  // The pet and the balloon are put in by hand, so that their removal can be seen.
  petByPid["p-lan"] = PetFollow{};
  SQS.bubbles["p-lan"] = {"chào", 1};
  SQS.selectedId = "p-lan";
  // Leaving removes what belongs to the figure on the map: its row, look, pet and balloon. The
  // sign, the title and the fishing state stay stored under the player's id.
  peer.push({{"t", "sq_gone"}, {"id", "p-lan"}});
  EXPECT_TRUE(SQS.selectedId.empty());
  ASSERT_EQ(W.players.size(), 2u);
  EXPECT_EQ(W.players[1].id, "p-vu");
  EXPECT_FALSE(W.looks.count("p-lan"));
  EXPECT_FALSE(petByPid.count("p-lan"));
  EXPECT_FALSE(SQS.bubbles.count("p-lan"));
  EXPECT_TRUE(SQS.signs.count("p-lan"));
  // Indexing would create an empty entry if the title were gone, so comparing the text, not just
  // reading it, is what proves it was kept. The same holds for the rod below.
  EXPECT_EQ(W.titles["p-lan"], "Ngư Ông");
  EXPECT_EQ(fishing.others["p-lan"].rod, 3);
  // Another player's leaving keeps the menu open.
  SQS.selectedId = "p-me";
  peer.push({{"t", "sq_gone"}, {"id", "p-vu"}});
  EXPECT_EQ(SQS.selectedId, "p-me");
}

TEST_F(PlazaState, ErrorsShowTheirTextAndOnlyANeverJoinedPlazaGoesBack) {
  struct Case {
    const char* code;
    bool joined;
    std::string text;
    Scene sceneAfter;
  };
  // The first two rows expect a text spelled out here, the last two whatever errText gives for the
  // code. The scene after it depends on joined alone: false goes back to the lobby, true stays.
  const Case cases[] = {
      {"SQUARE_FULL", false, "Quá nhiều người ở khu vực này. Hãy di chuyển lại sau giây lát!", Scene::Lobby},
      {"SQUARE_OFF", true, "Quảng trường đang đóng.", Scene::Plaza},
      {"TOKEN_INVALID", true, errText("TOKEN_INVALID"), Scene::Plaza},
      {"CHUA_TUNG_CO", false, errText("CHUA_TUNG_CO"), Scene::Lobby},
  };
  for (const Case& c : cases) {
    scene = Scene::Plaza;
    SQS.joined = c.joined;
    // Set beforehand so that its clearing shows: an error ends the outstanding request whether or
    // not the player had joined.
    SQS.joining = true;
    peer.push({{"t", "sq_err"}, {"code", c.code}});
    EXPECT_EQ(toastText, c.text) << c.code;
    EXPECT_EQ(scene, c.sceneAfter) << c.code;
    EXPECT_FALSE(SQS.joining) << c.code;
  }
  // Outside the plaza scene an error only tells.
  scene = Scene::Lobby;
  SQS.joined = false;
  peer.push({{"t", "sq_err"}, {"code", "SQUARE_BUSY"}});
  EXPECT_EQ(toastText, "Người này đang ở trong phòng / trận.");
  EXPECT_EQ(scene, Scene::Lobby);
}

TEST_F(PlazaState, AnInvitationDuringAMatchIsDropped) {
  // The same message is used twice, so only the scene can explain why it is dropped in a match and
  // kept, whole, in a room.
  const json inv = {{"t", "sq_invite"}, {"from", "Lục Bình"}, {"aname", "Chợ Phiên"}, {"fid", 9}};
  scene = Scene::Match;
  peer.push(inv);
  EXPECT_TRUE(SQS.invite.is_null());
  scene = Scene::Room;
  peer.push(inv);
  EXPECT_EQ(SQS.invite, inv);
}

TEST_F(PlazaState, CountsItemsInfoAndChat) {
  peer.join();
  // The bad entry becomes 0 instead of being skipped, because the position in the list is the
  // area's number: skipping it would move area 2's count to area 1.
  peer.push({{"t", "sq_counts"}, {"counts", {2, "x", 1}}});
  EXPECT_EQ(SQS.counts, (std::vector<int32_t>{2, 0, 1}));
  // The message has no total, so the one from the join stays.
  EXPECT_EQ(SQS.nusers, 14);
  EXPECT_EQ(sqCountAt(2), 1);
  // An area beyond the list's end reads as 0, with no need for the caller to check the range.
  EXPECT_EQ(sqCountAt(3), 0);
  EXPECT_EQ(sqCountAt(1000), 0);
  const json items = {{"t", "sq_items"}, {"name", "Lục Bình"}, {"items", json::array()}};
  SQS.itemsPage = 3;
  peer.push(items);
  EXPECT_EQ(SQS.items, items);
  EXPECT_EQ(SQS.itemsPage, 0);
  peer.push({{"t", "sq_info"}, {"text", "Ao cá đã đầy."}});
  EXPECT_EQ(toastText, "Ao cá đã đầy.");
  peer.push({{"t", "chat"}, {"scope", "square"}, {"from", "Cò Trắng"}, {"pid", "p-me"}, {"text", "Có ai câu không?"}});
  peer.push({{"t", "chat"}, {"scope", "square"}, {"sys", true}, {"text", "Bảo trì lúc 23h."}, {"pid", "p-me"}});
  // The player's own line is the last but one, as the system line came after it. The reference is
  // not used after the next push, which may move the stored lines.
  const ChatLine& said = SQS.chat[SQS.chat.size() - 2];
  EXPECT_TRUE(said.mine);
  // The system line carried the player's pid too, yet the balloon still shows the player's own
  // words: system lines make no balloon.
  EXPECT_EQ(SQS.bubbles["p-me"].text, "Có ai câu không?");
  EXPECT_EQ(SQS.bubbles["p-me"].at, 100000u);
  EXPECT_TRUE(SQS.chat.back().system);
  EXPECT_FALSE(SQS.chat.back().mine);
  // Someone outside the area talks in the chat, not in a balloon.
  peer.push({{"t", "chat"}, {"scope", "square"}, {"from", "Sếu Xa"}, {"pid", "p-far"}, {"text", "Chào cả nhà"}});
  EXPECT_EQ(SQS.chat.back().text, "Chào cả nhà");
  EXPECT_EQ(SQS.bubbles.count("p-far"), 0u);
}

TEST_F(PlazaState, StoredListsOfAnotherShapeAreEmptyAndBadEntriesSkipped) {
  // Each list arrives as something other than a list: text, a number or an object. They end up as
  // empty lists, not null, so later code can loop over them without a check.
  peer.join({{"doors", "none"}, {"areas", 5}, {"boards", {{"k", 1}}}, {"fish", "pond"}, {"counts", "full"}});
  EXPECT_EQ(SQS.doors, json::array());
  EXPECT_EQ(SQS.areas, json::array());
  EXPECT_EQ(fishing.boards, json::array());
  EXPECT_TRUE(fishing.fishCells.empty());
  EXPECT_TRUE(SQS.counts.empty());
  // Doors keep only objects. Boards and fish cells need two leading numbers, and anything after
  // them is cut off: {8, 1, 0} becomes {8, 1} and {4, 5, 6} becomes {4, 5}.
  peer.join({{"doors", json::array({7, {{"from", {1, 1, 1, 1}}}, "x"})},
             {"boards", json::array({{3, 4}, {5}, {"a", 1}, 9, {8, 1, 0}})},
             {"fish", json::array({{1, 2}, {3}, {"a", "b"}, {4, 5, 6}})},
             {"grid", json::array({{0, 1, "x"}, "row", {0, 0}})}});
  EXPECT_EQ(SQS.doors.size(), 1u);
  EXPECT_EQ(fishing.boards, json::array({json::array({3, 4}), json::array({8, 1})}));
  EXPECT_EQ(fishing.fishCells, (std::set<std::pair<int32_t, int32_t>>{{1, 2}, {4, 5}}));
  // Unlike the lists above, the grid replaces bad entries instead of skipping them: a bad cell is
  // 0 and a bad row is empty, so the rows and columns after them keep their places.
  EXPECT_EQ(W.grid, (std::vector<std::vector<int32_t>>{{0, 1, 0}, {}, {0, 0}}));
}

TEST_F(PlazaState, FreeFloorNeedsAllFourCornersInsideAndOnFloor) {
  // 4 columns, 3 rows; a wall at (row 1, column 2).
  W.grid = {{0, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0}};
  struct Case {
    float x, y;
    bool free;
  };
  // Cells are 40 wide and the tested corners lie 13 from the point on each axis. At (66, 60) they
  // span x 53 to 79, all in column 1; at 67 the right side reaches 80, which is column 2 and the
  // wall. At (140, 100) they fall in column 3 of the last row, which has only three cells.
  const Case cases[] = {
      {60, 60, true},     // centre of (1, 1)
      {66, 60, true},     // right edge at 79
      {67, 60, false},    // right edge at 80 touches the wall
      {13, 20, true},     // left edge at 0
      {12.9f, 20, false}, // left edge leaves the grid
      {140, 20, true},
      {147, 20, false},   // right edge past the fourth column
      {140, 100, false},  // the third row is one cell short
      {60, 107, false},   // bottom edge below the last row
  };
  for (const Case& c : cases) EXPECT_EQ(plazaFree(c.x, c.y), c.free) << c.x << "," << c.y;
  // No grid: 15 x 13 free cells.
  W.grid.clear();
  EXPECT_TRUE(plazaFree(20, 20));
  // The default area spans 600 x 520, and the far corner is at 586 + 13 = 599 and 506 + 13 = 519.
  // One more on either axis lands on 600 or 520, outside it.
  EXPECT_TRUE(plazaFree(586, 506));
  EXPECT_FALSE(plazaFree(587, 20));
  EXPECT_FALSE(plazaFree(20, 507));
}

TEST_F(PlazaState, APetOfAThinAreaStandsOnItsOneTile) {
  zt::CachedSheets sheets;
  // Has to come before the join, since a pet without a picture is left out when the message is
  // read.
  sheets.have("Pet/Pet003_Blink");
  peer.join({{"pets", json::array({{{"type", 3}, {"area", {3, 4, 0, 0}}}, {{"type", 4}, {"area", {1, 1, 2, 2}}},
                                   {{"area", {1, 2}}}})}});
  ASSERT_EQ(SQS.pets.size(), 1u);  // no art for Pet004 and Pet001
  const PlazaPet& p = SQS.pets[0];
  EXPECT_EQ(p.sheet, "Pet003");
  // The centre of tile (3, 4): 3 * 40 + 20 = 140 and 4 * 40 + 20 = 180.
  EXPECT_FLOAT_EQ(p.x, 140);
  EXPECT_FLOAT_EQ(p.y, 180);
  EXPECT_FLOAT_EQ(p.tx, 140);
  // The area was sent with width 0; it counts as one tile, so there is still a place to stand. The
  // target equals the position, so the pet does not set off at once.
  EXPECT_EQ(p.areaW, 1);
  EXPECT_EQ(p.facing, "Down");
  // The subtraction is unsigned: a time before now would wrap to a huge number and fail, so this
  // one check holds the next move between now and 3 seconds ahead.
  EXPECT_LT(p.nextAt - 100000u, 3000u);
}

TEST_F(PlazaState, LeavingThePlazaResetsAllButTheChatAndTheCatalogue) {
  peer.join({{"users", json::array({userOf("p-lan")})}});
  // A non-empty catalogue, so that keeping it can be told from resetting it to an empty one.
  fishing.catalog = {{"item:25", {{"name", "Cần"}}}};
  fishing.boxOpen = true;
  SQS.selectedId = "p-lan";
  const size_t lines = SQS.chat.size();
  // Changing the scene is the only step taken; the reset and the message to the server both have
  // to follow from it.
  goScene(Scene::Lobby);
  EXPECT_FALSE(SQS.joined);
  EXPECT_EQ(SQS.area, -1);
  EXPECT_TRUE(W.players.empty());
  EXPECT_TRUE(SQS.selectedId.empty());
  EXPECT_FALSE(fishing.boxOpen);
  EXPECT_TRUE(fishing.fishCells.empty());
  EXPECT_EQ(fishing.catalog.size(), 1u);
  EXPECT_EQ(SQS.chat.size(), lines);
  ASSERT_FALSE(netSentLog.empty());
  bool left = false;
  // The log also holds messages sent before the scene change, so it is searched for the leave
  // message instead of reading its last entry.
  for (const json& m : netSentLog) left = left || m.value("t", "") == "sq_leave";
  EXPECT_TRUE(left);
  // The chat goes with the account at log-out.
  forgetAccountRecords();
  EXPECT_TRUE(SQS.chat.empty());
}

TEST_F(PlazaState, OutsideThePlazaOnlyAJoinAnInvitationOrAnErrorCounts) {
  peer.join({{"users", json::array({userOf("p-lan")})}});
  goScene(Scene::Lobby);
  ASSERT_FALSE(SQS.joined);
  // A balance that none of the later messages carries: 9 or 53 here would mean that a fishing
  // message was still applied.
  PROF = {{"coins", 3}};
  toastText.clear();
  const size_t lines = SQS.chat.size();
  // Copied after leaving, so the comparison does not depend on what leaving does to the counts,
  // only on the late message changing nothing.
  const std::vector<int32_t> counts = SQS.counts;
  const int32_t nusers = SQS.nusers;
  // What the server sent before it heard that the player left.
  peer.push({{"t", "sq_user"}, {"u", userOf("p-lan")}});
  peer.push({{"t", "sq_move"}, {"id", "p-lan"}, {"x", 200}, {"y", 80}});
  peer.push({{"t", "sq_counts"}, {"counts", {1, 2, 3}}, {"nusers", 40}});
  peer.push({{"t", "sq_info"}, {"text", "Ao cá đã đầy."}});
  peer.push({{"t", "sq_items"}, {"name", "Lục Bình"}, {"items", json::array()}});
  // With the player list empty there is no one left to move, so this must pass without creating a
  // player.
  peer.push({{"t", "sq_fix"}, {"x", 10}, {"y", 10}});
  peer.push({{"t", "chat"}, {"scope", "square"}, {"from", "Lục Bình"}, {"pid", "p-lan"}, {"text", "Còn đó không?"}});
  peer.push({{"t", "fish_box"}, {"box", json::array()}, {"got", 5}, {"n", 1}, {"coins", 9}});
  peer.push({{"t", "fish"}, {"k", "gold"}, {"n", 50}, {"coins", 53}});
  EXPECT_TRUE(W.players.empty());
  EXPECT_EQ(SQS.counts, counts);
  EXPECT_EQ(SQS.nusers, nusers);
  EXPECT_TRUE(SQS.items.is_null());
  EXPECT_EQ(SQS.chat.size(), lines);
  EXPECT_TRUE(SQS.bubbles.empty());
  EXPECT_TRUE(fishing.box.is_null());
  EXPECT_TRUE(fishing.result.is_null());
  EXPECT_EQ(PROF["coins"], 3);
  EXPECT_EQ(toastText, "");
  EXPECT_EQ(scene, Scene::Lobby);
  // An invitation still reaches the player, its refusal still tells, and a
  // join still enters.
  const json inv = {{"t", "sq_invite"}, {"from", "Lục Bình"}, {"aname", "Chợ Phiên"}, {"fid", 9}};
  peer.push(inv);
  EXPECT_EQ(SQS.invite, inv);
  peer.push({{"t", "sq_err"}, {"code", "SQUARE_BUSY"}});
  EXPECT_EQ(toastText, "Người này đang ở trong phòng / trận.");
  // The earlier leaving must not block a return: the join is accepted outside the plaza and opens
  // it again.
  peer.join();
  EXPECT_TRUE(SQS.joined);
  EXPECT_EQ(scene, Scene::Plaza);
}

}  // namespace
