// The community records that the social events fill and the lobby, the
// guild panel and the messenger read.
#include "community/state/state.h"
#include "net/net.h"
#include "common/common.h"

GuildState guildState;
TextField guildNameField, guildIntroField, guildSearchField, guildRenameField;
FriendsState friendsState;
FriendDlg friendDlg;
std::string pmTo;
Notes notes;
BrState brState;
Couple couple;
LadderState ladder;

void friendsRequest() {
  if (loggedIn) net.send({{"t", "friends"}});
}
