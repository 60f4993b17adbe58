// What the application hands down at start-up: the calls up to the screens
// that the ground and the features make through appHooks.
#include "app/app.h"
#include "community/community.h"
#include "adventure/adventure.h"
#include "events/events.h"
#include "match/match.h"
#include "screens/entry/entry.h"
#include "shop/shop.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"

void installApp() {
  appHooks.goScene = sceneSwitch;
  appHooks.leaveServerScene = serverSceneLeave;
  appHooks.endSession = sessionEnd;
  appHooks.openMyInfo = myInfoOpen;
  appHooks.showPlayer = userProfileOpen;
  appHooks.openEventGame = eventGameOpen;
  appHooks.drawGlobalBar = globalBarDraw;
  appHooks.chatTypingStarts = [] { pred.active = false; };
  appHooks.openAdventure = rqqEnter;
  appHooks.windowOverMatch = [] { return TUT.state != 0 || friendDlg.open; };
  appHooks.closeWindowsForMatch = [] {
    shopPending = nullptr;
    friendDlg.open = false;
    friendDlg.menuName.clear();
  };
}
