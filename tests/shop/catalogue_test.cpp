// The shop's catalogue requests: which list is asked for, one request in
// flight with the newest state asked next, errors retried, the adventure
// items merged in, and the character names.
#include <gtest/gtest.h>

#include <cstdio>

#include "adventure/adventure.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "common/common.h"
#include "records/records.h"
#include "shop/shop.h"
#include "support/fixture.h"

namespace {

// Drives the catalogue code without a server: requests are read back from netRequestLog and each
// waiting call gets its reply from answer. Both lists are emptied before each test, and the clock
// is fixed so that the retry pause can be stepped to the millisecond.
class ShopCatalogue : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    platform::setTestTicks(50000);
    netRequestLog.clear();
    pendingCalls.clear();
  }
  static std::vector<std::string> urls() {
    std::vector<std::string> out;
    for (const json& r : netRequestLog) out.push_back(r["url"].get<std::string>());
    return out;
  }
  // The oldest waiting call is answered with `reply`.
  static void answer(const json& reply) {
    ASSERT_FALSE(pendingCalls.empty());
    PendingCall call = pendingCalls.front();
    // Removed before the callback runs, since a reply may send the next request at once, and that
    // one must then be the oldest waiting call.
    pendingCalls.erase(pendingCalls.begin());
    call.callback(reply);
  }
  static json named(const std::string& id, const std::string& name) { return {{"id", id}, {"name", name}}; }
  // An adventure catalogue: 7 sells for gold, 3 for Xu only, 5 is not sold.
  static void adventureCatalogue(bool xuOn) {
    // "x9" is for sale at a gold price, but its key is not a number, so it must not turn up among
    // the sale ids.
    rqState.cat = {{"xu_on", xuOn},
                   {"items",
                    {{"7", {{"sell", true}, {"gold", 300}, {"name", "Kiếm Gió"}}},
                     {"3", {{"sell", true}, {"gold", 0}, {"xu", 50}, {"name", "Khiên Gió"}}},
                     {"5", {{"sell", false}, {"gold", 90}, {"name", "Giáp Gió"}}},
                     {"x9", {{"sell", true}, {"gold", 90}, {"name", "Gió Lạ"}}}}}};
  }
};

