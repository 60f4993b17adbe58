// Shop, bag and character select: the catalogue, item keys and icons, the
// try-on list and the slot preview that other screens share.
#pragma once
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/char_tables.h"  // the character art tables the chooser draws from

struct SDL_Texture;

extern bool csdOpen;          // the character select dialog is up
extern json shopPending;      // the quantity dialog's item; null while it is closed
extern json giftPending;      // the purchase dialog's item; null while it is closed
extern json charCatalog;      // character shop id ("char:" + id) -> display name
extern json charAbility;      // character shop id -> ability array
extern bool charCatalogLoaded;  // the character catalogue request was sent in this run

// ---- the catalogue --------------------------------------------------------------

// The shop's state. A catalogue entry (a shop item) is the server's JSON
// object as it came.
struct ShopState {
  std::string tab = "special";  // main tab key
  std::string cat = "special";  // category key sent as the request's type
  int32_t page = 0;             // 0-based page of the category list
  int32_t total = 0;            // entries of the category, from the reply's "total"
  json items = json::array();   // the current page
  json hot = json::array();     // featured "hot" list of the main tab
  json newItems = json::array();  // featured "new" list of the main tab
  bool loading = false;         // a list is being fetched or assembled
  bool bare = false;            // the look preview leaves out the player's own decorations
  TextField searchField;        // the search box (30 characters)
  std::string search;           // committed search text; empty: no search
  json preview;                 // the entry the previews show: hovered, else selected
  json sel;                     // the selected (clicked) entry
  bool hovered = false;         // a grid cell is under the mouse this frame
  std::string avChar;           // the character the avatar categories shop for
  std::string pickChar;         // the character last picked in the shop
  json tried = json::array();   // entries being tried on, at most one per wear slot
  std::string untriedId;        // "id" of the entry last taken off
};
extern ShopState SHOPS;
extern bool shopBusy;            // a list request is in flight
extern bool shopAgain;           // shopLoad was asked for while busy: the answer is dropped
extern uint32_t shopRetryAt;     // after an error, the earliest next try; 0 none
extern bool rpgUseDone;          // every page of the adventure "use" list is here
extern json rpgUseList;          // the adventure "use" list, all pages
// (Re)fetches what the current tab, category, page and search ask for; a
// call while a request is in flight only asks for one more afterwards.
void shopLoad();
// One page of 200 adventure "use" items from `offset`; chains itself.
void shopRpgFetch(int64_t offset);
// Asks the adventure service for its catalogue (logged in only).
void rqShopCatReload();
// The cells the shop draws: a page of the catalogue, the featured page's hot
// and new rows. A reply is kept to them, however long its lists.
constexpr size_t kShopPageShown = 10, kShopHotShown = 6, kShopNewShown = 4;
// The character catalogue is asked for with a limit of 100 entries, by
// this request; no more of its reply is read.
constexpr size_t kCharCatalogMaxRows = 100;
inline constexpr const char* kCharCatalogPath = "/api/shop?type=character&limit=100";
// The first `keep` entries of a list the shop stores (in the adventure's
// shop, without the consumables).
json dropConsItems(const json& list, size_t keep);
// Adventure items for sale, ascending.
std::vector<uint32_t> rpgSaleIds();
// A shop entry made from the adventure catalogue's item `id`.
json rpgShopItem(uint32_t id);
// The adventure "use" tab's pages, assembled locally every frame it shows.
void shopRpgLocalPage();
// Start of a shop frame: the failed request is asked again once its time
// has come and nothing is in flight.
void shopRetryTick();
// The display name of a character id (a composed avatar id counts as its
// character); the id itself when the catalogue lacks it.
std::string charNameOf(const std::string& id);
// The character catalogue reply: names and ability lists by item id.
void charCatalogReply(const json& reply);

// ---- item keys, kinds and icons -------------------------------------------------

// The wear-slot key ("char", "pet", "av:ahat", "slot:sbg", "deco:b" …);
// empty when the item cannot be worn.
std::string tryOnSlotKey(const json& item);
// The avatar layer of an avatar part id ("aface" … "aset"), or empty.
std::string avLayerOf(const std::string& part);
// The equipment slot the item fills.
std::string itemSlotOf(const json& item);
// The base character the item belongs to, or empty.
std::string itemCharOf(const json& item);
// The profile's inventory holds a positive number of the item.
bool ownsItem(const json& item);
// The description a shop entry shows, by kind.
std::string itemDescOf(const json& item);
// The item's icon fitted into the box, with its fallbacks ("?" last).
void drawItemIcon(const json& item, SDL_Rect box);
// A whole texture centred in the box; false when nothing was drawn.
bool drawTextureFit(SDL_Texture* tex, SDL_Rect box);
// The address every "img" value of the publisher's item pictures begins with.
std::string itemImageHost();
// The pack path of the local copy of an "img" on that host; empty when the
// value is not on the host or its file name is not a plain one.
std::string itemImageLocal(const std::string& img);

// ---- categories, item cells, pager, money counter ------------------------------

