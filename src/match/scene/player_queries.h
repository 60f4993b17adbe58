// Questions the match pieces ask about players (who is under the mouse,
// which pet a player carries, an emote's name), the exit question, the
// clover score pair, and small HUD drawings (item icon, counts, the captain
// stage's speech window, the marker of a monster outside the view).
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>

#include "match/scene/use_items.h"
#include "json.h"
#include "match/state/state.h"

struct BossObj;

// The name of the player under the mouse (mx, my) with the field's origin at
// (fx, fy); empty when none, or when it is a bot.
std::string playerUnderCursor(int mx, int my, int fx, int fy);
// The pet id of a player's look ("PET:" entry) and its level after "@";
// empty when the player has none.
std::string petOfPlayer(const std::string& id, int* level);
// The name of an emote code from the player's items, or "Biểu cảm " + code.
std::string emoteName(const std::string& code);
// A game master (the profile's flag "gm", a true or a number other than
// zero) watching the match without a player in it.
bool hiddenGameMaster();
// Asks before leaving the match, or leaves at once when there is nothing to lose.
void matchExitAsk();
// The two teams a two-sided clover score compares; -1000 where none applies.
void cloverTeamPair(int* first, int* second);
// The part of the field on screen: the field origin and the visible rectangle.
struct FieldView {
  int fieldX = 0, fieldY = 0;
  SDL_Rect visible{0, 0, 0, 0};
};
// Marks a monster outside the visible rectangle on the nearest side.
void drawEdgeMarker(const FieldView& view, const BossObj& monster, const std::string& sheet);

// ---- who sees whom ---------------------------------------------------------

// The player is hidden from the local player (targeted, or a hidden enemy).
bool isHiddenFromMe(const Pl& p);
// The player is concealed by fog or by a cover cell.
bool isObscured(const Pl& p);
// The player is a bot or a computer player, not a person.
bool isBotPlayer(Pl& player);
// The player is me or on my side.
bool isAlly(Pl& player);
// The player's entry in the room record, or null.
const json* roomEntryOf(const std::string& id);
// The cover flags of a cell of the object map (1 fire, 2 bombs, 4 players).
int coverFlagsAt(int col, int row);
// A fog cell inside the grid that is not lit this frame.
bool fogDarkAt(int fx, int fy);
