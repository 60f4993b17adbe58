// Buttons fire on the release over them, play one UI sound per frame and
// show their state by frame.
#include "support/pixel_colours.h"
#include <algorithm>
#include <filesystem>

#include "mkpack/mkpack.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/ui_fixture.h"

namespace {

const SDL_Color kPurple{128, 0, 128, 255}, kGrey{90, 90, 90, 255}, kCyan{0, 255, 255, 255},
    kOrange{255, 128, 0, 255};
// In frame order: normal red, pressed green, disabled blue, hover white.
const std::vector<SDL_Color> kFour{kRed, kGreen, kBlue, kWhitePx};

// Every frame of a test sheet is one flat colour, so reading a single pixel tells which frame a
// button drew.
class ButtonTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    loadSheets({{"V/Etc/BtYes", 20, 10, kFour},
                {"V/Etc/BtNo", 20, 10, {kRed, kGreen, kBlue}},
                {"V/Etc/BtCancel", 20, 10, kFour},
                {"V/Couple/CC_BtCancel", 20, 10, kFour},
                {"V/Lobby/BtNine", 20, 10, {kRed, kGreen, kBlue, kWhitePx, kYellow, kPurple, kGrey, kCyan, kOrange}},
                {"V/Etc/BtCloseSmall", 16, 16, kFour}});
  }
  // The colour of the frame drawn at (x, y).
  uint32_t at(int x, int y) { return pixel(x, y); }
};

// The hit area is half-open: a 20 x 10 button at (100, 100) takes x from 100 to 119 and y from 100
// to 109, so x = 120 already misses. Where the press began plays no part; only the release
// position counts.
TEST_F(ButtonTest, FiresOnTheReleaseOverItWhereverThePressBegan) {
  struct Case {
    const char* what;
    int x, y;
    bool released;
    bool fires;
  } cases[] = {
      {"pressed inside, released outside", 5, 5, true, false},
      {"pressed outside, released inside", 110, 105, true, true},
      {"held inside, not released", 110, 105, false, false},
      {"released on the right edge (excluded)", 120, 105, true, false},
      {"released on the top-left corner (included)", 100, 100, true, true},
  };
  for (const Case& c : cases) {
    nextFrame();
    // nextFrame leaves this flag alone, so without the reset a case that fires would spoil the
    // check of the next one that must not.
    clickTaken = false;
    mouse(c.x, c.y, false, !c.released, c.released);
    EXPECT_EQ(spriteButton("V/Etc/BtYes", 100, 100, true, false), c.fires) << c.what;
    EXPECT_EQ(clickTaken, c.fires) << c.what;
    EXPECT_EQ(uiSoundLatch, c.fires ? 1 : 0) << c.what;
  }
}

// A button does not look at clickTaken before firing, so overlapping buttons can both report the
// same release. The sound latch, in contrast, keeps the first kind it gets until nextFrame sets it
// to 0.
TEST_F(ButtonTest, TwoButtonsClickedOnOneFrameBothFireButOnlyTheFirstSoundPlays) {
  mouse(105, 105, false, false, true);
  EXPECT_TRUE(spriteButton("V/Etc/BtCancel", 100, 100, true, false));
  EXPECT_TRUE(spriteButton("V/Etc/BtYes", 100, 100, true, false));
  EXPECT_EQ(uiSoundLatch, 3);  // "Cancel" went first; the click sound stayed silent
  nextFrame();
  mouse(105, 105, false, false, true);
  EXPECT_TRUE(spriteButton("V/Etc/BtYes", 100, 100, true, false));
  EXPECT_EQ(uiSoundLatch, 1);  // a new frame sounds again
}

// The sheet's name decides the sound: kind 3 is cancel, kind 1 the ordinary click.
TEST_F(ButtonTest, CancelAndNoSheetsSoundCancelOthersClick) {
  struct Case {
    const char* sheet;
    int kind;
  } cases[] = {{"V/Etc/BtCancel", 3}, {"V/Couple/CC_BtCancel", 3}, {"V/Etc/BtNo", 3}, {"V/Etc/BtYes", 1}};
  for (const Case& c : cases) {
    nextFrame();
    mouse(105, 105, false, false, true);
    EXPECT_TRUE(spriteButton(c.sheet, 100, 100, true, false)) << c.sheet;
    EXPECT_EQ(uiSoundLatch, c.kind) << c.sheet;
  }
}

