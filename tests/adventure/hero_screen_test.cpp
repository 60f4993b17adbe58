// The adventure hero screen and its bag tab drawn headless: title and stats
// texts, the item cell, equipment slots and tabs, the bag's pages, order,
// actions and delete button, and the delete request's reply.
#include <gtest/gtest.h>

#include "app/app.h"

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

constexpr Color kHsTestWhite{255, 255, 255, 255};

// Whether a text beginning with `head` was drawn (a text wider than its
// room is drawn cut).
bool hsDrawnFrom(const std::string& head, int size, Color c, bool bold) {
  // A label too wide for its box is drawn up to two sizes smaller.
  for (int s = size; s >= size - 2; --s)
    for (const std::string& t : zt::cachedTexts(s, c, bold))
      if (t.compare(0, head.size(), head) == 0) return true;
  return false;
}

class HeroScreen : public zt::AdventureCanvasTest {
 protected:
  void SetUp() override {
    AdventureCanvasTest::SetUp();
    const std::vector<SDL_Color> four{{40, 90, 160, 255}, {20, 50, 100, 255}, {90, 90, 90, 255}, {230, 170, 60, 255}};
    ASSERT_TRUE(openSheets({{"V/RPGMyInfo/RPG_MP_Tab_MyInfo", 64, 26, four},
                            {"V/RPGMyInfo/RPG_MP_Tab_Deco", 64, 26, four},
                            {"V/RPGMyInfo/RPG_MP_Tab_Item", 64, 26, four},
                            {"V/RPGMyInfo/RPG_MP_Tab_Skill", 64, 26, four},
                            {"V/RPGMyInfo/RPG_MP_BtExit", 90, 30, four},
                            {"V/RPGMyInfo/RPG_MP_Dig_BtDelete", 24, 12, four},
                            {"V/RPGMyInfo/RPG_MP_BtStrengthen", 72, 26, four}}));
    rqState.open = true;
    rqState.tab = 2;
    rqState.cat = {{"items",
                    {{"301000", {{"name", "Mũ Rêu"}, {"cat", "equip"}, {"lv", 1}}},
                     {"301024", {{"name", "Gậy Sậy"}, {"cat", "equip"}, {"lv", 9}}},
                     {"300000", {{"name", "Kim Gai"}, {"cat", "field"}}},
                     {"302003", {{"name", "Đá Mẻ"}, {"cat", "mat"}, {"grade", 0}}},
                     {"302005", {{"name", "Ngọc Nhạt"}, {"cat", "mat"}, {"grade", 1}}}}}};
    rqState.rpg = {{"hero_lv", 3},
                   {"eq", json::array({0, 0, 0})},
                   {"bag", json::array({{{"u", 7}, {"sn", 301000}, {"lvl", 2}, {"g0", 12}}})},
                   {"it", {{"300000", 3}, {"302003", 4}}}};
  }
  // One frame of the screen with its dialogs; the frame's input is used up
  // afterwards.
  void frame() {
    canvas.clear();
    heroScreenLayers();
    in.click = in.escape = in.doubleClick = in.rightClick = in.leftPressed = false;
    in.wheel = 0;
    in.keys.clear();
  }
  void clickAt(int x, int y, bool twice = false) {
    in.x = x;
    in.y = y;
    in.click = true;
    in.doubleClick = twice;
    frame();
  }
  static SDL_Point cellAt(int k) { return {420 + 72 * (k % 4) + 30, 118 + 59 * (k / 4) + 25}; }
  static std::vector<json> sent() { return zt::requestsTo("/api/rpgeq"); }
};

