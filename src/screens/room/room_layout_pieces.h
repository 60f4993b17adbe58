// What the ladder and the adventure layouts draw alike: the header, the
// emote figure, the name plate and the auto-ready box, and tolerant reads of
// the room's player list.
#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "json.h"

namespace roomlayout {

// The value itself when it is an object, else a shared empty object.
const json& objectOr(const json& v);
// The room's player entries in order; an entry that is not an object reads
// as an empty one. An object list gives its values.
std::vector<const json*> players();
// Players present: the size of the list (or object), 0 for none, 1 for any
// other value.
int playerCount();
// The slot decorations of a player ("slot"), an empty object when absent.
const json& slotOf(const json& p);
// Fire icon, room number and name; the name cut to nameMaxW.
void drawHeader(int nameMaxW);
// An emote frame of the figure: the Adjust and Static sheets of `base`,
// their pivot on pivotX (fallbackX when the Adjust sheet is missing).
void drawEmoteFigure(const std::string& base, int frame, float pivotX, float fallbackX, float y);
// The name-plate sheet of a slot ("sname") drawn with its pivot at (x, y);
// false when the player has none.
bool drawNamePlate(const json& slot, int x, int y);
// The frame of "V/Prepare/PRE_Img" marking a player's state.
int statusFrame(const json& p);
// The auto-ready check box at (x, y): drawn, and toggled by a click.
void autoReadyBox(int x, int y);
// Sends an automatic ready when the box is ticked, the local player is a
// guest who is not ready and at least 1,501 ms have passed since *lastAt.
void autoReadyTick(bool blocked, uint32_t* lastAt);
// Players whose "ready" is set.
int readyCount();
// The host's start or a guest's ready button in the plain look, a text
// button where the art's stands; true on its click.
bool plainStartButton(bool host, bool ready, bool enabled);

}  // namespace roomlayout
