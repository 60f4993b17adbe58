// Shop, bag and character select.
#pragma once
#include "json.h"

extern bool csdOpen;          // the character select dialog is up
extern json shopPending;      // an object while a purchase confirmation is open
extern json giftPending;      // an object while a gift confirmation is open

// Scene 5: the shop.
void sceneShop();
// The character select / buy dialog.
void csdDraw();
