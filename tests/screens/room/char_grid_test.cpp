// The character chooser: which cells a guest and a player see, the random
// pick, the equip exchange and its busy guard, the catalogue retry, the
// scroll bar, the adventure hero cell and the name layout.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "net/net.h"
#include "panels_fixture.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

using zt::argbOf;

// The cell of column c, row r: its top-left corner.
int cellX(int c) { return 487 + 72 * c; }
int cellY(int r) { return 113 + 47 * r; }

class CharGrid : public zt::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    loadSheets({{"V/Prepare/S_Selrandom", 69, 47, {{200, 0, 0, 255}, {0, 0, 0, 255}, {201, 0, 0, 255}, {202, 0, 0, 255}}},
                {"V/Shop/S_SelChara03", 69, 47, {{0, 200, 0, 255}, {0, 0, 0, 255}, {0, 201, 0, 255}, {0, 202, 0, 255}}},
                {"V/Shop/S_SelChara05", 69, 47, {{0, 0, 200, 255}, {0, 0, 0, 255}, {0, 0, 201, 255}, {0, 0, 202, 255}}},
                {"V/Shop/S_SelCharaBlank", 69, 47, {{90, 90, 90, 255}}},
                {"V/CharacterSelectAll/CharSetUpDlg_ScrollUp", 11, 13, {{250, 250, 0, 255}}}});
  }
  // A logged-in player owning these characters (besides the free one) and
  // wearing `wearing`.
  void owns(const std::vector<std::string>& keys, const std::string& wearing = "C00") {
    loggedIn = true;
    json inv = json::object();
    for (const std::string& k : keys) inv[k] = 1;
    PROF = {{"inventory", inv}, {"equipped", {{"character", wearing}}}};
  }
  void frame(int x, int y, bool click = false) {
    nextFrame();
    mouse(x, y, click);
    charGrid();
  }
  // The REST calls to `url`, oldest first.
  std::vector<json> calls(const std::string& url) const {
    std::vector<json> out;
    for (const json& r : requests())
      if (r["url"] == url) out.push_back(r);
    return out;
  }
};

TEST_F(CharGrid, GuestSeesTheRandomCellAndTheCurrentCharacterOnly) {
  myCid = "C03";
  frame(10, 10);
  EXPECT_EQ(pixel(cellX(0) + 30, cellY(0) + 20), argbOf(200, 0, 0));
  EXPECT_EQ(pixel(cellX(1) + 30, cellY(0) + 20), argbOf(0, 202, 0));  // the current frame
  EXPECT_EQ(pixel(cellX(2) + 30, cellY(0) + 20), argbOf(0, 0, 0));
  frame(cellX(0) + 5, cellY(0) + 5, true);
  EXPECT_EQ(toastText, "Hãy đăng nhập để đổi nhân vật.");
  EXPECT_TRUE(calls("/api/equip").empty());
  EXPECT_TRUE(clickTaken);
}

TEST_F(CharGrid, RandomWithOnlyTheFreeCharacterAsksForNothing) {
  owns({});
  frame(cellX(0) + 5, cellY(0) + 5, true);
  EXPECT_EQ(toastText, "Bạn mới có 1 nhân vật — mua thêm ở Cửa hàng nhé.");
  EXPECT_TRUE(calls("/api/equip").empty());
  EXPECT_FALSE(equipBusy);
}

TEST_F(CharGrid, RandomNeverPicksTheCurrentCharacter) {
  owns({"char:C03"}, "C03");
  for (int i = 0; i < 25; ++i) {
    equipBusy = false;
    frame(cellX(0) + 5, cellY(0) + 5, true);
  }
  std::vector<json> equips = calls("/api/equip");
  ASSERT_EQ(equips.size(), 25u);
  for (const json& e : equips) EXPECT_EQ(e["body"], json({{"slot", "character"}, {"itemId", "char:C00"}}));
}

