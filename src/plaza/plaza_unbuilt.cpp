#include "gfx/gfx.h"
#include "plaza/plaza.h"

// TODO(unbuilt): the walk, the doors, the map view, the side panels and the
// plaza dialogs; until then the scene shows the fishing dialogs on black.
void scenePlaza(float) {
  gfx.fill({0, 0, 800, 566}, Color{0, 0, 0, 255});
  if (SQS.joined) fishDialogs();
}
