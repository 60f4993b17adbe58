// Shop, bag and character select: the catalogue, item keys and icons, the
// try-on list and the slot preview that other screens share.
#pragma once
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "shell/ui/ui.h"

struct SDL_Texture;

extern bool csdOpen;          // the character select dialog is up
extern json shopPending;      // an object while a purchase confirmation is open
extern json giftPending;      // an object while a gift confirmation is open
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
extern bool shopRpgMode;         // the shop offers the adventure items
extern bool rpgCatReady;         // the adventure catalogue answered since the last reload
extern uint32_t rpgCatAskedAt;   // ticks of the last adventure catalogue request
extern bool rpgUseDone;          // every page of the adventure "use" list is here
extern json rpgUseList;          // the adventure "use" list, all pages

// (Re)fetches what the current tab, category, page and search ask for; a
// call while a request is in flight only asks for one more afterwards.
void shopLoad();
// One page of 200 adventure "use" items from `offset`; chains itself.
void shopRpgFetch(int64_t offset);
// Asks the adventure service for its catalogue (logged in only).
void rqShopCatReload();
// The list without consumables in the adventure shop; unchanged elsewhere.
json dropConsItems(const json& list);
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

// Scene 5: the shop.
void sceneShop();
// The character select / buy dialog.
void csdDraw();