TEST_F(CharGrid, EquipPostsThenReloadsTheProfileAndStaysBusyUntilTheEquipReply) {
  owns({"char:C03", "char:C05"});
  frame(cellX(3) + 5, cellY(0) + 5, true);  // "?", C00, C03, C05
  std::vector<json> all = requests();
  ASSERT_EQ(all.size(), 3u);  // the catalogue, then the change
  EXPECT_EQ(all[1]["method"], "POST");
  EXPECT_EQ(all[1]["url"], "/api/equip");
  EXPECT_EQ(all[1]["body"], json({{"slot", "character"}, {"itemId", "char:C05"}}));
  EXPECT_EQ(all[2]["method"], "GET");
  EXPECT_EQ(all[2]["url"], "/api/profile");
  EXPECT_TRUE(equipBusy);
  // A click while the change is open only plays the click sound.
  frame(cellX(2) + 5, cellY(0) + 5, true);
  EXPECT_EQ(requests().size(), 3u);
  EXPECT_EQ(uiSoundLatch, 1);
  answer({{"ok", true}, {"items", json::array()}});  // the catalogue
  // The profile reload answering first does not lift the guard.
  pendingCalls.push_back(std::move(pendingCalls.front()));
  pendingCalls.erase(pendingCalls.begin());
  answer({{"ok", true}, {"profile", PROF}});
  EXPECT_TRUE(equipBusy);
  answer({{"ok", true}});
  EXPECT_FALSE(equipBusy);
  EXPECT_EQ(sent("look").size(), 1u);
  EXPECT_EQ(toastText, "Đã đổi sang C05");
}

TEST_F(CharGrid, AFailedEquipLiftsTheGuardWithTheErrorAndNoLook) {
  owns({"char:C03"});
  frame(cellX(2) + 5, cellY(0) + 5, true);
  pendingCalls.erase(pendingCalls.begin());  // the catalogue
  answer({{"ok", false}, {"error", "NET_ERROR"}});
  EXPECT_FALSE(equipBusy);
  EXPECT_TRUE(sent("look").empty());
  EXPECT_EQ(toastText, errText("NET_ERROR"));
}

TEST_F(CharGrid, ClickingTheCurrentCharacterChangesNothing) {
  owns({"char:C03"}, "C03");
  frame(cellX(2) + 5, cellY(0) + 5, true);
  EXPECT_TRUE(calls("/api/equip").empty());
  EXPECT_EQ(uiSoundLatch, 1);
}

TEST_F(CharGrid, TheCatalogueIsAskedAgainEverySixSecondsWhileEmpty) {
  const std::string url = "/api/shop?type=character&limit=100";
  frame(0, 0);
  EXPECT_EQ(calls(url).size(), 1u);
  platform::setTestTicks(106000);
  frame(0, 0);
  EXPECT_EQ(calls(url).size(), 1u);
  platform::setTestTicks(106001);
  frame(0, 0);
  EXPECT_EQ(calls(url).size(), 2u);
  answer({{"items", json::array({{{"id", "char:C05"}, {"name", "Mít"}, {"ab", {1, 2}}}, {{"id", "char:C07"}}})}});
  EXPECT_EQ(charCatalog, json({{"char:C05", "Mít"}, {"char:C07", ""}}));
  EXPECT_EQ(charAbility, json({{"char:C05", {1, 2}}}));
  platform::setTestTicks(200000);
  frame(0, 0);
  EXPECT_EQ(calls(url).size(), 2u);
  EXPECT_EQ(charKeyName("char:C05"), "Mít");
  EXPECT_EQ(charKeyName("char:C09"), "C09");
}

