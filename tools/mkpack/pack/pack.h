// The pack writer: builds resource packs in the reader's format, for the
// tests' fixtures, the benchmarks and the demo pack.
#pragma once
#include <SDL2/SDL.h>


#include <cstdint>
#include <string>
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
// and scrambled at their offsets. Throws std::length_error for a name of
// more than 65,535 bytes or more than 4 GiB of data.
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
// The PNG file bytes of a surface; empty on failure.
std::string png(SDL_Surface* s);
// Fills a rectangle of an ARGB surface with (r, g, b, a).
void fill(SDL_Surface* s, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

}  // namespace mkpack
