// Couples without a server: the request's refusals, the information reply
// with its anniversary and prompts, the dialog's seven modes through the
// modal layer, and the personal couple page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "guild_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "support/calls.h"

namespace {

using zt::textCached;

// SetUp pins the wall clock here, so the day counts on the page can be written as offsets:
// kCoupleNow - 86400 is exactly one day together.
constexpr int64_t kCoupleNow = 1800000000;
constexpr Color kCouplePink{255, 156, 245, 255};
// The page's corner on the personal-info screen.
constexpr int kPageX = 185, kPageY = 16;
const SDL_Color kCoupleRing00{200, 30, 120, 255};

// Packs a sheet colour the way pixel() reports it, with alpha forced to opaque. {200, 30, 120}
// gives 0xFFC81E78.
uint32_t coupleArgb(SDL_Color c) { return 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// Whether a text was asked for at this width limit, whatever the font made of it.
bool askedAt(const std::string& text, int maxW) {
  // Cache keys end in the width and the text, so only the tail is compared and whatever stands
  // before it is ignored. The leading bar keeps a width of 1214 from passing for 214.
  const std::string tail = "|" + std::to_string(maxW) + "|" + text;
  for (const auto& [key, shown] : gfx.cutCache)
    if (key.size() >= tail.size() && key.compare(key.size() - tail.size(), tail.size(), tail) == 0) return true;
  return false;
}

// Each frame gets its own red, so one pixel tells which frame was drawn. The step must keep the
// last frame within a Uint8: 15 * 14 = 210 here, 10 * 22 = 220 for the level icons.
SDL_Color ringFrame(int i) { return {static_cast<Uint8>(15 * i), 40, 90, 255}; }
SDL_Color levelFrame(int i) { return {static_cast<Uint8>(10 * i), 120, 60, 255}; }

// Fixture for the couple dialog and page. It borrows the input helpers of GuildTest but builds its
// own art pack, and it resets the global couple, profile, focus and request state so that no test
// sees what another left behind.
class Couples : public zt::GuildTest {
 protected:
  void SetUp() override {
    // Calls the grandparent on purpose. GuildTest::SetUp would open the canvas and a pack of guild
    // buttons, while these tests need the canvas opened once and a pack holding rings and couple
    // buttons.
    zt::DataDirTest::SetUp();
    ASSERT_TRUE(canvas.open()) << SDL_GetError();
    const SDL_Color grey{90, 90, 90, 255};
    const std::vector<SDL_Color> button = {grey, grey, grey, grey};
    std::vector<SDL_Color> rings;
    for (int i = 0; i < 15; ++i) rings.push_back(ringFrame(i));
    std::vector<SDL_Color> levels;
    for (int i = 0; i < 23; ++i) levels.push_back(levelFrame(i));
    // The names must match what the dialog and page ask for. No sheet is given for the dialog's
    // own background, which is why the proposal test can expect a plain blue box.
    std::vector<zt::ColourSheet> sheets = {{"V/Couple/CC_CoupleRing", 20, 20, rings},
                                           {"V/Item/ItemCoupleRing00", 10, 10, {kCoupleRing00}},
                                           {"V/Etc/LevelIcons", 10, 10, levels}};
    for (const char* b : {"V/Couple/CC_BtRequest", "V/Couple/CC_BtPropoCancel", "V/Etc/BtYes", "V/Etc/BtNo",
                          "V/Etc/BtClose", "V/Couple/CC_BtOk1", "V/Couple/CC_BtCancel", "V/Etc/BtAdvice",
                          "V/Couple/CC_BtBreakUp", "V/Couple/CC_BtRefresh", "V/Couple/CC_BtChat",
                          "V/Couple/CC_BtRingUse"})
      sheets.push_back({b, 60, 24, button});
    ASSERT_TRUE(zt::openPack(dataDir(), canvas.renderer, zt::colourSheetEntries(sheets)));
    // The tick clock starts well above 0, so an infoTick of 0 can only mean that no information
    // was asked for.
    platform::setTestTicks(100000);
    platform::setTestUnix(kCoupleNow);
    canvasRect = SDL_Rect{0, 0, 800, 600};
    scene = Scene::Lobby;
    closeDialog();
    closePanel();
    myName = "Tester";
    loggedIn = true;
    PROF = json{{"username", "Tester"}, {"couple", json::object()}};
    couple = Couple{};
    coupleNameField = coupleLetterField = ringNameField = coupleIntroField = coupleNoteField = TextField{};
    setFocus(nullptr);
    toastText.clear();
    // Calls left unanswered by a test are dropped, since answerNewestCall would otherwise hand a
    // reply to a callback of an earlier test.
    pendingCalls.clear();
    netRequestLog.clear();
    idle();
  }
  // Clears the couple state while the canvas is still open, then leaves the canvas and the test
  // clock to GuildTest::TearDown.
  void TearDown() override {
    pendingCalls.clear();
    closeDialog();
    setFocus(nullptr);
    PROF = nullptr;
    loggedIn = false;
    GuildTest::TearDown();
  }
  // The bodies posted to the couple endpoint, oldest first. They pile up over a whole test, so
  // tests with several requests look at back() and the others compare the full list.
  static std::vector<json> coupleBodies() {
    std::vector<json> out;
    for (const json& r : zt::requestsTo("/api/couple")) out.push_back(r["body"]);
    return out;
  }
  // Draws the page once and clears the input after it, so a click or key set by the test acts on
  // one draw only.
  void page() {
    drawCoupleTab(kPageX, kPageY);
    idle();
  }
  // The page takes its input while it is drawn, not through modals(), so clickAt would never reach
  // it. This sets the press by hand and draws.
  void clickPage(int x, int y) {
    idle();
    in.x = x;
    in.y = y;
    in.click = in.leftPressed = true;
    page();
  }
};

// A refused request must show one notice and leave the success callback alone. Rows with a null
// notice expect whatever errText gives for the code, and the last row has no code at all, so
// errText gets an empty string.
TEST_F(Couples, RefusalsGiveOneNoticeAndNoCallback) {
  struct Case {
    json reply;
    const char* notice;
  };
  const Case cases[] = {
      {{{"ok", false}, {"error", "NOT_COUPLE"}}, "Bạn chưa có người yêu."},
      {{{"ok", false}, {"error", "PROPOSE_REFUSED"}}, "Người này đang từ chối mọi lời cầu hôn."},
      {{{"ok", false}, {"error", "RING_NAME_GRADE"}}, "Chỉ nhẫn Bí mật hoa hồng (cấp 15) mới đặt tên được."},
      {{{"ok", false}, {"error", "ALREADY_COUPLE"}}, "Một trong hai người đã kết đôi rồi."},
      {{{"error", "NET_ERROR"}}, nullptr},
      {{{"ok", false}}, nullptr},
  };
  for (const Case& c : cases) {
    toastText.clear();
    int calls = 0;
    // The callback holds a reference to the loop's counter, so the call has to be answered within
    // the same pass.
    coupleSend("note", "", "Hẹn gặp lại", [&calls](const json&) { ++calls; });
    zt::answerNewestCall(c.reply);
    const std::string code = c.reply.value("error", std::string());
    EXPECT_EQ(toastText, c.notice ? std::string(c.notice) : errText(code)) << c.reply.dump();
    EXPECT_EQ(calls, 0) << c.reply.dump();
  }
  // Name and message are sent even when empty, unlike the information request, whose body is the
  // op alone.
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "note"}, {"name", ""}, {"msg", "Hẹn gặp lại"}}));

  // A refusal switch that went through says nothing; a success runs its action.
  toastText.clear();
  // A null callback is allowed: the successful answer must neither crash nor raise a notice.
  coupleSend("refuse", "", "1", nullptr);
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "");
  int calls = 0;
  coupleSend("cancel", "", "", [&calls](const json&) { ++calls; });
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(calls, 1);
}