TEST_F(HeroScreen, TitleAndStatsRows) {
  constexpr Color kLevelInk{120, 255, 160, 255};
  constexpr Color kHeaderInk{255, 236, 160, 255};
  struct Case {
    json hero;
    json rpg;
    json prof;
    std::vector<std::pair<std::string, Color>> texts;  // size 11 bold
  };
  const std::vector<Case> cases = {
      // No hero, no level, no bag size, empty title, no profile.
      {nullptr, {{"title", ""}, {"stat", {{"atk", 12.5}, {"def", 7}}}}, nullptr,
       {{myCharName(), kHsTestWhite}, {"1", kLevelInk}, {"+12.5%", kHsTestWhite}, {"+7", kHsTestWhite},
        {"0%", kHsTestWhite}, {"0 / 48", kHsTestWhite}, {"0", kHsTestWhite}}},
      {6, {{"hero_lv", 4}, {"title", "Tân Thủ"}, {"stat", {{"atk", 10.0}, {"crit", 3.25}}}, {"used", 5}, {"slots", 30}},
       {{"coins", 1234567}},
       {{"Ra Vivi · cấp 4", kHsTestWhite}, {"4", kLevelInk}, {"+10%", kHsTestWhite}, {"3.25%", kHsTestWhite},
        {"5 / 30", kHsTestWhite}, {"1.234.567", kHsTestWhite}}},
      {9, {{"hero_lv", 2}}, json::array(), {{myCharName(), kHsTestWhite}, {"2", kLevelInk}, {"0", kHsTestWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rpg.dump());
    rqHero.rpgq = {{"hero", c.hero}};
    rqState.rpg = c.rpg;
    PROF = c.prof;
    rqState.tab = 0;
    gfx.textCache.clear();
    frame();
    for (const auto& [text, ink] : c.texts) EXPECT_TRUE(zt::textCached(text, 11, ink, true)) << text;
  }
  rqState.rpg = {{"title", "Tân Thủ"}};
  frame();
  EXPECT_TRUE(hsDrawnFrom(myCharName() + "  [Tân", 13, kHeaderInk, true));
  gfx.textCache.clear();
  rqState.rpg = {{"title", ""}};
  frame();
  EXPECT_TRUE(zt::textCached(myCharName(), 13, kHeaderInk, true)) << "an empty title has no brackets";
}

TEST_F(HeroScreen, ItemCellGradeAndCount) {
  struct Case {
    json g0;
    const char* mark;
    Color ink;
  };
  const Case cases[] = {{14, "S", {255, 210, 80, 255}}, {9, "-", kHsTestWhite}, {15, "-", kHsTestWhite},
                        {nullptr, "-", kHsTestWhite}, {10, "D", {200, 200, 200, 255}}};
  for (const Case& c : cases) {
    json entry = {{"sn", 301000}, {"lvl", 3}};
    if (!c.g0.is_null()) entry["g0"] = c.g0;
    gfx.textCache.clear();
    rqDrawLevel({100, 100, 66, 55}, 301000, &entry, 0, false, false);
    EXPECT_TRUE(zt::textCached(c.mark, 11, c.ink, true)) << c.g0.dump();
  }
  EXPECT_TRUE(zt::textCached("+3", 11, {255, 230, 90, 255}, true));
  gfx.textCache.clear();
  rqDrawLevel({100, 100, 66, 55}, 0, nullptr, 1, false, false);
  EXPECT_TRUE(zt::cachedTexts(9, kHsTestWhite, false).empty()) << "no icon and sn 0: no name";
  EXPECT_TRUE(zt::cachedTexts(10, kHsTestWhite, true).empty()) << "a count of 1 without an item";
  rqDrawLevel({100, 100, 66, 55}, 300000, nullptr, 1, false, false);
  EXPECT_TRUE(zt::textCached("1", 10, kHsTestWhite, true));
  EXPECT_TRUE(zt::textCached("Kim Gai", 9, kHsTestWhite, false));
}

TEST_F(HeroScreen, EquipmentSlotsSelectAndUnequip) {
  rqState.rpg["eq"] = json::array({7, 0, 99});
  rqState.selSn = 5;
  clickAt(82 + 30, 198 + 20);  // an empty coat slot
  EXPECT_EQ(rqState.selSlot, -1);
  EXPECT_EQ(rqState.selSn, 0);
  EXPECT_TRUE(sent().empty());
  clickAt(298 + 30, 141 + 20);  // a weapon not in the bag: shown empty, still selectable
  EXPECT_EQ(rqState.selSlot, 2);
  EXPECT_TRUE(zt::textCached("Vũ khí", 10, {150, 190, 240, 255}, false));
  clickAt(82 + 30, 141 + 20, true);
  EXPECT_EQ(rqState.selSlot, 0);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "unequip"}, {"slot", 0}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã tháo về túi.");
  // The detail area offers THÁO and a grey delete that refuses.
  frame();
  EXPECT_TRUE(zt::textCached("Xoá", 10, {150, 160, 180, 255}, true));
  EXPECT_TRUE(hsDrawnFrom("Tháo ra trước", 9, {159, 196, 240, 255}, false));
  clickAt(600, 400);
  EXPECT_EQ(rqState.msg, "Món đang mặc — tháo ra trước rồi mới xoá.");
  EXPECT_FALSE(rqState.delOpen);
  // The equipment tooltip is hidden under the strengthen dialog.
  in.x = 82 + 30;
  in.y = 141 + 20;
  gfx.textCache.clear();
  frame();
  EXPECT_TRUE(zt::textCached("Mũ Rêu +2", 11, {255, 230, 120, 255}, true));
  rqHero.skillListOpen = true;
  gfx.textCache.clear();
  frame();
  EXPECT_FALSE(zt::textCached("Mũ Rêu +2", 11, {255, 230, 120, 255}, true));
}

TEST_F(HeroScreen, TabsCloseAndMatchStart) {
  rqState.selUid = 7;
  rqState.selSn = 301000;
  rqHero.selSkill = 2;
  clickAt(522 + 10, 60 + 10);  // the decoration tab is disabled
  EXPECT_EQ(rqState.tab, 2);
  EXPECT_EQ(rqState.selUid, 7u);
  clickAt(656 + 10, 60 + 10);
  EXPECT_EQ(rqState.tab, 3);
  EXPECT_EQ(rqState.selUid, 0u);
  EXPECT_EQ(rqHero.selSkill, -1);
  zt::answerNewestCall({{"ok", true}});
  clickAt(656 + 10, 60 + 10);
  ASSERT_EQ(sent().size(), 2u);
  EXPECT_EQ(sent()[1]["body"], (json{{"op", "q"}}));
  clickAt(656 + 10, 60 + 10);  // dropped while the second is out
  EXPECT_EQ(sent().size(), 2u);
  in.escape = true;
  frame();
  EXPECT_FALSE(rqState.open);
  rqState.open = true;
  scene = Scene::Match;
  frame();
  EXPECT_FALSE(rqState.open);
}

TEST_F(HeroScreen, BagPagesAndOrder) {
  // An empty bag of 48 cells: page 1 of 3 and the hint.
  rqState.rpg = {{"slots", 48}, {"bag", json::array()}};
  frame();
  EXPECT_TRUE(zt::textCached("Túi · 1/3", 11, kHsTestWhite, true));
  // The arrow's frame already names the page it turned to.
  gfx.textCache.clear();
  clickAt(615, 366);
  EXPECT_EQ(rqState.bagPage, 1);
  EXPECT_TRUE(zt::textCached("Túi · 2/3", 11, kHsTestWhite, true));
  EXPECT_FALSE(zt::textCached("Túi · 1/3", 11, kHsTestWhite, true));
  rqState.bagPage = 0;
  const std::string hint = "Bấm đúp trang bị để mặc · chọn vật phẩm sân rồi bấm ô 6/7/8";
  EXPECT_TRUE(hsDrawnFrom("Bấm đúp trang bị để mặc · chọn", fitTextSize(hint, 10, false, 200), {159, 196, 240, 255},
                          false));
  // 50 listed items: 4 pages, two cells on the last.
  json it = json::object();
  for (int i = 0; i < 50; ++i) it[std::to_string(400000 + i)] = 1;
  rqState.rpg = {{"slots", 48}, {"it", it}};
  rqState.bagPage = 9;
  frame();
  EXPECT_EQ(rqState.bagPage, 3);
  EXPECT_TRUE(zt::textCached("Túi · 4/4", 11, kHsTestWhite, true));
  clickAt(cellAt(1).x, cellAt(1).y);
  EXPECT_EQ(rqState.selSn, 400049);
  rqState.selSn = 0;
  clickAt(cellAt(2).x, cellAt(2).y);
  EXPECT_EQ(rqState.selSn, 0) << "no third cell";

  // Pieces by item then id (a worn one left out), then stacks.
  const uint64_t big = 5000000001ull;
  rqState.rpg = {{"eq", json::array({3})},
                 {"bag", json::array({{{"u", 9}, {"sn", 301024}},
                                      {{"u", big}, {"sn", 301000}},
                                      {{"u", 4}, {"sn", 301000}},
                                      {{"u", 3}, {"sn", 301000}}})},
                 {"it", {{"302003", 2}, {"300000", 1}, {"300001", 0}}}};
  rqState.bagPage = 0;
  const std::vector<std::pair<int32_t, uint64_t>> want = {{301000, 4}, {301000, big}, {301024, 9}, {300000, 0}, {302003, 0}};
  for (size_t k = 0; k < want.size(); ++k) {
    clickAt(cellAt(static_cast<int>(k)).x, cellAt(static_cast<int>(k)).y);
    EXPECT_EQ(rqState.selSn, want[k].first) << k;
    EXPECT_EQ(rqState.selUid, want[k].second) << k;
  }
  // The piece numbered past 32 bits equips itself.
  clickAt(cellAt(1).x, cellAt(1).y, true);
  ASSERT_FALSE(sent().empty());
  EXPECT_EQ(sent().back()["body"], (json{{"op", "equip"}, {"uid", big}}));
  EXPECT_EQ(rqState.selUid, big);
}

TEST_F(HeroScreen, FieldItemDragStartsAtSevenPixels) {
  rqState.rpg["sc"] = json::array({json::object()});
  // Cells: piece 7, then stack 300000, then 302003.
  const SDL_Point c = cellAt(1);
  pressX = c.x;
  pressY = c.y;
  in.leftHeld = true;
  in.x = c.x + 3;
  in.y = c.y + 3;
  frame();
  EXPECT_EQ(rqHero.dragKind, -1);
  in.y = c.y + 4;
  frame();
  EXPECT_EQ(rqHero.dragKind, 1);
  EXPECT_EQ(rqHero.dragSn, 300000);
  in.leftHeld = false;
  frame();
  EXPECT_EQ(rqHero.dragKind, -1) << "dropped where no slot took it";
  // Without free shortcut slots there is no drag.
  rqState.rpg.erase("sc");
  in.leftHeld = true;
  frame();
  EXPECT_EQ(rqHero.dragKind, -1);
}

// A drag still held when the screen closes (Escape, a match) ends with it,
// in the screen and in the input layer that held it: the next opening does
// not read the button coming up over a free slot as a drop of the old item.
TEST_F(HeroScreen, ADragEndsWhenItsScreenCloses) {
  const SDL_Point c = cellAt(1);
  for (const bool byMatch : {false, true}) {
    SCOPED_TRACE(byMatch ? "a match starts" : "Escape");
    scene = Scene::Lobby;
    rqState.open = true;
    rqState.rpg["sc"] = json::array({json::object(), json::object(), json::object(), json::object(),
                                     json::object(), json::object(), json::object(), json::object()});
    pressX = c.x;
    pressY = c.y;
    in.leftHeld = true;
    in.x = c.x + 10;
    in.y = c.y + 10;
    frame();
    ASSERT_EQ(rqHero.dragKind, 1);
    ASSERT_EQ(dragOwner(), &rqHero.dragKind);
    dragFrameEnd();
    if (byMatch)
      scene = Scene::Match;
    else
      in.escape = true;
    frame();
    ASSERT_FALSE(rqState.open);
    EXPECT_EQ(rqHero.dragKind, -1);
    frame();
    dragFrameEnd();
    EXPECT_EQ(dragOwner(), nullptr) << "the closed screen's drag is still held";

    scene = Scene::Lobby;
    rqState.open = true;
    in.leftHeld = false;
    in.x = 123 + 10;  // over free shortcut slot 1
    in.y = 455 + 10;
    frame();
    for (const json& call : sent()) EXPECT_NE(call["body"].value("op", ""), "sc") << call.dump();
  }
}

TEST_F(HeroScreen, ActionsOfTheSelection) {
  // Key slots for a field item without free shortcut slots.
  clickAt(cellAt(1).x, cellAt(1).y);
  clickAt(478 + 30, 468 + 10);
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "key"}, {"slot", 1}, {"sn", 300000}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã đặt vào ô phím 7.");
  // Craft: 4 of 5 leaves it off; 5 sends it and tells what came of it.
  clickAt(cellAt(2).x, cellAt(2).y);
  clickAt(412 + 100, 468 + 10);
  EXPECT_EQ(sent().size(), 1u);
  rqState.rpg["it"]["302003"] = 5;
  clickAt(412 + 100, 468 + 10);
  ASSERT_EQ(sent().size(), 2u);
  EXPECT_EQ(sent()[1]["body"], (json{{"op", "craft"}, {"sn", 302003}, {"n", 1}}));
  zt::answerNewestCall({{"ok", true}, {"craft", {{"n", 1}, {"to", 302005}}}});
  EXPECT_EQ(rqState.msg, "Ghép xong: +1 Ngọc Nhạt.");
  // A bag piece: MẶC.
  clickAt(cellAt(0).x, cellAt(0).y);
  clickAt(412 + 40, 468 + 10);
  ASSERT_EQ(sent().size(), 3u);
  EXPECT_EQ(sent()[2]["body"], (json{{"op", "equip"}, {"uid", 7}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã mặc.");
  // The strengthen button starts the dialog on the selected piece.
  clickAt(640 + 20, 411 + 10);
  EXPECT_TRUE(rqState.strengthenOpen);
  EXPECT_EQ(rqState.upUid, 7u);
}

TEST_F(HeroScreen, DeleteKeysButtonAndRightClick) {
  clickAt(cellAt(0).x, cellAt(0).y);
  // With a field focused the keys do nothing.
  TextField other;
  setFocus(&other);
  in.keys = {SDLK_DELETE};
  frame();
  EXPECT_FALSE(rqState.delOpen);
  setFocus(nullptr);
  // Nor under the hero pick.
  rqHero.pickOpen = true;
  in.keys = {SDLK_BACKSPACE};
  frame();
  EXPECT_FALSE(rqState.delOpen);
  rqHero.pickOpen = false;
  in.keys = {SDLK_BACKSPACE};
  frame();
  EXPECT_TRUE(rqState.delOpen);
  EXPECT_EQ(rqState.delUid, 7u);
  EXPECT_EQ(rqState.delCount, 1);
  // A second open changes nothing.
  rqDelAskOpen(0, 302003);
  EXPECT_EQ(rqState.delUid, 7u);
  rqState.delOpen = false;
  // The button opens a stack's question with the whole stack.
  clickAt(cellAt(2).x, cellAt(2).y);
  clickAt(600, 400);
  EXPECT_TRUE(rqState.delOpen);
  EXPECT_EQ(rqState.delSn, 302003);
  EXPECT_EQ(rqState.delCount, 4);
  EXPECT_EQ(rqDelAsk.text, "4");
  rqState.delOpen = false;
  // A right-click while busy only selects.
  rqState.busy = true;
  in.x = cellAt(1).x;
  in.y = cellAt(1).y;
  in.rightClick = true;
  frame();
  EXPECT_EQ(rqState.selSn, 300000);
  EXPECT_FALSE(rqState.delOpen);
  rqState.busy = false;
  in.rightClick = true;
  frame();
  EXPECT_TRUE(rqState.delOpen);
}

TEST_F(HeroScreen, NewBadgeClearsOnClick) {
  myName = "hoa";
  loggedIn = true;
  newTagsUser = "hoa";
  newTagsOk = true;
  newTags = {{"~rpg:#", 1}};
  newTagsNow = {{"~rpg:s300000", 3}};
  in.x = cellAt(1).x;
  in.y = cellAt(1).y;
  in.leftPressed = true;
  const int32_t before = newTagsGen;
  frame();
  EXPECT_EQ(newTags["~rpg:s300000"], 3);
  EXPECT_GT(newTagsGen, before) << "saved";
  // Seen: nothing more to save on the next press.
  const int32_t gen = newTagsGen;
  in.leftPressed = true;
  frame();
  EXPECT_EQ(newTagsGen, gen);
}

TEST_F(HeroScreen, DeleteReplies) {
  rqState.rpg["it"]["302003"] = 7;
  struct Case {
    uint64_t uid;
    int sn, n;
    json reply;
    std::string msg;
    bool cleared;
  };
  const std::vector<Case> cases = {
      {9, 301000, 1, {{"del_uid", 9}}, "Đã xoá Mũ Rêu +1.", true},
      {7, 301000, 1, {{"op", "del"}}, "Đã xoá Mũ Rêu +1.", false},
      {0, 302003, 3, {{"del_sn", 302003}, {"del_n", 3}}, "Đã xoá Đá Mẻ x3.", false},
      {0, 302003, 3, {{"del_sn", 302003}, {"del_n", 0}}, "Đã xoá Đá Mẻ x3.", false},
      {0, 302005, 2, {{"del_sn", 302005}}, "Đã xoá Đá Mẻ x2.", true},
      {0, 302003, 3, {{"ok", true}}, "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu.", false},
  };
  for (const Case& c : cases) {
    rqState.selUid = c.uid;
    rqState.selSn = c.sn;
    rqState.selSlot = -1;
    rqDelReply(c.uid, c.sn, c.n, c.uid ? "Mũ Rêu +1" : "Đá Mẻ", c.reply);
    EXPECT_EQ(rqState.msg, c.msg) << c.reply.dump();
    EXPECT_EQ(rqState.selSn == 0, c.cleared) << c.reply.dump();
  }
  EXPECT_EQ(toastText, "Máy chủ chưa hỗ trợ xoá đồ Phiêu lưu.");
}

}  // namespace
