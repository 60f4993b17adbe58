// Least bodies of the community until it is built.
#include "community/community.h"
#include "net/net.h"
#include "shell/shell.h"

UserView userView;  // TODO(unbuilt): the profile view's loading state
void playerLoad() {}  // TODO(unbuilt)
void coupleInfo() {}  // TODO(unbuilt)
// TODO(unbuilt): the couple dialog draws nothing yet.
void openCoupleList(const std::vector<std::string>& lines) {
  couple.mode = 7;
  couple.lines = lines;
  modal = 43;
}
json quests;  // TODO(unbuilt): filled by the quest panel
RankBoard rankBoard;  // TODO(unbuilt): the board's tables and pages

// TODO(unbuilt): the reply is not stored yet.
void questsLoad() {
  if (loggedIn) apiRequest("GET", "/api/quests", nullptr, {});
}
