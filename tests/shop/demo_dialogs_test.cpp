// The shop's dialogs and pieces in the demo pack's art: the quantity dialog,
// the gift form, its confirmation, the received present, featured cells,
// the pager and the money counters. With ZX_SHOP_SHOT set to a folder the
// pictures are saved there as PNGs, to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

// Each test renders shop pieces on a software canvas with a demo pack written for the run, then
// checks three things: the lines left in the text cache, sample pixels that differ from the
// corner, and the dialog state after a key. The drawing calls take their input from globals such
// as PROF, shopPending, itemPopup, pendingGifts and in, so a test fills these before it draws.
class ShopDemoPictures : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    // The pack has to be on disk before gfx.init opens it by path.
    ASSERT_TRUE(mkpack::writePack(path, mkpack::demoEntries()));
    ASSERT_TRUE(gfx.init(renderer, path));
    loggedIn = true;
    myName = "Lanvi";
    PROF = {{"coins", 125000}, {"cash", 340}, {"level", 20}, {"inventory", {{"item:use2", 4}}}};
    in = InputSnapshot();
    clear();
  }
  void shoot(const char* name) {
    // Without the variable nothing is saved. The folder must already exist, since it is not
    // created here and a failed save fails the test.
    if (const char* dir = std::getenv("ZX_SHOP_SHOT")) {
      EXPECT_EQ(IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str()), 0);
    }
  }
  // Whether the panel's art covers this point (the canvas is cleared black).
  bool painted(int x, int y) { return (pixel(x, y) & 0xFFFFFF) != (pixel(0, 0) & 0xFFFFFF); }
  static json bottle() {
    return {{"id", "item:use2"}, {"name", "Bình Mây Hồng 2"}, {"use", "misc"}, {"price", 1150}, {"xprice", 25}};
  }
};

TEST_F(ShopDemoPictures, QuantityDialog) {
  shopPending = bottle();
  buyQty = 3;
  buyQtyDialog();
  buyQtyDialog();
  shoot("quantity");
  EXPECT_TRUE(painted(260, 200));  // the panel
  EXPECT_TRUE(zt::textCached("Bình Mây Hồng 2", 12, kWhite, true));
  // Three bottles at 1150 gold make 3450, shown with a dot between the thousands.
  EXPECT_TRUE(zt::textCached("Tổng: 3.450 vàng", 12, {255, 225, 138, 255}, true));
  in.escape = true;
  buyQtyDialog();
  EXPECT_FALSE(shopPending.is_object());
}

TEST_F(ShopDemoPictures, GiftFormConfirmationAndPresent) {
  shopGiftOpen(bottle(), 2, 50);
  itemPopup.toField.text = "Minh";
  itemPopup.msgField.text = "Chúc bạn vui!";
  modals();
  shoot("gift_form");
  EXPECT_TRUE(painted(220, 120));
  // The total is the 50 passed in above, which matches two bottles at 25 Xu each.
  EXPECT_TRUE(zt::textCached("Tổng: Xu 50", 11, kWhite, false));
  openDialog(Dialog::GiftConfirm);
  clear();
  modals();
  shoot("gift_confirm");
  EXPECT_TRUE(zt::textCached("Tặng món này cho \"Minh\" nhé?", 11, kWhite, true));
  in.escape = true;
  modals();
  // Escape in the confirmation goes back one step to the form instead of closing everything. The
  // input is then reset, or the same key would reach the next dialog too.
  EXPECT_EQ(modal, Dialog::SendGift);
  in = InputSnapshot();
  pendingGifts.push_back({{"item", bottle()}, {"from", "Minh"}, {"msg", "Tặng bạn một bình nhé!"}});
  openDialog(Dialog::PresentReceived);
  clear();
  modals();
  shoot("present");
  EXPECT_TRUE(painted(300, 120));
  in.enter = true;
  modals();
  EXPECT_EQ(modal, Dialog::None);
}

TEST_F(ShopDemoPictures, CellsPagerAndCounters) {
  drawItemCell({{"id", "pet:P01"}, {"name", "Thú"}, {"pet", "P01"}, {"price", 800}}, 40, 60, true);
  drawItemCell({{"id", "deco:h03"}, {"name", "Mũ"}, {"deco", "h03"}, {"xprice", 30}, {"xuonly", 1}}, 140, 60, false);
  int page = 3;
  // Page 3 counts from zero, so it lies in the first group of five.
  drawPager(1, 300, 400, page, 13, 5, false);
  drawMoneyCounter(1234567, false, 500);
  drawMoneyCounter(340, true, 530);
  shoot("pieces");
  EXPECT_TRUE(painted(50, 70));
  // The second item has xprice and xuonly but no gold price, so its cell shows Xu.
  EXPECT_TRUE(zt::textCached("30 Xu", 9, {140, 220, 255, 255}, true));
  EXPECT_TRUE(painted(302, 410));
}

}  // namespace
