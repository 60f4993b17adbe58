// Scene 3, the waiting room: picks the layout of the room and draws the
// normal layout in its fixed order, holding back the left click from the
// scene while a chooser, a popup or a panel lies over it.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "events/events.h"

namespace {
// A click inside the open bot chooser is for the chooser alone.
bool holdNpcClick() {
  if (npcPickFor.empty() || !in.click) return false;
  if (!mouseIn({std::min(npcPickX, 484), std::min(npcPickY, 370), 312, 226})) return false;
  in.click = false;
  return true;
}

// A click on the open information panel stays with it; outside it, only
// the host's click goes on (it closes his panel).
bool holdInfoClick(const RoomFrame& f) {
  if (!f.art || !roomInfoShown || !in.click) return false;
  if (!mouseIn({250, 86, 196, 118}) && f.isHost) return false;
  in.click = false;
  return true;
}

bool hasPack(const std::string& path) { return gfx.findPack(path) != nullptr; }

// The backdrop: the newer art when the pack has it, else the older.
void drawBackground(bool isBoss) {
  const std::string first = isBoss ? "sprites/V/Prepare/XKStageMonster_1.jpg" : "sprites/V/Prepare/XKStage_1.jpg";
  const std::string second = isBoss ? "sprites/V/Prepare/XKStageMonster.jpg" : "sprites/V/Prepare/XKStage.jpg";
  const std::string& chosen = hasPack(first) ? first : second;
  gfx.imageAt(hasPack(chosen) ? chosen : "game/bg/Prepare/XKStage.jpg", 0, 0, 800, 600, 255);
}

}  // namespace

RoomFrame roomFrameOf() {
  RoomFrame f;
  f.roomRec = &roomInfo();
  f.players = &roomPlayers();
  f.mode = roomStr("mode", "");
  f.isHost = iAmHost();
  f.isBoss = f.mode == "BOSS";
  f.isAIB = f.mode == "AIB";
  f.teamUi = isCoreMode(f.mode) && !f.isAIB;
  f.cap = static_cast<int>(std::clamp<int64_t>(roomInt("cap", 4), -1, 1000));
  f.me = roomMe();
  f.art = gfx.frames("V/Prepare/PRE_Bt_Ready") > 0;
  return f;
}

void sceneRoom() {
  const bool npcClick = holdNpcClick();
  // Without a room there is nothing to show.
  if (!room.is_object()) {
    up.goScene(Scene::Lobby);
    return;
  }
  const json& rec = roomInfo();
  if (rec.is_object() && playerInt(rec, "lad", 0) > 0) {
    if (npcClick) in.click = true;
    drawRoomLadder();
    return;
  }
  if (rpgRoomArtReady()) {
    if (npcClick) in.click = true;
    drawRoomRpg();
    return;
  }
  // The frame is read once here; what follows only reads it.
  const RoomFrame f = roomFrameOf();
  // An open player popup takes the click for itself.
  const bool menuClick = !roomMenuFor.empty() && in.click;
  if (menuClick) in.click = false;
  const bool infoClick = holdInfoClick(f);
  drawBackground(f.isBoss);
  drawRoomHeader(f);
  drawRoomSlots(f);
  charGrid();
  // The team chooser, the mode and the map.
  drawTeamModeMap(f);
  drawStartReady(f);
  // The chat; then the panel gets back the click it held.
  drawRoomChatBar(f);
  if (infoClick) in.click = true;
  // The panel: the host's own can change the room.
  if (f.art && roomInfoShown && !f.isHost) drawRoomInfoPanel(*f.roomRec, f.teamUi, f.cap);
  if (f.art && roomInfoShown && f.isHost) drawHostInfoPanel(f);
  // The bar; then the bot chooser gets back the click it held.
  crTick();
  drawGlobalBar();
  if (npcClick) in.click = true;
  // The bot chooser, over the bar.
  if (f.isAIB && !npcPickFor.empty()) drawNpcChooser(f);
  // The player popup, last, over everything.
  if (room.is_object())
    roomMenuDraw(menuClick, *f.players);
  else
    roomMenuFor.clear();
}
