// The adventure request gate: one request in flight, what a reply stores,
// the texts of refusals, the shop's reload after a stale catalogue, the
// pack check, the adventure channel's hero query and the new-item marks of
// the adventure bag.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

// The tests send requests with rqOp or the functions built on it, hand a made-up reply to the
// newest pending call, and check what that changed in shared globals such as rqState, rqHero,
// PROF, the toast and the newTags maps. exchange does the send and the answer in one step; tests
// that look at the state in between, or need their own callback, take the two steps themselves.
// Where a stamp or an age matters, the test clock is set before the request goes out.
class AdventureRequests : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    std::filesystem::create_directories(settingsDir());
    sessionPath = (settingsDir() / "session.txt").string();
    // The new-item marks depend on both values: a guest's replies touch no marks, and myName must
    // match the name on the tag file's first line.
    loggedIn = true;
    myName = "an";
  }
  // The ops of the adventure requests started, oldest first.
  static std::vector<std::string> ops() {
    std::vector<std::string> out;
    // A body without "op" is listed as "?", so a malformed request still shows up in the
    // comparisons and counts.
    for (const json& r : zt::requestsTo("/api/rpgeq")) out.push_back(r["body"].value("op", "?"));
    return out;
  }
  // Sends `op` and answers it with `reply`; true when the callback ran.
  static bool exchange(const std::string& op, const json& reply) {
    bool called = false;
    // The callback writes to a local by reference, so the reply has to be delivered before this
    // function returns. A refused reply leaves it false.
    rqOp({{"op", op}}, [&](const json&) { called = true; });
    zt::answerNewestCall(reply);
    return called;
  }
  // Each uid becomes one bag row; the rows share one sn and differ only in "u". `stacks` goes in
  // unchanged as "it", a map from an id to a count: {{"100", 5}} is the JSON object {"100": 5}.
  static json bagOf(const json& uids, const json& stacks) {
    json bag = json::array();
    for (const json& u : uids) bag.push_back({{"u", u}, {"sn", 301000}});
    return {{"bag", bag}, {"it", stacks}};
  }
  // 616e is "an" in hex, the name set in SetUp; changing one means changing the other.
  std::filesystem::path tagFile() const { return settingsDir() / "newtag_616e.txt"; }
  // New as the item tab judges it.
  static bool isNew(const std::string& key) {
    // Without the baseline entry "~rpg:#" nothing counts as new, or a first look at a bag would
    // mark all of it.
    if (!newTagsOk || !newTags.count("~rpg:#")) return false;
    const auto now = newTagsNow.find(key);
    // An item that is gone, or a stack of 0, is not new even if it was never seen.
    if (now == newTagsNow.end() || now->second <= 0) return false;
    const auto seen = newTags.find(key);
    // A key never seen is new; a seen one is new only when its count has grown, so 2 seen and 4
    // now is new, while 5 and 5 is not.
    return seen == newTags.end() || seen->second < now->second;
  }
};

TEST_F(AdventureRequests, OneRequestInFlightAndOneCallback) {
  int calls = 0;
  rqOp({{"op", "qacc"}, {"sn", 4}}, [&](const json&) { ++calls; });
  // Sent while the first request is still open, so it is dropped along with its callback. Adding
  // 10 instead of 1 lets the total tell which callbacks ran: 1 is the first alone, 11 would be
  // both.
  rqOp({{"op", "qacc"}, {"sn", 4}}, [&](const json&) { calls += 10; });
  EXPECT_EQ(ops(), std::vector<std::string>{"qacc"});
  EXPECT_TRUE(rqState.busy);
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(rqState.busy);
  EXPECT_TRUE(pendingCalls.empty());
}

