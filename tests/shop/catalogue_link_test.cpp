// The catalogue against the loopback test server over TLS: the featured
// lists, a searched page, a failing search and the character names arrive
// through the lobby link as the shop asks for them.
#include <gtest/gtest.h>

#include <memory>

#include "demo_shop.h"
#include "demo_wardrobe.h"
#include "dispatch/dispatch.h"
#include "net/net.h"
#include "protocol.h"
#include "shell/shell.h"
#include "shop/shop.h"
#include "support/fixture.h"
#include "support/server_link.h"

namespace {

class ShopLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoWardrobe(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
    zt::linkTo(*proto);
    auto job = zt::logInCall("lanvi", "secret1");
    ASSERT_EQ(job->status, 200) << job->result.dump();
    PROF = job->result["profile"];
    loggedIn = true;
  }
  void TearDown() override {
    zt::unlink();
    proto.reset();
    DataDirTest::TearDown();
  }
  // Finishes the answered calls as the frame loop does until nothing waits.
  static bool settle() {
    return zt::pumpUntil([] {
      for (size_t i = 0; i < pendingCalls.size();) {
        if (!pendingCalls[i].job->done.load()) {
          ++i;
          continue;
        }
        PendingCall c = std::move(pendingCalls[i]);
        pendingCalls.erase(pendingCalls.begin() + static_cast<std::ptrdiff_t>(i));
        if (c.callback) c.callback(c.job->result);
      }
      return pendingCalls.empty() && !shopBusy;
    });
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(ShopLink, FeaturedSearchAndCharacterNamesComeFromTheServer) {
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.hot.size(), 6u);
  EXPECT_EQ(SHOPS.newItems.size(), 4u);
  EXPECT_FALSE(SHOPS.loading);

  SHOPS.cat = "pet";
  SHOPS.search = "Sao";
  shopLoad();
  ASSERT_TRUE(settle());
  ASSERT_EQ(SHOPS.items.size(), 1u);
  EXPECT_EQ(SHOPS.items[0]["name"], "Thú Sao Biển");
  EXPECT_EQ(SHOPS.total, 1);

  // The second page of a category of more than ten.
  SHOPS.search.clear();
  SHOPS.page = 1;
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.items.size(), 4u);
  EXPECT_EQ(SHOPS.total, 14);

  // A failing search keeps the page and waits to try again.
  const json before = SHOPS.items;
  SHOPS.search = ts::kShopErrorSearch;
  shopLoad();
  ASSERT_TRUE(settle());
  EXPECT_EQ(SHOPS.items, before);
  EXPECT_NE(shopRetryAt, 0u);

  EXPECT_EQ(charNameOf("C05"), "C05");
  ASSERT_TRUE(settle());
  EXPECT_NE(charNameOf("C05~A+B"), "C05");
}

}  // namespace
