// The pack writer: the file format, and the images it stores as PNG.
#include "mkpack/pack/pack.h"

#include <SDL2/SDL.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "gfx/gfx.h"
#include "json.h"

namespace mkpack {

namespace {

void putU16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string header(uint32_t count) {
  std::string out(kPackMagic, sizeof kPackMagic);
  putU32(out, count);
  return out;
}

void putRecord(std::string& out, const std::string& name, uint32_t offset, uint32_t size) {
  if (name.size() > 0xFFFF) throw std::length_error("entry name longer than 65535 bytes: " + name.substr(0, 64));
  putU16(out, static_cast<uint32_t>(name.size()));
  out += name;
  putU32(out, offset);
  putU32(out, size);
}

}  // namespace

std::string build(const std::vector<Entry>& entries) {
  std::string index = header(static_cast<uint32_t>(entries.size()));
  std::string data;
  for (const Entry& e : entries) {
    if (data.size() + e.bytes.size() > 0xFFFFFFFFull) throw std::length_error("pack data over 4 GiB");
    uint32_t offset = static_cast<uint32_t>(data.size());
    putRecord(index, e.name, offset, static_cast<uint32_t>(e.bytes.size()));
    data += e.bytes;
    // The key follows the offset where the bytes will lie, not the name.
    packScramble(offset, reinterpret_cast<uint8_t*>(data.data()) + offset, e.bytes.size());
  }
  return index + data;
}

std::string buildRaw(uint32_t count, const std::vector<Record>& records, const std::string& data) {
  std::string out = header(count);
  for (const Record& r : records) putRecord(out, r.name, r.offset, r.size);
  return out + data;
}

std::vector<Entry> entriesOfFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<Entry> out;
  for (const auto& de : fs::recursive_directory_iterator(folder)) {
    if (!de.is_regular_file()) continue;
    std::ifstream f(de.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    out.push_back({fs::relative(de.path(), folder).generic_string(), std::move(bytes)});
  }
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return out;
}

bool writeFile(const std::string& path, const std::string& bytes) {
  // Written aside and renamed, so a failed write never leaves half a pack.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) std::remove(tmp.c_str());
  return !ec;
}

bool writePack(const std::string& path, const std::vector<Entry>& entries) {
  return writeFile(path, build(entries));
}

SDL_Surface* newSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

namespace {

void appendPng(png_structp p, png_bytep data, png_size_t n) {
  static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), n);
}

void flushPng(png_structp) {}

// The rows of `px` (RGB, or RGBA with `alpha`) as a PNG file into `out`;
// false on libpng's error. No filter and the fastest deflate: the packs
// are written on every build and by many tests, and libpng's choice of a
// filter for each row cost more than all the rest of writing them; what a
// reader decodes is the same.
bool writePng(const SDL_Surface* px, bool alpha, std::string* out) {
  png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!p) return false;
  png_infop info = png_create_info_struct(p);
  if (!info || setjmp(png_jmpbuf(p))) {
    png_destroy_write_struct(&p, &info);
    return false;
  }
  png_set_write_fn(p, out, appendPng, flushPng);
  png_set_IHDR(p, info, static_cast<png_uint_32>(px->w), static_cast<png_uint_32>(px->h), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(p, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(p, 1);
  png_write_info(p, info);
  const auto* rows = static_cast<const uint8_t*>(px->pixels);
  for (int y = 0; y < px->h; ++y) png_write_row(p, rows + static_cast<size_t>(y) * static_cast<size_t>(px->pitch));
  png_write_end(p, nullptr);
  png_destroy_write_struct(&p, &info);
  return true;
}

}  // namespace

std::string png(SDL_Surface* s) {
  std::string out;
  if (!s || s->w <= 0 || s->h <= 0) return out;
  // Bytes R, G, B (and A) in memory order, as PNG stores them; a surface
  // without alpha is stored without it.
  const bool alpha = s->format->Amask != 0 || s->format->palette != nullptr;
  SDL_Surface* px = SDL_ConvertSurfaceFormat(s, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
  if (!px) return out;
  if (SDL_MUSTLOCK(px)) SDL_LockSurface(px);
  if (!writePng(px, alpha, &out)) out.clear();
  if (SDL_MUSTLOCK(px)) SDL_UnlockSurface(px);
  SDL_FreeSurface(px);
  return out;
}

void fill(SDL_Surface* s, int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  SDL_Rect rc{x, y, w, h};
  SDL_FillRect(s, &rc, SDL_MapRGBA(s->format, r, g, b, a));
}

}  // namespace mkpack
