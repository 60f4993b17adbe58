// What the couple dialog and the couple page share.
#pragma once
#include <string>

#include "gfx/gfx.h"

// A one-line text with its shadow, made smaller rather than cut when it is
// wider than maxW, so that a count or a name at its end stays readable.
void coupleText(const std::string& text, int x, int y, int size, Color colour, bool bold, int align, int maxW);
