// Shop, bag and character select.
#pragma once
#include "json.h"

extern bool csdOpen;          // the character select dialog is up
extern json shopPending;      // an object while a purchase confirmation is open
extern json giftPending;      // an object while a gift confirmation is open
extern json charCatalog;      // character shop id ("char:" + id) -> display name
extern bool charCatalogLoaded;  // the character catalogue request was sent in this run

// Scene 5: the shop.
void sceneShop();
// The character select / buy dialog.
void csdDraw();