TEST_F(CharGrid, ThirteenEntriesScrollOneRowAndShowTheBar) {
  std::vector<std::string> twelve;
  for (int i = 1; i <= 11; ++i) twelve.push_back("char:C" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  owns(twelve);  // with C00: "?" plus twelve characters
  frame(600, 150);
  EXPECT_EQ(pixel(778, 120), argbOf(250, 250, 0));
  in.wheel = -1;
  charGrid();
  EXPECT_EQ(charGridScroll, 1);
  in.wheel = -1;
  charGrid();
  EXPECT_EQ(charGridScroll, 1);
  // One character fewer: everything fits and nothing scrolls.
  twelve.pop_back();
  owns(twelve);
  clear();
  frame(600, 150);
  EXPECT_EQ(charGridScroll, 0);
  in.wheel = -1;
  charGrid();
  EXPECT_EQ(charGridScroll, 0);
  EXPECT_EQ(pixel(778, 120), argbOf(0, 0, 0));
}

TEST_F(CharGrid, OwnedListKeepsCataloguedCharactersInByteOrder) {
  loggedIn = true;
  PROF = {{"inventory", {{"char:C05", 1}, {"char:C02", 2}, {"char:C09", 0}, {"item:x", 3}, {"char:C07", "1"}}}};
  EXPECT_EQ(sortedOwnedChars(), (std::vector<std::string>{"char:C00", "char:C02", "char:C05"}));
  charCatalog = {{"char:C05", "Mít"}};
  EXPECT_EQ(sortedOwnedChars(), (std::vector<std::string>{"char:C00", "char:C05"}));
  PROF["char_up"] = {{"char:C00", 1}};
  EXPECT_EQ(sortedOwnedChars(), (std::vector<std::string>{"char:C05"}));
}

TEST_F(CharGrid, TheAdventureChannelShowsTheHeroAndOpensTheHeroPick) {
  loggedIn = true;
  rpgChannel = true;
  rqHero.rpgq = {{"hero", 6}};
  frame(cellX(0) + 5, cellY(0) + 5);
  EXPECT_EQ(hoverCharKey, "char:C02");
  nextFrame();
  mouse(cellX(0) + 5, cellY(0) + 5, true);
  charGrid();
  EXPECT_TRUE(rqHero.pickOpen);
  EXPECT_EQ(rqHero.pickSel, 1);
  EXPECT_FALSE(in.click);
  EXPECT_EQ(calls("/api/rpgeq").back()["body"]["op"], "q");
  EXPECT_TRUE(calls("/api/equip").empty());
  // The panel above opens it too.
  rqHero.pickOpen = false;
  rqState.busy = false;
  frame(600, 60, true);
  EXPECT_TRUE(rqHero.pickOpen);
  EXPECT_FALSE(csdOpen);
}

TEST_F(CharGrid, ThePanelOpensTheCharacterDialogForAPlayer) {
  owns({});
  frame(600, 60, true);
  EXPECT_TRUE(csdOpen);
  EXPECT_FALSE(in.click);
}

TEST_F(CharGrid, NamesSplitAtTheSpaceNearestTheMiddle) {
  // Short: one line at the largest size.
  auto one = charNameLayout("Mít", 22, 130);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].size, 22);
  EXPECT_EQ(one[0].y, 22 - 11 + 40);
  // Too wide with spaces: two lines around the middle space.
  auto two = charNameLayout("Bống Bống Bống Bống", 22, 200);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].text, "Bống Bống");
  EXPECT_EQ(two[1].text, "Bống Bống");
  EXPECT_EQ(two[0].size, 20);
  EXPECT_EQ(two[0].y, 22 - 20 + 36);
  EXPECT_EQ(two[1].y, 62);
  // Past the middle when no space comes before it.
  auto late = charNameLayout("Siêucấpvôđịch Huyền", 22, 200);
  ASSERT_EQ(late.size(), 2u);
  EXPECT_EQ(late[0].text, "Siêucấpvôđịch");
  // Too wide without a space: one line at 15, lower.
  auto solid = charNameLayout("SiêuCấpVôĐịchVũTrụHuyềnThoạiBấtBại", 22, 200);
  ASSERT_EQ(solid.size(), 1u);
  EXPECT_EQ(solid[0].size, 15);
  EXPECT_EQ(solid[0].y, 52);
  EXPECT_TRUE(charNameLayout("", 0, 130).empty());
}

}  // namespace
