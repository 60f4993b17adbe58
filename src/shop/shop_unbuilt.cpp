#include "shop/shop.h"

bool csdOpen = false;
json shopPending, giftPending;

void sceneShop() {}  // TODO(unbuilt)
void csdDraw() {}    // TODO(unbuilt)