// Covers both requests made by coupleInfo: the couple information and, when there is a partner,
// the look-up of that user. As a guest it sends nothing and leaves infoTick untouched.
TEST_F(Couples, InformationNeedsALoginAndFetchesThePartner) {
  loggedIn = false;
  coupleInfo();
  EXPECT_EQ(couple.infoTick, 0u);
  EXPECT_TRUE(netRequestLog.empty());

  loggedIn = true;
  PROF["couple"] = {{"partner", "Hoa Mơ"}};
  // A stale location is planted first, so the null seen later proves that a good reply without
  // "cploc" clears it.
  couple.loc = {{"zedire", true}};
  coupleInfo();
  EXPECT_EQ(couple.infoTick, nowTicks());
  // The name is percent-encoded by UTF-8 byte: the space becomes %20 and "ơ" becomes %C6%A1.
  ASSERT_EQ(zt::requestsTo("/api/user?name=Hoa%20M%C6%A1").size(), 1u);
  EXPECT_EQ(coupleBodies(), (std::vector<json>{json{{"op", "info"}}}));
  // Answers go to the newest call first. The look-up is queued before the information, so this
  // reply is for the information and the next one for the user.
  zt::answerNewestCall({{"ok", true}});  // the information, without "cploc"
  EXPECT_TRUE(couple.loc.is_null());
  zt::answerNewestCall({{"ok", true}, {"user", {{"level", 12}}}});
  EXPECT_EQ(couple.partnerUserName, "Hoa Mơ");
  EXPECT_EQ(couple.partnerUser["level"], 12);

  // A failed look-up keeps what was there; a failed information too.
  coupleInfo();
  // The failed reply carries a location to show that it is ignored: couple.loc stays null although
  // "cploc" is there.
  zt::answerNewestCall({{"ok", false}, {"cploc", {{"room", "7"}}}});
  zt::answerNewestCall({{"ok", false}});
  EXPECT_TRUE(couple.loc.is_null());
  EXPECT_EQ(couple.partnerUser["level"], 12);
  coupleInfo();
  zt::answerNewestCall({{"ok", true}, {"cploc", {{"room", "7"}}}});
  EXPECT_EQ(couple.loc["room"], "7");
}

