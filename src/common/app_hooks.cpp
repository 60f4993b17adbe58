// The calls up to the application: each goes through the entry the
// application filled at start-up.
#include "common/common.h"

AppHooks appHooks;

void goScene(Scene s) {
  if (appHooks.goScene)
    appHooks.goScene(s);
  else
    scene = s;
}

void leaveServerScene(Scene old) {
  if (appHooks.leaveServerScene) appHooks.leaveServerScene(old);
}

void endSession() {
  if (appHooks.endSession) appHooks.endSession();
}

void openMyInfo(int tab) {
  if (appHooks.openMyInfo) appHooks.openMyInfo(tab);
}

void showPlayer(const std::string& name) {
  if (appHooks.showPlayer) appHooks.showPlayer(name);
}

void openEventGame(int game) {
  if (appHooks.openEventGame) appHooks.openEventGame(game);
}

void drawGlobalBar() {
  if (appHooks.drawGlobalBar) appHooks.drawGlobalBar();
}

void chatTypingStarts() {
  if (appHooks.chatTypingStarts) appHooks.chatTypingStarts();
}

void openAdventure(int32_t tab) {
  if (appHooks.openAdventure) appHooks.openAdventure(tab);
}

bool windowOverMatch() { return appHooks.windowOverMatch && appHooks.windowOverMatch(); }

void closeWindowsForMatch() {
  if (appHooks.closeWindowsForMatch) appHooks.closeWindowsForMatch();
}
