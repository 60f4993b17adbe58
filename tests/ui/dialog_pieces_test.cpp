// Dialog pieces: the notice frame, the shared question, check boxes,
// tooltips, fitted icons, opening a profile and the channel-tab question.
#include "support/pixel_colours.h"
#include <memory>

#include "community/community.h"
#include "records/records.h"
#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

using zt::blueOf;
using zt::greenOf;
using zt::redOf;


class DialogTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    closeDialog();
    closePanel();
    loggedIn = false;
    myName = "Khách";
    channels = json::array();
    userView = UserView{};
  }
};

// The notice frame image: red top band, green bottom band, blue between.
std::string noticePng() {
  return zt::paintedPng(322, 254, {{0, 0, 322, 254, kBlue}, {0, 0, 322, 36, kRed}, {0, 196, 322, 58, kGreen}});
}

// A label shrinks a size or two to fit its width, never further unless its
// caller names a floor of its own: past that it is cut where it is drawn.
TEST_F(DialogTest, FittedTextShrinksAtMostTwoSizesUnlessAFloorIsNamed) {
  const std::string name = "Người Chơi Có Cái Tên Dài Thật Dài";
  EXPECT_EQ(fitTextSize(name, 13, true, gfx.textW(name, 13, true)), 13);
  EXPECT_EQ(fitTextSize(name, 13, true, gfx.textW(name, 12, true)), 12);
  EXPECT_EQ(fitTextSize(name, 13, true, 20), 11);
  EXPECT_EQ(fitTextSize(name, 12, false, 20), 10);
  EXPECT_EQ(fitTextSize(name, 13, true, 20, 8), 8);
}

TEST_F(DialogTest, SmallNoticeDialogDrawsOnlyCornersAt40By94) {
  loadImageSheet("V/Etc/Dlg_Notice", noticePng(), 322, 254);
  drawNoticeDialog({100, 100, 30, 60}, "");
  EXPECT_EQ(redOf(pixel(105, 105)), 255);    // top-left corner
  EXPECT_EQ(redOf(pixel(135, 105)), 255);    // top-right corner at x + 40 - 20
  EXPECT_EQ(greenOf(pixel(105, 136)), 255);  // bottom row starts at y + 36
  EXPECT_EQ(greenOf(pixel(135, 193)), 255);  // and ends at y + 94
  EXPECT_LT(greenOf(pixel(105, 194)), 50);   // dimmed canvas below it
  EXPECT_LT(blueOf(pixel(105, 194)), 50);
  EXPECT_LT(redOf(pixel(140, 105)), 50);     // nothing right of x + 40
}

TEST_F(DialogTest, LargeNoticeDialogStretchesItsMiddle) {
  loadImageSheet("V/Etc/Dlg_Notice", noticePng(), 322, 254);
  drawNoticeDialog({100, 100, 300, 200}, "Thông báo");
  EXPECT_EQ(redOf(pixel(250, 102)), 255);    // top middle
  EXPECT_EQ(blueOf(pixel(250, 200)), 255);   // centre
  EXPECT_EQ(greenOf(pixel(250, 295)), 255);  // bottom middle
  EXPECT_TRUE(drawn("Thông báo", 17, Color{255, 255, 255, 255}, true));
}

TEST_F(DialogTest, NoticeDialogWithoutItsSheetIsARoundedBox) {
  loadSheets({});
  drawNoticeDialog({100, 100, 200, 120}, "");
  EXPECT_EQ(pixel(200, 160), zt::argb({22, 128, 220, 255}));
  EXPECT_EQ(pixel(200, 101), zt::argb({191, 234, 255, 255}));
}

