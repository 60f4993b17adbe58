// The match events outside the state frames: stage parts, loadout, item
// answers, darts, scans, the end of a match and its link.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "match/match.h"
#include "records/dispatch_support.h"
#include "common/common.h"
#include "app/app.h"

namespace {

using zt::DispatchTest;

// Sends whole server messages through handle() and checks the globals they leave behind. ev()
// writes the type into the members it is given, so a test lists just the fields it needs, and a
// field left out exercises the default. State carries over from one message to the next within a
// test, and several checks are about what a later message leaves alone. Times count from a clock
// of 100000 unless setTestTicks has moved it.
class MatchFlow : public DispatchTest {
 protected:
  static void ev(const std::string& t, json members = json::object()) {
    members["t"] = t;
    handle(members);
  }
};

TEST_F(MatchFlow, Loadout) {
  // The number 3 is no key, but its slot is kept as an empty string so that emo:7 stays in third
  // place.
  ev("loadout", {{"remaining", {{"needle", 2}}}, {"you", "me"}, {"fseq", 4}, {"slots", {"needle", 3, "emo:7"}}});
  EXPECT_EQ(myPid, "me");
  EXPECT_EQ(loadout["needle"], 2);
  EXPECT_EQ(lastFseq, 4);
  EXPECT_EQ(slotKeys, (std::vector<std::string>{"needle", "", "emo:7"}));
  // The same sequence again changes no choice; a new one is taken.
  itemPick2 = 5;
  // fseq guards just the choice: the missing "remaining" still empties the loadout, while the
  // missing "slots" leaves the three keys.
  ev("loadout", {{"fseq", 4}, {"field", "needle"}});
  EXPECT_EQ(lastFseq, 4);
  EXPECT_EQ(itemPick2, 5);
  EXPECT_TRUE(loadout.empty());
  EXPECT_EQ(slotKeys.size(), 3u);
  // The largest unsigned 32-bit number has to be held as it is, without turning negative. The
  // smaller 9 after it does not replace it.
  ev("loadout", {{"fseq", 4294967295u}, {"field", "needle"}});
  EXPECT_EQ(lastFseq, 4294967295);
  ev("loadout", {{"fseq", 9}, {"field", nullptr}});
  EXPECT_EQ(itemPick2, -1);
  EXPECT_EQ(lastFseq, 4294967295);
}

// A slot list far longer than the item panel keeps the panel's 24 slots,
// in order; the last panel cell still reads its own key.
TEST_F(MatchFlow, LoadoutHoldsTheSlotsThePanelHas) {
  json slots = json::array();
  for (int n = 0; n < 100000; ++n) slots.push_back("k" + std::to_string(n));
  ev("loadout", {{"you", "me"}, {"slots", slots}});
  ASSERT_EQ(slotKeys.size(), 24u);
  EXPECT_EQ(slotKeys.front(), "k0");
  EXPECT_EQ(slotKeys.back(), "k23");
  EXPECT_EQ(itemPanelSlot(2, 2), 23);
}

TEST_F(MatchFlow, ItemAnswersDartsAndScans) {
  loadout = {{"dart", 1}};
  ev("useres", {{"ok", true}});
  EXPECT_EQ(loadout["dart"], 1);
  EXPECT_TRUE(useNotice.empty());
  ev("useres", {{"ok", false}, {"cid", "EMPTY"}, {"remaining", {{"dart", 0}}}});
  EXPECT_EQ(useNotice, "Hết vật phẩm!");
  EXPECT_EQ(useNoticeUntil, 102000u);
  EXPECT_EQ(loadout["dart"], 0);
  ev("useres", {{"cid", "dart"}});
  EXPECT_EQ(useNotice, "Chưa dùng được lúc này.");

  // Cells become pixel centres, 40 to a cell: column 1 gives 1 * 40 + 20 = 60, row 2 gives 100. A
  // time of 0 is raised to 40.
  ev("dart", {{"c0", 1}, {"r0", 2}, {"c1", 3}, {"r1", 2}, {"ms", 0}});
  ASSERT_EQ(darts.size(), 1u);
  EXPECT_EQ(darts[0].x0, 60);
  EXPECT_EQ(darts[0].y0, 100);
  EXPECT_EQ(darts[0].x1, 140);
  EXPECT_EQ(darts[0].ms, 40);
  EXPECT_EQ(darts[0].start, 100000u);
  for (int n = 0; n < 100; ++n) ev("dart", {{"ms", 15}});
  EXPECT_EQ(darts.size(), kDartsMax);

  // Entries of two or four numbers are kept and the others here skipped. The first number is v in
  // a pair but c in a four. Without "secs" the scan lasts 10 seconds, up to 110000.
  ev("scan", {{"cells", {{3, 4}, {1, 2, 3}, "x", {5, 6, 7, 8}}}, {"secs", 2}});
  ASSERT_EQ(scanCells.size(), 2u);
  EXPECT_EQ(scanCells[0].v, 3);
  EXPECT_EQ(scanCells[1].c, 5);
  EXPECT_EQ(scanUntil, 102000u);
  ev("scan", json::object());
  EXPECT_TRUE(scanCells.empty());
  EXPECT_EQ(scanUntil, 110000u);
}

TEST_F(MatchFlow, TheEndOfAMatchAndItsLink) {
  scene = Scene::Lobby;
  ev("match_over", {{"reason", "gone"}});
  EXPECT_EQ(matchLostAt, 0u);
  EXPECT_TRUE(toastText.empty());
  scene = Scene::Match;
  ev("match_over", {{"reason", "gone"}});
  EXPECT_EQ(matchLostAt, 100000u);
  EXPECT_EQ(leaveDelayMs, 1500);
  EXPECT_EQ(matchLostMsg, "Mất kết nối máy trận — trận đã dừng, bạn đã về phòng.");
  EXPECT_EQ(toastText, "Mất kết nối máy trận — đang về phòng…");
  // After the result the match only ends, with the delay it has.
  matchLostAt = 0;
  leaveDelayMs = 12000;
  W.over = true;
  // At clock 0 the mark becomes 1, because 0 in matchLostAt stands for no loss.
  platform::setTestTicks(0);
  ev("match_over", {{"reason", "lost"}});
  EXPECT_EQ(matchLostAt, 1u);
  EXPECT_EQ(leaveDelayMs, 12000);

  toastText.clear();
  ev("match_link", {{"up", true}});
  EXPECT_TRUE(toastText.empty());
  ev("match_link", {{"up", false}});  // the match has its result
  EXPECT_EQ(relinkAt, 0u);
  W.over = false;
  platform::setTestTicks(300);
  ev("match_link", {{"up", false}});
  EXPECT_EQ(relinkAt, 300u);
  EXPECT_EQ(toastText, "Mất kết nối máy trận — đang vào lại…");
  // A missing "up" reads as true. The toast comes because a relink was under way; the earlier "up"
  // without one said nothing.
  ev("match_link");
  EXPECT_EQ(relinkAt, 0u);
  EXPECT_EQ(toastText, "Đã vào lại trận.");
}

TEST_F(MatchFlow, TheNextPartOfAStage) {
  scene = Scene::Match;
  // Each list of the map gets at least one entry, so one that the new part fails to empty shows
  // up.
  W.bombs.resize(2);
  bossMap.objs.resize(2);
  bossMap.dmg.resize(1);
  bossMap.ms.push_back({1, 2, 3, 4});
  bossMap.mx.push_back({1, 2, 3, 4});
  bossMap.kf.push_back({1, 2, 3, 4});
  bossMap.rk.push_back({1, 2, 3, 4, 5, 6});
  bossMap.rms.push_back({1, 2, 3, 4, 5, 6});
  bossMap.ea.push_back({1, 2, 3});
  bossMap.dmgSeen.insert(77);
  bossMap.hp = {{"me", {3, 5}}};
  platform::setTestTicks(123456);
  ev("rpg_map", {{"part", 3}, {"grid", {{0, 2}, {1}}}});
  const BossMap& b = bossMap;
  EXPECT_TRUE(b.objs.empty() && b.dmg.empty() && b.ms.empty() && b.mx.empty() && b.kf.empty() && b.rk.empty() &&
              b.rms.empty() && b.ea.empty())
      << "nothing of the last part's map";
  EXPECT_TRUE(b.dmgSeen.empty()) << "the next part's damage numbers are new even when their ids repeat";
  EXPECT_EQ(b.hp.size(), 1u) << "the heroes' hit points are no list of the map";
  EXPECT_EQ(b.stageAt, 123456u) << "the stage caption shows from now";
  platform::setTestTicks(100000);
  EXPECT_EQ(stagePart, 2);
  EXPECT_EQ(startFx, 6);
  EXPECT_EQ(startFxN, 2);
  EXPECT_TRUE(partBanner);
  EXPECT_EQ(partBannerNo, 3);
  EXPECT_TRUE(W.bombs.empty());
  EXPECT_EQ(W.grid, (std::vector<std::vector<int32_t>>{{0, 2}, {1}}));
  // A first part counts on from the part before.
  stagePart = 0;
  // No part number: stagePart goes up by one from 0 and no part banner shows.
  ev("rpg_map");
  EXPECT_EQ(startFxN, 1);
  EXPECT_EQ(stagePart, 1);
  EXPECT_FALSE(partBanner);
  // With a countdown the banner waits for it.
  ev("rpg_map", {{"part", 2}, {"cd", 1.5}});
  EXPECT_EQ(stagePart, 1);
  EXPECT_EQ(startFx, -1);
  EXPECT_EQ(countdownEnd, 101500u);
  EXPECT_TRUE(countdownNext);
  EXPECT_EQ(countdownPart, 2);
  // Seconds become milliseconds: 1.5 gave 101500, 3 gives 103000. With no part named,
  // countdownPart falls to 0.
  ev("rpg_map", {{"cd", 3}});
  EXPECT_EQ(countdownEnd, 103000u);
  EXPECT_EQ(countdownPart, 0);
  // In an adventure room the part only counts on.
  room = {{"room", {{"mode", "BOSS"}, {"vmap", "R@1"}}}};
  startFx = 0;
  stagePart = 4;
  ev("rpg_map", {{"part", 2}});
  EXPECT_EQ(stagePart, 5);
  EXPECT_EQ(startFx, 0);
}

}  // namespace
