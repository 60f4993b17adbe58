// The waiting room scene: picks the layout of the room and draws the
// normal layout in its fixed order; and the windows the room opens over
// itself, which the application draws each in its own turn.
#include <algorithm>

#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "events/events.h"

namespace {

bool hasPack(const std::string& path) { return gfx.findPack(path) != nullptr; }

// The backdrop: the newer art when the pack has it, else the older.
void drawBackground(bool isBoss) {
  const std::string first = isBoss ? "sprites/V/Prepare/XKStageMonster_1.jpg" : "sprites/V/Prepare/XKStage_1.jpg";
  const std::string second = isBoss ? "sprites/V/Prepare/XKStageMonster.jpg" : "sprites/V/Prepare/XKStage.jpg";
  const std::string& chosen = hasPack(first) ? first : second;
  gfx.imageAt(hasPack(chosen) ? chosen : "game/bg/Prepare/XKStage.jpg", 0, 0, 800, 600, 255);
}

enum class Layout { Normal, Ladder, Rpg };

Layout layoutNow() {
  const json& rec = roomInfo();
  if (rec.is_object() && playerInt(rec, "lad", 0) > 0) return Layout::Ladder;
  if (rpgRoomArtReady()) return Layout::Rpg;
  return Layout::Normal;
}

// The panel's box of the host, in which a click is the panel's alone.
constexpr SDL_Rect kHostInfoBox{250, 86, 196, 118};
constexpr SDL_Rect kWholeScreen{0, 0, 800, 600};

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
  // Without a room there is nothing to show.
  if (!room.is_object()) {
    up.goScene(Scene::Lobby);
    return;
  }
  const Layout layout = layoutNow();
  if (layout == Layout::Ladder) {
    drawRoomLadder();
    return;
  }
  if (layout == Layout::Rpg) {
    drawRoomRpg();
    return;
  }
  // The frame is read once here; what follows only reads it.
  const RoomFrame f = roomFrameOf();
  drawBackground(f.isBoss);
  drawRoomHeader(f);
  drawRoomSlots(f);
  charGrid();
  // The team chooser, the mode and the map.
  drawTeamModeMap(f);
  drawStartReady(f);
  drawRoomChatBar(f);
  crTick();
  drawGlobalBar();
}

RoomWindowShape roomWindowShape(RoomWindow w) {
  RoomWindowShape s;
  if (scene != Scene::Room || !room.is_object()) return s;
  switch (w) {
    case RoomWindow::Info: {
      // The guest's panel takes every click (one outside closes it); the
      // host's lets a click outside through to the room, and closes.
      if (!roomInfoShown) return s;
      const Layout layout = layoutNow();
      if (layout == Layout::Ladder) return s;
      if (layout == Layout::Normal && gfx.frames("V/Prepare/PRE_Bt_Ready") <= 0) return s;
      s.open = true;
      if (iAmHost()) {
        s.rect = kHostInfoBox;
        s.seesOutside = true;
      } else {
        s.rect = kWholeScreen;
        s.escape = true;
      }
      return s;
    }
    case RoomWindow::BotChooser:
      if (npcPickFor.empty() || layoutNow() != Layout::Normal) return s;
      s.open = npcChooserShown(roomFrameOf());
      s.rect = npcChooserBox();
      s.seesOutside = true;
      return s;
    case RoomWindow::Menu:
      // Any click closes the popup, and nothing under it sees one.
      s.open = !roomMenuFor.empty();
      s.rect = kWholeScreen;
      s.escape = true;
      return s;
  }
  return s;
}

void roomWindowDraw(RoomWindow w) {
  if (!roomWindowShape(w).open) {
    // The popup's player list is gone with the room.
    if (w == RoomWindow::Menu && !room.is_object()) roomMenuFor.clear();
    return;
  }
  const Layout layout = layoutNow();
  switch (w) {
    case RoomWindow::Info:
      if (layout == Layout::Rpg) {
        drawRpgRoomInfo();
        return;
      }
      {
        const RoomFrame f = roomFrameOf();
        // The host's own can change the room.
        if (f.isHost)
          drawHostInfoPanel(f);
        else
          drawRoomInfoPanel(*f.roomRec, f.teamUi, f.cap);
      }
      return;
    case RoomWindow::BotChooser:
      drawNpcChooser(roomFrameOf());
      return;
    case RoomWindow::Menu:
      roomMenuDraw(in.click, roomPlayers());
      return;
  }
}
