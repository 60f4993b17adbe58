// Helpers shared by the widget files (not the folder's door).
#pragma once
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "ui/ui.h"

// A frame index the sheet does not have shows frame 0.
int frameOrZero(int frame, int count);
// (x, y) with the size of frame 0 of a sheet; 0 x 0 without the sheet.
SDL_Rect frameZeroRect(const std::string& sheet, int x, int y);

// s split at every sep; empty parts kept, so "a\n" gives "a" and "".
std::vector<std::string> splitAt(const std::string& s, char sep);

// One line of text placed by a layout helper.
struct PlacedLine {
  std::string text;
  int x = 0, y = 0;
  Color colour;
};
// The lines drawWrappedText draws, with their positions.
std::vector<PlacedLine> wrappedTextLayout(const std::string& text, int x, int y, int maxW, int size, Color colour,
                                          int lineH, int maxLines);
// The lines buildNoticeLines draws, with their positions (x is the centre).
std::vector<PlacedLine> noticeLinesLayout(const NoticeLine* first, const NoticeLine* last);