// Disabled wins over selected, hover and held. Pressed needs the mouse over the button as well as
// the button held down, and selected borrows the hover frame. A three-frame sheet has no frame 3,
// so its hover falls back to frame 0, red.
TEST_F(ButtonTest, FrameFollowsStateAndMissingFramesShowFrameZero) {
  struct Case {
    const char* what;
    const char* sheet;
    bool enabled, selected, hover, held;
    SDL_Color shown;
  } cases[] = {
      {"normal", "V/Etc/BtYes", true, false, false, false, kRed},
      {"hover", "V/Etc/BtYes", true, false, true, false, kWhitePx},
      {"pressed", "V/Etc/BtYes", true, false, true, true, kGreen},
      {"selected", "V/Etc/BtYes", true, true, false, false, kWhitePx},
      {"held elsewhere", "V/Etc/BtYes", true, false, false, true, kRed},
      {"disabled", "V/Etc/BtYes", false, true, true, true, kBlue},
      {"three frames, hover", "V/Etc/BtNo", true, false, true, false, kRed},
  };
  for (const Case& c : cases) {
    clear();
    nextFrame();
    // x = 300 is well off the button, which ends at 119.
    mouse(c.hover ? 105 : 300, 105, false, c.held, false);
    spriteButton(c.sheet, 100, 100, c.enabled, c.selected);
    EXPECT_EQ(at(110, 105), zt::argb(c.shown)) << c.what;
  }
}

TEST_F(ButtonTest, DisabledButtonNeverFiresAndSetsNoHover) {
  mouse(105, 105, false, false, true);
  EXPECT_FALSE(spriteButton("V/Etc/BtYes", 100, 100, false, false));
  EXPECT_FALSE(clickTaken);
  // SetUp left hoverRect empty, so a width of 0 means that no button claimed the hover.
  EXPECT_EQ(hoverRect.w, 0);
  nextFrame();
  mouse(105, 105);
  spriteButton("V/Etc/BtYes", 100, 100, true, false);
  EXPECT_EQ(hoverRect.x, 100);
  EXPECT_EQ(hoverRect.w, 20);
  EXPECT_EQ(hoverRect.h, 10);
}

// The mouse is on the exact corner the button would have. A rectangle of no size contains no
// point, not even that one, so neither hover nor click can happen.
TEST_F(ButtonTest, MissingSheetIsZeroSizedAndInert) {
  mouse(100, 100, false, false, true);
  EXPECT_FALSE(spriteButton("V/Etc/NoSuchButton", 100, 100, true, false));
  EXPECT_FALSE(sceneButton("V/Etc/NoSuchButton", 100, 100, true, false));
  EXPECT_EQ(hoverRect.w, 0);
  EXPECT_EQ(uiSoundLatch, 0);
  EXPECT_EQ(at(100, 100), 0xFF000000u);
}

// With an overlay open, scene buttons are still drawn but ignore the mouse, both for hover and for
// click. spriteButton, which dialogs use, does not look at the overlay.
TEST_F(ButtonTest, UnderAnOverlaySceneButtonsAreDeadButDialogButtonsFire) {
  overlayOpen = true;
  mouse(105, 105, false, false, true);
  EXPECT_FALSE(sceneButton("V/Etc/BtYes", 100, 100, true, false));
  EXPECT_EQ(at(110, 105), zt::argb(kRed));  // frame 0 under the mouse
  EXPECT_EQ(hoverRect.w, 0);
  clear();
  EXPECT_FALSE(sceneButton("V/Etc/BtYes", 100, 100, true, true));
  EXPECT_EQ(at(110, 105), zt::argb(kWhitePx));  // selected still shows
  EXPECT_TRUE(spriteButton("V/Etc/BtYes", 100, 100, true, false));
  // The second argument says whether the area belongs to the dialog on top; only then does it
  // react while an overlay is open.
  EXPECT_TRUE(clickArea({100, 100, 20, 10}, true));
  EXPECT_FALSE(clickArea({100, 100, 20, 10}, false));
  overlayOpen = false;
  // The release is still set in the input, so the same button fires as soon as the overlay is
  // gone.
  EXPECT_TRUE(sceneButton("V/Etc/BtYes", 100, 100, true, false));
}

