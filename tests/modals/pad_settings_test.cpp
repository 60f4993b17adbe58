// The controller settings on a fake list of controllers: the movement
// layout takes the D-pad from the actions, a D-pad press is refused while
// it moves, the defaults come back, and each make of pad names its buttons.
#include <gtest/gtest.h>

#include <filesystem>

#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "support/modals_fixture.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

constexpr int32_t kDpadUp = 11;
constexpr int kSlot3Row = 4;  // "Ô vật phẩm 3"

// The fake controllers' answers.
std::map<SDL_GameController*, PadIdentity> fakePadIds;
PadIdentity fakePadIdentity(SDL_GameController* c) { return fakePadIds[c]; }

// A controller pointer never dereferenced: only the stand-in reads it.
SDL_GameController* fakePad(uintptr_t n) { return reinterpret_cast<SDL_GameController*>(n); }

// A status text drawn at whatever size fits, whole or cut to its width.
bool padTextShown(const std::string& head, Color c) {
  for (int size = 9; size <= 11; ++size)
    for (const std::string& t : zt::cachedTexts(size, c, true))
      if (t.rfind(head, 0) == 0) return true;
  return false;
}

SDL_Point padCellAt(int row) { return {500, 110 + 26 * row + 10}; }
SDL_Point layoutAt(int layout) { return {430 + 58 * layout, 464}; }

class PadSettingsDialog : public zt::ModalTest {
 protected:
  void SetUp() override {
    ModalTest::SetUp();
    loadSheets();
    std::filesystem::create_directories(settingsDir());
    padmapPath = (settingsDir() / "padmap.txt").string();
    savedIdentity = padIdentity;
    padIdentity = fakePadIdentity;
    openDialog(Dialog::PadSettings);
  }
  void TearDown() override {
    padIdentity = savedIdentity;
    pads.clear();
    fakePadIds.clear();
    ModalTest::TearDown();
  }
  void clickPoint(SDL_Point p) { clickAt(p.x, p.y); }
  // A new press of a controller button, which the open settings take as
  // the router hands it to them.
  static void press(int32_t b) {
    padButton(b, true);
    for (int32_t p : padPresses) EXPECT_TRUE(padCaptureTakes(p));
    padPresses.clear();
  }

  PadIdentityFn savedIdentity = nullptr;
};

TEST_F(PadSettingsDialog, OnlyTheStickLayoutLetsTheDpadKeepActions) {
  const struct {
    int from, to;
    int32_t slotAfter;
  } cases[] = {{1, 2, -1}, {1, 0, -1}, {2, 1, kDpadUp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    padLayout = c.from;
    padButtons[kSlot3Row] = kDpadUp;
    clickPoint(layoutAt(c.to));
    EXPECT_EQ(padLayout, c.to);
    EXPECT_EQ(padButtons[kSlot3Row], c.slotAfter);
    EXPECT_EQ(zt::readText(padmapPath).rfind("PADMAP1 " + std::to_string(c.to) + " 13", 0), 0u);
  }
}

TEST_F(PadSettingsDialog, ADpadPressIsRefusedWhileItMovesAndAnotherButtonSwaps) {
  clickPoint(padCellAt(kSlot3Row));
  ASSERT_EQ(padCaptureRow, kSlot3Row);
  press(kDpadUp);
  padButton(kDpadUp, false);
  EXPECT_EQ(padButtons[kSlot3Row], -1);
  EXPECT_EQ(padCaptureRow, kSlot3Row) << "the wait goes on";
  EXPECT_EQ(toastText, "D-pad đang dùng để di chuyển — chọn Di chuyển: Cần trái để gán D-pad.");
  press(0);  // "A", held by "Đặt bóng"
  EXPECT_EQ(padButtons[kSlot3Row], 0);
  EXPECT_EQ(padButtons[0], -1) << "the other action takes the old button";
  EXPECT_EQ(padCaptureRow, -1);
}

TEST_F(PadSettingsDialog, DefaultsRestoreButtonsAndLayoutAndEscapeStopsAWaitFirst) {
  padLayout = 1;
  padButtons[0] = 7;
  clickPoint(padCellAt(2));
  clickAt(250, 520);  // "MẶC ĐỊNH"
  EXPECT_EQ(padButtons, kDefaultPadButtons);
  EXPECT_EQ(padLayout, 0);
  EXPECT_EQ(padCaptureRow, -1);
  clickPoint(padCellAt(3));
  keys(false, true);
  EXPECT_EQ(padCaptureRow, -1);
  EXPECT_EQ(modal, Dialog::PadSettings);
  keys(false, true);
  EXPECT_EQ(modal, Dialog::Options);
}

TEST_F(PadSettingsDialog, TheSwitchTurnsUseOffAndOnKeepingTheBindings) {
  padButtons[5] = 8;
  clickAt(560, 95);
  EXPECT_TRUE(padOff);
  EXPECT_EQ(toastText, "Đã TẮT tay cầm.");
  EXPECT_NE(zt::readText(padmapPath).find(" OFF 1"), std::string::npos);
  clickAt(560, 95);
  EXPECT_FALSE(padOff);
  EXPECT_EQ(padButtons[5], 8);
}

TEST_F(PadSettingsDialog, TheControllersMakePicksItsButtonNamesAndStatus) {
  // Row 12 ("Trò chuyện") holds button 4 by default.
  frame();
  EXPECT_TRUE(drawn("Back", 12, kWhite, true)) << "no controller: the plain names";
  EXPECT_TRUE(padTextShown("Chưa nối tay cầm", Color{159, 196, 240, 255}));
  const struct {
    int type;
    const char* name;
    const char* button4;
    const char* status;
  } cases[] = {
      {SDL_CONTROLLER_TYPE_PS5, "Tay Thử Năm", "Share", "Đang nối: Tay Thử Năm"},
      {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, "", "-", "Đang nối: Tay cầm"},
      {SDL_CONTROLLER_TYPE_PS3, "Tay Cũ", "Share", "Đang nối: Tay Cũ"},
  };
  uintptr_t n = 0x10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button4);
    pads.clear();
    fakePadIds.clear();
    SDL_GameController* pad = fakePad(n++);
    fakePadIds[pad] = {c.name, c.type};
    pads[3] = fakePad(n++);  // another controller, not the one used last
    fakePadIds[pads[3]] = {"Tay Khác", SDL_CONTROLLER_TYPE_XBOXONE};
    pads[9] = pad;
    lastPadId = 9;
    frame();
    EXPECT_TRUE(drawn(c.button4, 12, kWhite, true));
    EXPECT_TRUE(padTextShown(c.status, Color{150, 255, 150, 255}));
  }
  EXPECT_EQ(padButtonLabel(23, SDL_CONTROLLER_TYPE_PS4), "?");
  EXPECT_EQ(padButtonLabel(-1, SDL_CONTROLLER_TYPE_PS4), "—");
}

}  // namespace
