// The guild panel (Panel::Guild, at 122, 73): the no-guild view, the tab bar by
// role, the leave button, Escape, the chat line, the member list and its
// actions, applications, the notice and the management page.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "guild_fixture.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

using zt::GuildTest;

constexpr int kPx = 122, kPy = 73;
constexpr Color kLightBlue{159, 196, 240, 255};
constexpr Color kGoldText{255, 225, 138, 255};

class GuildPanel : public GuildTest {
 protected:
  void open(const json& guild) {
    guildState.myGuild = guild;
    openPanel(Panel::Guild);
    frame();
  }
  void clickTab(int i, int n) { clickAt(kPx + 212 + i * (336 / n) + 5, kPy + 56); }
  // `n` frames, each turning the wheel one step down over the members' list.
  void wheelDownOverList(int n) {
    in.x = kPx + 300;
    in.y = kPy + 200;
    for (int i = 0; i < n; ++i) {
      in.wheel = -1;
      frame();
    }
  }
  // Whether a plain button covers this panel point (its art is absent).
  bool buttonAt(int x, int y) { return pixel(kPx + x, kPy + y) == zt::kPlainButton; }
};

TEST_F(GuildPanel, NoGuildInvitesAndExitCloses) {
  open(nullptr);
  EXPECT_TRUE(drawn("BANG HỘI", 15, kWhite, true));
  EXPECT_TRUE(drawn("?", 36, {90, 130, 200, 255}, true));
  EXPECT_TRUE(drawn("Phí tạo hội: 5.000 vàng", 11, kLightBlue, false));
  clickAt(kPx + 410, kPy + 255);  // where the cancel button stands while an application waits
  EXPECT_TRUE(sentGuild("cancel").empty());
  guildState.guildApplied = {{"name", "Gió Bắc"}};
  clickAt(kPx + 410, kPy + 255);
  EXPECT_EQ(sentGuild("cancel").size(), 1u);
  clickAt(kPx + 300, kPy + 415);
  EXPECT_EQ(modal, Dialog::GuildCreate);
  keys(false, true);
  EXPECT_EQ(panel, Panel::Guild);
  clickAt(kPx + 40, kPy + 420);
  EXPECT_EQ(panel, Panel::None);
}

TEST_F(GuildPanel, TabsFollowTheRole) {
  open(guildOf("member", 3));
  clickTab(2, 3);  // 109 px tabs: the third is the chat
  EXPECT_EQ(guildState.guildTab, 2);
  guildState.myGuild = guildOf("master", 3);
  clickTab(4, 5);  // 64 px tabs: the fifth is the management page
  EXPECT_EQ(guildState.guildTab, 4);
  EXPECT_TRUE(drawn("BIỂU TƯỢNG HỘI", 12, kGoldText, true));
  // An officer on the applications tab who is demoted falls back to the first tab.
  guildState.myGuild = guildOf("officer", 3);
  clickTab(3, 4);
  EXPECT_EQ(guildState.guildTab, 3);
  guildState.myGuild["myRole"] = "member";
  frame();
  EXPECT_EQ(guildState.guildTab, 0);
}

TEST_F(GuildPanel, LeaveIsHiddenFromTheMasterOfOthersAndEscapeSparesTheConfirm) {
  open(guildOf("master", 2));
  clickAt(kPx + 440, kPy + 425);
  EXPECT_EQ(modal, Dialog::None);
  guildState.myGuild = guildOf("master", 1);
  clickAt(kPx + 440, kPy + 425);
  ASSERT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmTitle, "RỜI HỘI");
  keys(false, true);  // Escape answers the question, not the panel
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::Guild);
  EXPECT_TRUE(sentGuild("leave").empty());
  keys(false, true);
  EXPECT_EQ(panel, Panel::None);
}

TEST_F(GuildPanel, ChatLineStaysWhenTheLinkIsDown) {
  guildState.guildTab = 2;
  open(guildOf("member", 2));
  setFocus(&guildChatField);
  keys(true, false);
  EXPECT_TRUE(netSentLog.empty() || netSentLog.back().value("t", "") != "gchat");
  guildChatField.text = "chào cả hội";
  setFocus(&guildChatField);
  keys(true, false);
  ASSERT_FALSE(netSentLog.empty());
  EXPECT_EQ(netSentLog.back()["t"], "gchat");
  EXPECT_EQ(guildChatField.text, "chào cả hội");
  EXPECT_EQ(toastText, "Chưa kết nối máy chủ.");
}

class GuildMembers : public GuildPanel {};

TEST_F(GuildMembers, PagesAndWheelStopAtTheLast) {
  open(guildOf("member", 25));
  wheelDownOverList(4);
  EXPECT_EQ(guildState.guildSearchPage, 2);
}

