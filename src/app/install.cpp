// What the application hands down at start-up: the calls up to the screens
// that the ground and the features make through `up`.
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

bool windowOverMatch() { return tutorialOpen() || friendWindowOpen(); }

void closeWindowsForMatch() {
  closeQuantityDialog();
  closeFriendWindow();
}

void installApp() {
  up.goScene = goScene;
  up.leaveServerScene = leaveServerScene;
  up.endSession = endSession;
  up.openMyInfo = openMyInfo;
  up.showPlayer = showPlayer;
  up.openEventGame = openEventGame;
  up.drawGlobalBar = drawGlobalBar;
  up.chatTypingStarts = chatTypingStarts;
  up.rqqEnter = rqqEnter;
  up.windowOverMatch = windowOverMatch;
  up.closeWindowsForMatch = closeWindowsForMatch;
}