// An "anniv" in the information reply opens the dialog in mode 5 with two lines, the greeting and
// the gift. Gifts are joined as "A x1, B x3"; an empty list leaves the gap between the colon and
// the bracket.
TEST_F(Couples, AnniversaryLinesShownOnceAndNeverOverADialog) {
  PROF["couple"] = {{"partner", "Hoa Mơ"}, {"incoming", json::array()}};
  struct Case {
    json gift;
    const char* second;
  };
  const Case cases[] = {
      {json::array(), "Quà kỷ niệm:  (đã vào túi đồ)."},
      {{{{"name", "A"}, {"n", 1}}, {{"name", "B"}, {"n", 3}}}, "Quà kỷ niệm: A x1, B x3 (đã vào túi đồ)."},
  };
  int day = 100;
  for (const Case& c : cases) {
    // The greeting does not open over another dialog, so the one from the previous pass has to go
    // first.
    closeDialog();
    coupleInfo();
    zt::answerNewestCall({{"ok", true}, {"anniv", {{"day", day}, {"gift", c.gift}}}});
    EXPECT_EQ(modal, Dialog::Couple);
    EXPECT_EQ(couple.mode, 5);
    EXPECT_EQ(couple.lines, (std::vector<std::string>{"Chúc mừng Tester và Hoa Mơ đã yêu nhau " +
                                                          std::to_string(day) + " ngày!",
                                                      c.second}));
    // A day already greeted stays silent, so the second case needs a new one: 100, then 101.
    ++day;
  }
  // Over another dialog it waits for a later reply; the same day never twice.
  openDialog(Dialog::Confirm);
  coupleInfo();
  zt::answerNewestCall({{"ok", true}, {"anniv", {{"day", 365}}}});
  EXPECT_EQ(modal, Dialog::Confirm);
  closeDialog();
  coupleInfo();
  zt::answerNewestCall({{"ok", true}, {"anniv", {{"day", 365}}}});
  EXPECT_EQ(modal, Dialog::Couple);
  closeDialog();
  coupleInfo();
  zt::answerNewestCall({{"ok", true}, {"anniv", {{"day", 365}}}});
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(Couples, IncomingProposalsPromptedOnceAndNotInAMatch) {
  // The number 5 is no name: the prompt has to skip it and come up with "Nắng".
  PROF["couple"] = {{"incoming", {5, "Nắng"}}};
  scene = Scene::Match;
  // The prompt refused during a match must not mark the name as prompted, because the reply in the
  // lobby below still has to raise it.
  coupleIncomingPrompt();
  EXPECT_EQ(modal, Dialog::None);
  scene = Scene::Lobby;
  coupleInfo();
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_EQ(couple.mode, 3);
  EXPECT_EQ(couple.name, "Nắng");
  closeDialog();
  coupleIncomingPrompt();
  EXPECT_EQ(modal, Dialog::None) << "prompted once";
  // A partner, or a guest, is never asked.
  couple.prompted.clear();
  PROF["couple"]["partner"] = "Mây";
  coupleIncomingPrompt();
  EXPECT_EQ(modal, Dialog::None);
}

// Each mode's opener fills its boxes, sets their limits and puts the focus where typing should go
// on: in the name box when no name is given, in the letter box when one is.
TEST_F(Couples, OpenersPrepareTheirFields) {
  PROF["couple"] = {{"rname", "Sao Mai"}};
  openCoupleDlg(1, "");
  EXPECT_EQ(focusField, &coupleNameField);
  openCoupleDlg(1, "Nắng");
  EXPECT_EQ(focusField, &coupleLetterField);
  EXPECT_EQ(coupleNameField.text, "Nắng");
  // maxLen bounds what is typed. A prefilled name has its own limit of 24, so the 27 letters
  // further down are cut to 24, not 16, and are counted in letters, not bytes.
  EXPECT_EQ(coupleNameField.maxLen, 16u);
  EXPECT_EQ(coupleLetterField.maxLen, 100u);
  openCoupleDlg(6, "");
  EXPECT_EQ(focusField, &ringNameField);
  EXPECT_EQ(ringNameField.text, "Sao Mai");
  EXPECT_EQ(ringNameField.maxLen, 12u);
  // A name of 1 MB from the server fills the box with what a couple's words
  // may hold, not with the 12 letters the box types.
  PROF["couple"] = {{"rname", std::string(1000000, 'a')}};
  openCoupleDlg(6, "");
  EXPECT_EQ(ringNameField.text, std::string(300, 'a'));
  // A proposal's name from a profile is a name, whole, up to a name's length.
  openCoupleDlg(1, "NguyễnThịThuHằngXinhĐẹpNhất");  // 27 letters
  EXPECT_EQ(coupleNameField.text, "NguyễnThịThuHằngXinhĐẹpN");
  openCoupleDlg(1, std::string(16000, 'b'));
  EXPECT_EQ(coupleNameField.text, std::string(24, 'b'));
  openCoupleList({"Một", "Hai"});
  EXPECT_EQ(couple.mode, 7);
  EXPECT_EQ(couple.name, "");
  EXPECT_EQ(modal, Dialog::Couple);
}

// The button needs a name, and Enter in the name box also needs a letter. Until then the dialog
// stays open and nothing is sent.
TEST_F(Couples, ProposalSendsOnlyWithANameAndEnterNeedsALetter) {
  PROF["couple"] = {{"ring", 1}};
  openCoupleDlg(1, "");
  idle();
  frame();
  // Ring 1 is the picture ending in 00; no dialog sheet: the blue box.
  const int x = (800 - 393) / 2, y = (600 - 296) / 2;
  EXPECT_EQ(pixel(x + 45, y + 190), coupleArgb(kCoupleRing00));
  EXPECT_EQ(pixel(x + 200, y + 40), 0xFF14A0E6u);
  clickAt(x + 95, y + 255);  // an empty name: nothing
  EXPECT_EQ(modal, Dialog::Couple);
  coupleNameField.text = "Nắng";
  setFocus(&coupleNameField);
  keys(true, false);  // Enter in the name box without a letter
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_TRUE(coupleBodies().empty());
  coupleLetterField.text = "Thương";
  setFocus(&coupleNameField);
  keys(true, false);
  // The dialog closes when the request leaves, before any answer; only the notice waits for the
  // reply.
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(coupleBodies(), (std::vector<json>{json({{"op", "request"}, {"name", "Nắng"}, {"msg", "Thương"}})}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã gửi lời cầu hôn tới Nắng.");
}

TEST_F(Couples, AcceptTurnsIntoTheCongratulationDeclineOffersTheNext) {
  // Letters are keyed by the sender. "Gió" has none, so the second dialog falls back to the
  // standard sentence.
  PROF["couple"] = {{"incoming", {"Nắng", "Gió"}}, {"letters", {{"Nắng", "Cùng đi ngắm sao nhé"}}}};
  coupleIncomingPrompt();
  idle();
  frame();
  EXPECT_TRUE(textCached("Cùng đi ngắm sao nhé", 12, kFieldInk, false));
  const int x = (800 - 393) / 2, y = (600 - 305) / 2;
  clickAt(x + 210, y + 265);  // no
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "decline"}, {"name", "Nắng"}, {"msg", ""}}));
  // The answer to the decline, not the click, brings up the next proposal: the dialog was closed
  // until here and now shows "Gió".
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã từ chối lời cầu hôn.");
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_EQ(couple.name, "Gió");
  frame();
  EXPECT_TRUE(textCached("Gió muốn kết đôi với bạn.", 12, kFieldInk, false));
  clickAt(x + 95, y + 265);  // yes
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "accept"}, {"name", "Gió"}, {"msg", ""}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_EQ(couple.mode, 4);
  EXPECT_EQ(couple.name, "Gió");
  keys(false, true);
  EXPECT_EQ(modal, Dialog::None);
}

