// Joining a channel: the channel screen moves on to the lobby, and the
// adventure and picture-game channels prepare what their lobbies need.
#include "adventure/adventure.h"
#include "events/events.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "ui/ui.h"

void onChannelOk(const json& ev) {
  const json& id = jsonnum::at(ev, "id");
  bool changed = !channel.is_object() || jsonnum::at(channel, "id") != id;
  channel = {{"id", id}, {"tab", jsonnum::at(ev, "tab")}, {"name", jsonnum::at(ev, "name")}};
  chTab = ev.value("tab", std::string("free"));

  // A reconnect joins the same adventure channel again: enter it only once.
  bool wasRpg = rpgChannel;
  rpgChannel = chTab == "rpg";
  if (rpgChannel && (changed || !wasRpg)) rpgChEnter();

  if (scene == Scene::Channel) {
    up.goScene(Scene::Lobby);
    if (!changed) return;
    showNotice("Đã vào kênh " + channelTabTitle() + " · " + ev.value("name", std::string()));
  }
  if (changed && scene == Scene::Lobby && jsonnum::str(channel, "tab", "") == "hc") spotDiffPrepare();
}

void rpgChEnter() {
  if (!loggedIn) return;
  // The player enters even without the adventure pack; the check only warns.
  rpgPackCheck(false);
  rpgChannel = true;
  roomModeFilter = 0;
  roomListPage = 0;
  rqHero.next = 2;
  // The hero query must go out even while another adventure request is in
  // flight, so the one-request guard is lifted for it alone.
  bool wasBusy = rqState.busy;
  rqState.busy = false;
  rqOp({{"op", "q"}}, rqChEnterReply);
  if (wasBusy) rqState.busy = true;
}