TEST_F(ButtonTest, SceneButtonWithNineFramesCyclesItsHoverEvery90Ms) {
  mouse(105, 105);
  // Frames 3 to 8 of the sheet, the hover frame and the five after it.
  const SDL_Color cycle[6] = {kWhitePx, kYellow, kPurple, kGrey, kCyan, kOrange};
  for (int step = 0; step < 7; ++step) {
    // The frame follows the clock's absolute value and not the moment the hover began. At step 2
    // the ticks divided by 90 give 998, which leaves 2 modulo 6, so purple shows; step 6 is back
    // at white.
    platform::setTestTicks(90 * 996 + step * 90);  // 996 is a multiple of 6
    clear();
    sceneButton("V/Lobby/BtNine", 100, 100, true, false);
    EXPECT_EQ(at(110, 105), zt::argb(cycle[step % 6])) << step;
  }
}

TEST_F(ButtonTest, ClickSoundOverrideReplacesOnlyTheClick) {
  clickSoundOverride = "Bt_c_GameStart";
  mouse(105, 105, false, false, true);
  EXPECT_TRUE(spriteButton("V/Etc/BtYes", 100, 100, true, false));
  // The latch still holds the click's kind, because the override changes the asset that is played
  // and not the kind. UiSoundTest checks the asset.
  EXPECT_EQ(uiSoundLatch, 1);
}

// The 16 px sprite leaves (20 - 16) / 2 = 2 px free on each side.
TEST_F(ButtonTest, CloseLabelInASmallButtonDrawsTheCloseSpriteCentred) {
  mouse(0, 0);
  textButton({100, 100, 20, 20}, "x", 0, 12, true, false);
  // 16 px wide, centred: columns 102-117.
  EXPECT_EQ(at(101, 110), 0xFF000000u);
  EXPECT_EQ(at(102, 110), zt::argb(kRed));
  EXPECT_EQ(at(117, 110), zt::argb(kRed));
  EXPECT_EQ(at(118, 110), 0xFF000000u);
  clear();
  // At 30 x 20 it is an ordinary button: no skin sheet here, so the flat one.
  textButton({100, 100, 30, 20}, "x", 0, 12, true, false);
  // The flat button has a dark outline one pixel wide, hence the two sample points: (100, 100) on
  // the outline and (101, 101) on the fill.
  EXPECT_EQ(at(100, 100), (zt::argb({0, 45, 109, 255})));
  EXPECT_EQ(at(101, 101), (zt::argb({0, 137, 255, 255})));
}

}  // namespace