// The second text has no fixed place; it follows the number of lines the first one wraps to. The
// test looks for white pixels in horizontal bands, first with an empty first text, then with a
// long one.
TEST_F(Couples, CoupleDayMovesByTheWrappedLines) {
  // White ink in the band where the second text starts, none right above it.
  const int x = (800 - 393) / 2, y = (600 - 289) / 2;
  auto inkAt = [this, x](int top, int bottom) {
    for (int yy = top; yy < bottom; ++yy)
      for (int xx = x + 43; xx < x + 120; ++xx)
        if (pixel(xx, yy) == 0xFFFFFFFFu) return true;
    return false;
  };
  couple.lines = {"", "Mm"};
  couple.mode = 5;
  openDialog(Dialog::Couple);
  frame();
  EXPECT_FALSE(inkAt(y + 120, y + 134));
  EXPECT_TRUE(inkAt(y + 138, y + 150));
  const std::string three = "Một hai ba bốn năm sáu bảy tám chín mười một hai ba bốn năm sáu bảy tám chín "
                            "mười một hai ba bốn năm sáu bảy tám chín mười";
  // Guards the test's own premise: if the font fitted this text into fewer than three lines, the
  // lower band would prove nothing.
  ASSERT_GE(wrapText(three, 12, 310).size(), 3u);
  couple.lines = {three, "Mm"};
  frame();
  EXPECT_TRUE(inkAt(y + 170, y + 180));
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
}

