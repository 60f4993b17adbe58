// The demo packs: the main pack's shared art and each screen's art, gathered
// into the packs the demo client loads, and their writing into a folder.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mkpack/pack/pack.h"

namespace mkpack {

// The entries of the demo pack: a sprite manifest, a dialog panel, two
// button sheets and a logo, and the art of each screen.
std::vector<Entry> demoEntries();
// The demo packs by file name: "taffo.dat" and the secondary packs the
// client loads beside it, each with its (empty) manifest.
std::vector<std::pair<std::string, std::vector<Entry>>> demoPacks();
// The file names of demoPacks(), in its order, without drawing them.
std::vector<std::string> demoPackNames();
// What writeDemo did.
enum class DemoResult { written, kept, failed };
// Writes the demo packs into `folder`; a pack already there is left as it
// is (kept when every one was there).
DemoResult writeDemo(const std::string& folder);

}  // namespace mkpack
