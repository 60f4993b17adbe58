// The character chooser's drawing pieces: grid cells, the preview box, the
// information image's name patch and the outlined character name.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "shop/char_tables.h"
#include "shop/shop.h"

namespace {

constexpr Color kNameOutline{70, 30, 10, 255};
constexpr Color kNameFill{255, 232, 64, 255};

// The portrait layers of a character, anchored at their bottom centre.
void drawPortraitLayers(const std::string& id, float x, float y) {
  gfx.drawSprite("Character/" + id + "-PortraitLayerAdjust", 0, x, y, 1);
  gfx.drawSprite("Character/" + id + "-PortraitLayerStatic", 0, x, y, 1);
}

// The texel (col, row) of a frame stretched into a width x 1 line.
void paintTexelLine(const Sheet& s, const Frame& f, int col, int row, float x, float y, float width) {
  int sc = s.scale;
  SDL_Rect src{(f.l + col) * sc, (f.t + row) * sc, 1, 1};
  SDL_FRect dst{x, y, width, 1};
  gfx.copy(s.tex, &src, dst);
}

}  // namespace

void drawCharPortraitCell(const std::string& id, int x, int y, bool current, bool hovered) {
  int frame = current ? 3 : hovered ? 2 : 0;
  std::string sprite;
  if (id.empty())
    sprite = "V/Prepare/S_Selrandom";
  else if (std::string no = charPortraitNo(id); !no.empty())
    sprite = "V/Shop/S_SelChara" + no;
  if (!sprite.empty() && gfx.frames(sprite) > 0) {
    gfx.drawPivot(sprite, frame, x, y);
    return;
  }
  // A character without a portrait cell shows its layers on a blank one.
  gfx.drawPivot("V/Shop/S_SelCharaBlank", frame, x, y);
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip({x + 3, y + 3, 63, 41});
  drawPortraitLayers(id, x + 34.5f, y + 46.f);
}

bool charPreviewBox(const std::string& id, const std::string& name, int x, int y) {
  const std::string backdrop = "sprites/V/LoginStage/XKStage.jpg";
  if (id.empty() || !gfx.findPack(backdrop)) return false;
  gfx.imagePart(backdrop, {0, 450, 279, 84}, {x, y, 279, 84}, 255);
  gfx.rect({x, y, 279, 84}, {120, 50, 0, 255});
  drawCharLayers(id, {}, x + 22.f, y + 1.f, 98.f, 82.f, "Blink", "", nowTicks() / 1000.f);
  drawCharName(name, x, y, 130);
  return true;
}

void drawCharInfoExtra(const std::string& image, const std::string& name, int x, int y) {
  if (image.size() < 2) return;
  const std::string tail = image.substr(image.size() - 2);
  if (!std::isdigit(static_cast<unsigned char>(tail[0])) || !std::isdigit(static_cast<unsigned char>(tail[1])))
    return;
  int n = std::stoi(tail);
  Sheet* s = gfx.sheet(image);
  if (n < 14 || !s || !s->tex || s->frames.empty()) return;
  const Frame& f = s->frames[0];
  int limit = 279;
  // The art's own column lists are not shipped: each block is filled from
  // the column just left of it, which carries the panel's backdrop.
  for (const InfoPatchBlock& b : infoPatchBlocksOf(n)) {
    for (int i = 0; i < b.rows; ++i)
      paintTexelLine(*s, f, std::max(b.x - 1, 0), b.y + i, static_cast<float>(x + b.x), static_cast<float>(y + b.y + i),
                     static_cast<float>(b.width));
    if (b.y < 50) limit = std::min(limit, b.x);
  }
  drawCharName(name, x, y, limit);
}

std::vector<CharNameLine> charNameLayout(const std::string& name, int y, int limit) {
  if (name.empty()) return {};
  int b = std::min(limit, 200);
  int room = b < 182 ? 272 - b : 90;
  int tolerance = room + 20;
  auto width = [](const std::string& t, int size) { return gfx.textW(t, size, true); };
  // One line at the largest size that fits.
  int size = 19;
  for (int s : {22, 21, 20})
    if (width(name, s) <= tolerance) {
      size = s;
      break;
    }
  if (width(name, size) <= tolerance) return {{name, y - size / 2 + 40, size}};
  // Two lines split at the space nearest the middle.
  size_t mid = name.size() / 2;
  size_t cut = name.rfind(' ', mid);
  if (cut == std::string::npos) cut = name.find(' ', mid);
  if (cut == std::string::npos) return {{name, y + 30, 15}};  // no space at all
  std::string first = name.substr(0, cut), second = name.substr(cut + 1);
  int g = 13;
  for (int s = 20; s >= 14; --s)
    if (std::max(width(first, s), width(second, s)) <= room + 40) {
      g = s;
      break;
    }
  return {{first, y - g + 36, g}, {second, y + 40, g}};
}

void drawCharName(const std::string& name, int x, int y, int limit) {
  for (const CharNameLine& line : charNameLayout(name, y, limit)) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if ((dx || dy) && dx * dx + dy * dy <= 5)
          gfx.text(line.text, x + 272 + dx, line.y + dy, line.size, kNameOutline, true, 2);
    gfx.text(line.text, x + 272, line.y, line.size, kNameFill, true, 2);
  }
}