// Mode 2 tells the player a ring is needed. Its yes button must also close the profile panel
// beneath it and set the shop's tab, category and page.
TEST_F(Couples, RingNeededLeadsToTheCoupleShelfOfTheShop) {
  openPanel(Panel::Profile);
  openCoupleDlg(2, "Nắng");
  clickAt((800 - 393) / 2 + 95, (600 - 245) / 2 + 205);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(panel, Panel::None);
  EXPECT_EQ(scene, Scene::Shop);
  EXPECT_EQ(SHOPS.tab, "character");
  EXPECT_EQ(SHOPS.cat, "couple");
  EXPECT_EQ(SHOPS.page, 0);
  scene = Scene::Lobby;
}

TEST_F(Couples, RingNameSentAsTypedAndOtherModesClose) {
  PROF["couple"] = {{"partner", "Gió"}, {"grade", 3}};
  openCoupleDlg(6, "");
  // An empty ring name is a valid thing to send. The dialog does not check the grade either: grade
  // 3 goes out, and the refusal comes from the server's reply.
  ringNameField.text = "";
  keys(true, false);
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "ringname"}, {"name", ""}, {"msg", ""}}));
  zt::answerNewestCall({{"ok", false}, {"error", "RING_NAME_GRADE"}});
  EXPECT_EQ(toastText, "Chỉ nhẫn Bí mật hoa hồng (cấp 15) mới đặt tên được.");
  // The modes run from 1 to 7. A value on either side has nothing to draw, so one frame closes the
  // dialog instead of leaving an empty one open.
  for (int mode : {0, 8}) {
    couple.mode = mode;
    openDialog(Dialog::Couple);
    frame();
    EXPECT_EQ(modal, Dialog::None) << mode;
  }
}

TEST_F(Couples, PageDaysRingGradesAndNameClicks) {
  struct Case {
    int64_t since;
    const char* days;
  };
  // A day far before any clock counts the days the int64 range holds; one
  // after now counts the first.
  const Case days[] = {{0, "1"},
                       {kCoupleNow, "1"},
                       {kCoupleNow - 86399, "1"},
                       {kCoupleNow - 86400, "2"},
                       {INT64_MIN, "106751991167301"},
                       {INT64_MAX, "1"}};
  for (const Case& c : days) {
    PROF["couple"] = {{"partner", "Gió"}, {"since", c.since}};
    page();
    // The line is fitted to 214 px and may be shown shortened, so the test looks for the request
    // rather than for the drawn text.
    EXPECT_TRUE(askedAt("Tình yêu của chúng ta đã được " + std::string(c.days) + " ngày~", 214)) << c.since;
  }
  for (int64_t grade : {14, 15, 20}) {
    closeDialog();
    PROF["couple"] = {{"partner", "Gió"}, {"grade", grade}};
    page();
    // Grades count from 1 and frames from 0, with the last frame for all above: 14 shows frame 13,
    // while 15 and 20 both show frame 14.
    EXPECT_EQ(pixel(kPageX + 248, kPageY + 125), coupleArgb(ringFrame(std::min<int>(grade, 15) - 1))) << grade;
    clickPage(kPageX + 400, kPageY + 140);
    EXPECT_EQ(modal, grade >= 15 ? Dialog::Couple : Dialog::None) << grade;
    if (grade >= 15) {
      EXPECT_EQ(couple.mode, 6);
    }
  }
  EXPECT_TRUE(textCached("Bấm để đặt tên nhẫn", 11, kCouplePink, false));
}

