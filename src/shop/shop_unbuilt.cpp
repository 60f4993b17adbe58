#include "shop/shop.h"

bool csdOpen = false;

void csdDraw() {}    // TODO(unbuilt)
