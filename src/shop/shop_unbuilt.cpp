#include "shop/shop.h"

bool csdOpen = false;
json shopPending, giftPending;
json charCatalog = json::object();  // TODO(unbuilt): the shop's character grid fills it too
json charAbility = json::object();
bool charCatalogLoaded = false;

void sceneShop() {}  // TODO(unbuilt)
void csdDraw() {}    // TODO(unbuilt)

ShopState SHOPS;  // TODO(unbuilt): the shop scene's fields
bool shopRpgMode = false;
bool shopDirty = false;
void shopLoad() {}         // TODO(unbuilt)
void rqShopCatReload() {}  // TODO(unbuilt)