// The shop cell under the mouse, for the tooltip drawn after the grid.
struct ShopHover {
  json item;           // a copy of the hovered item, or null
  int x = 0, y = 0, w = 0, h = 0;  // the cell on the canvas
  char side = 0;       // 'D' the tooltip opens down, 'U' up, else by rowPos
  int rowPos = 0;      // 0 first row, 2 last row, 1 between
};
extern ShopHover shopHover;
extern int64_t goldCap;     // the most gold the player may hold; 0 = the default
extern int32_t goldCapN;    // gold-cap cards used, -1 unknown
extern int32_t goldCapMax;  // gold-cap cards allowed

// The sub-categories (key, label) of a main tab; the first is its default.
std::vector<std::pair<std::string, std::string>> subTabsOf(const std::string& tab);
// The display name of an equipment slot; the key itself when unknown.
std::string slotLabelOf(const std::string& slot);
// The character the avatar categories shop for has avatar parts.
bool charHasAvatar();
// One entry of the featured lists: hot (small cell) or new (large cell).
void drawItemCell(const json& item, int x, int y, bool hot);
// The mark of an entry being tried on.
void drawTriedMark(const json& item, int x, int y);
// The page selector (style 0 profile, 1 shop, 2 waiting room); true when
// this frame's click changed `page`.
bool drawPager(int style, int x, int y, int& page, int pages, int group, bool force);
// The odometer of the gold (11 digits) or Xu (7 digits) balance.
void drawMoneyCounter(int64_t value, bool xu, int y);
// The gold cap sentence and its hint box.
std::string goldCapText();
void drawGoldCapTip(int x, int y);
// A greedy word wrap on single spaces; a word wider than maxWidth stands
// alone. At most `most` lines: the text past them is not looked at.
std::vector<std::string> splitLines(const std::string& text, int maxWidth, int size, bool bold, size_t most);

// ---- buying ---------------------------------------------------------------------

extern int32_t buyQty;  // the quantity dialog's quantity
extern TextField qtyField;      // the quantity dialog's box
extern std::string qtyLastId;   // the item the box last showed; another item starts it afresh
extern int payXu;       // 1 pay in Xu, 0 in gold; kept between dialogs

// What the quantity dialog works out from its item each frame.
struct QtyValues {
  bool adventure = false, useXu = false, showToggle = false, canBuy = false;
  std::string unitName;
  int64_t unitPrice = 0, balance = 0, total = 0;
  int32_t maxQty = 1;
};
// The values for `item` at today's quantity and currency; a forced
// currency is written to payXu.
QtyValues qtyValuesOf(const json& item);
// The action area of a grid cell: buy, put on, take off, or a badge.
void shopBtn(const json& item, SDL_Rect box);
// The buy button with the owned count; true on its click.
bool buyButton(int x, int y, int count);
// Hands the item to the purchase dialog with its currency choice.
void openPurchaseDialog(const json& item);
// One unit bought at once; xu != 0 pays in Xu.
void doBuyNow(const json& item, int xu);
// The quantity dialog, each frame while shopPending is an object.
void buyQtyDialog();
// The shop's quantity dialog and gift form, drawn over the shop in their own turn.
void shopDialogs();
// Closes the quantity dialog without buying.
void closeQuantityDialog();
// An adventure item bought after its price is checked again.
void rqShopBuy(const json& item, int qty, int cur);

// ---- gifts ----------------------------------------------------------------------

// The record the buy question, the gift form and its confirmation share.
struct ItemPopup {
  json item;                 // may carry "_qty" when more than one unit is sent
  std::string label;         // currency label before amounts
  int64_t price = 0;         // total price
  int64_t balance = 0;       // balance in that currency when the popup opened
  std::function<void()> onBuy;
  std::function<void(const std::string& to, const std::string& msg)> onGift;
  TextField toField;         // receiver ID, 12 characters
  TextField msgField;        // message, 75 characters
  Dialog backModal = Dialog::None;  // the dialog restored when the flow ends
};
extern ItemPopup itemPopup;

// Why the player may not give gifts now; empty when allowed.
std::string giftBlockReason();
// The send-gift form for qty units costing total Xu.
void shopGiftOpen(const json& item, int qty, long long total);
// Fills the popup, empties its boxes and opens the buy question (Dialog::GiftBuyAsk).
void openItemPopup(const json& item, const std::string& label, int64_t price, int64_t balance, Dialog backModal,
                   std::function<void()> onBuy,
                   std::function<void(const std::string&, const std::string&)> onGift);
// The buy question (Dialog::GiftBuyAsk), the gift form (SendGift), the gift
// confirmation (GiftConfirm) and a received present (PresentReceived, the
// front of pendingGifts).
void giftBuyAsk();
void sendGiftDraw();
void giftConfirmDraw();
void presentRecvDraw();
// The item rows and the price summary of those dialogs.
void drawShopItemLine(int y, bool showLevel);
void drawShopPriceSummary(int y);

// ---- built-in bomb-list images --------------------------------------------------

// One frame of a built-in image at (x, y); frameH 0 draws it whole.
void blImage(const std::string& name, float x, float y, int frame, int frameH, uint8_t alpha);
// The bomb-slot card's icon centred in (x, y, w, h); false for other items.
bool drawBombCardIcon(const json& item, int x, int y, int w, int h);

