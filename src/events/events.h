// Event mini-games and the picture game.
#pragma once

// True when the picture pack is loaded (loading it from disk when present).
bool hcPackEnsure();
// Starts the picture-pack download.
void hcPackFetch();
// Enters the picture game's theme selection.
void hcgEnter();
