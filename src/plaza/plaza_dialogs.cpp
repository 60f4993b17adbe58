// The plaza's two dialogs: what another player wears, with buying one item
// or all of them, and the text of an electric sign.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "plaza/plaza_scene.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

// Draws the worn-items window and the sign window over the joined plaza and turns their clicks
// into purchases or a sign message. The state is shared through SQS: a window is open while its
// json field holds an object, and it closes by setting that field to null. plazaDialogOpen tests
// this, and plazaDialogDraw tests it again before it picks the drawing function, passing the
// fishing dialogs on to their own dispatcher. The sign window also shares signField, which
// openSignDialog prepares before the first draw.
TextField signField;

namespace {

const Color kSqDlgGold{255, 225, 138, 255};
const Color kSqDlgWhite{255, 255, 255, 255};

int64_t sqPrice(const json& item) { return jsonnum::numI64(jsonnum::at(item, "price"), 0); }

// A value that is neither list, object nor null counts as one, so a bare string in "items" gives
// 1: the "nothing worn" line stays hidden although no tile can be drawn.
size_t sqCount(const json& j) { return j.is_array() || j.is_object() ? j.size() : j.is_null() ? 0 : 1; }

void sqRefreshProfile() { apiRequest("GET", "/api/profile", json(), nullptr); }

void sqWornItems() {
  const json& dlg = SQS.items;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 120});
  gfx.drawPivot("V/Square/SQ_DlgItem", 0, 191, 106);
  const std::string name = jsonnum::str(dlg, "name", "");
  gfx.text("Đồ đang mặc của " + name, 398, 179, 12, kSqDlgWhite, true, 1, 360, true);
  gfx.text(name, 287, 233, 11, kSqDlgGold, true, 1, 116, true);
  const DecoList deco = parseDeco(dlg);
  gfx.drawCharThumb(gfx.vcid(jsonnum::str(dlg, "cid", "C00"), deco), deco, {240, 263, 98, 94}, 1.4f, false);

  const json& list = jsonnum::at(dlg, "items");
  const size_t n = std::min(sqCount(list), kSqWornMax);
  // Rounds up to whole pages of six: 13 items give (13 + 5) / 6 = 3 pages, so lastPage is 2. An
  // empty list makes lastPage -1, which the n >= 7 tests keep from being used.
  const int32_t pages = static_cast<int32_t>((n + 5) / 6), lastPage = pages - 1;
  // The page number outlives a single frame and list, so it is pulled back into range here before
  // it is used as an index.
  SQS.itemsPage = std::max(std::min(SQS.itemsPage, n >= 7 ? lastPage : 0), 0);
  // Only an array has elements to show; any other value counts but shows nothing.
  static const json kNoItems = json::array();
  const json& items = list.is_array() ? list : kNoItems;
  // Gathered from the whole capped list, not just the visible page, because the buy-all button
  // below covers every page. The pointers refer to elements inside SQS.items.
  std::vector<const json*> toBuy;
  for (size_t i = 0; i < n && i < items.size(); ++i)
    if (!ownsItem(items[i])) toBuy.push_back(&items[i]);

  std::string hint;
  for (int k = 0; k < 6; ++k) {
    // Tile k of the page maps to the list: page 1, tile 2 is item 8. Tiles run three to a row, so
    // k = 4 lands in the second row, middle column, at 441, 286.
    const size_t index = static_cast<size_t>(SQS.itemsPage) * 6 + static_cast<size_t>(k);
    if (index >= n || index >= items.size()) break;
    const json& item = items[index];
    const int cx = 371 + 70 * (k % 3), cy = 210 + 76 * (k / 3);
    gfx.fill({cx, cy, 67, 50}, {30, 110, 200, 255});
    drawItemIcon(item, {cx + 4, cy + 3, 59, 44});
    if (mouseIn({cx, cy, 67, 50}))
      hint = jsonnum::str(item, "name", "") + " · " + fmtThousands(sqPrice(item)) + " vàng";
    if (ownsItem(item)) {
      gfx.round({cx, cy + 54, 67, 17}, 4, {47, 191, 106, 255});
      gfx.text("Đã có", cx + 33, cy + 55, 10, kSqDlgWhite, true, 1, 0, true);
    } else if (sceneButton("V/Square/SQ_DlgItemGotoShop", cx, cy + 53, true, false)) {
      doBuyNow(item, 0);
      sqRefreshProfile();
    }
  }
  if (n == 0) {
    static const std::string kNone = "Không mặc món nào bán ở cửa hàng.";
    gfx.text(kNone, 476, 267, 11, kSqDlgWhite, false, 1, 200, true);
  }
  if (n >= 7) {
    gfx.text("<  " + std::to_string(SQS.itemsPage + 1) + "/" + std::to_string(pages) + "  >", 438, 368, 11,
             kSqDlgWhite, true, 1, 0, true);
    // The arrows are part of one text string, not buttons, so their hit areas are given by hand
    // and must move along with the text drawn above.
    const bool row = in.click && !overlayOpen && in.y >= 365 && in.y < 385;
    if (row && in.x >= 395 && in.x <= 424) {
      uiSound(1);
      clickTaken = true;
      if (SQS.itemsPage > 0) --SQS.itemsPage;
    } else if (row && in.x >= 451 && in.x <= 480) {
      uiSound(1);
      clickTaken = true;
      if (SQS.itemsPage < lastPage) ++SQS.itemsPage;
    }
  }
  if (sceneButton("V/Square/SQ_DlgItemGotoShopAll", 508, 360, !toBuy.empty(), false)) {
    int64_t total = 0;
    for (const json* it : toBuy) total = jsonnum::addSat(total, sqPrice(*it));
    // The whole sum is checked before the first purchase, so a shortfall buys nothing rather than
    // part of the outfit. A total equal to the coins goes through.
    if (total > jsonnum::numI64(jsonnum::at(PROF, "coins"), 0)) {
      showNotice("Không đủ vàng: cần " + fmtThousands(total) + " vàng.");
    } else {
      // Copies: a purchase may change the answer the pointers look into.
      const std::vector<json> buying = [&] {
        std::vector<json> v;
        for (const json* it : toBuy) v.push_back(*it);
        return v;
      }();
      for (const json& it : buying) doBuyNow(it, 0);
      sqRefreshProfile();
    }
  }
  if (!hint.empty()) gfx.text(hint, 400, 393, 11, kSqDlgGold, true, 1, 380, true);
  if (textButton({359, 413, 84, 32}, "ĐÓNG", 3, 12, true, false) || in.escape) {
    // Null closes the window at the next open test. The key and click are cleared so that nothing
    // handled later in the frame reacts to the same press.
    SQS.items = nullptr;
    in.escape = in.click = false;
  }
}

