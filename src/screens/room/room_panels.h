// The waiting room's panels: the character chooser and its shared pieces,
// the player popup with its adventure gear view, the AI battle chooser's
// characters and the room information panel.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "json.h"

// ---- character chooser ---------------------------------------------------------





// ---- player popup -------------------------------------------------------------------

// The popup's target beside roomMenuFor (room.h): its name, whether the
// kick and information rows are offered, and its top-left corner.
extern std::string roomMenuName;
extern bool roomMenuKick, roomMenuInfo;
extern int32_t roomMenuX, roomMenuY;

// Requests a room player's adventure equipment into rqView.
void ruvOpen(const std::string& pid, const std::string& name);
// The reply to ruvOpen's request for pid.
void ruvReply(const std::string& pid, const json& reply);
// Frames a..a+3 of a sheet as a strip x..x+W: two 12-pixel ends and a
// stretched middle, rows b..b+c of each frame into height H.
void drawPopupStrip(const std::string& sheet, int a, int b, int c, int x, int y, int W, int H);
// The background of a 124-pixel pop-up menu of n rows at (x, y): the pop-up
// skin, or a plain rounded box without it.
void drawPopupBack(int x, int y, int n);
// The highlight of a pop-up menu's row under the mouse, 116 x 19 at (x, y).
void drawPopupHover(int x, int y);
// A tooltip list beside the mouse, the first line as its title.
void drawTextListBox(const std::vector<std::string>& lines);
// The adventure bag entry whose "u" is u, or nullptr.
const json* bagEntryOf(int64_t u);

// ---- AI battle chooser ----------------------------------------------------------

// One computer character of the chooser.
struct NpcChar {
  const char* id;      // what the server receives
  const char* sprite;  // the chooser cell
  const char* name;    // shown on hover
};
// The twelve, in chooser order (three rows of four).
extern const NpcChar kNpcChars[12];
// The chooser's box for the current anchor.
SDL_Rect npcChooserBox();
