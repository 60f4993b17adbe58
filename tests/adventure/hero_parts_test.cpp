// The hero screen's shortcut bar, skill texts and skill dialog, and the
// strengthen dialog, drawn headless with requests answered by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "adventure/adventure.h"
#include "adventure_fixture.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "support/canvas.h"
#include "support/fixture.h"

namespace {

// Draws the shortcut bar, the skill grid, the skill dialog and the strengthen dialog on a canvas,
// feeds them mouse and key input, and reads back pixels, cached texts and requests to /api/rpgeq.
// The dialogs work on two shared globals: rqState holds the catalogue, the bag and the status
// message, rqHero the skills and the drag. Sending a request marks rqState as busy until
// answerNewestCall replies, so a test answers or resets before it expects the next one.
constexpr Color kHpWhite{255, 255, 255, 255};
// The index is the skill id: SetUp paints each icon with skillColour of its position, so a changed
// order would break the pixel checks.
constexpr const char* kSkillIconNames[10] = {"SkillDirBomb",    "SkillCrossBomb", "SkillNuclear", "SkillFallingNuclear",
                                             "SkillChargeDash", "SkillBombMissile", "SkillDodge", "SkillDefenseUp",
                                             "SkillPowerUp",    "SkillConfuse"};
// Red grows by 20 for each id, up to 210 for skill 9, and tells the skills apart. Green is the
// same 200 for all, so what is left of it on black gives the alpha.
SDL_Color skillColour(int sid) { return {static_cast<Uint8>(30 + 20 * sid), 200, 100, 255}; }

// Holds the button sheets, a catalogue of one field item and one piece of equipment, and eight
// empty shortcut slots. An object with no content is a free slot; a test that erases "sc" gets the
// older fixed layout instead.
class HeroParts : public zt::AdventureCanvasTest {
 protected:
  void SetUp() override {
    AdventureCanvasTest::SetUp();
    const std::vector<SDL_Color> four{{40, 90, 160, 255}, {20, 50, 100, 255}, {90, 90, 90, 255}, {230, 170, 60, 255}};
    std::vector<zt::ColourSheet> sheets{{"V/RPGMyInfo/RPG_MP_Dig_BtStrengthen", 90, 30, four},
                                                     {"V/RPGMyInfo/RPG_MP_Dig_BtRepair", 90, 30, four},
                                                     {"V/RPGMyInfo/RPG_MP_Dig_BtAdd", 20, 20, four},
                                                     {"V/RPGMyInfo/RPG_MP_Dig_BtDelete", 20, 20, four},
                                                     {"V/RPGMyInfo/RPG_MP_BtAllSkill", 72, 26, four},
                                                     {"V/Etc/BtItemBagLeft", 20, 20, four},
                                                     {"V/Etc/BtItemBagRight", 20, 20, four}};
    // Each skill's icon one colour whose red tells the kind apart.
    for (int sid = 0; sid < 10; ++sid)
      sheets.push_back({"V/Item/" + std::string(kSkillIconNames[sid]), 33, 33, {skillColour(sid)}});
    ASSERT_TRUE(openSheets(sheets));
    rqState.cat = {{"items",
                    {{"300000", {{"name", "Kim Gai"}, {"cat", "field"}}},
                     {"301000", {{"name", "Mũ Rêu"}, {"cat", "equip"}, {"slot", 0}}}}}};
    rqState.rpg = {{"sc", json::array({json::object(), json::object(), json::object(), json::object(),
                                       json::object(), json::object(), json::object(), json::object()})},
                   {"it", {{"300000", 3}}}};
  }
  // Clears both clicks after drawing, so that a press lasts for one frame. leftHeld is left alone,
  // since a drag spans several frames.
  void bar(bool active = true) {
    rqKeySlots(0, 0, active);
    in.click = in.rightClick = false;
  }
  void at(int x, int y) {
    in.x = x;
    in.y = y;
  }
  // The middle of slot i: five slots in the upper row and three below, 42 px apart. Slot 2 is at
  // (225, 473) and slot 6 at (183, 515).
  static SDL_Point slot(int i) { return {125 + 42 * (i < 5 ? i : i - 5) + 16, 457 + (i < 5 ? 0 : 42) + 16}; }
  // The list keeps growing through a test, answered requests included, so sizes and indexes count
  // from its start.
  static std::vector<json> sent() { return zt::requestsTo("/api/rpgeq"); }
};

TEST_F(HeroParts, FreeSlotsClicksRightClicksAndDrops) {
  // The pointer stays on slot 2 for the whole test, so each step below differs only in the button
  // or the slot's content.
  at(slot(2).x, slot(2).y);
  in.rightClick = true;
  bar();
  EXPECT_TRUE(sent().empty()) << "a right-click on an empty slot";
  in.click = true;
  // A left click on an empty slot sends nothing and only explains how to fill it.
  bar();
  EXPECT_EQ(rqState.msg, "Kéo (hoặc bấm đúp) kỹ năng / vật phẩm sân vào ô tắt · chuột phải ô để xoá.");
  // A skill slot of an unknown kind looks empty but clears like any other.
  rqState.rpg["sc"][2] = {{"t", "s"}, {"sn", 77}, {"sid", 12}};
  in.rightClick = true;
  bar();
  ASSERT_EQ(sent().size(), 1u);
  // Kind 2 with number 0 is the request that clears a slot.
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "sc"}, {"slot", 2}, {"kind", 2}, {"sn", 0}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã xoá ô tắt.");
  // A drop takes the slot whatever it holds; inert, nothing happens.
  rqHero.dragKind = 1;
  // Kind 1 is an item, kind 0 a skill. With the button no longer held, the next active draw takes
  // this as the drop.
  rqHero.dragSn = 300000;
  in.leftHeld = false;
  bar(false);
  // An inactive bar must leave the drag pending and not swallow it; the active draw after it ends
  // the drag and sends.
  EXPECT_EQ(rqHero.dragKind, 1);
  bar();
  EXPECT_EQ(rqHero.dragKind, -1);
  ASSERT_EQ(sent().size(), 2u);
  EXPECT_EQ(sent()[1]["body"], (json{{"op", "sc"}, {"slot", 2}, {"kind", 1}, {"sn", 300000}}));
  zt::answerNewestCall({{"ok", true}});
  // Messages count slots from 1, requests from 0: slot 2 reads as 3.
  EXPECT_EQ(rqState.msg, "Đã gắn vào ô tắt 3.");
  // A field item with none left still shows its count.
  rqState.rpg["sc"][5] = {{"t", "i"}, {"sn", 300001}};
  // textCached finds anything drawn since the last clear, so the cache is emptied to prove that
  // this draw made the "0".
  gfx.textCache.clear();
  bar();
  // Item 300001 is not in the bag at all, which counts as zero.
  EXPECT_TRUE(zt::textCached("0", 9, kHpWhite, true));
}

