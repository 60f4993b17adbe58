// Least body of the running stage until its screen is built: the picture
// name on a dark canvas, and Escape as the way back to the map.
#include "events/events.h"
#include "gfx/gfx.h"
#include "shell/input/input.h"
#include "shell/shell.h"

void hcgStageDraw(float) {  // TODO(unbuilt): the play field, HUD and end dialogs
  gfx.fill({0, 0, 800, 600}, Color{8, 20, 44, 255});
  gfx.text("Giai đoạn " + std::to_string(hcgState.stage) + " · tranh " + std::to_string(hcgState.picIndex + 1) + "/" +
               std::to_string(hcgState.npic),
           400, 280, 15, Color{255, 255, 255, 255}, true, 1, 0, true);
  gfx.text("Esc: quay lại bản đồ", 400, 310, 12, Color{159, 196, 240, 255}, false, 1, 0, true);
  if (!in.escape) return;
  in.escape = false;
  if (hcgState.inStage && hcgState.gid != 0) hcgSend({{"op", "quit"}});
  hcgBackToSelection();
}
