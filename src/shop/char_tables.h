// The character art tables the chooser draws from (inside the room folder).
#pragma once
#include <string>
#include <vector>

// A block painted over an information image's old name: rows y..y+rows of
// the image, each filled from one texel column, width wide from x.
struct InfoPatchBlock {
  int image, x, y, width, rows;
};

// True for the portrait numbers that have a large shop portrait.
bool hasLargePortrait(const std::string& no);
// The blocks of one information image, in table order.
std::vector<InfoPatchBlock> infoPatchBlocksOf(int image);