TEST_F(DialogTest, AskConfirmReplacesAnOpenQuestionDroppingItsCallbacksUnrun) {
  loadSheets({});
  int ran = 0;
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  askConfirm("Xoá", "Xoá thư này?", "Xoá", [&ran, alive] { ran += 1; }, [&ran, alive] { ran += 10; });
  alive.reset();
  EXPECT_EQ(modal, Dialog::Confirm);
  EXPECT_FALSE(watch.expired());
  exitAskOpen = true;
  platform::setTestTicks(123456);
  in.click = true;
  askConfirm("", "Thoát trận?", "Thoát", [&ran] { ran += 100; }, {});
  EXPECT_TRUE(watch.expired());  // the old callbacks are gone
  EXPECT_EQ(ran, 0);             // without running
  EXPECT_EQ(confirmTitle, "");
  EXPECT_EQ(confirmText, "Thoát trận?");
  EXPECT_EQ(confirmLabel, "Thoát");
  EXPECT_EQ(confirmOpenedAt, 123456u);
  EXPECT_FALSE(exitAskOpen);
  EXPECT_FALSE(in.click);  // the asking click cannot answer
  EXPECT_FALSE(static_cast<bool>(onCancel));
  onConfirm();
  EXPECT_EQ(ran, 100);
}

TEST_F(DialogTest, CheckBoxShowsItsStateAndADisabledOneSwallowsTheClick) {
  loadSheets({{"V/Etc/BtCheckBox", 14, 14, {kRed, kGreen, kBlue, kWhitePx, kYellow}}});
  struct Case {
    bool checked, enabled, hover;
    SDL_Color shown;
  } cases[] = {{false, true, false, kRed}, {false, true, true, kYellow}, {true, true, true, kWhitePx},
               {true, false, true, kRed}};
  for (const Case& c : cases) {
    clear();
    mouse(c.hover ? 105 : 300, 105);
    checkBox(100, 100, c.checked, c.enabled);
    uint32_t p = pixel(105, 105);
    if (c.enabled)
      EXPECT_EQ(p, zt::argb(c.shown));
    else
      EXPECT_LT(redOf(p), 255);  // frame 0 at alpha 80
  }
  mouse(105, 105, false, false, true);
  EXPECT_TRUE(checkBox(100, 100, false, true));
  EXPECT_EQ(uiSoundLatch, 2);
  EXPECT_TRUE(clickTaken);
  nextFrame();
  clickTaken = false;
  mouse(105, 105, false, false, true);
  EXPECT_FALSE(checkBox(100, 100, false, false));
  EXPECT_FALSE(clickArea({100, 100, 50, 50}, true));  // drawn after it: no click left
  EXPECT_FALSE(clickTaken);
}

TEST_F(DialogTest, TooltipStaysInsideTheCanvasAndLivesOneFrame) {
  loadSheets({});
  eventMsg = "Nhấn để xem thông tin chi tiết";
  const int tw = gfx.textW(eventMsg, 11, false);
  mouse(790, 10);
  drawTooltip();
  EXPECT_TRUE(eventMsg.empty());
  // Box from x 784 - tw, top at max(10, 28) - 26 = 2, 20 high.
  const int bx = 784 - tw;
  EXPECT_NE(pixel(bx + 3, 10), 0xFF000000u);
  EXPECT_EQ(pixel(bx - 1, 10), 0xFF000000u);
  EXPECT_NE(pixel(bx + 3, 3), 0xFF000000u);
  EXPECT_EQ(pixel(bx + 3, 1), 0xFF000000u);
  EXPECT_EQ(pixel(bx + tw + 14, 10), 0xFF000000u);  // right side ends at 798
  clear();
  drawTooltip();  // nothing reported this frame: nothing drawn
  EXPECT_EQ(pixel(bx + 3, 10), 0xFF000000u);
}

