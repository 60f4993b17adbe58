// Sprite sheets: frames from the merged manifest, the name dispatch (team,
// silhouette, avatar) and sheet textures, repacked when the device is too
// small for them.
#include <map>
#include <stdexcept>
#include <tuple>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"
#include "common/common.h"
#include "text_util.h"

namespace {

// The renderer's largest texture, asked once per run (-1 before, 0 when the
// renderer cannot tell, which turns repacking off).
int maxTexW = -1;
int maxTexH = -1;

// Alias hops a single request may follow before it is taken as a loop.
constexpr int kMaxAliasHops = 8;

int frameKey(const json& f, const char* key) {
  auto it = f.find(key);
  int v = 0;
  if (it == f.end() || !jsonInt(*it, v)) throw std::invalid_argument(std::string("frame key \"") + key + "\" is not a number");
  return v;
}

Frame readFrame(const json& f) {
  if (!f.is_object()) throw std::invalid_argument("frame is not an object");
  Frame fr;
  fr.l = frameKey(f, "l");
  fr.t = frameKey(f, "t");
  fr.r = frameKey(f, "r");
  fr.b = frameKey(f, "b");
  fr.ax = frameKey(f, "ax");
  fr.ay = frameKey(f, "ay");
  auto ob = f.find("ob");
  if (ob != f.end() && !ob->is_null()) {
    if (!ob->is_array() || ob->size() < 4) throw std::invalid_argument("frame box \"ob\" needs four numbers");
    for (int i = 0; i < 4; ++i) {
      if (!jsonInt((*ob)[i], fr.ob[i])) throw std::invalid_argument("frame box \"ob\" needs four numbers");
    }
    fr.hasOb = true;
  }
  return fr;
}

// The frames of a sheet description: "frames" as an array, or an object
// whose values are taken in key order. Throws on a malformed frame.
std::vector<Frame> readFrames(const json& desc) {
  std::vector<Frame> out;
  if (!desc.is_object()) return out;
  auto list = desc.find("frames");
  if (list == desc.end() || !(list->is_array() || list->is_object())) return out;
  out.reserve(list->size());
  for (const json& f : *list) out.push_back(readFrame(f));
  return out;
}

// The decimal number at `at`, saturating well above any team number.
int digitsAt(const std::string& s, size_t at) {
  int v = 0;
  for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) v = std::min(v * 10 + (s[at] - '0'), 100000);
  return v;
}

// Width and height from a PNG header, when the bytes are a PNG.
bool pngSize(const std::vector<uint8_t>& b, uint32_t& w, uint32_t& h) {
  if (b.size() < 24 || b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  auto be32 = [&](size_t i) { return uint32_t(b[i]) << 24 | uint32_t(b[i + 1]) << 16 | uint32_t(b[i + 2]) << 8 | b[i + 3]; };
  w = be32(16);
  h = be32(20);
  return true;
}

struct Box {
  int l, t, r, b;
  bool operator<(const Box& o) const { return std::tie(l, t, r, b) < std::tie(o.l, o.t, o.r, o.b); }
};

// A frame's box, widened to its "ob" box and clamped to the image.
Box cellBox(const Frame& f, int W, int H) {
  Box b{f.l, f.t, f.r, f.b};
  if (f.hasOb) {
    b = {std::min(b.l, f.ob[0]), std::min(b.t, f.ob[1]), std::max(b.r, f.ob[2]), std::max(b.b, f.ob[3])};
  }
  return {std::max(b.l, 0), std::max(b.t, 0), std::min(b.r, W), std::min(b.b, H)};
}

// Repacks the frames of `img` into rows no wider than the device allows.
// Returns the atlas (frames moved into it) or null when it cannot fit.
SDL_Surface* repack(SDL_Surface* img, int scale, std::vector<Frame>& frames) {
  const int W = img->w / scale, H = img->h / scale, L = maxTexW / scale;
  // One cell per distinct, non-empty box.
  std::vector<Box> cells;
  std::map<Box, int> cellOf;
  std::vector<int> frameCell(frames.size(), -1);
  for (size_t i = 0; i < frames.size(); ++i) {
    Box b = cellBox(frames[i], W, H);
    if (b.r <= b.l || b.b <= b.t) continue;
    auto [it, added] = cellOf.emplace(b, static_cast<int>(cells.size()));
    if (added) cells.push_back(b);
    frameCell[i] = it->second;
  }
  // Shelf packing, 2 units apart.
  std::vector<SDL_Point> at(cells.size());
  int x = 0, y = 0, rowH = 0, atlasW = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    int w = cells[i].r - cells[i].l, h = cells[i].b - cells[i].t;
    if (w > L) return nullptr;
    if (x > 0 && x + w > L) {
      y += rowH + 2;
      x = 0;
      rowH = 0;
    }
    at[i] = {x, y};
    rowH = std::max(rowH, h);
    atlasW = std::max(atlasW, x + w);
    x += w + 2;
  }
  const int atlasH = y + rowH;
  if (int64_t(atlasH) * scale > maxTexH || atlasW == 0) return nullptr;
  // Cells copied over, replacing pixels.
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, atlasW * scale, atlasH * scale, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!atlas) return nullptr;
  SDL_FillRect(atlas, nullptr, 0);
  SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_NONE);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Box& b = cells[i];
    SDL_Rect src{b.l * scale, b.t * scale, (b.r - b.l) * scale, (b.b - b.t) * scale};
    SDL_Rect dst{at[i].x * scale, at[i].y * scale, src.w, src.h};
    SDL_BlitSurface(img, &src, atlas, &dst);
  }
  // Every frame moves with its box.
  for (size_t i = 0; i < frames.size(); ++i) {
    if (frameCell[i] < 0) continue;
    const Box& b = cells[frameCell[i]];
    int dx = at[frameCell[i]].x - b.l, dy = at[frameCell[i]].y - b.t;
    Frame& f = frames[i];
    f.l += dx, f.r += dx, f.t += dy, f.b += dy;
    if (f.hasOb) f.ob[0] += dx, f.ob[2] += dx, f.ob[1] += dy, f.ob[3] += dy;
  }
  return atlas;
}

}  // namespace

