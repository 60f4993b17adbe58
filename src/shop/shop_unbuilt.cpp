/*
 * Defines a shared flag that starts false and a step that does nothing.
 */
#include "shop/shop.h"
#include "shop/shop_scene.h"

bool csdOpen = false;

void shopTryOnWalk() {}        // TODO(unbuilt)
