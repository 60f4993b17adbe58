// The pack writer: builds resource packs in the reader's format, for the
// tests' fixtures, the benchmarks and the demo pack.
#pragma once
#include <SDL2/SDL.h>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mkpack {

// One entry to store: its name inside the pack and its plain bytes.
struct Entry {
  std::string name;
  std::string bytes;
};

// One index record exactly as it will stand in the file.
struct Record {
  std::string name;
  uint32_t offset = 0;
  uint32_t size = 0;
};

// The bytes of a pack holding `entries`, stored back to back in list order
// and scrambled at their offsets. Throws std::length_error for a name over
// 65,535 bytes or more than 4 GiB of data.
std::string build(const std::vector<Entry>& entries);
// A pack whose header claims `count` entries, followed by `records` and
// the data area `data` as given (not scrambled): for packs that lie.
std::string buildRaw(uint32_t count, const std::vector<Record>& records, const std::string& data);
// Every regular file under `folder`, named by its path relative to it with
// "/" separators, in name order.
std::vector<Entry> entriesOfFolder(const std::string& folder);
// Writes `bytes` to `path` (replacing it); false on failure.
bool writeFile(const std::string& path, const std::string& bytes);
// Builds and writes a pack; false when the file cannot be written.
bool writePack(const std::string& path, const std::vector<Entry>& entries);

// A new transparent 32-bit ARGB surface, or null.
SDL_Surface* newSurface(int w, int h);
// The PNG file bytes of a surface (SDL_image); empty on failure.
std::string png(SDL_Surface* s);
// Fills a rectangle of an ARGB surface with (r, g, b, a).
void fill(SDL_Surface* s, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);


// The entries of the demo pack: a sprite manifest, a dialog panel, two
// button sheets and a logo, and the art of each screen.
std::vector<Entry> demoEntries();
// The art of the data updater's screen.
void addUpdateArt(std::vector<Entry>& out, nlohmann::json& manifest);
// The art of the match screen.
void addMatchDemo(std::vector<Entry>& out, nlohmann::json& manifest);
// The demo adventure pack "rpgeq.dat": the adventure screens' art.
std::vector<Entry> adventurePackEntries();
// The demo picture pack "hc.dat", fetched by the client on first use.
std::vector<Entry> pictureGamePackEntries();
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