TEST_F(Couples, PartnerRecordOnlyForTheCurrentPartner) {
  PROF["couple"] = {{"partner", "Gió"}};
  couple.infoTick = nowTicks();
  // Icon and name are centred together around x = 388 of the page, so the left edge depends on the
  // font's width for the name. The 18 px are added for the icon, and l + 3 lands inside it.
  const int l = kPageX + 388 - (gfx.textW("Gió", 12, true) + 18) / 2;
  // Level 40's top layer is frame 10, level 1's frame 8; icons stand on their bottom centre.
  for (const char* owner : {"Gió", "Mây"}) {
    // A record fetched for someone other than the partner must not lend its level: with "Mây"
    // stored, the page falls back to level 1.
    couple.partnerUserName = owner;
    couple.partnerUser = {{"level", 40}};
    page();
    EXPECT_EQ(pixel(l + 3, kPageY + 235), coupleArgb(levelFrame(std::string(owner) == "Gió" ? 10 : 8))) << owner;
  }
}

TEST_F(Couples, SinglePageProposalsAndTheRefusalSwitch) {
  PROF["couple"] = {{"incoming", {"Nắng", "Gió", "Mây"}}, {"refuse", true}};
  page();
  EXPECT_TRUE(textCached("3 lời cầu hôn đang chờ bạn", 11, kCouplePink, true));
  clickPage(kPageX + 475, kPageY + 415);
  EXPECT_EQ(modal, Dialog::Couple);
  EXPECT_EQ(couple.mode, 3);
  EXPECT_EQ(couple.name, "Nắng");
  closeDialog();
  // The switch sends the opposite of the current state: refuse is true, so the message is "0".
  clickPage(kPageX + 300, kPageY + 435);
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "refuse"}, {"name", ""}, {"msg", "0"}}));

  // A proposal sent hides the waiting ones; it can be called back.
  PROF["couple"] = {{"incoming", {"Nắng"}}, {"outgoing", "Sương"}};
  // Empties the cache so that the two checks below speak only of the page drawn next.
  gfx.textCache.clear();
  page();
  EXPECT_TRUE(textCached("Đang chờ Sương trả lời…", 11, kWhite, false));
  EXPECT_FALSE(textCached("1 lời cầu hôn đang chờ bạn", 11, kCouplePink, true));
  // The same spot that opened the waiting proposal above now calls back the one sent.
  clickPage(kPageX + 475, kPageY + 415);
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "cancel"}, {"name", ""}, {"msg", ""}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã huỷ lời cầu hôn.");
}

TEST_F(Couples, PageEditsTheNoteAndAsksBeforeTheBreakUp) {
  PROF["couple"] = {{"partner", "Gió"}, {"note", "Cũ"}};
  clickPage(kPageX + 300, kPageY + 460);
  EXPECT_TRUE(couple.editNote);
  EXPECT_EQ(focusField, &coupleNoteField);
  EXPECT_EQ(coupleNoteField.text, "Cũ");
  coupleNoteField.text = "Mãi bên nhau";
  // Enter is set by hand, because keys() runs only the modal layer while the note box belongs to
  // the page.
  idle();
  in.enter = true;
  page();
  EXPECT_FALSE(couple.editNote);
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "note"}, {"name", ""}, {"msg", "Mãi bên nhau"}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Đã lưu lời nhắn đôi.");

  // The button only asks. The break request leaves after confirmYes, and the closing notice names
  // the former partner.
  clickPage(kPageX + 455, kPageY + 378);
  EXPECT_EQ(modal, Dialog::Confirm);
  confirmYes();
  EXPECT_EQ(coupleBodies().back(), (json{{"op", "break"}, {"name", ""}, {"msg", ""}}));
  zt::answerNewestCall({{"ok", true}});
  EXPECT_EQ(toastText, "Bạn và Gió đã chia tay.");
}

}  // namespace