TEST_F(ShopCatalogue, RequestFollowsCategoryPageSearchAndCharacter) {
  struct Case {
    const char* cat;
    int page;
    const char* search;
    const char* avChar;
    const char* want;
  };
  // The featured list ignores the page, but a search in "special" becomes a paged request with an
  // empty type. The offset is the page times 10, so page 2 starts at 20. Search text is
  // percent-encoded byte by byte in UTF-8. Only the "av:" category sends a character, and C17 is
  // asked for as C06.
  const Case cases[] = {
      {"special", 3, "", "", "/api/shop?type=featured"},
      {"special", 0, "Bóng nước", "", "/api/shop?type=&offset=0&limit=10&q=B%C3%B3ng%20n%C6%B0%E1%BB%9Bc"},
      {"av:ahat", 2, "mũ", "C06", "/api/shop?type=av:ahat&offset=20&limit=10&q=m%C5%A9&char=C06"},
      {"av:ahat", 0, "", "C17", "/api/shop?type=av:ahat&offset=0&limit=10&char=C06"},
      {"xav:x", 1, "", "C06", "/api/shop?type=xav:x&offset=10&limit=10"},
      {"deco", 0, "", "", "/api/shop?type=deco&offset=0&limit=10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    netRequestLog.clear();
    // The request of the case before was not answered, so the catalogue still counts as busy and
    // would hold the next one back.
    shopBusy = false;
    SHOPS.cat = c.cat;
    SHOPS.page = c.page;
    SHOPS.search = c.search;
    SHOPS.avChar = c.avChar;
    shopLoad();
    EXPECT_EQ(urls(), std::vector<std::string>{c.want});
    EXPECT_TRUE(SHOPS.loading);
  }
}

TEST_F(ShopCatalogue, AvatarCategoryFallsBackToThePickedThenOwnCharacter) {
  SHOPS.cat = "av:aface";
  SHOPS.pickChar = "C09";
  shopLoad();
  // The character that was picked is also written back to avChar, not just put in the request.
  EXPECT_EQ(SHOPS.avChar, "C09");
  EXPECT_NE(urls().back().find("&char=C09"), std::string::npos);
}

TEST_F(ShopCatalogue, ChangesWhileBusyAskOnceMoreForTheLastPage) {
  SHOPS.cat = "deco";
  shopLoad();
  SHOPS.page = 1;
  shopLoad();
  SHOPS.page = 2;
  shopLoad();
  // The two later calls sent nothing; they only left word that the state had changed. Page 1 is
  // therefore skipped altogether.
  ASSERT_EQ(urls().size(), 1u);
  // The answer to page 0 is thrown away and page 2 is asked for.
  answer({{"items", json::array({named("deco:h01", "Mũ A")})}, {"total", 30}});
  EXPECT_EQ(urls(), (std::vector<std::string>{"/api/shop?type=deco&offset=0&limit=10",
                                              "/api/shop?type=deco&offset=20&limit=10"}));
  EXPECT_TRUE(SHOPS.items.empty());
  answer({{"items", json::array({named("deco:h21", "Mũ B"), "not an entry"})}, {"total", 30}});
  // The entry that is not an object is stored along with the rest, so code that reads SHOPS.items
  // can't assume objects.
  EXPECT_EQ(SHOPS.items.size(), 2u);
  EXPECT_EQ(SHOPS.total, 30);
  EXPECT_FALSE(SHOPS.loading);
  EXPECT_FALSE(shopBusy);
  EXPECT_EQ(urls().size(), 2u);
}

TEST_F(ShopCatalogue, AnErrorKeepsTheListsAndIsRetriedAfterItsPause) {
  SHOPS.cat = "special";
  shopLoad();
  answer({{"hot", json::array({named("pet:P01", "Thú")})}, {"new", "not a list"}});
  EXPECT_EQ(SHOPS.hot.size(), 1u);
  // A "new" that is not a list becomes an empty list, without harm to the "hot" list in the same
  // reply.
  EXPECT_EQ(SHOPS.newItems, json::array());
  shopLoad();
  answer({{"error", "SHOP_BUSY"}});
  EXPECT_EQ(SHOPS.hot.size(), 1u);
  // After an error the shop still counts as loading, but no longer as busy, which leaves the way
  // open for the retry.
  EXPECT_TRUE(SHOPS.loading);
  EXPECT_FALSE(shopBusy);
  // The pause is 1200 ms: nothing is sent at 1199, and the single tick added below lets the retry
  // go.
  platform::advanceTestTicks(1199);
  shopRetryTick();
  EXPECT_EQ(urls().size(), 2u);
  platform::advanceTestTicks(1);
  shopRetryTick();
  EXPECT_EQ(urls().size(), 3u);
  // Zero means that no retry is planned.
  EXPECT_EQ(shopRetryAt, 0u);
  // A paged answer without a list is an empty page; without a count, 0.
  SHOPS.cat = "deco";
  // Answers the retry that is still in flight. Until then shopLoad would wait behind it and not
  // ask for the new category itself.
  answer({{"hot", json::array()}});
  shopLoad();
  answer({{"total", "many"}});
  EXPECT_EQ(SHOPS.items, json::array());
  EXPECT_EQ(SHOPS.total, 0);
}

TEST_F(ShopCatalogue, CharacterNamesComeFromOneRequest) {
  // The first question for a name sends the request and returns the id meanwhile, cut at the "~".
  EXPECT_EQ(charNameOf("C05~A+B"), "C05");
  EXPECT_EQ(charNameOf("C07"), "C07");
  EXPECT_EQ(urls(), std::vector<std::string>{"/api/shop?type=character&limit=100"});
  // The entries cover a complete character, one whose name is not text and one that is no object.
  // The second ends up with an empty name and no ability entry, and the third is skipped.
  answer({{"items", json::array({{{"id", "char:C05"}, {"name", "Lúa Non"}, {"ab", {3, 2, 4, 1}}},
                                 {{"id", "char:C07"}, {"name", 7}}, 12})}});
  EXPECT_EQ(charNameOf("C05~A+B"), "Lúa Non");
  EXPECT_EQ(charNameOf("C07"), "");
  EXPECT_EQ(charAbility["char:C05"], json({3, 2, 4, 1}));
  EXPECT_FALSE(charAbility.contains("char:C07"));
  EXPECT_EQ(urls().size(), 1u);
}

// A reply longer than its request asked for is read only as far as asked.
TEST_F(ShopCatalogue, EntriesPastWhatWasAskedAreNotRead) {
  // The character catalogue asks for 100.
  charNameOf("C000");
  json chars = json::array();
  for (int i = 0; i < 150; ++i) {
    char id[16];
    // Three digits keep the ids uniform, as in "char:C007", so the entry at index 99 is C099, the
    // last one read. C100 is past the limit and keeps its id as its name.
    std::snprintf(id, sizeof id, "char:C%03d", i);
    chars.push_back(named(id, "Hạt " + std::to_string(i)));
  }
  answer({{"items", chars}});
  EXPECT_EQ(charNameOf("C099"), "Hạt 99");
  EXPECT_EQ(charNameOf("C100"), "C100");
  // A page of the adventure "use" list asks for 200; the next page starts
  // where the first was read to.
  netRequestLog.clear();
  // shopRpgFetch is called directly here, so the state that a running load would have is set by
  // hand.
  shopBusy = true;
  rpgUseDone = false;
  rpgUseList = json::array();
  shopRpgFetch(0);
  json items = json::array();
  for (int i = 0; i < 250; ++i) items.push_back(named("item:u" + std::to_string(i), "Bình"));
  answer({{"items", items}, {"total", 1000}});
  EXPECT_EQ(rpgUseList.size(), 200u);
  // The next offset is the 200 entries read, not the 250 received; starting at 250 would skip
  // entries 200 to 249.
  EXPECT_EQ(urls(), (std::vector<std::string>{"/api/shop?type=use&offset=0&limit=200",
                                              "/api/shop?type=use&offset=200&limit=200"}));
}

TEST_F(ShopCatalogue, AdventureSaleItemsAreBuiltFromTheCatalogue) {
  adventureCatalogue(false);
  // With Xu off, 3 drops out because it has no gold price. With Xu on it comes back, and the ids
  // are in ascending order whatever the order in the catalogue.
  EXPECT_EQ(rpgSaleIds(), std::vector<uint32_t>{7});
  adventureCatalogue(true);
  EXPECT_EQ(rpgSaleIds(), (std::vector<uint32_t>{3, 7}));
  const json xuOnly = rpgShopItem(3);
  EXPECT_EQ(xuOnly["id"], "rpg:3");
  EXPECT_EQ(xuOnly["rpgsn"], 3);
  EXPECT_EQ(xuOnly["name"], "Khiên Gió");
  EXPECT_EQ(xuOnly["use"], "rpg");
  EXPECT_EQ(xuOnly["price"], 0);
  EXPECT_EQ(xuOnly["xprice"], 50);
  EXPECT_EQ(xuOnly["xuonly"], 1);
  // Without information lines the subtitle is the generic one.
  EXPECT_EQ(xuOnly["sub"], "Vật phẩm Phiêu lưu");
  EXPECT_EQ(xuOnly["desc"], "");
  const json gold = rpgShopItem(7);
  EXPECT_EQ(gold["price"], 300);
  // An item sold for gold lacks the Xu keys entirely, so code can test for their presence.
  EXPECT_FALSE(gold.contains("xprice"));
  EXPECT_FALSE(gold.contains("xuonly"));
}

TEST_F(ShopCatalogue, AdventureSearchPutsSaleMatchesFirst) {
  adventureCatalogue(true);
  // The adventure items are merged in only for the adventure shop and once its catalogue is ready,
  // so both flags are set.
  shopRpgMode = true;
  rpgCatReady = true;
  SHOPS.cat = "deco";
  SHOPS.search = "Gió";
  json server = json::array();
  for (int i = 0; i < 10; ++i) server.push_back(named("deco:h" + std::to_string(i), "Mũ Gió " + std::to_string(i)));
  // A consumable, which the adventure shop leaves out; it makes the server's list eleven entries
  // long.
  server.push_back({{"id", "cons:radar"}, {"name", "Ra đa"}, {"cons", "radar"}});
  shopLoad();
  answer({{"items", server}, {"total", 40}});
  // The page stays at ten cells: the two sale items that match "Gió" come first, then the first
  // eight of the server's entries.
  ASSERT_EQ(SHOPS.items.size(), 10u);
  EXPECT_EQ(SHOPS.items[0]["id"], "rpg:3");
  EXPECT_EQ(SHOPS.items[1]["id"], "rpg:7");
  EXPECT_EQ(SHOPS.items[2]["id"], "deco:h0");
  // The total is the server's own; the two merged items are not added to it.
  EXPECT_EQ(SHOPS.total, 40);
  // On another page only the server's entries show.
  SHOPS.page = 1;
  shopLoad();
  answer({{"items", server}, {"total", 40}});
  // Eleven entries less the consumable leave ten.
  EXPECT_EQ(SHOPS.items.size(), 10u);
  EXPECT_EQ(SHOPS.items[0]["id"], "deco:h0");
}

TEST_F(ShopCatalogue, AdventureUseListIsFetchedInPagesThenPagedLocally) {
  shopRpgMode = true;
  SHOPS.cat = "use";
  // Builds n entries numbered on from `from`, so the ids show where in the whole list an entry
  // came from.
  auto page = [](int from, int n) {
    json items = json::array();
    for (int i = 0; i < n; ++i) items.push_back(named("item:u" + std::to_string(from + i), "Bình"));
    return items;
  };
  shopLoad();
  // 200 of 230 entries have arrived, so this reply sets off the request for the rest, which the
  // next line answers.
  answer({{"items", page(0, 200)}, {"total", 230}});
  answer({{"items", page(200, 30)}, {"total", 230}});
  EXPECT_TRUE(rpgUseDone);
  EXPECT_EQ(urls(), (std::vector<std::string>{"/api/shop?type=use&offset=0&limit=200",
                                              "/api/shop?type=use&offset=200&limit=200"}));
  // Nothing more is asked for this opening.
  shopLoad();
  EXPECT_EQ(urls().size(), 2u);
  shopRpgLocalPage();
  EXPECT_TRUE(SHOPS.loading);  // the adventure catalogue has not answered
  adventureCatalogue(true);
  rpgCatReady = true;
  // A page far past the end is pulled back to the last one. Two sale items and 230 from the use
  // list make 232, so the last page is 23 and holds entries 230 and 231. The sale items come
  // first, which makes entry 231 "item:u229".
  SHOPS.page = 99;
  shopRpgLocalPage();
  EXPECT_FALSE(SHOPS.loading);
  EXPECT_EQ(SHOPS.total, 232);
  EXPECT_EQ(SHOPS.page, 23);
  ASSERT_EQ(SHOPS.items.size(), 2u);
  EXPECT_EQ(SHOPS.items[1]["id"], "item:u229");
}

TEST_F(ShopCatalogue, UseChainStopsAtItsLimits) {
  struct Case {
    int64_t offset;
    int n;
    int64_t total;
    bool more;
  };
  // More follows only with entries on the page, short of the total, below 2000.
  const Case cases[] = {{0, 200, 1000, true}, {0, 0, 1000, false}, {800, 200, 1000, false}, {2000, 200, 9000, false},
                        {1800, 200, 9000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    netRequestLog.clear();
    pendingCalls.clear();
    shopBusy = true;
    rpgUseDone = false;
    shopRpgFetch(c.offset);
    json items = json::array();
    // Only the first entry of a page is a consumable; a null "cons" on the others doesn't make
    // them one.
    for (int i = 0; i < c.n; ++i) items.push_back({{"id", "item:u"}, {"cons", i == 0 ? json("radar") : json()}});
    answer({{"items", items}, {"total", c.total}});
    EXPECT_EQ(urls().size(), c.more ? 2u : 1u);
    EXPECT_EQ(rpgUseDone, !c.more);
    EXPECT_EQ(shopBusy, c.more);
  }
  // Consumables never join the list.
  EXPECT_EQ(rpgUseList.size(), 4u * 199u);
}

TEST_F(ShopCatalogue, ConsumablesLeaveOnlyTheAdventureShop) {
  const json list = json::array({named("a", "A"), {{"id", "b"}, {"cons", "radar"}}, {{"id", "c"}, {"cons", 3}}, 5});
  // Outside the adventure shop the list passes through unchanged, consumables included.
  EXPECT_EQ(dropConsItems(list, kShopPageShown), list);
  shopRpgMode = true;
  // Only a text in "cons" marks a consumable: the entry with the number 3 stays, and so does the
  // bare 5.
  EXPECT_EQ(dropConsItems(list, kShopPageShown), json::array({named("a", "A"), {{"id", "c"}, {"cons", 3}}, 5}));
  // Something that is not a list is handed back as it came.
  EXPECT_EQ(dropConsItems("text", kShopPageShown), "text");
  // A list longer than the cells is kept to the cells, the kept ones first.
  json many = json::array();
  for (int i = 0; i < 30; ++i) many.push_back(named("i" + std::to_string(i), "N"));
  const json kept = dropConsItems(many, kShopPageShown);
  ASSERT_EQ(kept.size(), kShopPageShown);
  EXPECT_EQ(kept.back(), many[kShopPageShown - 1]);
}

TEST_F(ShopCatalogue, AdventureCatalogueReloadIsNeverDroppedAsADuplicate) {
  rqShopCatReload();
  EXPECT_TRUE(urls().empty());  // guests have no adventure catalogue
  loggedIn = true;
  // An adventure request is already under way. The reload must go out all the same, and must leave
  // the busy mark to the request that set it.
  rqState.busy = true;
  rpgCatReady = true;
  rqShopCatReload();
  // The old catalogue stops counting as ready at once, before any answer, and the time of asking
  // is noted.
  EXPECT_FALSE(rpgCatReady);
  EXPECT_EQ(rpgCatAskedAt, nowTicks());
  EXPECT_EQ(urls(), std::vector<std::string>{"/api/rpgeq"});
  EXPECT_TRUE(rqState.busy);
}

}  // namespace