// ---- try-on and slot previews ---------------------------------------------------

bool isTriedOn(const json& item);
// The list with the item put on: what held its wear slot and what belongs
// to another character go.
void addTryOn(json& list, const json& item);
// A click on a cell: puts the item on or takes it off.
void toggleTryOn(const json& item);
// The mouse over a cell.
void selectItem(const json& item);
// The tried entries with the hovered one worn as well.
json lookItems();
void resetTryOn();
// Drops the tried entries bound to a character other than `cid`'s base.
void dropTriedOfOtherChars(const std::string& cid);
// The character the preview shows.
std::string tryOnChar();
// The look list of the preview: the player's look with the tried entries on.
std::vector<std::string> tryOnLook();
// The look list with an avatar part of `owner` put on a figure of `shown`.
std::vector<std::string> putAvPart(std::vector<std::string> list, const std::string& shown,
                                   const std::string& owner, const std::string& part);
// The level offset of a fake-level decoration ("sfake" "LevelChanger…").
int fakeLevelOf(const json& deco);
// A room slot as other players see it: background, flag, level, fanfare,
// prop, effect, ladder decoration, name plate, figure, emotion and pet.
// The level a room slot shows: its "lv" moved by a fake-level decoration,
// held to 1 … 585.
int slotShownLevel(const json& slot);
// The fanfare the slot preview last saw and when: a fanfare plays once per
// change of name.
extern std::string slotFanfareName;
extern uint32_t slotFanfareAt;
void drawSlotPreview(const json& slot, const std::string& cid, const std::vector<std::string>& look, int x,
                     int y, int w, bool fanfare, const std::string& pid);

// The shop scene.
void sceneShop();
// The character select / buy dialog.
extern bool csdAsked;      // the dialog's catalogue request was sent in this run
extern json csdList;       // the catalogue's "items" as last received
extern std::string csdSel; // "char:" + id after a click, a bare id when preselected
extern int csdFilter;      // the tab 0-4; kept while the program runs
extern int csdScroll;      // first visible grid row
void csdDraw();
// The entries the dialog's grid lists under today's tab and scene.
json csdRows();

// ---- the bag's shop-side routines ----------------------------------------------
// Asks again for the inventory and the profile after a bag change.
void bagReload();
// Seconds an item has left, counted from the inventory reply; -1 when it has
// no "exp_s" number.
int64_t itemExpiry(const json& item);
// The profile's quick item slots hold the value.
bool inItemSlots(const std::string& value);

// ---- presents received ------------------------------------------------------

// Received presents waiting for the present popup, oldest first.
extern std::deque<json> pendingGifts;
void onGiftNotice(const json& ev);    // "gift_notice": queues a received present

// The display name of the player's current character ("Taffo" until known).
std::string myCharName();

// ---- characters: the chooser's pieces, art and equipping -------------------

extern uint32_t charCatalogTry;  // ticks of the last catalogue request decision
extern int32_t charGridScroll;   // first visible row of the grid
extern bool equipBusy;           // a character change is in flight; cell clicks do nothing
// The character last hovered in the grid (the random cell never counts).
extern std::string hoverCharKey, hoverCharName;
// The owned character keys ("char:" + id), the starting character included
// unless it was upgraded, in byte order.
std::vector<std::string> sortedOwnedChars();
// The display name of a character key: the catalogue's, else the id.
std::string charKeyName(const std::string& key);
// The portrait number of a character id, "" for one without a portrait.
std::string charPortraitNo(const std::string& id);
// The information image of a character id ("" for an unknown one).
std::string charInfoImage(const std::string& id);
// One grid cell; the empty id is the random cell.
void drawCharPortraitCell(const std::string& id, int x, int y, bool current, bool hovered);
// The character on the login-stage backdrop with its name; false (nothing
// drawn) without that backdrop or for the empty id.
bool charPreviewBox(const std::string& id, const std::string& name, int x, int y);
// Paints over the old name baked into information images 14 and above and
// writes the name.
void drawCharInfoExtra(const std::string& image, const std::string& name, int x, int y);
// The outlined character name right-aligned at x + 272, within limit.
void drawCharName(const std::string& name, int x, int y, int limit);
// One line of a character name as drawCharName places it.
struct CharNameLine {
  std::string text;
  int y = 0;
  int size = 0;
};
// The lines, sizes and rows drawCharName uses for a name.
std::vector<CharNameLine> charNameLayout(const std::string& name, int y, int limit);
// Equips an item: POST "/api/equip"; the appearance refresh and onOk follow
// a successful reply, the error text any other. onReply runs first on every
// reply, failed ones included.
void doEquip(const std::string& slot, const json& itemId, std::function<void()> onOk,
             std::function<void()> onReply = {});
// Asks the server to send the room the player's new look.
void sendLook();
// Opens the adventure hero pick and asks for the hero data.
void rqHeroOpen();

// ---- entering the shop ---------------------------------------------------------

// Enters the shop scene.
void openShop();

// Leaves the screen for the shop's item tab with the search text.
void openShopSearch(const std::string& text);