// A second fixture with skins, for the nine-piece drawing and the labels.
namespace {

// Loads no sheets on its own: each test decides which skin exists, and a text button without one
// draws the flat look.
class SkinTest : public zt::UiTest {};

// A 20 x 16 skin frame (style 2: corners 7, top 6, bottom 4, column 8):
// red corners and edges, green stretch column, blue middle band.
std::string skinPng() {
  // Blue is painted last and covers the green column where they cross, in rows 6 to 11. Green
  // stays visible in the top 6 and bottom 4 rows, where the test looks for the stretched column.
  return zt::paintedPng(20, 16, {{0, 0, 20, 16, kRed}, {8, 0, 1, 16, kGreen}, {0, 6, 20, 6, kBlue}});
}

TEST_F(SkinTest, SkinKeepsCornersAndStretchesOneColumnAndTheMiddleBand) {
  loadImageSheet("V/Etc/BtOk", skinPng(), 20, 16);
  // On a 100 x 40 button the corners keep their size: columns 100-106 and 193-199, top rows
  // 100-105, bottom rows 136-139. Column 8 fills the 86 px between the corners, and the middle
  // band grows from 6 to 30 rows.
  ASSERT_TRUE(drawButtonSkin({100, 100, 100, 40}, 0, 0));  // h >= 25 picks style 2
  EXPECT_EQ(pixel(102, 102), zt::argb({255, 0, 0, 255}));  // top-left corner
  EXPECT_EQ(pixel(150, 102), zt::argb({0, 255, 0, 255}));  // stretched column, top row
  EXPECT_EQ(pixel(150, 137), zt::argb({0, 255, 0, 255}));  // stretched column, bottom row
  EXPECT_EQ(pixel(102, 120), zt::argb({0, 0, 255, 255}));  // middle band stretched down
  EXPECT_EQ(pixel(197, 137), zt::argb({255, 0, 0, 255}));  // bottom-right corner
  EXPECT_EQ(pixel(200, 120), 0xFF000000u);                 // nothing past the right edge
  clear();
  // Two 7 px corners cannot fit into 3 px. The function then reports false and draws nothing,
  // leaving the fallback to its caller.
  EXPECT_FALSE(drawButtonSkin({100, 100, 3, 30}, 0, 0));  // too narrow to draw
  EXPECT_EQ(pixel(100, 100), 0xFF000000u);
}

TEST_F(SkinTest, TooNarrowSkinFallsBackToTheFlatButton) {
  loadImageSheet("V/Etc/BtOk", skinPng(), 20, 16);
  textButton({100, 100, 3, 30}, "", 0, 12, true, false);
  EXPECT_EQ(pixel(100, 100), (zt::argb({0, 45, 109, 255})));
  EXPECT_EQ(pixel(101, 101), (zt::argb({0, 137, 255, 255})));
  clear();
  // Disabled, the flat button swaps its fill for a duller blue.
  textButton({100, 100, 3, 30}, "", 0, 12, false, false);
  EXPECT_EQ(pixel(101, 101), (zt::argb({70, 120, 170, 255})));
}

TEST_F(SkinTest, TwoLineLabelSitsAtPlus3AndPlus19AndSinksWhilePressed) {
  loadSheets({});
  // Draws the expected picture straight through gfx: outline, fill, then the two lines centred on
  // x = 140. With dy = 0 their y is 103 and 119, the button's top plus 3 and plus 19.
  auto reference = [&](int dy, Color c) {
    clear();
    gfx.fill({100, 100, 80, 40}, Color{0, 45, 109, 255});
    gfx.fill({101, 101, 78, 38}, Color{0, 137, 255, 255});
    gfx.text("Một", 140, 103 + dy, 12, c, true, 1, 74, true);
    gfx.text("Hai", 140, 119 + dy, 12, c, true, 1, 74, true);
    std::vector<uint32_t> px;
    // Five rows above and below the button are compared too, so a label that spilled over its edge
    // would show up as a difference.
    for (int y = 95; y < 145; ++y)
      for (int x = 100; x < 180; ++x) px.push_back(pixel(x, y));
    return px;
  };
  auto button = [&](bool held) {
    clear();
    // Held over the button without a release: the pressed look, but no click.
    mouse(140, 120, false, held, false);
    textButton({100, 100, 80, 40}, "Một\nHai", 0, 12, true, false);
    std::vector<uint32_t> px;
    for (int y = 95; y < 145; ++y)
      for (int x = 100; x < 180; ++x) px.push_back(pixel(x, y));
    return px;
  };
  EXPECT_EQ(button(false), reference(0, Color{255, 255, 255, 255}));
  // While pressed, both lines move down by 1 px and turn from white to yellow.
  EXPECT_EQ(button(true), reference(1, Color{255, 234, 0, 255}));
}

TEST_F(SkinTest, SkinAltOnceAppliesToTheNextTextButtonOnly) {
  // Only the alternative skin exists: the first button is skinned, the
  // second falls back to the flat look.
  loadImageSheet("V/MyInfo/MP_BtChangePW", skinPng(), 20, 16);
  skinAltOnce = true;
  textButton({100, 100, 60, 30}, "", 0, 12, true, false);
  // The button itself takes the flag back, so a caller sets it right before the one button it is
  // meant for.
  EXPECT_FALSE(skinAltOnce);
  EXPECT_EQ(pixel(101, 101), zt::argb({255, 0, 0, 255}));
  clear();
  textButton({100, 100, 60, 30}, "", 0, 12, true, false);
  EXPECT_EQ(pixel(101, 101), (zt::argb({0, 137, 255, 255})));
}

// Even a label that means "cancel" gives kind 1: text buttons have no sheet name from which a
// cancel sound could be chosen. The last argument marks a button as part of the dialog, which lets
// it work under an overlay.
TEST_F(SkinTest, TextButtonsNeverSoundCancelAndRespectOverlays) {
  loadSheets({});
  mouse(110, 110, false, false, true);
  overlayOpen = true;
  EXPECT_FALSE(textButton({100, 100, 60, 30}, "Hủy", 0, 12, true, false));
  EXPECT_TRUE(textButton({100, 100, 60, 30}, "Hủy", 0, 12, true, true));
  EXPECT_EQ(uiSoundLatch, 1);
  EXPECT_TRUE(clickTaken);
}

}  // namespace

