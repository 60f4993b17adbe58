// Shop, bag and character select.
#pragma once
#include <string>

#include "json.h"

extern bool csdOpen;          // the character select dialog is up
extern json shopPending;      // an object while a purchase confirmation is open
extern json giftPending;      // an object while a gift confirmation is open
extern json charCatalog;      // character shop id ("char:" + id) -> display name
extern json charAbility;      // character shop id -> ability array
extern bool charCatalogLoaded;  // the character catalogue request was sent in this run

// The shop's state that its openers reset.
struct ShopState {
  std::string tab = "special", category = "special";
  json selItem, selGift;          // item selections
  json list = json::array();
  std::string search;
  json rpgItems = json::array();  // the adventure consumables
  bool rpgItemsLoaded = false;
};
extern ShopState SHOPS;
extern bool shopRpgMode;  // the shop offers the adventure items
extern bool shopDirty;    // the shop list must be reloaded

// Asks for the list of the current tab and page and the featured list.
void shopLoad();
// Reloads the adventure shop catalogue.
void rqShopCatReload();
// Scene 5: the shop.
void sceneShop();
// The character select / buy dialog.
void csdDraw();
