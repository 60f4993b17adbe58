// Least bodies of the community until it is built.
#include "community/community.h"
#include "net/net.h"
#include "shell/shell.h"

UserView userView;  // TODO(unbuilt): the profile view's loading state
void playerLoad() {}  // TODO(unbuilt)
GuildState guildState;  // TODO(unbuilt): the guild record and panel fields
FriendsState friendsState;  // TODO(unbuilt): the friend lists
LadderState ladder;  // TODO(unbuilt): the ladder pages fill info and top

// TODO(unbuilt): the reply is not stored yet.
void questsLoad() {
  if (loggedIn) apiRequest("GET", "/api/quests", nullptr, {});
}
// TODO(unbuilt): the friends push is not handled yet.
void friendsRequest() {
  if (loggedIn) net.send({{"t", "friends"}});
}
