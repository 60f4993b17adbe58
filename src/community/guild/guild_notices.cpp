// Openers and refreshes the social events share with the screens: the guild
// panel, the guild request, and the reload after a friend or guild change.
#include "community/guild/guild.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "common/common.h"

namespace {

constexpr int32_t kGuildTab = 2;

}  // namespace

void guildOpen() {
  if (!loggedIn) {
    showNotice("Đăng nhập để tham gia hội nhé!");
    return;
  }
  openPanel(Panel::MyInfo);
  myInfo.tab = kGuildTab;
  guildState.guildTab = 0;
  guildSearchField.text.clear();
  guildInfoRequest();
  myLoad();
}

void guildInfoRequest() {
  if (loggedIn) net.send({{"t", "guild"}, {"op", "info"}});
  // Stamped even for a guest, so that the guild tab's poll stays quiet.
  guildState.guildInfoAt = nowTicks();
}

void socialRefresh() {
  if (panel == Panel::Profile && !userView.name.empty()) playerLoad();
  friendsRequest();
}