TEST_F(HeroParts, PutOnTheFirstFreeSlot) {
  struct Case {
    json sc;
    int kind;
    uint32_t sn;
    std::string msg;  // empty: a request goes out
    int slot;
  };
  json full = json::array();
  // Eight other items, none of them the 300000 that is to be put on.
  for (int i = 0; i < 8; ++i) full.push_back({{"t", "i"}, {"sn", 300100 + i}});
  json dup = full;
  // Full and holding the item already: the answer must name the duplicate, so that check comes
  // before the one for a full bar.
  dup[2] = {{"t", "i"}, {"sn", 300000}};
  json unknown = rqState.rpg["sc"];
  // Skill id 12 has no icon, yet the slot counts as taken, so the first free one is slot 1.
  unknown[0] = {{"t", "s"}, {"sn", 77}, {"sid", 12}};
  json sameNumber = rqState.rpg["sc"];
  // A skill that carries the item's number: the search for duplicates compares numbers alone and
  // ignores the kind.
  sameNumber[4] = {{"t", "s"}, {"sn", 300000}, {"sid", 1}};
  // An "sc" list with one entry instead of eight is taken as a server without free slots.
  const std::vector<Case> cases = {
      {json::array({json::object()}), 1, 300000, "Máy chủ chưa hỗ trợ 8 ô tắt tự do.", -1},
      {full, 1, 300000, "8 ô tắt đã đầy — chuột phải 1 ô để xoá.", -1},
      {dup, 1, 300000, "Đã có ở ô tắt 3.", -1},
      {sameNumber, 1, 300000, "Đã có ở ô tắt 5.", -1},
      {unknown, 0, 500, "", 1},
  };
  for (const Case& c : cases) {
    rqState.rpg["sc"] = c.sc;
    rqState.msg.clear();
    pendingCalls.clear();
    rqState.busy = false;
    // Earlier requests stay in the list, so a case is judged by the growth from here.
    const size_t before = sent().size();
    rqScPut(c.kind, c.sn);
    EXPECT_EQ(rqState.msg, c.msg) << c.sc.dump();
    if (c.slot >= 0) {
      ASSERT_EQ(sent().size(), before + 1);
      EXPECT_EQ(sent().back()["body"], (json{{"op", "sc"}, {"slot", c.slot}, {"kind", c.kind}, {"sn", c.sn}}));
    } else {
      EXPECT_EQ(sent().size(), before);
    }
  }
}

