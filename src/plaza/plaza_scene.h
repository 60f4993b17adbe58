// The plaza scene's parts: the walk and its reports, the map view, the side
// panels with the chat and the player menu, and the two plaza dialogs.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/ui.h"

struct Pl;

// The map pixel shown at the plaza viewport's top-left corner.
extern float camX, camY;
// The plaza chat's input line and the electric sign's text.
extern TextField plazaChatField;
extern TextField signField;
// Counts the selections of a player, so the menu knows the click that opened it.
extern uint32_t sqSelectGen;
// The selection the player menu last drew; a newer one opened this frame.
extern uint32_t sqMenuGen;
// The plaza's random source (pet walks, the water sound); tests replace it.
extern std::function<int()> sqRand;

// The map, everything on it and the clicks on players and boards; `me` is the
// local player or null.
void plazaView(const Pl* me, uint32_t now);
// The order in which the view draws the map's objects, players and pets:
// (kind, index) with kind 0 an object-map entry, 1 a player, 2 a plaza pet.
std::vector<std::pair<int, size_t>> plazaDepthOrder(const Pl* me);
// The side panels, the minimap, the chat and the player menu, then the global bar.
void plazaPanels(uint32_t now);
// The fishing dialogs by their place in the stack (0 tool box, 1 catch
// notice, 2 ranking board, 3 basket).
bool fishDialogOpen(int i);
void fishDialogDraw(int i);
// Opens the electric-sign dialog for a bag item.
void openSignDialog(const json& item);
