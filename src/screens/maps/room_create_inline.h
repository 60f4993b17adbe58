// Pieces the inline create-room dialog shares with its monster and
// adventure sections.
#pragma once
#include <SDL2/SDL_rect.h>

#include <string>

#include "gfx/gfx.h"
#include "json.h"

struct TextField;

namespace createdlg {

inline constexpr Color kBox{12, 29, 61, 255};
inline constexpr Color kBoxHover{24, 62, 120, 255};
inline constexpr Color kNote{159, 196, 240, 255};
inline constexpr Color kGold{255, 225, 138, 255};

// A row label: size 12, white, bold.
void label(const char* text, int x, int y);
// A choice button: style 6 when selected, else 3; forced, as it lies over the scene.
bool choice(SDL_Rect r, const std::string& text, int font, bool selected, bool enabled = true);
// A centred line under a row (x 450), shrunk rather than cut where it can be.
void note(const std::string& text, int y, int size, Color ink, bool bold, int maxW);
// "<" at (320, y) and ">" at (548, y); -1, +1 or 0 for the one clicked.
int arrows(int y, bool canLeft, bool canRight);
// The value box between the arrows and its text; true when it was clicked.
bool valueBox(int y, const std::string& text, int size, Color ink, bool clickable);
// An edit box of the dialog; Enter in it counts as the main button.
void field(TextField& f, SDL_Rect r, const std::string& placeholder);
// Enter was pressed in one of the dialog's boxes this frame.
bool fieldEnter();
extern bool enterInField;
// The player-count row and the password row of the monster and adventure
// sections (only from the lobby).
void capAndPassword();
// The monster and adventure requests' common members: "t", "name" (or the
// default starting with `prefix`), "mode", "cap", "map", "password".
json stageRequest(const std::string& prefix);
// The bottom pair of the monster and adventure sections; true on confirm.
// Cancel or Escape closes the dialog.
bool confirmCancel(bool enabled);

void monsterSection();
void adventureSection();

}  // namespace createdlg