// Under the mail window the members' list does not page with the wheel,
// and the field that had the focus keeps it.
TEST_F(GuildMembers, UnderTheMailWindowTheWheelDoesNotPage) {
  open(guildOf("member", 25));
  TextField kept;
  setFocus(&kept);
  openDialog(Dialog::Mail);
  wheelDownOverList(4);
  EXPECT_EQ(guildState.guildSearchPage, 0);
  EXPECT_EQ(focusField, &kept);
  closeDialog();
  setFocus(nullptr);
}

TEST_F(GuildMembers, SearchMatchesAsciiCaseOnly) {
  json g = guildOf("member", 1);
  for (const char* n : {"Anh", "Tuấn", "Lan"}) g["list"].push_back({{"name", n}, {"role", "member"}});
  open(g);
  guildMemberSearchField.text = "AN";
  setFocus(&guildMemberSearchField);
  keys(true, false);
  EXPECT_EQ(guildState.memberFilter, "an");
  EXPECT_TRUE(drawn("2 kết quả", 10, kGoldText, true));
  guildMemberSearchField.text = "Ấ";
  setFocus(&guildMemberSearchField);
  keys(true, false);
  EXPECT_EQ(guildState.memberFilter, "an") << "no match keeps the filter";
  EXPECT_EQ(toastText, "Không tìm thấy thành viên nào có tên \"Ấ\".");
}

// Which member actions a role is offered, each found by its place: the bar
// is laid right to left from x 542 ("Xem" 40, "Nhường chủ" 74, "Phong phó"
// 64 or "Bãi phó" 56, "Đuổi" 44, 3 px apart).
TEST_F(GuildMembers, ActionsByRole) {
  struct Case {
    const char* me;
    const char* target;
    bool handOver, officerButton;
    int kickRight;  // 0 = no kick button
  };
  const Case cases[] = {
      {"officer", "master", false, false, 0},
      {"officer", "officer", false, false, 0},
      {"officer", "member", false, false, 496},
      {"master", "officer", true, true, 360},
      {"master", "member", true, true, 352},
  };
  for (const Case& c : cases) {
    json g = guildOf(c.me, 1);
    g["list"].push_back({{"name", "Khoa"}, {"role", c.target}});
    guildState.selected = "Khoa";
    guildState.guildTab = 0;
    canvas.clear();
    open(g);
    SCOPED_TRACE(std::string(c.me) + " on " + c.target);
    EXPECT_TRUE(buttonAt(536, 351));  // "Xem"
    EXPECT_EQ(buttonAt(425, 351), c.handOver);
    EXPECT_EQ(buttonAt(416, 351), c.officerButton);
    if (c.kickRight) {
      EXPECT_TRUE(buttonAt(c.kickRight - 3, 351));
    }
    if (!c.kickRight && !c.handOver) {
      EXPECT_FALSE(buttonAt(493, 351));
    }
  }
  // The master selecting themself sees only "Xem".
  guildState.selected = "Tester";
  canvas.clear();
  open(guildOf("master", 2));
  EXPECT_TRUE(buttonAt(536, 351));
  EXPECT_FALSE(buttonAt(493, 351));
  EXPECT_FALSE(buttonAt(416, 351));
}

TEST_F(GuildMembers, KickAsksAndClearsTheSelection) {
  json g = guildOf("master", 1);
  g["list"].push_back({{"name", "Khoa"}, {"role", "member"}});
  open(g);
  clickAt(kPx + 250, kPy + 100 + 24 + 8);  // row 1
  EXPECT_EQ(guildState.selected, "Khoa");
  const int kickX = 542 - 43 - 77 - 67 - 47;
  clickAt(kPx + kickX + 10, kPy + 355);
  ASSERT_EQ(modal, Dialog::Confirm);
  EXPECT_EQ(confirmText, "Đuổi Khoa ra khỏi hội?");
  confirmYes();
  const auto kicks = sentGuild("kick");
  ASSERT_EQ(kicks.size(), 1u);
  EXPECT_EQ(kicks[0]["name"], "Khoa");
  EXPECT_TRUE(guildState.selected.empty());
}

// The pager and the master's "Đuổi" share a strip of the bottom row: a
// click there turns the page and asks nothing.
TEST_F(GuildMembers, AClickOnThePagerUnderTheKickButtonOnlyPages) {
  open(guildOf("master", 25));
  clickAt(kPx + 250, kPy + 100 + 24 + 8);  // row 1, "m1"
  ASSERT_EQ(guildState.selected, "m1");
  const int kickX = 542 - 43 - 77 - 67 - 47;
  ASSERT_TRUE(buttonAt(kickX + 5, 351));
  clickAt(kPx + kickX + 5, kPy + 358);  // also page 2's number of the pager
  EXPECT_EQ(guildState.guildSearchPage, 1);
  EXPECT_EQ(modal, Dialog::None) << "no kick question";
  EXPECT_EQ(guildState.selected, "m1");
}