TEST_F(HeroParts, FixedLayoutKeySlots) {
  // Without "sc" the bar falls back to five fixed skills and three item keys, the latter read from
  // "key".
  rqState.rpg.erase("sc");
  rqState.rpg["key"] = json::array({0, 300000, 0});
  rqState.selSn = 300000;
  at(slot(6).x, slot(6).y);
  in.click = true;
  bar();
  ASSERT_EQ(sent().size(), 1u);
  // Slot 6 of the bar is entry 1 of "key", since the item keys begin at slot 5; the message names
  // it 7.
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "key"}, {"slot", 1}, {"sn", 300000}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(rqState.msg, "Đã đặt vào ô phím 7.");
  // The fixed skills take no input.
  at(slot(0).x, slot(0).y);
  in.click = true;
  bar();
  EXPECT_EQ(sent().size(), 1u);
  at(slot(5).x, slot(5).y);
  // With no item selected, the click on an item key has nothing to place and gives the hint
  // instead.
  rqState.selSn = 0;
  in.click = true;
  bar();
  EXPECT_EQ(rqState.msg, "Chọn 1 vật phẩm sân trong túi rồi bấm ô 6 / 7 / 8.");
}

TEST_F(HeroParts, FixedLayoutSkillsOfTheHero) {
  rqState.rpg.erase("sc");
  // The red of slot i's icon over black, and its alpha read back from green.
  auto shown = [&](int i) {
    const uint32_t p = canvas.pixel(slot(i).x, slot(i).y);
    return std::pair<int, int>{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
  };
  // A colour drawn over black is the colour times alpha / 255. Skill 5 has red 130, so alpha 230
  // gives (117, 180) and alpha 70 gives (35, 54).
  auto over = [](int sid, int alpha) {
    return std::pair<int, int>{(30 + 20 * sid) * alpha / 255, 200 * alpha / 255};
  };
  // One step of difference is allowed in each channel, as the blending may round otherwise than
  // the division in over.
  auto near = [](std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
  };
  struct Case {
    json rpgq;
    std::vector<int> sids;
    std::vector<int> alphas;
  };
  // The order of sids is the order of slots 0 to 4. In the last case skill 3 is listed as not
  // learned and skills 6 and 2 are not listed; all three are drawn at 70.
  const std::vector<Case> cases{
      // Hero 6 without a skills list: the second set, every skill at 230.
      {{{"hero", 6}}, {5, 3, 8, 6, 2}, {230, 230, 230, 230, 230}},
      // Hero 5: the first set.
      {{{"hero", 5}}, {0, 4, 7, 1, 9}, {230, 230, 230, 230, 230}},
      // A skills list dims what is not learned, and what it does not name.
      {{{"hero", 6},
        {"skills", json::array({{{"sid", 5}, {"learned", true}}, {{"sid", 3}, {"learned", false}},
                                {{"sid", 8}, {"learned", true}}})}},
       {5, 3, 8, 6, 2},
       {230, 70, 230, 70, 70}},
  };
  for (const Case& c : cases) {
    rqHero.rpgq = c.rpgq;
    canvas.clear();
    // Keeps the pointer off the slots, so that nothing drawn for a pointed-at slot changes the
    // pixels.
    at(0, 0);
    bar();
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(near(shown(i), over(c.sids[static_cast<size_t>(i)], c.alphas[static_cast<size_t>(i)])))
          << c.rpgq.dump() << " slot " << i << ": " << shown(i).first << "," << shown(i).second;
  }
  rqHero.rpgq = json();
}

TEST_F(HeroParts, SkillLines) {
  struct Case {
    json skill;
    int mode;
    std::vector<std::string> lines;
  };
  // Level 0 leaves the level out of the title and describes level 1 as the next. At the maximum,
  // the current values and a closing line take the place of the next level. Skill 14 has no
  // built-in texts, so its own name is used, the description is dropped and the level line stays
  // blank.
  const std::vector<Case> cases = {
      {{{"sid", 1}, {"learned", true}, {"lv", 0}, {"max", 3}}, 1,
       {"Tấn công chữ thập", "Bắn tia nước hình chữ thập quanh người.", "Cấp 0 / 3",
        "Lv1: Công 600 · Dài 7 · Hồi 15 giây"}},
      {{{"sid", 2}, {"name", "Sóng Dữ"}, {"learned", true}, {"lv", 2}, {"max", 2}, {"up", true}}, 1,
       {"Sóng Dữ Lv2", "Tia nước cực mạnh tấn công xung quanh.", "Cấp 2 / 2 (có +1 cấp kỹ năng)",
        "Công 700 · Bán kính 5 · Hồi 15 giây", "Đã đạt cấp tối đa."}},
      {{{"sid", 0}, {"learned", true}, {"lv", 1}, {"max", 7}, {"next", 8}}, 0,
       {"Tấn công Lv1", "Bắn tia nước mạnh về phía trước.", "Cấp 1 / 7",
        "Lv2: Công 440 · Phạm vi 3 · Hồi 6 giây (cấp nhận: 8)"}},
      {{{"sid", 9}, {"sn", 999}}, 1, {"Hỗn loạn", "Làm kẻ địch quanh người bị hỗn loạn.", "Chưa học — nhận ở bảng nhiệm vụ."}},
      {{{"sid", 9}, {"sn", 509}, {"req", 4}}, 1,
       {"Hỗn loạn", "Làm kẻ địch quanh người bị hỗn loạn.", "Chưa học — nhận ở nhiệm vụ «Đèn Biển».",
        "Dùng được từ anh hùng cấp 4."}},
      {{{"sid", 14}, {"name", "Lạ"}, {"learned", true}, {"lv", 0}, {"max", 1}}, 1, {"Lạ", "Cấp 0 / 1", "Lv1: "}},
  };
  // One quest whose reward holds item 509. The skill with sn 509 can therefore name the quest that
  // gives it, while sn 999 is in no reward and gets the general text.
  rqHero.rpgq = {{"list", json::array({{{"name", "Đèn Biển"}, {"reward", {{"items", json::array({json::array({509, 1})})}}}}})}};
  for (const Case& c : cases) EXPECT_EQ(rqSkillLines(c.skill, c.mode), c.lines) << c.skill.dump();
  EXPECT_EQ(rqSkillLevelText(3, 6), "Công 740 · Phạm vi 21 · Hồi 22 giây");
  // Level 7 lies past the end of skill 3's table, and an id of -1 before the first skill; both
  // give an empty text instead of reading outside.
  EXPECT_EQ(rqSkillLevelText(3, 7), "");
  EXPECT_EQ(rqSkillLevelText(-1, 1), "");
}

TEST_F(HeroParts, SkillGridAndDialogPages) {
  json skills = json::array();
  // Thirteen skills, one more than the grid's twelve cells. The ids wrap after 9 while the numbers
  // run on from 500, so a number identifies one entry. Only entry 3 is not learned.
  for (int i = 0; i < 13; ++i) skills.push_back({{"sid", i % 10}, {"sn", 500 + i}, {"learned", i != 3}, {"lv", 1}, {"max", 3}});
  rqHero.rpgq = {{"hero", 5}, {"lv", 4}, {"skills", skills}};
  rqState.tab = 3;
  rqDrawSkillTab();
  EXPECT_TRUE(zt::textCached("Anh hùng: Riv Ovi · cấp 4", 11, kHpWhite, true));
  // The thirteenth skill is not in the grid.
  at(420 + 72 * 3 + 30, 118 + 59 * 2 + 25);
  in.click = true;
  rqDrawSkillTab();
  // Four columns of 72 px and rows of 59 px: column 3 in row 2 is 2 * 4 + 3 = 11, the last cell.
  EXPECT_EQ(rqHero.selSkill, 11);
  in.click = false;
  // An unlearned skill starts no drag.
  rqState.rpg["sc"] = json::array();
  // The press begins on column 3 of the first row, which is the skill not learned. What counts for
  // a drag is where the press began, so the pointer then moves 7 px from there.
  pressX = 420 + 72 * 3 + 30;
  pressY = 118 + 25;
  at(pressX + 7, pressY);
  in.leftHeld = true;
  rqDrawSkillTab();
  EXPECT_EQ(rqHero.dragKind, -1);
  pressX = 420 + 30;
  // Six pixels from the press is still a click; the seventh, below, starts the drag.
  at(pressX + 6, pressY);
  rqDrawSkillTab();
  EXPECT_EQ(rqHero.dragKind, -1);
  at(pressX + 7, pressY);
  rqDrawSkillTab();
  EXPECT_EQ(rqHero.dragKind, 0);
  // The drag carries the skill's number, not its id or its cell.
  EXPECT_EQ(rqHero.dragSn, 500);
  in.leftHeld = false;
  // Five pages of three; Escape closes only the dialog.
  rqHero.skillListOpen = true;
  rqHero.skillListPage = 9;
  rqDrawSkillList();
  // Thirteen skills at three a page make five pages, so the wanted page 9 is held to index 4.
  EXPECT_EQ(rqHero.skillListPage, 4);
  EXPECT_TRUE(zt::textCached("5 / 5", 11, kHpWhite, true));
  // An empty list still counts as one page, and the page index from before is pulled back to it.
  rqHero.rpgq = {{"skills", json::array()}};
  rqDrawSkillList();
  EXPECT_TRUE(zt::textCached("1 / 1", 11, kHpWhite, true));
  in.escape = true;
  rqDrawSkillList();
  EXPECT_FALSE(rqHero.skillListOpen);
  // Escape is used up here; otherwise the hero screen behind would close on the same key press.
  EXPECT_FALSE(in.escape);
}

TEST_F(HeroParts, StrengthenStatusAndRequest) {
  constexpr Color kStatus{255, 170, 170, 255};
  constexpr Color kInfo{200, 236, 255, 255};
  rqState.strengthenOpen = true;
  // An empty bag.
  rqState.rpg = {{"bag", json::array()}};
  // No "it" entry either: the dialog must draw with nothing to strengthen and no gems to count.
  rqDrawStrengthen();
  EXPECT_TRUE(zt::textCached("Chọn trang bị ở túi bên dưới", 12, kHpWhite, true));
  struct Case {
    json piece;
    json it;
    std::string status;
    std::string info;
  };
  // At +7 there is no next step and so only the status. The level of -1 is shown as a step to +0.
  // No "up" table is set, which gives a chance of 0%.
  const std::vector<Case> cases = {
      {{{"u", 5}, {"sn", 301000}, {"lvl", 7}}, {{"302004", 9}}, "Đã +7 (tối đa)", ""},
      {{{"u", 5}, {"sn", 301000}, {"lvl", 5}}, {{"302004", 9}}, "", "Lên +6 · Thủ · thành công 0% · hỏng thì tụt 1 cấp"},
      {{{"u", 5}, {"sn", 301000}, {"lvl", -1}}, json::object(), "Không đủ ngọc", "Lên +0 · Thủ · thành công 0%"},
  };
  PROF = {{"coins", 0}};
  for (const Case& c : cases) {
    rqState.rpg = {{"bag", json::array({c.piece})}, {"it", c.it}};
    // The piece is chosen by its unique number u, not by its place in the bag.
    rqState.upUid = 5;
    gfx.textCache.clear();
    rqDrawStrengthen();
    // An empty status or info in a case means that this text is not checked, not that it must be
    // missing.
    if (!c.status.empty()) {
      EXPECT_TRUE(zt::textCached(c.status, 11, kStatus, true)) << c.piece.dump();
    }
    if (!c.info.empty()) {
      EXPECT_TRUE(zt::textCached(c.info, 10, kInfo, false)) << c.piece.dump();
    }
  }
  // Repair with too little gold still sends.
  rqState.cat["up"] = {{"retry_gold", 900}};
  rqState.rpg = {{"bag", json::array({{{"u", 5}, {"sn", 301000}, {"lvl", 2}, {"gN", 11}}})}, {"it", {{"304000", 1}}}};
  rqState.upLogic = 1;
  at(287 + 20, 527 + 10);
  in.click = true;
  rqDrawStrengthen();
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "up"}, {"uid", 5}, {"kind", 0}, {"logic", 1}, {"protect", false}}));
  // A result name the client does not know is shown as it came.
  zt::answerNewestCall({{"ok", true}, {"res", {{"ret", "odd"}}}});
  in.click = false;
  gfx.textCache.clear();
  rqDrawStrengthen();
  EXPECT_TRUE(zt::textCached("odd", 11, kHpWhite, true));
  EXPECT_TRUE(rqState.strengthenOpen);
  in.escape = true;
  rqDrawStrengthen();
  EXPECT_FALSE(rqState.strengthenOpen);
}

