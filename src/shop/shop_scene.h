// The shop scene's sections, drawn by sceneShop in a fixed order; each reads
// and writes SHOPS and the input snapshot of the frame.
#pragma once
#include <SDL2/SDL_rect.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// One row of the main tab bar.
struct ShopTab {
  const char* key;
  const char* label;
  const char* sheet;
};
extern const ShopTab SHOP_TABS[5];

// The tab bar along y 40 to 76.
void shopTabBar();
// The lucky-game box at the top right.
void shopLuckyBox();
// The gold and Xu counters right of the preview card, and the bag button.
void shopMoneyPanel();
void shopBagButton();
// Esc (or Back): drops the search focus, else leaves the shop.
void shopEscape();

// How the chip row of a tab is laid out.
struct ChipLayout {
  bool compact = false;
  int size = 12;    // label font size
  int margin = 14;  // added to a label's width
  int gap = 4;      // between two chips
  int textY = 83;
};
// `width(label, size)` measures a bold label.
ChipLayout chipLayoutOf(const std::vector<std::pair<std::string, std::string>>& rows, bool slotTab,
                        const std::function<int(const std::string&, int)>& width);
// The sub-category chips; returns where the next chip would start.
int shopChips();
// The search box after chips ending at x `chipsEnd`.
SDL_Rect searchBoxRect(int chipsEnd);
const char* searchPlaceholder(int chipsEnd);
void shopSearchBox(int chipsEnd);
// The featured page, the character strip, the adventure list or the grid,
// with the empty-list message, the pager and the loading text.
void shopListArea();

// The page of items in two columns and five rows.
void shopGrid();
// After the preview card: the hovered item, else the selected one, is previewed.
void shopPreviewStep();
// The hovered item's name and description beside its cell.
void shopItemTooltip();

// The look preview card, its two look-mode buttons and the try-on walk.
void shopLookCard();
void shopLookModeButtons();
void shopTryOnWalk();

// The purchase dialog while giftPending is an object.
void purchaseDialog();
