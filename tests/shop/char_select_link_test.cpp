// The character dialog against the loopback test server over TLS: opened
// from the room's chooser, it buys a character the account lacks, the
// server charges the gold, and the room wears the new character.
#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "match/figure_fixture.h"
#include "match/match.h"
#include "net/net.h"
#include "records/records.h"
#include "screens/room/room.h"
#include "shop/shop.h"
#include "support/server_link.h"

namespace {

class CharSelectLink : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    ts::ProtocolOptions opts;
    ts::addDemoWardrobe(opts, [this](int peer) { return proto ? proto->userOf(peer) : std::string(); });
    proto = std::make_unique<ts::Protocol>(opts);
    proto->addAccount("hoamy", "secret1", ts::wardrobeProfile("hoamy", "C00"));
    zt::linkTo(*proto);
    csdOpen = csdAsked = false;
    csdList = json::array();
    csdSel.clear();
    csdFilter = csdScroll = 0;
    charCatalog = json::object();
    charCatalogLoaded = false;
    toastText.clear();
  }
  void TearDown() override {
    csdOpen = false;
    csdSel.clear();
    zt::unlink();
    proto.reset();
    FigureTest::TearDown();
  }
  static bool settle(const std::function<bool()>& pred) {
    return zt::pumpUntil([&] {
      finishCalls();
      return pred();
    });
  }
  static void frame(int x, int y, bool click, bool enter = false) {
    in = InputSnapshot();
    in.x = x, in.y = y, in.click = click, in.enter = enter;
    drawFirstOverlays();
  }
  std::unique_ptr<ts::Protocol> proto;
};

TEST_F(CharSelectLink, TheRoomsChooserBuysAndWearsACharacter) {
  ASSERT_TRUE(zt::logInAs("hoamy", "secret1"));
  scene = Scene::Room;
  const int64_t coins = PROF.value("coins", int64_t{0});
  // The info panel of the chooser opens the dialog.
  in = InputSnapshot();
  in.x = 600, in.y = 60, in.click = true;
  charGrid();
  ASSERT_TRUE(csdOpen);
  frame(0, 0, false);
  ASSERT_TRUE(settle([] { return !csdList.empty(); }));
  // The upgrade-only character is never offered.
  const json rows = csdRows();
  int at = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NE(rows[i]["id"], "char:C14");
    if (rows[i]["id"] == "char:C07") at = static_cast<int>(i);
  }
  ASSERT_GE(at, 0);
  ASSERT_LT(at, 30);
  frame(164 + 77 * (at % 6) + 30, 212 + 51 * (at / 6) + 20, true);
  EXPECT_EQ(csdSel, "char:C07");
  frame(0, 0, false, true);
  EXPECT_TRUE(csdOpen);
  ASSERT_TRUE(settle([] { return myCharId() == "C07" && !toastText.empty(); }));
  EXPECT_EQ(toastText, "Đã mua và đổi sang Ốc");
  ASSERT_TRUE(settle([&] { return PROF.value("coins", int64_t{0}) == coins - 1500; }));
  EXPECT_EQ(PROF["inventory"].value("char:C07", 0), 1);
  // Bought once: the second try is refused by the server.
  frame(0, 0, false);
  EXPECT_EQ(toastText, "Đã mua và đổi sang Ốc");
  apiRequest("POST", "/api/shop/buy", {{"itemId", "char:C07"}}, [](const json& r) { toastText = r.dump(); });
  ASSERT_TRUE(settle([] { return toastText.find("ALREADY_OWNED") != std::string::npos; }));
}

}  // namespace
