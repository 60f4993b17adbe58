// Scene switching: what leaving the plaza or the picture game requires, the
// dialogs that belong to the old screen, and what entering a scene asks for.
#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

void leaveServerScene(Scene old) {
  // A join still under way counts: the server may confirm it after we left.
  if (old == Scene::Plaza) {
    if (SQS.joined || SQS.joining) net.send({{"t", "sq_leave"}});
    SQS.joining = false;
    squareReset();
  }
  // Only a running stage has a game the server must close.
  if (old == Scene::Picture) {
    if (hcgState.inStage && hcgState.gid != 0)
      apiRequest("POST", "/api/hc", {{"op", "quit"}, {"gid", hcgState.gid}}, {});
    hcgState.inStage = false;
    hcgState.gid = 0;
    hcgState.sub = 0;
    releaseDownload(hcgState.dlJob);
    hcgState.manifestJob.reset();
  }
}

void goScene(Scene s) {
  Scene old = scene;
  if (old != s) leaveServerScene(old);
  if (old == Scene::Match && s != Scene::Match) modeLoopsStop();
  // The picture game has its own music from the moment it opens.
  if (s == Scene::Picture) gfx.bgm("spotdiff_prepare");
  // The matchmaking wait lives in the lobby; the match result dialog
  // lives on through the room and the next match.
  if (s != Scene::Lobby && modal == Dialog::QuickMatch)
    closeDialog();
  else if (s != Scene::Room && s != Scene::Match && modal == Dialog::MatchResult)
    closeDialog();
  // No field of the old scene keeps the keyboard into the new one.
  scene = s;
  setFocus(nullptr);
  // Each scene asks the server for what it shows and starts its music.
  switch (s) {
    case Scene::Channel:
      net.send({{"t", "channel_list"}});
      gfx.bgm("Menu");
      break;
    case Scene::Lobby:
      net.send({{"t", "room_list"}});
      net.send({{"t", "channel_users"}});
      gfx.bgm("Menu");
      questsLoad();
      friendsRequest();
      break;
    case Scene::Room:
      gfx.bgm("Prepare");
      break;
    case Scene::Plaza:
      gfx.bgm("StageSquare");
      break;
    default:
      break;
  }
}