TEST_F(AdventureRequests, ReplyStoresOnlyWhatItCarries) {
  const json rpg = {{"hero", 5}}, cat = {{"items", json::object()}}, rpgq = {{"hero", 5}};
  rqState.rpg = rpg;
  rqState.cat = cat;
  rqHero.rpgq = rpgq;
  PROF = {{"coins", 10}};
  // The reply carries coins and nothing else, so the three stored objects must come through
  // unchanged.
  EXPECT_TRUE(exchange("buy", {{"ok", true}, {"coins", 7}}));
  EXPECT_EQ(PROF["coins"], 7);
  EXPECT_EQ(rqState.rpg, rpg);
  EXPECT_EQ(rqState.cat, cat);
  EXPECT_EQ(rqHero.rpgq, rpgq);
  // Not objects: the old values stay and the bag's marks are not touched.
  const int32_t gen = newTagsGen;
  // The callback still runs, because "ok" is true; a field of the wrong type is skipped without
  // turning the reply into a refusal.
  EXPECT_TRUE(exchange("get", {{"ok", true}, {"rpg", json::array()}, {"cat", nullptr}, {"rpgq", 3}}));
  EXPECT_EQ(rqState.rpg, rpg);
  EXPECT_EQ(rqState.cat, cat);
  EXPECT_EQ(rqHero.rpgq, rpgq);
  EXPECT_EQ(newTagsGen, gen);
  EXPECT_FALSE(std::filesystem::exists(tagFile()));
  // Without a profile the coins go nowhere.
  PROF = nullptr;
  EXPECT_TRUE(exchange("buy", {{"ok", true}, {"coins", 9}}));
  EXPECT_TRUE(PROF.is_null());
  // A catalogue is stamped when it arrives.
  platform::setTestTicks(5000);
  EXPECT_TRUE(exchange("cat", {{"ok", true}, {"cat", {{"slots", 30}}}}));
  EXPECT_EQ(rqState.cat["slots"], 30);
  EXPECT_EQ(rqState.catAt, 5000u);
}

// A reply whose bag, heroes and quests run far past what an adventure
// holds is kept with the first entries of each list; the callback still
// sees the reply as it came.
TEST_F(AdventureRequests, LongListsAreKeptToTheirFirstEntries) {
  json bag = json::array(), quests = json::array();
  // Twice the limit, so half of each list has to be cut.
  for (size_t i = 0; i < kAdventureMaxRows * 2; ++i) {
    // The sn follows the index, so finding 301001 in row 1 later proves that the first rows were
    // kept, in their order.
    bag.push_back({{"sn", 301000 + static_cast<int>(i)}, {"u", static_cast<int>(i + 1)}});
    quests.push_back({{"id", static_cast<int>(i + 101)}, {"st", 1}, {"items", json::array({1, 2, 3})}});
  }
  const json reply = {{"ok", true},
                      {"rpg", {{"bag", bag}, {"slots", 30}}},
                      {"rpgq", {{"hero", 6}, {"heroes", bag}, {"list", quests}}}};
  size_t seen = 0;
  // The size is read inside the callback because the stored copy is already shortened by the time
  // the test looks at it.
  rqOp({{"op", "get"}}, [&](const json& r) { seen = r["rpg"]["bag"].size(); });
  zt::answerNewestCall(reply);
  EXPECT_EQ(seen, bag.size());
  ASSERT_EQ(rqState.rpg["bag"].size(), kAdventureMaxRows);
  EXPECT_EQ(rqState.rpg["bag"][1]["sn"], 301001);
  EXPECT_EQ(rqState.rpg["slots"], 30);
  EXPECT_EQ(rqHero.rpgq["heroes"].size(), kAdventureMaxRows);
  ASSERT_EQ(rqHero.rpgq["list"].size(), kAdventureMaxRows);
  // A short list nested inside a kept quest comes through whole.
  EXPECT_EQ(rqHero.rpgq["list"][0]["items"].size(), 3u);
  EXPECT_EQ(rqHero.rpgq["hero"], 6);
}

TEST_F(AdventureRequests, RefusalIsToldAndStoresNothing) {
  platform::setTestTicks(7000);
  rqState.rpg = {{"hero", 5}};
  // The refusal carries a hero state with hero 6 on purpose: the stored 5 must survive, since data
  // in a refused reply is ignored.
  EXPECT_FALSE(exchange("qok", {{"ok", false}, {"error", "QUEST_NOT_DONE"}, {"rpg", {{"hero", 6}}}}));
  EXPECT_EQ(rqState.rpg["hero"], 5);
  EXPECT_EQ(rqState.msg, "Nhiệm vụ chưa hoàn thành.");
  EXPECT_EQ(rqState.msgAt, 7000u);
  EXPECT_EQ(toastText, "Nhiệm vụ chưa hoàn thành.");
  // The toast stays for 3200 ms, here until 10200.
  EXPECT_EQ(toastUntil, 7000u + 3200u);
  // "ok" must be the boolean true; a code outside the table takes the shell's text.
  EXPECT_FALSE(exchange("get", {{"ok", 1}, {"error", "NET_ERROR"}}));
  EXPECT_EQ(rqState.msg, errText("NET_ERROR"));
}