// Which frames of a sheet's image show no pixel at all, in the frames'
// coordinates before any repacking. A frame reaching outside the image
// counts by the part inside it.
static std::vector<bool> blankFrames(Gfx& g, const std::string& entry, const std::vector<Frame>& frames, int scale) {
  std::vector<bool> blank(frames.size(), false);
  Pack* p = g.findPack(entry);
  SDL_Surface* img = p ? decodeImage(p->get(entry)) : nullptr;
  if (img && img->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
    img = c;
  }
  if (!img) return blank;
  SDL_LockSurface(img);
  const int W = img->w / scale, H = img->h / scale;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    const Box b{std::max(f.l, 0), std::max(f.t, 0), std::min(f.r, W), std::min(f.b, H)};
    bool seen = false;
    for (int y = b.t * scale; y < b.b * scale && !seen; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(img->pixels) + y * img->pitch);
      for (int x = b.l * scale; x < b.r * scale && !seen; ++x) seen = (row[x] >> 24) != 0;
    }
    blank[i] = !seen;
  }
  SDL_UnlockSurface(img);
  SDL_FreeSurface(img);
  return blank;
}

void gfxSetMaxTexture(int w, int h) {
  maxTexW = w;
  maxTexH = h;
}

// Asked once per run: the answer never changes for a renderer.
static void askMaxTexture(SDL_Renderer* r) {
  if (maxTexW >= 0) return;
  SDL_RendererInfo info{};
  bool told = r && SDL_GetRendererInfo(r, &info) == 0;
  maxTexW = told ? info.max_texture_width : 0;
  maxTexH = told ? info.max_texture_height : 0;
}

SDL_Point textureLimit(SDL_Renderer* r) {
  // A renderer that tells no limit (the software one) still gets one, the
  // common limit of graphics devices, so a manifest can never make the
  // client ask for gigabytes.
  askMaxTexture(r);
  return SDL_Point{maxTexW > 0 ? maxTexW : kTextureSideMax, maxTexH > 0 ? maxTexH : kTextureSideMax};
}

