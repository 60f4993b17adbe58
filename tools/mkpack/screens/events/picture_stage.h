// The picture game's running-stage art, which only the picture pack holds:
// a part of that pack's writer, kept in a file of its own.
#pragma once
#include "mkpack/art/art.h"

namespace mkpack {

// The running stage's art, drawn into the picture pack (demo_picture_stage.cpp).
void pictureStageArt(SheetArt& art);

}  // namespace mkpack