TEST_F(AdventureRequests, BagFullNamesTheHeroBagSize) {
  struct Case {
    json rpg, cat;
    bool board;
    std::string text;
  };
  const std::vector<Case> cases{
      {{{"slots", 30}}, {{"slots", 40}}, false, "Túi Phiêu lưu đã đầy (30 ô)."},
      {{{"slots", 0}}, {{"slots", 40}}, false, "Túi Phiêu lưu đã đầy."},
      {json::object(), {{"slots", 40}}, false, "Túi Phiêu lưu đã đầy (40 ô)."},
      {{{"slots", "30"}}, nullptr, false, "Túi Phiêu lưu đã đầy."},
      {{{"slots", 30}}, nullptr, true, "Túi Phiêu lưu đã đầy (30 ô). Dọn túi rồi nhận thưởng lại."},
      {{{"slots", 0}}, nullptr, true, "Túi Phiêu lưu đã đầy. Dọn túi rồi nhận thưởng lại."},
  };
  // The hero's own "slots" goes before the catalogue's: 30 against 40 gives 30, and 0 gives a text
  // without a number rather than falling back to 40. The catalogue's 40 is used when the hero
  // state has no "slots", and the string "30" is not read as a number. An open quest board adds
  // the advice to clear the bag.
  for (const Case& c : cases) {
    rqState.rpg = c.rpg;
    rqState.cat = c.cat;
    rqHero.boardOpen = c.board;
    EXPECT_EQ(rpgErrText("BAG_FULL"), c.text) << c.rpg.dump();
  }
  rqHero.boardOpen = true;
  rqState.rpg = {{"slots", 30}};
  // The same text by way of a real refusal, which shows that the toast gets the board's longer
  // version too.
  exchange("qok", {{"ok", false}, {"error", "BAG_FULL"}});
  EXPECT_EQ(toastText, "Túi Phiêu lưu đã đầy (30 ô). Dọn túi rồi nhận thưởng lại.");
  EXPECT_EQ(rpgErrText("HERO_SET"), "Bạn đã chọn anh hùng rồi — chọn rồi không đổi được.");
  EXPECT_EQ(rpgErrText("WHATEVER_ELSE"), errText("WHATEVER_ELSE"));
}

TEST_F(AdventureRequests, DeleteRefusalsHaveTheirOwnTexts) {
  struct Case {
    const char* op;
    json error;
    std::string text;
  };
  const std::vector<Case> cases{
      {"del", "UNKNOWN_OP", "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu."},
      {"del", nullptr, "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu."},
      {"del", "BAD_OP", "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu."},
      {"del", "NO_ITEM", "Không còn món này trong túi."},
      {"del", "EQUIPPED", "Món đang mặc — tháo ra trước rồi mới xoá."},
      {"del", "LEVEL_LOW", "Chưa đủ cấp anh hùng để mặc món này."},
      {"equip", "UNKNOWN_OP", errText("UNKNOWN_OP")},
      {"equip", "NO_ITEM", "Không có món này."},
  };
  // The text depends on the op as well as the code: UNKNOWN_OP has a special text for "del" but
  // the general one for "equip", and NO_ITEM differs between the two. LEVEL_LOW has no text of its
  // own for "del" and keeps the adventure table's.
  for (const Case& c : cases) {
    json reply = {{"ok", false}};
    // A null in the table means that the reply has no "error" field at all.
    if (!c.error.is_null()) reply["error"] = c.error;
    exchange(c.op, reply);
    EXPECT_EQ(rqState.msg, c.text) << c.op << " " << c.error.dump();
  }
}

TEST_F(AdventureRequests, StaleCatalogueRefusalReloadsTheShopList) {
  struct Case {
    const char* code;
    Scene scene;
    bool rpgMode;
    bool reloads;
    std::string text;
  };
  const std::vector<Case> cases{
      {"ITEM_UNKNOWN", Scene::Shop, true, true, "Món không có trong bảng. Danh sách Phiêu lưu đã tải lại."},
      {"ITEM_UNKNOWN", Scene::Shop, false, true, "Món không có trong bảng."},
      {"XU_OFF", Scene::Lobby, true, true, "Chưa bán bằng Xu."},
      {"NOT_ON_SALE", Scene::Shop, true, true, "Món này không bán. Danh sách Phiêu lưu đã tải lại."},
      {"NOT_ENOUGH_COINS", Scene::Shop, true, false, "Không đủ vàng."},
  };
  // A reload shows as rpgCatReady false and rpgCatAskedAt 0, so both start at other values. The
  // added sentence about the reloaded list needs the shop scene and its adventure mode together;
  // ITEM_UNKNOWN outside that mode and XU_OFF in the lobby reload without it. NOT_ENOUGH_COINS
  // says nothing about the catalogue and leaves both values alone.
  for (const Case& c : cases) {
    scene = c.scene;
    shopRpgMode = c.rpgMode;
    rpgCatReady = true;
    rpgCatAskedAt = 99;
    exchange("buy", {{"ok", false}, {"error", c.code}});
    EXPECT_EQ(toastText, c.text) << c.code;
    EXPECT_EQ(!rpgCatReady && rpgCatAskedAt == 0, c.reloads) << c.code;
  }
  // These are globals that outlive the test, so they are put back for the next one.
  scene = Scene::Login;
  shopRpgMode = false;
}

