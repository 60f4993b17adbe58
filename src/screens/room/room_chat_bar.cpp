// Below and beside the slots: the room chat, the loudspeaker option and
// the emote button with its panel.
#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"
#include "match/match.h"

namespace {

// The emote on the button: the player's first one, or the default.
std::string emoteIcon() {
  const json& emotes = jsonnum::at(PROF, "emotes");
  if (!emotes.is_array() || emotes.empty()) return "H065";
  // One entry that is not a string discards the whole list: ["H001", 5] shows H065 although its
  // first entry could be drawn.
  for (const json& e : emotes)
    if (!e.is_string()) return "H065";
  return emotes.front().get<std::string>();
}
void emoteButton() {
  // The bounds are the 22 by 22 circle drawn below, x 318 to 339 and y 61 to 82. An open overlay
  // blocks the hover, and with it the click.
  const bool hover = !overlayOpen && in.x >= 318 && in.x < 340 && in.y >= 61 && in.y < 83;
  const Color c = emoteBar ? Color{255, 200, 40, 255} : hover ? Color{110, 190, 255, 255} : Color{20, 90, 170, 255};
  gfx.round({318, 61, 22, 22}, 11, c);
  gfx.drawCentered("Emotion/icon_" + emoteIcon(), 0, 329, 72, 0.42f);
  // Remembers that this very click opened the panel; the check for clicks outside the panel would
  // otherwise see the same click and could close it at once.
  bool toggled = false;
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    emoteBar = !emoteBar;
    toggled = true;
  }
  if (emoteBar && !overlayOpen && !toggled && (in.escape || (in.click && !mouseIn(emotePanelRect))))
    emoteBar = false;
  if (emoteBar) drawEmotePanel(80, 86);
}

}  // namespace

void drawLoaToggle(int y) {
  if (checkBox(300, y, speakerLines, true)) {
    speakerLines = !speakerLines;
    // Written on each change, so the file holds the same value as the flag.
    writeFile(loaTranPath, speakerLines ? "1" : "0");
  }
  gfx.text("Hiện Loa trong trận", 318, y, 11, {255, 255, 255, 255}, false, 0, 0, true);
}

void drawRoomChatBar(const RoomFrame& f) {
  // Both logs end at y 514, just above the input row; outside boss rooms the log starts 106 lower
  // and the loudspeaker option moves down with it.
  const SDL_Rect log = f.isBoss ? SDL_Rect{24, 302, 396, 212} : SDL_Rect{24, 408, 396, 106};
  drawChatPanel(chatRoom, log, {28, 521, 105, 25}, {139, 521, 255, 25}, {398, 520, 48, 27}, "Cả phòng", false);
  drawLoaToggle(f.isBoss ? 283 : 387);
  emoteButton();
}
