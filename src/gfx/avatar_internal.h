// Pieces of avatar composition and team recolouring shared with their tests
// (not the resource layer's door).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx.h"

// The item slots of an avatar description's part list.
struct AvatarParts {
  std::string a, b, c, x50, x60, x30;
  bool lockedB = false;  // a code-22 part holds slot B and hides layer C
};
// Sorts the "+"-joined part ids into their slots.
AvatarParts parseAvatarParts(const std::string& list);
// The drawing order of the layers: letters and "@" + extra part ids.
std::vector<std::string> avatarLayerList(const AvatarParts& p, const std::string& anim);
// The composed frames of a template: each cell grown by 8 left and right
// and 24 on top, 1 pixel apart; W and H get the sheet's size. False, with
// nothing laid out, when a template frame is not a box of at most
// maxW x maxH or the sheet would grow past that (sizes come from the
// manifest and are summed in 64 bits).
bool avatarLayout(const std::vector<Frame>& tmpl, int maxW, int maxH, std::vector<Frame>& out, int& W, int& H);
// One ARGB pixel in the colours of a team (1-7); others are unchanged.
uint32_t teamTonePixel(uint32_t argb, int team);
// The frame index a decoration state shows at time t (seconds), or -1.
int decoFrameIndex(const DecoState* st, double t);
