// The pieces of the "state" handler, one file each.
#pragma once
#include "json.h"

// A room seats eight players, and no mode adds more than a few figures to
// the list: the match reads no further, so that every frame, which draws and
// tests each player, costs what a match can hold, not what was sent.
inline constexpr size_t kStatePlayersMax = 32;

// The cells of the field, one for each bomb, fire cell, item or trap it can
// hold: those of W's grid, or of the canvas's view before a grid came, and
// never more than a few times the view. A list of the state is read no
// further, because every frame draws, walks and tests each of its entries.
size_t fieldCells();

// The player list of W rebuilt from "players"; srv stamps the histories,
// recv is the receive time of the state.
void statePlayers(const json& players, double srv, double recv);
// Bombs, fire cells, items (with their pickups) and traps of W.
void stateBombs(const json& bombs, double srv);
void stateBlasts(const json& blasts);
void stateItems(const json& items);
void stateTraps(const json& traps);
// The cells that held a block in W.grid and are floor in the new grid.
void stateBlockBreaks(const json& grid);
