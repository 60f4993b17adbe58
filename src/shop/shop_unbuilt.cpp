#include "shop/shop.h"

bool csdOpen = false;

void sceneShop() {}  // TODO(unbuilt)
void csdDraw() {}    // TODO(unbuilt)