namespace {

// Which effect assets the UI sounds asked for: the sound layer remembers
// every asset it was asked to play, even when it cannot decode it.
class UiSoundTest : public zt::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::vector<mkpack::Entry> sfx;
    // The four assets that the UI sounds in these tests can ask for. Their bytes cannot be
    // decoded, which is enough here because only the requested paths are examined.
    for (const char* a : {"Bt_c_Success", "Bt_c_Cancle", "Bt_c_CheckBox", "Bt_c_GameStart"})
      sfx.push_back({std::string("qel/sfx/") + a + ".ogg", "not audio"});
    std::filesystem::create_directories(dataDir());
    ASSERT_TRUE(mkpack::writePack(dataDir().string() + "/qel.dat", sfx));
    loadSheets({{"V/Etc/BtYes", 20, 10, kFour}, {"V/Etc/BtCancel", 20, 10, kFour}});
  }
  // Returns what was asked for since the previous call, then empties the cache so that a later
  // case sees only its own requests. Sorting keeps the result independent of the cache's order.
  std::vector<std::string> asked() {
    std::vector<std::string> out;
    for (auto& [path, chunk] : gfx.sfxCache) out.push_back(path);
    std::sort(out.begin(), out.end());
    gfx.sfxCache.clear();
    return out;
  }
};

TEST_F(UiSoundTest, EachFramePlaysOnlyItsFirstUiSoundByName) {
  mouse(105, 105, false, false, true);
  spriteButton("V/Etc/BtCancel", 100, 100, true, false);
  spriteButton("V/Etc/BtYes", 100, 100, true, false);
  EXPECT_EQ(asked(), std::vector<std::string>{"qel/sfx/Bt_c_Cancle.ogg"});
  struct Case {
    const char* what;
    int kind;
    const char* override;
    const char* asset;
  } cases[] = {
      {"click", 1, nullptr, "qel/sfx/Bt_c_Success.ogg"},
      {"check", 2, nullptr, "qel/sfx/Bt_c_CheckBox.ogg"},
      {"cancel", 3, nullptr, "qel/sfx/Bt_c_Cancle.ogg"},
      {"overridden click", 1, "Bt_c_GameStart", "qel/sfx/Bt_c_GameStart.ogg"},
      {"override leaves check alone", 2, "Bt_c_GameStart", "qel/sfx/Bt_c_CheckBox.ogg"},
  };
  for (const Case& c : cases) {
    // Needed before each case: with the latch still set from the previous sound, uiSound would
    // stay silent and no asset would be recorded.
    nextFrame();
    clickSoundOverride = c.override;
    uiSound(c.kind);
    // A second sound on the same frame. If the latch let it through, the check and cancel cases
    // would list the click asset as well.
    uiSound(1);
    EXPECT_EQ(asked(), std::vector<std::string>{c.asset}) << c.what;
  }
}

}  // namespace
