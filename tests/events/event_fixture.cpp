/*
 * Lets the event dialogs be drawn and clicked in tests without their real art. Sheets of flat
 * colours stand in for it, so one pixel can tell which frame was drawn and often which sheet.
 * SetUp opens the canvas, then a pack made of these sheets, and leaves a logged-in player in the
 * lobby with the clock at 100000. After that the input helpers fill the shared input record, clear
 * the previous frame's presses and run the modal layer, which handles input and draws in the same
 * pass. TearDown resets the globals that would otherwise reach the next test.
 */
#include "event_fixture.h"

#include "events/events.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/calls.h"
#include "app/app.h"
#include "support/clicks.h"

namespace zt {

namespace {

// The sheet names of one pet's dialog; tint tells the cat's art apart.
struct CareArt {
  // The dog and cat lists below fill these by position, so a new name has to go into the same
  // place in both lists.
  const char *lobbyBack, *roomBack, *overlay, *feed, *close, *card, *exitLobby, *exitOther, *ok, *cancel;
  // 0 for the dog, 1 for the cat; it becomes a step of 100 in the blue channel.
  int tint;
};

// The plant, pet care, VaruZize and big box art: a frame's colour is
// (20 frame + base red, green, blue), so the frame a state picks shows.
std::vector<SDL_Color> frameColours(int count, Uint8 red, Uint8 green, Uint8 blue) {
  std::vector<SDL_Color> out;
  // Red wraps past 255. From base 0, frame 13 would be 260 and is stored as 4, which still differs
  // from the multiples of 20 in frames 0 to 12.
  for (int i = 0; i < count; ++i) out.push_back({static_cast<Uint8>(red + 20 * i), green, blue, 255});
  return out;
}

// Adds the sheets of the games that have no entry in eventSheets itself. Sizes matter as much as
// colours, because a click or pixel check aims at a place inside the drawn art.
void addGameSheets(std::vector<ColourSheet>& sheets) {
  // Frames 0 and 1 of a button are both grey, so a pixel shows the disabled frame 2 or the gold
  // frame 3 but cannot tell 0 from 1.
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const std::string& name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  auto plain = [](const std::string& name, int w, int h, SDL_Color c) { return ColourSheet{name, w, h, {c}}; };
  // Plant tree.
  sheets.push_back(plain("V/Dialog/DlgPlantTree_back", 610, 470, {30, 90, 30, 255}));
  // The two trees differ by 20 in red, and their fruit and star sheets by 10 in green or in green
  // and blue, so a test can tell which tree was drawn.
  sheets.push_back(plain("V/Dialog/DlgPlantTree_NormalTree", 60, 60, {120, 70, 20, 255}));
  sheets.push_back(plain("V/Dialog/DlgPlantTree_StarTree", 60, 60, {140, 70, 20, 255}));
  // Twelve frames from red 0 end at 220, below the wrap.
  sheets.push_back({"V/Dialog/DlgPlantTree_NormalTreeFruit", 12, 12, frameColours(12, 0, 20, 220)});
  sheets.push_back({"V/Dialog/DlgPlantTree_StarTreeFruit", 12, 12, frameColours(12, 0, 30, 230)});
  sheets.push_back({"V/Dialog/DlgPlantTree_NormalTreeStar", 12, 12, frameColours(2, 5, 240, 5)});
  sheets.push_back({"V/Dialog/DlgPlantTree_StarTreeStar", 12, 12, frameColours(2, 5, 250, 5)});
  for (const char* b : {"Bt01", "Bt02", "Bt03", "Bt04", "Bt05"})
    sheets.push_back(button(std::string("V/Dialog/DlgPlantTree_") + b, 80, 30));
  sheets.push_back({"V/Dialog/DlgPlantTree_count", 14, 20, frameColours(10, 0, 10, 160)});
  // Pet care, dog and cat.
  for (const CareArt& art : {CareArt{"V/Lobby/LB_DlgConfrimReward", "V/Prepare/PRE_DlgConfrimReward_bg1",
                                     "V/Lobby/LB_DlgConfrimReward_bg1", "V/Lobby/LB_DlgConfrimReward_Bt_Ok",
                                     "V/Lobby/LB_DlgConfrimReward_Bt_Cancel", "V/Lobby/LB_Dlg_coupon",
                                     "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT", "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT2",
                                     "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_ok",
                                     "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_cancel", 0},
                             CareArt{"V/TakeCareOfEvent/TakeCareOf_RewardPopup_LobbyBg_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_RewardPopup_PrepareBg_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_RewardPopup_UpperBg_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_RewardPopup_ReciveBtn_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_RewardPopup_CloseBtn_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_Coupon_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_ExitPopup_LobbyBg_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_ExitPopup_ServerBg_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_ExitPopup_OkBtn_Cat",
                                     "V/TakeCareOfEvent/TakeCareOf_ExitPopup_CancelBtn_Cat", 1}}) {
    // Added to blue below: the lobby background is (60, 60, 100) for the dog and (60, 60, 200) for
    // the cat. The largest sum is 200, so the cast loses nothing.
    const Uint8 k = static_cast<Uint8>(art.tint * 100);
    sheets.push_back(plain(art.lobbyBack, 380, 360, {60, 60, static_cast<Uint8>(100 + k), 255}));
    // Same size as the lobby background, with green 100 instead of 60 to show which of the two was
    // chosen.
    sheets.push_back(plain(art.roomBack, 380, 360, {60, 100, static_cast<Uint8>(100 + k), 255}));
    sheets.push_back(plain(art.overlay, 40, 20, {200, 30, static_cast<Uint8>(30 + k), 255}));
    // The buttons take no tint, so a pixel on one does not say which pet's art is shown.
    sheets.push_back(button(art.feed, 50, 24));
    sheets.push_back(button(art.close, 30, 24));
    sheets.push_back(plain(art.card, 30, 20, {230, 230, static_cast<Uint8>(20 + k), 255}));
    sheets.push_back(plain(art.exitLobby, 320, 220, {100, 20, static_cast<Uint8>(60 + k), 255}));
    sheets.push_back(plain(art.exitOther, 320, 220, {100, 60, static_cast<Uint8>(60 + k), 255}));
    sheets.push_back(button(art.ok, 36, 20));
    sheets.push_back(button(art.cancel, 36, 20));
  }
  // VaruZize.
  sheets.push_back(plain("V/Shop/S_DlgLot03", 516, 370, {50, 20, 80, 255}));
  sheets.push_back(plain("V/Shop/S_DlgLot04", 40, 20, {80, 20, 80, 255}));
  sheets.push_back(plain("V/Item/BonusCoupon", 20, 20, {250, 120, 0, 255}));
  sheets.push_back({"V/Shop/S_LotCard01", 69, 81, frameColours(8, 0, 60, 60)});
  // The card number is the base red. As it stays below 20, red holds both values: 43 is card 3,
  // frame 2. Green tells a selected card (90) from one under the pointer (120).
  for (int c = 0; c < 8; ++c) {
    sheets.push_back({"V/Shop/S_LotCardSelect0" + std::to_string(c), 69, 81, frameColours(5, static_cast<Uint8>(c), 90, 60)});
    sheets.push_back({"V/Shop/S_LotCardMusOver0" + std::to_string(c), 69, 81, frameColours(3, static_cast<Uint8>(c), 120, 60)});
  }
  sheets.push_back({"V/Shop/S_LotCardItem01", 69, 81, frameColours(4, 0, 150, 90)});
  sheets.push_back(plain("V/Shop/S_LotCardItem02", 69, 81, {0, 150, 120, 255}));
  // The type number is the base red here too, so type 2 in frame 1 has red 22.
  for (int g = 0; g < 3; ++g)
    sheets.push_back({"V/Shop/S_LotCardItemType" + std::to_string(g), 69, 81, frameColours(4, static_cast<Uint8>(g), 180, 90)});
  // 345 is five card widths of 69, so one shutter covers a row of five.
  sheets.push_back({"V/Shop/S_DlgLotShutter", 345, 81, frameColours(5, 0, 20, 20)});
  for (const char* b : {"S_BtLotLeft", "S_BtLotRight", "S_BtLotBuyCp", "S_BtLotGetFive", "S_BtLotReset"})
    sheets.push_back(button(std::string("V/Shop/") + b, 24, 24));
  // Big luck box.
  sheets.push_back(plain("V/Shop/S_DlgBigLuckBoxBg", 330, 360, {70, 30, 30, 255}));
  sheets.push_back(button("V/Shop/S_DlgBigLuckBox_Mouseover", 60, 40));
  // The break, appear and effect strips have green and blue at 200, 210 and 220, so the colour
  // names the strip and red the frame.
  sheets.push_back({"V/Shop/S_DlgBigLuckBox_Break", 60, 40, frameColours(6, 0, 200, 200)});
  sheets.push_back({"V/Shop/S_DlgBigLuckBox_Appear", 60, 40, frameColours(6, 0, 210, 210)});
  sheets.push_back({"V/Shop/S_DlgBigLuckBox_Effect", 30, 30, frameColours(4, 0, 220, 220)});
  sheets.push_back(button("V/Shop/S_DlgBigLuckBox_BtBuy", 50, 24));
  sheets.push_back(button("V/Shop/S_DlgBigLuckBox_BtClose", 24, 24));
}

// The bear game and the marble board: frame k of an animated sheet has red
// 20 k + base, so the frame drawn shows in the pixels.
void addBoardSheets(std::vector<ColourSheet>& sheets) {
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const std::string& name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  auto plain = [](const std::string& name, int w, int h, SDL_Color c) { return ColourSheet{name, w, h, {c}}; };
  sheets.push_back(plain("V/Shop/MarbleCoin_Dlg_Back", 572, 570, {40, 70, 40, 255}));
  // Same size as the normal background, so only the colour shows that the bonus board is up.
  sheets.push_back(plain("V/Shop/MarbleCoin_Dlg_Back_Bonus", 572, 570, {70, 40, 90, 255}));
  // Green stands for the part and blue for the letter, with red left for the frame. Frame 4 of
  // "Break" with 'B' is (80, 80, 30).
  const struct {
    const char* part;
    int frames;
    Uint8 green;
  } bears[4] = {{"Appear", 8, 40}, {"Blink", 8, 60}, {"Break", 10, 80}, {"Die", 7, 100}};
  // The letter ends the sheet name. With four parts and three letters the loops below add twelve
  // sheets.
  const struct {
    char letter;
    Uint8 blue;
  } colours[3] = {{'G', 10}, {'B', 30}, {'P', 50}};
  for (const auto& b : bears)
    for (const auto& c : colours)
      sheets.push_back({std::string("V/Shop/S_DlgMarbleCoin_") + b.part + c.letter, 90, 110,
                        frameColours(b.frames, 0, b.green, c.blue)});
  sheets.push_back({"V/Shop/S_DlgMarbleCoin_DisplayItem", 90, 110, frameColours(8, 0, 120, 70)});
  for (const char* s : {"01", "02", "01B", "02B"})
    sheets.push_back({std::string("V/Shop/S_DlgMarbleCoin_Shuffle_") + s, 300, 100, frameColours(15, 0, 140, 90)});
  sheets.push_back(plain("V/Shop/MarbleCoin_GaugeBar", 300, 11, {240, 20, 200, 255}));
  sheets.push_back({"V/Shop/MarbleCoin_Bonus_Effect", 20, 20, frameColours(6, 0, 160, 110)});
  // Eleven frames here, one more than the ten of the marble board's count sheet; the last has red
  // 200.
  sheets.push_back({"V/Shop/MarbleCoin_Bt_BonusNumber", 12, 14, frameColours(11, 0, 180, 130)});
  for (const char* b : {"Goshop", "PreviewCancel", "PreviewSelect", "BonusRegenerate", "BonusClose", "Regenerate",
                        "BonusOpen", "Yes", "No"})
    sheets.push_back(button(std::string("V/Shop/MarbleCoin_Bt_") + b, 56, 30));
  sheets.push_back(button("V/Shop/MarbleCoin_Bt_NormalMode", 86, 36));
  sheets.push_back(button("V/Shop/MarbleCoin_Bt_BloodMode", 86, 36));
  sheets.push_back(button("V/Shop/MarbleCoin_Bt_Close", 62, 56));
  sheets.push_back(button("V/Shop/MarbleCoin_Bt_Left", 20, 20));
  sheets.push_back(plain("V/Shop/MarbleCoin_Bt_Right", 20, 20, grey));
  // The marble board.
  sheets.push_back(plain("V/Quest/Marble_main_Back3", 800, 600, {20, 60, 90, 255}));
  sheets.push_back({"V/Quest/Marble_Main_Count", 10, 16, frameColours(10, 0, 200, 20)});
  for (const char* b : {"Marble_main_Bt_2", "Marble_main_Bt_3", "Marble_main_Bt_4"})
    sheets.push_back(button(std::string("V/Quest/") + b, 57, 64));
  sheets.push_back(plain("V/Quest/Marble_main_Stamp", 30, 30, {200, 0, 0, 255}));
  sheets.push_back({"V/Quest/Marble_main_Uni", 30, 30, frameColours(2, 0, 220, 30)});
  sheets.push_back({"V/Quest/Marble_main_arrow", 10, 10, frameColours(4, 0, 230, 40)});
  sheets.push_back({"V/Quest/Marble_main_Bt_1", 120, 60, frameColours(4, 0, 20, 200)});
  sheets.push_back({"V/Quest/Marble_main_Bt_1_1", 120, 60, frameColours(4, 0, 30, 210)});
  // Sixteen frames run past the red limit: frames 13, 14 and 15 wrap to 4, 24 and 44 and stay
  // distinct.
  sheets.push_back({"V/Quest/Marble_dice", 60, 60, frameColours(16, 0, 40, 220)});
  // The names count from 1, and the number sets green: sheet 1 has 50 and sheet 6 has 100. Red
  // again gives the frame.
  for (int f = 1; f <= 6; ++f)
    sheets.push_back({"V/Quest/Marble_dice_" + std::to_string(f), 60, 60,
                      frameColours(9, 0, static_cast<Uint8>(40 + 10 * f), 230)});
  sheets.push_back({"V/Quest/Marble_BtCheckBox", 20, 20, frameColours(5, 0, 50, 240)});
  sheets.push_back(plain("V/Quest/Marble_Event_Back", 350, 280, {120, 90, 40, 255}));
  sheets.push_back(button("V/Quest/Marble_Event_Bt", 100, 30));
  sheets.push_back(plain("V/Quest/Marble_item_Dice", 36, 36, {250, 250, 250, 255}));
  sheets.push_back(plain("V/Quest/Marble_Item", 36, 36, {230, 180, 0, 255}));
  sheets.push_back(button("V/Quest/Marble_Dlg_NM-ListBt_Exit", 40, 36));
}

// Every sheet the two dialogs draw, in colours of their own; buttons of
// four frames so that a disabled one (frame 2) shows.
std::vector<ColourSheet> eventSheets() {
  // These names have to match the ones the dialogs ask for letter by letter. The two backgrounds
  // of each basket layout share a colour, so a pixel tells the event layout from the normal one
  // but not one background from its twin.
  const SDL_Color grey{90, 90, 90, 255}, dim{40, 40, 40, 255}, gold{250, 200, 40, 255};
  auto button = [&](const char* name, int w, int h) { return ColourSheet{name, w, h, {grey, grey, dim, gold}}; };
  std::vector<ColourSheet> sheets = {
      {"V/Shop/S_DlgBasketBg02", 504, 361, {{200, 180, 140, 255}}},
      {"V/Shop/S_DlgBasketBg03", 504, 361, {{200, 180, 140, 255}}},
      {"V/Shop/S_DlgBasketEventBg02", 504, 431, {{220, 150, 200, 255}}},
      {"V/Shop/S_DlgBasketEventBg03", 504, 431, {{220, 150, 200, 255}}},
      button("V/Shop/S_DlgBtCouponShop", 110, 36),
      button("V/Shop/S_DlgBasketBtLeft", 20, 26),
      button("V/Shop/S_DlgBasketBtRight", 20, 26),
      button("V/Shop/S_DlgBasketThrowAway", 97, 27),
      button("V/Etc/BtClose", 99, 29),
      {"V/Shop/S_DlgCouponShop", 690, 490, {{16, 44, 96, 255}}},
      {"V/Shop/S_DlgCouponShopFrontBg", 470, 176, {{60, 40, 110, 255}}},
      {"V/Shop/S_BtItemSlot03", 229, 84, {{30, 64, 128, 255}, grey, grey, {70, 130, 210, 255}}},
      {"V/Shop/S_BtItemSlot04", 229, 84, {{50, 70, 140, 255}, grey, grey, {70, 130, 210, 255}}},
      button("V/Shop/S_BtBuy", 43, 21),
      button("V/Shop/S_BtScrLeft", 24, 22),
      button("V/Shop/S_BtScrRight", 24, 22),
      button("V/Shop/S_BtUndo", 90, 20),
      button("V/Shop/S_BtHide", 90, 20),
      button("V/MyInfo/MP_BtExit", 60, 24),
  };
  // The coupon counter: digit d in colour (20 d, 200, 100), the separator blue.
  ColourSheet digits{"V/Shop/S_CouponCount", 16, 20, {}};
  for (int d = 0; d < 10; ++d) digits.colours.push_back({static_cast<Uint8>(20 * d), 200, 100, 255});
  // Has to come after the ten digits, as the separator is frame 10.
  digits.colours.push_back({0, 0, 255, 255});
  sheets.push_back(digits);
  // The egg strips: one 80 x 119 frame colour per frame index, so that the
  // frame a state picks shows; the gold eggs are 100 high.
  const char* const parts[4] = {"Appear", "Mouseover", "Break", "Die"};
  std::vector<SDL_Color> frames;
  // Base 10 instead of 0, so red runs from 10 to 230 and does not wrap in twelve frames.
  for (int i = 0; i < 12; ++i) frames.push_back({static_cast<Uint8>(10 + 20 * i), 120, 60, 255});
  // Four parts times five colours makes twenty sheets with the same frames. A pixel on an egg
  // therefore gives the frame index but neither the part nor the egg's colour.
  for (const char* part : parts)
    for (char colour : {'B', 'R', 'G', 'Y', 'V'})
      sheets.push_back({std::string("V/Shop/S_DlgBasketEgg") + part + colour, 80, 119, frames});
  for (const char* part : parts) sheets.push_back({std::string("V/Shop/S_DlgBasketEventEgg") + part + "Gold", 80, 100, frames});
  // Copies the first four egg frames, red 10 to 70.
  sheets.push_back({"V/Shop/S_DlgBasketDisplayItem", 80, 119, {frames.begin(), frames.begin() + 4}});
  addGameSheets(sheets);
  addBoardSheets(sheets);
  return sheets;
}

}  // namespace

// The order counts: the base prepares the data directory, the canvas makes the renderer, and the
// pack needs both. A failed ASSERT returns from this function only, so a derived SetUp still runs
// on, but gtest then skips the test body.
void EventDialogTest::SetUp() {
  DataDirTest::SetUp();
  ASSERT_TRUE(canvas.open());
  ::renderer = canvas.renderer;
  canvasRect = SDL_Rect{0, 0, 800, 600};
  ASSERT_TRUE(openPack(dataDir(), canvas.renderer, colourSheetEntries(eventSheets())));
  // Tests write times relative to this value into the dialogs' state, so changing it means
  // changing them too.
  platform::setTestTicks(100000);
  scene = Scene::Lobby;
  loggedIn = true;
  canvas.clear();
  // Parks the pointer in the corner, since nextFrame keeps its position from one pass to the next.
  in.x = in.y = 0;
  nextFrame();
}

// Undoes SetUp in reverse, with the base last because it was first to be set up.
void EventDialogTest::TearDown() {
  // Records the shared state keeper does not know.
  bigBox = BigBox{};
  // The flag is global, so a test that shuffled would otherwise leave it set for the next one.
  bingShuffleSeeded = false;
  ::renderer = nullptr;
  // Closed after the global renderer is null, so the global does not keep pointing at a renderer
  // that is gone.
  canvas.close();
  platform::clearTestClock();
  DataDirTest::TearDown();
}

// Position is left alone on purpose: an egg hovered in one pass is still hovered in the next.
// clickTaken is cleared with the presses, or a click consumed earlier would still count as taken.
void EventDialogTest::nextFrame() {
  in.click = in.leftPressed = in.doubleClick = in.rightClick = in.enter = in.escape = false;
  in.text.clear();
  in.keys.clear();
  clickTaken = false;
}

// State that depends on time or the pointer moves on here, so a test has to run a pass before it
// looks at the result.
void EventDialogTest::frame() { modals(); }

void EventDialogTest::mouse(int x, int y, bool click) {
  nextFrame();
  // A hover is complete after one pass. A click needs several, so it goes through clickFrames,
  // which is given the pass to run.
  if (!click) {
    in.x = x;
    in.y = y;
    frame();
    return;
  }
  clickFrames(x, y, [this] {
    // Cleared for each pass of the click, so that a control which took the press does not block
    // the release.
    clickTaken = false;
    frame();
  });
}

// The flag lasts until the next helper calls nextFrame; a bare frame() after this would see Escape
// pressed again.
void EventDialogTest::escape() {
  nextFrame();
  in.escape = true;
  frame();
}

// Sets the clock to t outright instead of adding to it, so a test can name the exact moment, such
// as 100450 for 450 ms after SetUp.
void EventDialogTest::at(uint32_t t) {
  nextFrame();
  platform::setTestTicks(t);
  frame();
}

// The clock is set first, so the pass judges the pointer against animations as they stand at t.
void EventDialogTest::atMouse(uint32_t t, int x, int y, bool click) {
  platform::setTestTicks(t);
  mouse(x, y, click);
}

// Gives a null json when nothing was sent to the url or the entry has no body. A comparison with
// an expected object then fails normally instead of reading from an empty list.
json EventDialogTest::lastBody(const std::string& url) {
  const std::vector<json> calls = requestsTo(url);
  return calls.empty() ? json() : calls.back().value("body", json());
}

}  // namespace zt
