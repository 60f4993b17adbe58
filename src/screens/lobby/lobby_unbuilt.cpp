// Least bodies of the lobby's regions built in later steps.
#include "dispatch/dispatch.h"
#include "screens/lobby/lobby.h"

void drawLobbySidePanel() {}    // TODO(unbuilt)
void drawLobbyEventWidget() {}  // TODO(unbuilt)

json careState;  // TODO(unbuilt): the mini-game loaders fill it
std::set<std::string> questSeen;  // TODO(unbuilt): the daily-quest seen marks
void questSeenLoad() {}           // TODO(unbuilt)
void bxhFetch() {}                // TODO(unbuilt): the rankings download
void rqqEnter(int) {}             // TODO(unbuilt): the adventure quest board
