// The first overlay group. Its order decides what covers what and who
// sees a click, Enter or Escape first: each dialog clears what it used, so
// the ones after it no longer see it.
#include <optional>

#include "adventure/adventure.h"
#include "modals/modals.h"
#include "screens/entry/entry.h"
#include "app/app.h"
#include "common/common.h"
#include "shop/shop.h"
#include "community/community.h"
#include "events/events.h"
#include "plaza/plaza.h"
#include "records/records.h"

void drawFirstOverlays() {
  modals();
  {
    // The windows that follow the dialog share its layer; the adventure
    // windows after them cover them all.
    std::optional<CoveredInput> covered;
    if (inputTopLayer() > InputLayer::Dialog) covered.emplace();
    tutorialOverlay();
    drawLuckyCard();
    drawFriendWindow();
    drawFriendMenu();
    drawInviteSent();
    drawPlazaInvite();
    // A character dialog left open by a scene change is not kept for later.
    if (csdOpen) {
      if (scene == kRoomScene || scene == kShopScene)
        csdDraw();
      else
        csdOpen = false;
    }
  }
  if (rqState.open) {
    drawRqMyInfo();
    rqDelDraw();
  }
  rqBoxDraw();
  rqqDraw();
  rqIntroDraw();
  rqqPickDraw();
  ruvDraw();
}
