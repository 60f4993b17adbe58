// The demo pack's art of the overlays drawn over every scene: the
// loudspeaker icon and the match's stage strip behind the ticker, and the
// bonus-key bubble and keys. OverlayArt another screen already brought is left as
// it is.
#include <algorithm>
#include <cmath>
#include <functional>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/dialogs/dialogs.h"

namespace mkpack {

namespace {

struct OverlayArt {
  std::vector<Entry>& out;
  json& manifest;

  bool has(const std::string& path) const {
    return std::any_of(out.begin(), out.end(), [&](const Entry& e) { return e.name == path; });
  }
  // A sheet whose frames have the given widths side by side, all h high,
  // painted by draw(s, i, x0); skipped when the manifest already has it.
  void sheet(const std::string& name, const std::vector<int>& widths, int h,
             const std::function<void(SDL_Surface*, int, int)>& draw) {
    if (manifest.contains(name)) return;
    int total = 0;
    for (int w : widths) total += w;
    SDL_Surface* s = newSurface(total, h);
    json frames = json::array();
    int x = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
      draw(s, static_cast<int>(i), x);
      frames.push_back({{"l", x}, {"t", 0}, {"r", x + widths[i]}, {"b", h}, {"ax", 0}, {"ay", 0}});
      x += widths[i];
    }
    out.push_back({"sprites/" + name + ".png", png(s)});
    SDL_FreeSurface(s);
    manifest[name] = {{"frames", frames}};
  }
  void image(const std::string& path, int w, int h, const std::function<void(SDL_Surface*)>& draw) {
    if (has(path)) return;
    SDL_Surface* s = newSurface(w, h);
    draw(s);
    out.push_back({path, png(s)});
    SDL_FreeSurface(s);
  }
};

// A rounded panel: body, a one-pixel rim, corners cut by radius r.
void roundPanel(SDL_Surface* s, int x0, int y0, int w, int h, int r, Rgb rim, Rgb body) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
      const int cy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
      const float d = std::sqrt(float(cx * cx + cy * cy));
      if (d > r) continue;
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || d > r - 1.5f;
      dot(s, x0 + x, y0 + y, edge ? rim : body);
    }
}

// A key lying to the right: a ring, a shaft and two teeth.
void key(SDL_Surface* s, int x0, int y0, int size, Rgb c, Rgb dark) {
  const int ring = size * 2 / 5, cy = y0 + size / 2;
  for (int y = -ring / 2; y <= ring / 2; ++y)
    for (int x = -ring / 2; x <= ring / 2; ++x) {
      const float d = std::sqrt(float(x * x + y * y));
      if (d <= ring / 2.0f && d >= ring / 2.0f - 2.5f) dot(s, x0 + ring / 2 + x, cy + y, d > ring / 2.0f - 1 ? dark : c);
    }
  const int shaftX = x0 + ring, shaftW = size - ring - 1;
  paint(s, shaftX, cy - 2, shaftW, 4, dark);
  paint(s, shaftX, cy - 1, shaftW, 2, c);
  paint(s, x0 + size - 6, cy + 2, 3, size / 5, dark);
  paint(s, x0 + size - 11, cy + 2, 3, size / 6, dark);
}

}  // namespace

void addOverlaysSecondDemo(std::vector<Entry>& out, json& manifest) {
  OverlayArt a{out, manifest};
  // The loudspeaker: a yellow horn opening to the right, on a handle.
  a.sheet("V/Dialog/SpeakerIcon_all", {15}, 15, [](SDL_Surface* s, int, int) {
    const Rgb rim{120, 70, 0}, horn{255, 200, 40};
    for (int x = 2; x < 15; ++x) {
      const int half = 2 + (x - 2) * 5 / 12;
      paint(s, x, 7 - half, 1, 2 * half + 1, rim);
      if (x > 2 && x < 14) paint(s, x, 8 - half, 1, 2 * half - 1, horn);
    }
    paint(s, 0, 5, 3, 5, rim);
    paint(s, 4, 11, 2, 4, rim);
  });
  // The key notice's speech bubble, its text centred near the top, the
  // picked-up key in its lower left.
  a.sheet("V/Etc/Treasure_Event_ToolTip_Game", {290}, 96, [](SDL_Surface* s, int, int) {
    roundPanel(s, 0, 0, 290, 84, 12, {255, 210, 90}, {20, 30, 70, 235});
    for (int y = 0; y < 12; ++y) paint(s, 30 + y, 83 + y, 12 - y, 1, {255, 210, 90});
    paint(s, 8, 8, 274, 2, {255, 120, 200});
  });
  a.sheet("V/Item/PinkKey", {24}, 24,
          [](SDL_Surface* s, int, int) { key(s, 0, 0, 24, {255, 130, 200}, {150, 40, 110}); });
  a.sheet("V/Item/BonusMapKey", {20}, 20,
          [](SDL_Surface* s, int, int) { key(s, 0, 0, 20, {255, 210, 60}, {140, 90, 10}); });
}

}  // namespace mkpack
