// The rankings board's pieces, shared by its frame and its rows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "community/players/players.h"

namespace rankui {

constexpr int kRowPitch = 44, kRowH = 41, kViewH = 360;

// The frame's layout and input, worked out before the rows are drawn.
struct BoardFrame {
  int X = 0, T = 0;            // the panel's origin
  float v = 0;                 // shown scroll of the current tab
  float maxScroll = 0;
  bool rowClick = false;       // a click that may still land on a row
  uint32_t now = 0;
};

// A stable hash of a name, spreading the portraits' blinks.
uint32_t nameSeed(const std::string& name);
// Draws the visible rows; true when a row opened a player page (the rest of
// the frame is then skipped).
bool drawRows(BoardFrame& f, const std::vector<RankRow>& rows);
// The player's own strip below the list.
void drawOwnStrip(const BoardFrame& f, const std::vector<RankRow>& rows);
// The made-up record the player page shows until the server's arrives.
json substituteRecord(const std::string& name, const RankRow* sc, const RankRow* lv);

}  // namespace rankui