// The special kind's gem is four numbers past the normal one; from the
// protect level on a second, optional slot holds the blessing gem, whose
// toggle works only with one in the bag.
TEST_F(HeroParts, StrengthenSpecialGemBlessingSlotAndEmptyBag) {
  constexpr Color kShort{255, 140, 140, 255};
  rqState.strengthenOpen = true;
  rqState.rpg = {{"bag", json::array()}};
  rqDrawStrengthen();
  // The whole line is asked for, held to 200 px, shrunk up to two sizes.
  const std::string none = "Chưa có trang bị trong túi (tháo đồ đang mặc ra để cường hoá)";
  bool asked = false;
  // Keys of cutCache end in the width and the full text, the value is the text as shown after
  // cutting. The size it was drawn at is not in that part of the key, hence the inner loop over 8
  // to 10.
  for (const auto& [key, shown] : gfx.cutCache)
    for (int size = 8; size <= 10; ++size)
      asked = asked || (key.ends_with("|200|" + none) && zt::textCached(shown, size, kHpWhite, false));
  EXPECT_TRUE(asked);

  // Enough gold, so that a shortage shown below can only be one of gems.
  PROF = {{"coins", 100000}};
  // Entry i belongs to the step from level i to i + 1. A piece at 5 reads the last pair, gem
  // offset 2 and three needed, and a chance of 40%.
  rqState.cat["up"] = {{"mat", json::array({json::array({1, 1}), json::array({1, 1}), json::array({1, 1}),
                                            json::array({1, 1}), json::array({1, 1}), json::array({2, 3})})},
                       {"rate", json::array({90, 80, 70, 60, 50, 40})}};
  rqState.rpg = {{"bag", json::array({{{"u", 5}, {"sn", 301000}, {"lvl", 5}}})},
                 {"it", {{"302005", 9}, {"302009", 1}}}};
  rqState.upUid = 5;
  // Kind 1 wants gem 302009, of which there is one. The nine of 302005 must not count for it.
  rqState.upKind = 1;
  gfx.textCache.clear();
  rqDrawStrengthen();
  EXPECT_TRUE(zt::textCached("1 / 3", 10, kShort, true));  // 302003 + 2 + 4, not the normal 302005
  EXPECT_TRUE(zt::textCached("0 / 1", 10, kShort, true));  // the blessing slot, none in the bag
  EXPECT_TRUE(zt::textCached("Không đủ ngọc", 11, {255, 170, 170, 255}, true));
  EXPECT_TRUE(zt::textCached("Lên +6 · Né · thành công 40% · hỏng thì tụt 1 cấp", 10, {200, 236, 255, 255}, false));
  // Without a blessing gem the toggle is off and stays off.
  at(305 + 74 + 10, 381 + 10);
  in.click = true;
  rqDrawStrengthen();
  in.click = false;
  EXPECT_FALSE(rqState.upProtect);

  // With one, the toggle turns it on; the normal kind has its gems.
  rqState.rpg["it"] = {{"302005", 9}, {"304100", 1}};
  // The normal kind at the same level wants 302005, so the nine in the bag now cover the three
  // needed.
  rqState.upKind = 0;
  in.click = true;
  rqDrawStrengthen();
  in.click = false;
  EXPECT_TRUE(rqState.upProtect);
  gfx.textCache.clear();
  rqDrawStrengthen();
  EXPECT_TRUE(zt::textCached("9 / 3", 10, kHpWhite, true));
  EXPECT_TRUE(zt::textCached("1 / 1", 10, kHpWhite, true));
  // The blessing gem replaces the warning about losing a level; the chance itself stays at 40%.
  EXPECT_TRUE(zt::textCached("Lên +6 · Thủ · thành công 40% · có Ngọc chúc phúc", 10, {200, 236, 255, 255}, false));

  // Below the protect level there is no second slot and the toggle goes off.
  rqState.cat["up"]["protect_from"] = 8;
  gfx.textCache.clear();
  rqDrawStrengthen();
  // The draw itself turns the toggle off. Otherwise a choice made before would go out with a
  // request for a step that has no blessing slot.
  EXPECT_FALSE(rqState.upProtect);
  EXPECT_FALSE(zt::textCached("1 / 1", 10, kHpWhite, true));
  at(287 + 20, 527 + 10);
  in.click = true;
  rqDrawStrengthen();
  in.click = false;
  ASSERT_EQ(sent().size(), 1u);
  // The bag still holds a blessing gem, but protect is false because the step to +6 is below the
  // level of 8 set above.
  EXPECT_EQ(sent()[0]["body"], (json{{"op", "up"}, {"uid", 5}, {"kind", 0}, {"logic", 0}, {"protect", false}}));
  rqState.busy = false;
  pendingCalls.clear();
}