TEST_F(AdventureRequests, FailedCatalogueRequestCanBeAskedAgain) {
  platform::setTestTicks(1000);
  rqCatLoad();
  EXPECT_TRUE(rqCatInFlight);
  // The stamp is set when the request starts, before any catalogue has come.
  EXPECT_EQ(rqState.catAt, 1000u);
  zt::answerNewestCall({{"ok", false}, {"error", "SERVER_ERROR"}});
  EXPECT_FALSE(rqCatInFlight);
  platform::setTestTicks(2000);
  // Only 1000 ms have passed since the first stamp, yet this one goes out: the failure left no
  // catalogue to count as fresh and cleared rqCatInFlight.
  rqCatLoad();
  EXPECT_EQ(ops(), (std::vector<std::string>{"cat", "cat"}));
  zt::answerNewestCall({{"ok", true}, {"cat", {{"items", json::object()}}}});
  EXPECT_FALSE(rqCatInFlight);
  // Held and fresh: no request for ten minutes.
  platform::setTestTicks(2000 + 600000);
  // The catalogue stamped at 2000 is now exactly 600000 ms old and still fresh; one millisecond
  // later the third request is sent.
  rqCatLoad();
  EXPECT_EQ(ops().size(), 2u);
  platform::setTestTicks(2000 + 600001);
  rqCatLoad();
  EXPECT_EQ(ops().size(), 3u);
}

TEST_F(AdventureRequests, PackCheckWarnsAndGates) {
  zt::Canvas canvas;
  ASSERT_TRUE(canvas.open());
  EXPECT_FALSE(rpgPackCheck(true));
  EXPECT_EQ(toastText, "Thiếu gói dữ liệu Phiêu lưu (rpgeq.dat) — thoát game rồi mở lại để tải bản mới.");
  toastText.clear();
  // With false the missing pack is still told in a toast, but the result lets the caller go on;
  // with true it stops the caller.
  EXPECT_TRUE(rpgPackCheck(false));
  EXPECT_FALSE(toastText.empty());
  {
    zt::CachedSheets sheets;
    sheets.have("V/RPGMyInfo/RPG_MP_Stage");
    toastText.clear();
    EXPECT_TRUE(rpgPackCheck(true));
    EXPECT_TRUE(toastText.empty());
  }
  canvas.close();
}

TEST_F(AdventureRequests, ChannelHeroQueryOpensThePick) {
  struct Case {
    json reply;
    bool opens;
    int32_t sel;
  };
  const std::vector<Case> cases{
      {{{"ok", true}, {"rpgq", {{"hero", 6}, {"hero_set", true}}}}, true, 1},
      {{{"ok", true}, {"rpgq", {{"hero", 5}}}}, true, 0},
      {{{"ok", true}, {"rpgq", {{"hero", "6"}}}}, true, 0},
      {{{"ok", true}}, false, 0},
  };
  // The pick opens even when hero_set is true, as this reply handler does not look for a choice
  // already made. The number 6 preselects entry 1; 5 and the string "6" give entry 0. A reply
  // without "rpgq" opens nothing.
  for (const Case& c : cases) {
    rqHero = RqHero{};
    // pickStay and the click start out true so that the checks below can see them being reset.
    rqHero.pickStay = true;
    in.click = true;
    rqOp({{"op", "q"}}, rqChEnterReply);
    zt::answerNewestCall(c.reply);
    EXPECT_EQ(rqHero.pickOpen, c.opens) << c.reply.dump();
    if (!c.opens) continue;
    EXPECT_EQ(rqHero.pickSel, c.sel);
    EXPECT_FALSE(rqHero.pickStay);
    EXPECT_EQ(rqHero.next, 2);
    EXPECT_FALSE(in.click);
  }
}