TEST_F(DialogTest, SpriteFitShrinksWithLinearFilteringButNeverEnlarges) {
  loadSheets({{"V/Item/Icon", 64, 64, {kGreen}}});
  drawSpriteFit("V/Item/Icon", {10, 10, 32, 32}, 255);
  EXPECT_EQ(pixel(10, 10), zt::argb(kGreen));
  EXPECT_EQ(pixel(41, 41), zt::argb(kGreen));
  EXPECT_EQ(pixel(42, 42), 0xFF000000u);
  SDL_ScaleMode mode;
  SDL_GetTextureScaleMode(gfx.sheet("V/Item/Icon")->tex, &mode);
  EXPECT_EQ(mode, SDL_ScaleModeNearest);  // set back after the linear copy
  drawSpriteFit("V/Item/Icon", {100, 100, 100, 100}, 255);
  EXPECT_EQ(pixel(117, 117), 0xFF000000u);
  EXPECT_EQ(pixel(118, 118), zt::argb(kGreen));
  EXPECT_EQ(pixel(181, 181), zt::argb(kGreen));
  EXPECT_EQ(pixel(182, 182), 0xFF000000u);
  drawSpriteFit("V/Item/None", {300, 300, 10, 10}, 255);  // missing: nothing
  EXPECT_EQ(pixel(305, 305), 0xFF000000u);
  // A sheet that is smooth of its own (loaded off the whole scales) stays
  // smooth after a shrink: the sheet gets back what it had, not Nearest.
  SDL_SetTextureScaleMode(gfx.sheet("V/Item/Icon")->tex, SDL_ScaleModeLinear);
  drawSpriteFit("V/Item/Icon", {10, 10, 32, 32}, 255);
  SDL_GetTextureScaleMode(gfx.sheet("V/Item/Icon")->tex, &mode);
  EXPECT_EQ(mode, SDL_ScaleModeLinear);
}

TEST_F(DialogTest, ShopTooltipWithoutItsThirteenFramesIsAPlainFrame) {
  loadSheets({{"V/Shop/S_ToolTip", 10, 10, {kRed, kRed}}});
  drawShopTooltip({100, 100, 80, 40}, 'D', 140);
  EXPECT_EQ(pixel(100, 120), zt::argb({120, 190, 255, 255}));  // the outline
  EXPECT_NE(pixel(140, 120), 0xFF000000u);
  EXPECT_EQ(pixel(140, 145), 0xFF000000u);  // no pointer
}

TEST_F(DialogTest, ShowPlayerOpensTheProfileViewUnlessItIsTheLoggedInPlayer) {
  showPlayer("");
  EXPECT_EQ(panel, Panel::None);
  userView.removeArmedAt = 77;
  userView.tab = 1;
  userView.user = json{{"name", "old"}};
  // A guest's own name is just another player's.
  showPlayer("Khách");
  EXPECT_EQ(panel, Panel::Profile);
  EXPECT_EQ(userView.name, "Khách");
  EXPECT_TRUE(userView.user.is_null());
  EXPECT_EQ(userView.removeArmedAt, 0u);
  EXPECT_EQ(userView.tab, 0);
  closePanel();
  loggedIn = true;
  myName = "Mèo";
  showPlayer("Mèo");
  EXPECT_EQ(panel, Panel::MyInfo);  // the personal-info screen instead
}

TEST_F(DialogTest, ChannelTabIsOffOnlyWhenNoOpenChannelHasIt) {
  struct Case {
    const char* what;
    json list;
    bool off;
  } cases[] = {
      {"only free channels", json::parse(R"([{"tab":"free"},{"tab":"free","off":false}])"), true},
      {"an rpg channel without off", json::parse(R"([{"tab":"free"},{"tab":"rpg"}])"), false},
      {"every rpg channel off", json::parse(R"([{"tab":"rpg","off":true},{"tab":"rpg","off":true}])"), true},
      {"empty list", json::array(), false},
      {"null", nullptr, false},
      {"empty object", json::object(), false},
      {"object of channels", json::parse(R"({"a":{"tab":"rpg","off":false}})"), false},
      {"a single channel value", json::parse(R"({"tab":"rpg"})"), true},  // its members are walked
      {"odd elements", json::parse(R"([1,"x",null,{"tab":5}])"), true},
  };
  for (const Case& c : cases) {
    channels = c.list;
    EXPECT_EQ(channelTabOff("rpg"), c.off) << c.what;
  }
}

}  // namespace
