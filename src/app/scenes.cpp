// Scene switching: what leaving the plaza or the picture game requires, the
// dialogs that belong to the old screen, and what entering a scene asks for.
#include "app/app.h"
#include "community/community.h"
#include "events/events.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "net/net.h"
#include "plaza/plaza.h"
#include "common/common.h"
#include "ui/ui.h"

void serverSceneLeave(int32_t old) {
  // 1. A join still under way counts: the server may confirm it after we left.
  if (old == kPlazaScene) {
    if (SQS.joined || SQS.joining) net.send({{"t", "sq_leave"}});
    SQS.joining = false;
    squareReset();
  }
  // 2. Only a running stage has a game the server must close.
  if (old == kPictureScene) {
    if (hcgState.inStage && hcgState.gid != 0)
      apiRequest("POST", "/api/hc", {{"op", "quit"}, {"gid", hcgState.gid}}, {});
    hcgState.inStage = false;
    hcgState.gid = 0;
    hcgState.sub = 0;
    releaseDownload(hcgState.dlJob);
    hcgState.manifestJob.reset();
  }
}

void sceneSwitch(int32_t s) {
  int32_t old = scene;
  if (old != s) serverSceneLeave(old);
  if (old == kMatchScene && s != kMatchScene) modeLoopsStop();
  // 3. The picture game has its own music from the moment it opens.
  if (s == kPictureScene) gfx.bgm("spotdiff_prepare");
  // 4. The matchmaking wait lives in the lobby; the match result dialog
  // lives on through the room and the next match.
  if (s != kLobbyScene && modal == 14)
    modal = 0;
  else if (s != kRoomScene && s != kMatchScene && modal == 10)
    modal = 0;
  // 5. Text input itself keeps running; the next field that takes focus
  // uses it.
  scene = s;
  focusField = nullptr;
  // 6. Each scene asks the server for what it shows and starts its music.
  switch (s) {
    case kChannelScene:
      net.send({{"t", "channel_list"}});
      gfx.bgm("Menu");
      break;
    case kLobbyScene:
      net.send({{"t", "room_list"}});
      net.send({{"t", "channel_users"}});
      gfx.bgm("Menu");
      questsLoad();
      friendsRequest();
      break;
    case kRoomScene:
      gfx.bgm("Prepare");
      break;
    case kPlazaScene:
      gfx.bgm("StageSquare");
      break;
    default:
      break;
  }
}
