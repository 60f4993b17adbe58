#include "shop/shop.h"
#include "shop/shop_scene.h"

bool csdOpen = false;

void csdDraw() {}    // TODO(unbuilt)
void shopLookCard() {}         // TODO(unbuilt)
void shopLookModeButtons() {}  // TODO(unbuilt)
void shopTryOnWalk() {}        // TODO(unbuilt)