TEST_F(GuildMembers, ApplicationPagerFromElevenAndAccept) {
  json g = guildOf("officer", 1);
  for (int i = 0; i < 11; ++i) g["apply"].push_back({{"name", "a" + std::to_string(i)}, {"level", 2}});
  guildState.guildTab = 3;
  open(g);
  const std::string label = "Đơn xin (11)";
  EXPECT_TRUE(drawn(label, fitTextSize(label, 11, true, 336 / 4 - 9), {255, 234, 0, 255}, true));
  in.x = kPx + 300;
  in.y = kPy + 200;
  in.wheel = -3;
  frame();
  EXPECT_EQ(guildState.guildSearchPage, 1);
  g["apply"].erase(10);
  guildState.myGuild = g;
  frame();
  EXPECT_EQ(guildState.guildSearchPage, 0);
}

class GuildManage : public GuildPanel {};

TEST_F(GuildManage, CapacityTiersAndFoundingDate) {
  struct Case {
    json tier;
    const char* line;
    const char* button;
  };
  const Case cases[] = {
      {0, "SỨC CHỨA: 50 · mức 1/4", "NÂNG LÊN 100"},
      {2, "SỨC CHỨA: 200 · mức 3/4", "NÂNG LÊN 500"},
      {3, "SỨC CHỨA: 500 · mức 4/4", nullptr},
      {9, "SỨC CHỨA: 500 · mức 4/4", nullptr},
      {-2, "SỨC CHỨA: 50 · mức 1/4", "NÂNG LÊN 100"},
  };
  for (const Case& c : cases) {
    json g = guildOf("master", 1);
    g["tier"] = c.tier;
    guildState.guildTab = 4;
    open(g);
    EXPECT_TRUE(drawn(c.line, fitTextSize(c.line, 12, true, 168), kGoldText, true)) << c.line;
    if (c.button) {
      EXPECT_TRUE(drawn(c.button, 11, kWhite, true)) << c.button;
    }
  }
  EXPECT_TRUE(drawn("Đã tối đa", 11, kLightBlue, false));
  guildState.guildTab = 1;
  frame();
  EXPECT_TRUE(drawn("Thành lập: —", 11, kLightBlue, false));
}

TEST_F(GuildManage, EditsSurviveFramesAndRevertAfterATabSwitch) {
  json g = guildOf("master", 1);
  g["intro"] = "Cũ";
  g.erase("mark");
  guildState.guildTab = 4;
  open(g);
  EXPECT_EQ(guildState.guildSettingsDraft, json({{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}}));
  guildIntroField.text = "Mới";
  clickAt(kPx + 352 + 10, kPy + 200);  // "Phải duyệt"
  frame();
  EXPECT_EQ(guildIntroField.text, "Mới");
  EXPECT_FALSE(guildState.settingsOpen);
  clickAt(kPx + 224 + 10, kPy + 300);  // save
  const auto saved = sentGuild("settings");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["intro"], "Mới");
  EXPECT_EQ(saved[0]["open"], false);
  clickTab(1, 5);
  clickTab(4, 5);
  EXPECT_EQ(guildIntroField.text, "Cũ");
  EXPECT_TRUE(guildState.settingsOpen);
  EXPECT_TRUE(drawn("x0", 10, {170, 185, 210, 255}, true));
}

// An introduction longer than the box lets a leader type stays whole when
// only the mark is changed and saved.
TEST_F(GuildManage, TheMarkChangedAloneKeepsALongIntroduction) {
  std::string intro;
  for (int i = 0; intro.size() < 100; ++i) intro += static_cast<char>('a' + i % 26);
  json g = guildOf("master", 1);
  g["intro"] = intro;
  guildState.guildTab = 4;
  open(g);
  EXPECT_EQ(guildIntroField.text, intro);
  guildState.guildSettingsDraft["fc"] = 12;  // a new colour for the mark
  clickAt(kPx + 224 + 10, kPy + 300);       // save
  const auto saved = sentGuild("settings");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["intro"], intro);
}

TEST_F(GuildManage, NoticeFieldKeepsAnUnsentNotice) {
  guildState.guildTab = 1;
  open(guildOf("officer", 2));
  guildNoticeField.text = "Tối nay họp";
  setFocus(&guildNoticeField);
  keys(true, false);
  ASSERT_EQ(sentGuild("notice").size(), 1u);
  EXPECT_EQ(guildNoticeField.text, "Tối nay họp");
  EXPECT_TRUE(drawn("Chưa có thông báo.", 12, {110, 130, 160, 255}, false));
}

}  // namespace
