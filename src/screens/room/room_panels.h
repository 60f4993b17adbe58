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

// ---- player popup -------------------------------------------------------------------

// The popup's target beside roomMenuFor (room.h): its name, whether the
// kick and information rows are offered, and its top-left corner.
extern std::string roomMenuName;
extern bool roomMenuKick, roomMenuInfo;
extern int32_t roomMenuX, roomMenuY;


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