Sheet* Gfx::sheet(const std::string& requested) {
  auto hit = sheetCache.find(requested);
  if (hit != sheetCache.end()) {
    hit->second.lastUse = frameNo;
    return hit->second.tex ? &hit->second : nullptr;
  }
  // The name's suffixes and aliases, followed until a plain name remains.
  std::string name = requested;
  for (int hop = 0;; ++hop) {
    size_t c = name.rfind("#c");
    if (c != std::string::npos && c + 2 < name.size() && std::isdigit(static_cast<unsigned char>(name[c + 2])))
      return teamSheet(name.substr(0, c), digitsAt(name, c + 2));
    if (name.size() >= 3 && (txt::endsWith(name, "#w") || txt::endsWith(name, "#g")))
      return fillSheet(name.substr(0, name.size() - 2), name.back() == 'g');
    std::string alias = resolveAvatarSheet(name);
    bool composerFellBack = false;
    if (alias.empty() && name.find('~') != std::string::npos) {
      auto a = sheetAlias.find(name);
      if (a == sheetAlias.end()) return composeAvatar(name);
      alias = a->second;
      composerFellBack = true;
    }
    if (alias.empty()) break;
    auto aliased = sheetCache.find(alias);
    if (aliased != sheetCache.end()) {
      aliased->second.lastUse = frameNo;
      return aliased->second.tex ? &aliased->second : nullptr;
    }
    // Aliases that lead back to each other must not spin.
    if (hop == kMaxAliasHops) return nullptr;
    name = std::move(alias);
    // A composition that fell back names the plain sheet to draw instead.
    // Resolving that name again would lead to its layered alias and back
    // here; it is loaded as it stands.
    if (composerFellBack) break;
  }

  // Frames of a plain sheet.
  Sheet s;
  auto desc = spriteManifest.is_object() ? spriteManifest.find(name) : spriteManifest.end();
  if (spriteManifest.is_object() && desc != spriteManifest.end()) {
    try {
      s.frames = readFrames(*desc);
    } catch (const std::exception& e) {
      // One malformed description must not throw out of every frame that
      // draws it: it is cached as a failure, logged once.
      logCaught("sheet", std::runtime_error(name + ": " + e.what()));
      s.frames.clear();
      s.lastUse = frameNo;
      sheetCache[name] = std::move(s);
      return nullptr;
    }
    // Texture: the HD twin first, then the 1x art.
    const std::vector<Frame> asDrawn = missed.findBlank ? s.frames : std::vector<Frame>{};
    if (k >= 2 && findPack("sprites2x/" + name + ".png")) {
      std::vector<Frame> hd = s.frames;
      s.tex = loadSheetTex("sprites2x/" + name + ".png", true, hd, 2);
      if (s.tex) {
        s.scale = 2;
        s.frames = std::move(hd);
      }
    }
    if (!s.tex) {
      s.tex = loadSheetTex("sprites/" + name + ".png", false, s.frames, 1);
      s.scale = 1;
    }
    if (s.tex && missed.findBlank) {
      const std::string entry = (s.scale == 2 ? "sprites2x/" : "sprites/") + name + ".png";
      missed.blankFrames[name] = blankFrames(*this, entry, asDrawn, s.scale);
    }
  }
  // Stored also without texture, so a failure costs one lookup.
  int w = 0, h = 0;
  if (s.tex) SDL_QueryTexture(s.tex, nullptr, nullptr, &w, &h);
  s.bytes = w * h * 4;
  s.lastUse = frameNo;
  Sheet& stored = sheetCache[name] = std::move(s);
  return stored.tex ? &stored : nullptr;
}

SDL_Texture* Gfx::loadSheetTex(const std::string& name, bool smooth, std::vector<Frame>& frames, int scale) {
  // How large a texture the device takes.
  askMaxTexture(renderer);
  // The plain loader, unless a PNG exceeds the device.
  if (maxTexW <= 0 || maxTexH <= 0 || frames.empty() || scale < 1) return loadTex(name, smooth);
  Pack* p = findPack(name);
  if (!p) return nullptr;
  std::vector<uint8_t> bytes = p->get(name);
  uint32_t w = 0, h = 0;
  if (!pngSize(bytes, w, h) || (w <= uint32_t(maxTexW) && h <= uint32_t(maxTexH))) return texFromBytes(bytes, smooth);
  SDL_Surface* img = decodeImage(bytes);
  if (img && img->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(img);
    img = c;
  }
  if (!img) return nullptr;
  std::vector<Frame> moved = frames;
  SDL_Surface* atlas = repack(img, scale, moved);
  SDL_FreeSurface(img);
  // Giving up falls back to the plain loader.
  if (!atlas) return texFromBytes(bytes, smooth);
  SDL_Texture* tex = texFromSurface(atlas, smooth);
  SDL_FreeSurface(atlas);
  if (tex) frames = std::move(moved);
  return tex;
}