TEST_F(HeroParts, StrengthenResultTexts) {
  rqState.strengthenOpen = true;
  rqState.rpg = {{"bag", json::array({{{"u", 5}, {"sn", 301000}, {"lvl", 6}}})}, {"it", {{"304100", 1}, {"302004", 9}}}};
  rqState.upUid = 5;
  // Set directly; it survives the draw because the bag holds a blessing gem and the step from +6
  // lies within the protect range.
  rqState.upProtect = true;
  at(287 + 20, 527 + 10);
  in.click = true;
  rqDrawStrengthen();
  in.click = false;
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0]["body"]["protect"], true);
  // The attempt spent the last blessing gem: the toggle goes off.
  rqState.busy = false;
  // The reply brings a new bag without 304100, so the toggle has to be checked again when the
  // answer arrives and not only on a click.
  json reply = {{"ok", true}, {"rpg", {{"bag", rqState.rpg["bag"]}, {"it", {{"302004", 6}}}}}, {"res", {{"ret", "protect"}}}};
  zt::answerNewestCall(reply);
  EXPECT_FALSE(rqState.upProtect);
  struct Case {
    json res;
    std::string text;
  };
  // Grades read 10 as D, 11 as C, 13 as A and 14 as S. An attack gain of 12.5 is shown as a
  // percentage, a defence gain of 4.0 as a plain 4 without decimals. A repair names the old and
  // new values of both grade and stat.
  const std::vector<Case> cases = {
      {{{"ret", "ok"}, {"lv", 3}, {"grade", 14}, {"stat", "atk"}, {"inc", 12.5}}, "THÀNH CÔNG! +3 · hạng S · Công +12.5%"},
      {{{"ret", "ok"}, {"lv", 1}, {"grade", 10}, {"stat", "def"}, {"inc", 4.0}}, "THÀNH CÔNG! +1 · hạng D · Thủ +4"},
      {{{"ret", "fail"}}, "THẤT BẠI — giữ nguyên cấp (mất ngọc + vàng)."},
      {{{"ret", "rollback"}, {"lv", 4}}, "THẤT BẠI — tụt còn +4."},
      {{{"ret", "retry"}, {"old_grade", 11}, {"grade", 13}, {"stat", "crit"}, {"old_inc", 1.5}, {"inc", 2.25}},
       "TU SỬA: hạng C → A · Chí mạng 1.5 → 2.25"},
  };
  for (const Case& c : cases) {
    rqState.upRes = c.res;
    // The result line is shown by its age, so each case gets a fresh start time.
    rqState.upResAt = nowTicks();
    gfx.textCache.clear();
    rqDrawStrengthen();
    EXPECT_TRUE(zt::textCached(c.text, 11, kHpWhite, true)) << c.text;
  }
  // Eight seconds later the status line is back.
  platform::advanceTestTicks(8000);
  // Without this the text cached by the last case would still be found, although it is no longer
  // drawn.
  gfx.textCache.clear();
  rqDrawStrengthen();
  EXPECT_FALSE(zt::textCached("TU SỬA: hạng C → A · Chí mạng 1.5 → 2.25", 11, kHpWhite, true));
}

}  // namespace
