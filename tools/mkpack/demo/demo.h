// The demo packs: the main pack's shared art and each screen's art, gathered
// into the packs the demo client loads, and their writing into a folder.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "json.h"
#include "mkpack/pack/pack.h"

namespace mkpack {

// A writer of demo art: its name, which a failure names, and what it adds
// (sheets and pictures, and their sprite manifest records).
struct ArtWriter {
  const char* name;
  void (*add)(std::vector<Entry>& out, json& manifest);
};
// The writers' art, in their order, with one sprite manifest last. Each
// writer draws on a manifest of its own, so its art does not hang on which
// ran before it; a sprite name or a file that two write must come out the
// same from both (it is then kept once), else std::runtime_error names the
// name and both writers.
std::vector<Entry> gatherArt(const std::vector<ArtWriter>& writers);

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
