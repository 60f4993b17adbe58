// The tooltip of the pet panel's appearance control. The panel only reports
// the hover each frame; the overlay pass draws the tip above the panel and
// lets it go within 80 ms of the last report.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "common/common.h"
#include "ui/ui.h"

SDL_Rect petLookTipRect{};
uint32_t petLookTipAt = 0;

void drawPetLookTip() {
  static const std::string kText = "Ngoại hình hiển thị của Thú Cưng";
  // Shown only for a moment after the hover, in the lobby or over a panel.
  if (petLookTipAt == 0 || nowTicks() - petLookTipAt > 79u) return;
  if (scene != Scene::Lobby && panel == Panel::None) return;
  // Measured plain, drawn bold: the box is a little tight on purpose.
  const int w = gfx.textW(kText, 11, false) + 20;
  const int x = petLookTipRect.x, y = petLookTipRect.y, h = petLookTipRect.h;
  // The box, its pointer under the control.
  drawShopTooltip({x, y + h + 14, w, 26}, 'U', x + 26);
  // The text.
  gfx.text(kText, x + w / 2, y + h + 20, 11, {255, 255, 255, 255}, true, 1, 0, true);
}