TEST_F(AdventureRequests, WindowsOpenFollowEachFlag) {
  EXPECT_FALSE(rqWindowsOpen());
  bool* flags[] = {&rqState.open, &rqHero.boardOpen, &rqHero.introOn, &rqHero.pickOpen, &rqState.boxOpen, &rqView.open};
  // One flag at a time is raised and lowered again, so each must be enough by itself. A new window
  // that rqWindowsOpen should report needs an entry in this list.
  for (bool* f : flags) {
    *f = true;
    EXPECT_TRUE(rqWindowsOpen());
    *f = false;
  }
}

TEST_F(AdventureRequests, FirstReplyIsTheBaselineAndLaterItemsAreNew) {
  // A tag file with the personal bag's marks but no adventure baseline.
  zt::writeText(tagFile(), "NT1|an\nitem:1\t2\n");
  exchange("get", {{"ok", true}, {"rpg", bagOf({11, 12}, {{"100", 5}, {"200", 0}})}});
  EXPECT_TRUE(newTagsOk);
  // The whole file is compared, so the order of the lines counts, and so does the absence of
  // "~rpg:s200", whose count is 0.
  EXPECT_EQ(zt::readText(tagFile()), "NT1|an\nitem:1\t2\n~rpg:#\t1\n~rpg:s100\t5\n~rpg:u11\t1\n~rpg:u12\t1\n");
  for (const char* key : {"~rpg:u11", "~rpg:u12", "~rpg:s100", "~rpg:s200"}) EXPECT_FALSE(isNew(key)) << key;
  // One more piece: exactly that one is new.
  exchange("get", {{"ok", true}, {"rpg", bagOf({11, 12, 13}, {{"100", 5}})}});
  // Piece 13 has no seen entry while the baseline now exists, which is what makes it new.
  EXPECT_TRUE(isNew("~rpg:u13"));
  EXPECT_FALSE(isNew("~rpg:u11"));
  EXPECT_FALSE(isNew("~rpg:s100"));
  // The stack shrinks to 2: the seen count follows and is saved.
  exchange("get", {{"ok", true}, {"rpg", bagOf({11, 12, 13}, {{"100", 2}})}});
  // If the seen count stayed at 5, the later growth from 2 to 4 would go unnoticed.
  EXPECT_EQ(newTags["~rpg:s100"], 2);
  EXPECT_NE(zt::readText(tagFile()).find("~rpg:s100\t2\n"), std::string::npos);
  // Growing back to 4 shows it new; a piece that left is forgotten.
  const int32_t gen = newTagsGen;
  exchange("get", {{"ok", true}, {"rpg", bagOf({12, 13}, {{"100", 4}})}});
  EXPECT_TRUE(isNew("~rpg:s100"));
  EXPECT_FALSE(newTags.count("~rpg:u11"));
  EXPECT_GT(newTagsGen, gen);
  EXPECT_EQ(newTags["item:1"], 2);  // the personal bag's marks stay
  // Nothing changed: no save, but badge caches are told.
  const std::string before = zt::readText(tagFile());
  const int32_t gen2 = newTagsGen;
  exchange("get", {{"ok", true}, {"rpg", bagOf({12, 13}, {{"100", 4}})}});
  EXPECT_EQ(newTagsGen, gen2 + 1);
  EXPECT_EQ(zt::readText(tagFile()), before);
}

TEST_F(AdventureRequests, AnotherAccountsFileLeavesTheMarksIdle) {
  // The file under this account's name was written for someone else.
  zt::writeText(tagFile(), "NT1|binh\n~rpg:#\t1\n~rpg:u1\t1\n");
  exchange("get", {{"ok", true}, {"rpg", bagOf({1, 2}, json::object())}});
  // The marks belong to "an" from here on, though they stay switched off and empty.
  EXPECT_EQ(newTagsUser, "an");
  EXPECT_FALSE(newTagsOk);
  EXPECT_TRUE(newTags.empty());
  EXPECT_TRUE(newTagsNow.empty());
  // The other account's file must not be overwritten, even though the reply brought items to
  // record.
  EXPECT_EQ(zt::readText(tagFile()), "NT1|binh\n~rpg:#\t1\n~rpg:u1\t1\n");
  // Guests keep no marks at all.
  loggedIn = false;
  // Cleared first, so that finding it still empty shows the guest's reply did not set up any
  // marks.
  newTagsUser.clear();
  exchange("get", {{"ok", true}, {"rpg", bagOf({1}, json::object())}});
  EXPECT_TRUE(newTagsUser.empty());
}

}  // namespace
