// The seasonal decoration's demo art: three snowflakes and three cherry
// petals (each a falling and a landed frame, pivot in the middle) and the
// waiting room's greeting bubble. The touch controls need no art.
#include <cmath>
#include <functional>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/rooms/rooms.h"

namespace mkpack {

namespace {

using Painter = std::function<void(SDL_Surface*, int x0, int size, bool landed)>;

// A sheet of two square frames of `size`: falling, then landed.
void flakeSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int size, const Painter& paint) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(2 * size, size);
  json frames = json::array();
  for (int i = 0; i < 2; ++i) {
    paint(s, i * size, size, i == 1);
    frames.push_back({{"l", i * size}, {"t", 0}, {"r", (i + 1) * size}, {"b", size}, {"ax", size / 2}, {"ay", size / 2}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

// Six arms with side twigs; a landed flake lies flattened.
Painter snowflake(Rgb c) {
  return [c](SDL_Surface* s, int x0, int size, bool landed) {
    const double mid = (size - 1) / 2.0, arm = (size - 1) / 2;
    const double squash = landed ? 0.45 : 1.0;
    for (int k = 0; k < 6; ++k) {
      const double a = k * M_PI / 3;
      for (double t = 0; t <= arm; t += 0.5) {
        dot(s, x0 + static_cast<int>(std::lround(mid + t * std::cos(a))),
            static_cast<int>(std::lround(mid + squash * t * std::sin(a))), c);
        if (t > arm * 0.5 && t < arm * 0.8)
          for (int side : {-1, 1}) {
            const double b = a + side * M_PI / 4, u = t - arm * 0.5;
            dot(s, x0 + static_cast<int>(std::lround(mid + t * std::cos(a) + u * std::cos(b))),
                static_cast<int>(std::lround(mid + squash * (t * std::sin(a) + u * std::sin(b)))), c);
          }
      }
    }
  };
}

// A five-petalled blossom; a landed one shows a single petal.
Painter blossom(Rgb petal, Rgb heart) {
  return [petal, heart](SDL_Surface* s, int x0, int size, bool landed) {
    const double mid = (size - 1) / 2.0, r = size / 4.0;
    const int petals = landed ? 1 : 5;
    for (int k = 0; k < petals; ++k) {
      const double a = -M_PI / 2 + k * 2 * M_PI / 5;
      const double cx = landed ? mid : mid + r * std::cos(a), cy = landed ? mid : mid + r * std::sin(a);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const double dx = (x - cx) / (landed ? r * 1.4 : r), dy = (y - cy) / (landed ? r * 0.8 : r);
          if (dx * dx + dy * dy <= 1) dot(s, x0 + x, y, petal);
        }
    }
    if (!landed) fill(s, x0 + size / 2 - 1, size / 2 - 1, 2, 2, heart.r, heart.g, heart.b, heart.a);
  };
}

// A rounded bubble with a tail at its lower left, centred on the text the
// client writes 146 pixels right of and 25 below the sheet's pivot.
void greetingBubble(std::vector<Entry>& out, json& manifest) {
  const std::string name = "V/Etc/SnowTooltip";
  if (manifest.contains(name)) return;
  constexpr int W = 292, H = 70, left = 46, right = 246, top = 8, bodyH = 48, r = 12;
  const Rgb rim{255, 255, 255, 255}, body{40, 110, 200, 235};
  SDL_Surface* s = newSurface(W, H);
  for (int y = 0; y < bodyH; ++y)
    for (int x = left; x < right; ++x) {
      const int cx = x < left + r ? left + r - x : x >= right - r ? x - (right - r - 1) : 0;
      const int cy = y < r ? r - y : y >= bodyH - r ? y - (bodyH - r - 1) : 0;
      const int d2 = cx * cx + cy * cy;
      if (d2 > r * r) continue;
      const bool edge = d2 > (r - 2) * (r - 2) || (cx == 0 && (y < 2 || y >= bodyH - 2)) ||
                        (cy == 0 && (x < left + 2 || x >= right - 2));
      dot(s, x, top + y, edge ? rim : body);
    }
  const int tail = top + bodyH - 2;
  for (int y = tail; y < H; ++y) {  // the tail, pointing down to the left
    const int span = (H - y) * 16 / (H - tail);
    const int x0 = left + 24 - (y - tail);
    for (int x = x0; x < x0 + span; ++x) dot(s, x, y, body);
    dot(s, x0 - 1, y, rim);
  }
  // A few snowflakes in the corners.
  const int stars[3][2] = {{left + 11, top + 9}, {right - 12, top + 10}, {right - 20, top + 37}};
  for (const auto& star : stars)
    for (int k = -3, x = star[0], y = star[1]; k <= 3; ++k) {
      dot(s, x + k, y, rim);
      dot(s, x, y + k, rim);
      if (k >= -2 && k <= 2) {
        dot(s, x + k, y + k, rim);
        dot(s, x + k, y - k, rim);
      }
    }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", W}, {"b", H}, {"ax", 0}, {"ay", 0}}})}};
}

}  // namespace

void addSeasonDemo(std::vector<Entry>& out, json& manifest) {
  const Rgb snow[3] = {{255, 255, 255, 255}, {214, 236, 255, 255}, {190, 220, 255, 230}};
  const int snowSizes[3] = {13, 9, 17};
  for (int i = 0; i < 3; ++i)
    flakeSheet(out, manifest, "V/Game/SnowFlake0" + std::to_string(i + 1), snowSizes[i], snowflake(snow[i]));
  const Rgb petals[3] = {{255, 183, 206, 255}, {255, 160, 190, 255}, {255, 214, 226, 255}};
  const int petalSizes[3] = {14, 11, 16};
  for (int i = 0; i < 3; ++i)
    flakeSheet(out, manifest, "V/Game/UI_Sakura_0" + std::to_string(i + 1), petalSizes[i],
               blossom(petals[i], {255, 230, 120, 255}));
  greetingBubble(out, manifest);
}

}  // namespace mkpack
