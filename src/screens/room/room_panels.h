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

extern uint32_t charCatalogTry;  // ticks of the last catalogue request decision
extern int32_t charGridScroll;   // first visible row of the grid
extern bool equipBusy;           // a character change is in flight; cell clicks do nothing
// The character last hovered in the grid (the random cell never counts).
extern std::string hoverCharKey, hoverCharName;

// The owned character keys ("char:" + id), the starting character included
// unless it was upgraded, in byte order.
std::vector<std::string> sortedOwnedChars();
// The display name of a character key: the catalogue's, else the id.
std::string charKeyName(const std::string& key);
// The portrait number of a character id, "" for one without a portrait.
std::string charPortraitNo(const std::string& id);
// The information image of a character id ("" for an unknown one).
std::string charInfoImage(const std::string& id);
// One grid cell; the empty id is the random cell.
void drawCharPortraitCell(const std::string& id, int x, int y, bool current, bool hovered);
// The character on the login-stage backdrop with its name; false (nothing
// drawn) without that backdrop or for the empty id.
bool charPreviewBox(const std::string& id, const std::string& name, int x, int y);
// Paints over the old name baked into information images 14 and above and
// writes the name.
void drawCharInfoExtra(const std::string& image, const std::string& name, int x, int y);
// The outlined character name right-aligned at x + 272, within limit.
void drawCharName(const std::string& name, int x, int y, int limit);

// One line of a character name as drawCharName places it.
struct CharNameLine {
  std::string text;
  int y = 0;
  int size = 0;
};
// The lines, sizes and rows drawCharName uses for a name.
std::vector<CharNameLine> charNameLayout(const std::string& name, int y, int limit);

// Equips an item: POST "/api/equip"; the appearance refresh and onOk follow
// a successful reply, the error text any other. onReply runs first on every
// reply, failed ones included.
void doEquip(const std::string& slot, const json& itemId, std::function<void()> onOk,
             std::function<void()> onReply = {});
// Asks the server to send the room the player's new look.
void sendLook();
// Opens the adventure hero pick and asks for the hero data.
void rqHeroOpen();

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