void sqSignDialog() {
  const json item = SQS.signItem;
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 120});
  gfx.drawPivot("V/Dialog/Dlg_ElecDisplay", 0, 190, 141);
  drawItemIcon(item, {235, 188, 44, 52});
  const bool entered = textInputBox(signField, {301, 245, 264, 22}, "Nhập dòng chữ (tối đa 44 ký tự)…", true,
                                    kSqDlgWhite, {10, 45, 87, 255});
  drawWrappedText("Dòng chữ chạy trên đầu nhân vật cho mọi người cùng khu thấy, trong 10 phút. Dùng 1 " +
                      jsonnum::str(item, "name", "") + ".",
                  225, 312, 350, 11, kSqDlgWhite, 15, 3);
  const bool ok = textButton({287, 379, 100, 30}, "ĐỒNG Ý", 0, 13, !signField.text.empty(), true);
  // The button is disabled while the text is empty, but the input box can still report entry, so
  // that path needs its own check.
  if (ok || (entered && !signField.text.empty())) {
    net.send({{"t", "sq_elec"}, {"itemId", jsonnum::at(item, "id")}, {"text", signField.text}});
    SQS.signItem = nullptr;
    setFocus(nullptr);
    in.click = false;
    sqRefreshProfile();
    // Leaves before the cancel button is handled, so one frame cannot both send and cancel.
    return;
  }
  if (textButton({410, 379, 100, 30}, "HUỶ", 3, 13, true, true) || in.escape) {
    SQS.signItem = nullptr;
    setFocus(nullptr);
    in.click = in.escape = false;
  }
}

}  // namespace

bool plazaDialogOpen(PlazaDialog d) {
  if (scene != Scene::Plaza || !SQS.joined) return false;
  switch (d) {
    case PlazaDialog::WornItems: return SQS.items.is_object();
    case PlazaDialog::Sign: return SQS.signItem.is_object();
    // Fishing dialogs are numbered from FishTools: FishRanks is 4 and FishTools is 2, giving 2,
    // the ranking board. The enum order must therefore match the case order in fishDialogOpen.
    default: return fishDialogOpen(static_cast<int>(d) - static_cast<int>(PlazaDialog::FishTools));
  }
}

void plazaDialogDraw(PlazaDialog d) {
  if (!plazaDialogOpen(d)) return;
  if (d == PlazaDialog::WornItems)
    sqWornItems();
  else if (d == PlazaDialog::Sign)
    sqSignDialog();
  else
    fishDialogDraw(static_cast<int>(d) - static_cast<int>(PlazaDialog::FishTools));
}

void openSignDialog(const json& item) {
  SQS.signItem = item;
  // Closing the window leaves the typed text in the field, so it is emptied on each opening.
  signField.text.clear();
  signField.maxLen = 44;
  setFocus(&signField);
}
