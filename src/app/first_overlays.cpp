// The first overlay group. Its order decides what covers what and who
// sees a click, Enter or Escape first: each dialog clears what it used, so
// the ones after it no longer see it.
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
#include "screens/room/room.h"

namespace {

template <class F>
void turn(LayerId id, F&& draw) {
  LayerTurn t(id);
  draw();
}

}  // namespace

void heroScreenLayers() {
  if (!rqState.open) return;
  turn(LayerId::HeroScreen, drawRqMyInfo);
  turn(LayerId::HeroStrengthen, rqDrawStrengthenDialog);
  turn(LayerId::HeroSkillList, rqDrawSkillListDialog);
  // The icon follows the pointer of the drag the screen got the press of.
  turn(LayerId::HeroScreen, rqDrawDragIcon);
  turn(LayerId::DeleteQuestion, rqDelDraw);
}

void plazaDialogLayers() {
  for (int i = 0; i < kPlazaDialogCount; ++i)
    turn(plazaLayer(i), [i] { plazaDialogDraw(static_cast<PlazaDialog>(i)); });
}

void roomWindowLayers() {
  for (int i = 0; i < kRoomWindowCount; ++i)
    turn(roomLayer(i), [i] { roomWindowDraw(static_cast<RoomWindow>(i)); });
}

void drawFirstOverlays() {
  modals();
  turn(LayerId::Tutorial, tutorialOverlay);
  turn(LayerId::LuckyCard, drawLuckyCard);
  turn(LayerId::FriendWindow, drawFriendWindow);
  turn(LayerId::FriendMenu, drawFriendMenu);
  turn(LayerId::InviteSent, drawInviteSent);
  turn(LayerId::PlazaInvite, drawPlazaInvite);
  // A character dialog left open by a scene change is not kept for later.
  if (csdOpen) {
    if (scene == Scene::Room || scene == Scene::Shop)
      turn(LayerId::CharDialog, csdDraw);
    else
      csdOpen = false;
  }
  heroScreenLayers();
  turn(LayerId::RewardBoxes, rqBoxDraw);
  turn(LayerId::QuestBoard, rqqDraw);
  turn(LayerId::HeroIntro, rqIntroDraw);
  turn(LayerId::HeroPick, rqqPickDraw);
  turn(LayerId::GearViewer, ruvDraw);
}
