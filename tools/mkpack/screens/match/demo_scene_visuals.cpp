// The match figures' demo art: a walking character in four facings with its
// jump, trap, death, cheer and riding poses, an owl mount, shields, a pet
// chick and footprints. Generated shapes only.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/match/match.h"

namespace mkpack {

namespace {

using Paint = std::function<void(SDL_Surface*, int frame, int x, int y)>;

// Scans the bounding box and keeps pixels whose scaled distance from the centre lies in the band;
// the rim is at 1 in every direction. `width` is a fraction of the radius, not pixels: 0.1 gives a
// thin outline and 1.0 a filled oval. Both radii must be above zero, as they are divisors.
void ovalRing(SDL_Surface* s, int cx, int cy, int rx, int ry, double width, Rgb c) {
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x) {
      // The casts keep the divisions from truncating to whole numbers.
      const double d = std::sqrt(double(x * x) / (rx * rx) + double(y * y) / (ry * ry));
      if (d <= 1 && d >= 1 - width) paint(s, cx + x, cy + y, 1, 1, c);
    }
}

// n frames of w x h side by side, all with pivot (ax, ay).
void strip(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, const Paint& paint,
           int ax = 0, int ay = 0) {
  // Within this function `paint` is the callback parameter, which hides the drawing function of
  // that name.
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    // The painter gets the frame's left edge and must stay within w pixels of it, or it would draw
    // into the next frame.
    paint(s, i, i * w, 0);
    frames.push_back({{"l", i * w}, {"t", 0}, {"r", (i + 1) * w}, {"b", h}, {"ax", ax}, {"ay", ay}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

const Rgb kShirt{60, 110, 220}, kCap{230, 60, 60}, kSkin{250, 214, 170}, kHair{90, 55, 30}, kLeg{50, 50, 70},
    kShoe{30, 30, 30}, kEye{20, 20, 20};
// The order defines the facing codes used throughout: 0 left, 1 up, 2 right, 3 down. Reordering it
// would give sheets the wrong art, because the painters test these numbers directly.
const char* const kDirs[4] = {"Left", "Up", "Right", "Down"};

// The team-coloured layer: cap and shirt, arms up when cheering.
void adjustLayer(SDL_Surface* s, int x, int y, int dir, bool cheer) {
  // Offsets are relative to a 40 x 56 cell. Facing up draws no peak, as the cap is then seen from
  // behind.
  paint(s, x + 9, y + 5, 22, 7, kCap);
  if (dir == 0) paint(s, x + 3, y + 10, 10, 3, kCap);  // the peak shows the facing
  if (dir == 2) paint(s, x + 27, y + 10, 10, 3, kCap);
  if (dir == 3) paint(s, x + 12, y + 11, 16, 3, kCap);
  paint(s, x + 11, y + 30, 18, 14, kShirt);
  if (cheer) {
    // Raised arms span rows 18 to 31 and meet the shirt, which starts at row 30; hanging ones
    // start at row 31 beside it.
    paint(s, x + 5, y + 18, 5, 14, kShirt);
    paint(s, x + 30, y + 18, 5, 14, kShirt);
  } else {
    paint(s, x + 7, y + 31, 4, 10, kShirt);
    paint(s, x + 29, y + 31, 4, 10, kShirt);
  }
}

// The plain layer: head, face, legs (the walk frame moves them).
void staticLayer(SDL_Surface* s, int x, int y, int dir, int step, bool eyesShut, bool legs) {
  // Facing up shows the back of the head, so the disc takes the hair colour and the face below is
  // skipped.
  disc(s, x + 20, y + 20, 11, dir == 1 ? kHair : kSkin, y + 12);
  if (dir != 1) {
    const int ey = y + 19;
    auto eye = [&](int ex) {
      // A shut eye is one flat line, a pixel wider on each side than the open one.
      if (eyesShut) paint(s, ex - 1, ey + 1, 4, 1, kEye);
      else paint(s, ex, ey, 2, 3, kEye);
    };
    if (dir == 3) eye(x + 15), eye(x + 23);
    if (dir == 0) eye(x + 12);
    if (dir == 2) eye(x + 26);
    if (dir == 3) paint(s, x + 18, y + 25, 4, 1, {200, 90, 90});
  }
  // Callers pass false where a mount covers the legs or where they paint their own.
  if (!legs) return;
  // The legs move by the same amount in opposite directions: at step 1 they close to x 16 and 19,
  // at step 3 they spread to 10 and 25, and steps 0, 2 and 4 stand still. The step must not be
  // negative, as it indexes this table.
  const int swing[5] = {0, 3, 0, -3, 0};
  const int d = swing[step % 5];
  paint(s, x + 13 + d, y + 44, 5, 8, kLeg);
  paint(s, x + 22 - d, y + 44, 5, 8, kLeg);
  paint(s, x + 12 + d, y + 51, 7, 4, kShoe);
  paint(s, x + 21 - d, y + 51, 7, 4, kShoe);
}

// Each pose is a pair of sheets, LayerAdjust and LayerStatic, meant to be laid over each other.
// Both must keep the same frame count, cell size and pivot, or the clothes would part from the
// body. Capturing `dir` by reference is fine because strip runs the painter before it returns.
void character(std::vector<Entry>& out, json& manifest, const std::string& cid) {
  const std::string base = "Character/" + cid + "-";
  for (int dir = 0; dir < 4; ++dir) {
    const std::string walk = base + "Walk" + kDirs[dir];
    strip(out, manifest, walk + "LayerAdjust", 5, 40, 56,
          [&](SDL_Surface* s, int, int x, int y) { adjustLayer(s, x, y, dir, false); });
    strip(out, manifest, walk + "LayerStatic", 5, 40, 56,
          [&](SDL_Surface* s, int f, int x, int y) { staticLayer(s, x, y, dir, f, false, true); });
    // Riding: the upper body sits on the mount, drawn over the rider's legs.
    const std::string ride = base + "Ride" + kDirs[dir];
    // Both riding layers are lifted by the same four pixels to seat the figure on the mount.
    strip(out, manifest, ride + "LayerAdjust", 2, 40, 56,
          [&](SDL_Surface* s, int, int x, int y) { adjustLayer(s, x, y - 4, dir, false); });
    strip(out, manifest, ride + "LayerStatic", 2, 40, 56,
          [&](SDL_Surface* s, int, int x, int y) { staticLayer(s, x, y - 4, dir, 0, false, false); });
  }
  // Jump and slide: one frame per facing, legs tucked.
  strip(out, manifest, base + "SlideJumpLayerAdjust", 4, 40, 56,
        [&](SDL_Surface* s, int f, int x, int y) { adjustLayer(s, x, y, f, false); });
  // Here the frame number is the facing itself, so f goes in as `dir`.
  strip(out, manifest, base + "SlideJumpLayerStatic", 4, 40, 56, [&](SDL_Surface* s, int f, int x, int y) {
    staticLayer(s, x, y, f, 0, false, false);
    paint(s, x + 11, y + 44, 18, 5, kLeg);
  });
  // Trapped (frames 0-1, eyes shut) and down (2-3).
  strip(out, manifest, base + "DieLayerAdjust", 4, 40, 56,
        [&](SDL_Surface* s, int, int x, int y) { adjustLayer(s, x, y, 3, false); });
  strip(out, manifest, base + "DieLayerStatic", 4, 40, 56, [&](SDL_Surface* s, int f, int x, int y) {
    // Alternates steps 3 and 1, so the legs kick between spread and closed in both the trapped and
    // the down pair.
    staticLayer(s, x, y, 3, f % 2 ? 1 : 3, true, true);
    if (f < 2) {  // the water bubble of a trapped player
      ovalRing(s, x + 20, y + 29, 19, 27, 0.1, {200, 240, 255, 230});
      disc(s, x + 11, y + 12, 3, {255, 255, 255, 220});
    }
  });
  // The match's end: a cheer for a win, a dizzy sway for a loss, four frames each.
  strip(out, manifest, base + "HurrahLayerAdjust", 4, 40, 56,
        [&](SDL_Surface* s, int, int x, int y) { adjustLayer(s, x, y, 3, true); });
  strip(out, manifest, base + "HurrahLayerStatic", 4, 40, 56,
        [&](SDL_Surface* s, int f, int x, int y) { staticLayer(s, x, y - f % 3, 3, 0, false, true); });
  strip(out, manifest, base + "FaintLayerAdjust", 4, 40, 56,
        [&](SDL_Surface* s, int f, int x, int y) { adjustLayer(s, x + (f % 2 ? 1 : -1), y, 3, false); });
  strip(out, manifest, base + "FaintLayerStatic", 4, 40, 56, [&](SDL_Surface* s, int f, int x, int y) {
    staticLayer(s, x + (f % 2 ? 1 : -1), y, 3, 1, true, false);
    disc(s, x + 8 + 8 * f, y + 4, 2, {255, 230, 90});  // a star circling the head
  });
}

// The owl mount: drawn over the rider's legs, bottom on the ground line.
void owl(std::vector<Entry>& out, json& manifest) {
  // Pivot (10, -26) fits the 60 x 30 mount to a 40 x 56 figure at the same anchor: 10 is half the
  // difference in width, and -26 is 30 - 56, which brings the two bottom edges level.
  const Rgb body{150, 100, 60}, wing{110, 70, 40}, belly{225, 200, 160}, beak{250, 180, 40};
  for (int dir = 0; dir < 4; ++dir)
    strip(out, manifest, std::string("Ship/Ship01-") + kDirs[dir], 2, 60, 30,
          [&](SDL_Surface* s, int f, int x, int y) {
            ovalRing(s, x + 30, y + 15, 26, 13, 1.0, body);
            // Frame 1 lifts both wings by three pixels. They are painted after the body and before
            // the belly and beak, which must stay on top.
            paint(s, x + 2, y + 8 - 3 * f, 12, 10, wing);
            paint(s, x + 46, y + 8 - 3 * f, 12, 10, wing);
            if (dir != 1) ovalRing(s, x + 30, y + 17, 14, 9, 1.0, belly);
            if (dir == 3) paint(s, x + 27, y + 10, 6, 5, beak);
            if (dir == 0) paint(s, x + 4, y + 14, 6, 5, beak);
            if (dir == 2) paint(s, x + 50, y + 14, 6, 5, beak);
          },
          10, -26);
}

void shields(std::vector<Entry>& out, json& manifest) {
  // Returns a painter that owns copies of both colours, since the parameters are gone by the time
  // strip calls it. The 48 x 62 cell with pivot (4, 4) leaves a margin of four pixels around the
  // figure at the sides and top and two at the bottom.
  auto bubble = [](Rgb edge, Rgb glint) {
    return [=](SDL_Surface* s, int f, int x, int y) {
      // A faint fill first, then the rim over it, then a glint that moves two pixels per frame.
      ovalRing(s, x + 24, y + 31, 23, 30, 1.0, {edge.r, edge.g, edge.b, 60});
      ovalRing(s, x + 24, y + 31, 23, 30, 0.12, edge);
      disc(s, x + 14 + 2 * f, y + 12, 3, glint);
    };
  };
  strip(out, manifest, "Item/ShieldOn", 3, 48, 62, bubble({120, 200, 255}, {255, 255, 255, 220}), 4, 4);
  strip(out, manifest, "V/Item/ShieldFlash", 2, 48, 62, bubble({255, 255, 255}, {255, 255, 255}), 4, 4);
  strip(out, manifest, "V/Item/TeamShieldOn", 3, 48, 62, bubble({255, 200, 60}, {255, 250, 200, 220}), 4, 4);
  strip(out, manifest, "V/Item/TeamShieldFlash", 2, 48, 62, bubble({255, 240, 160}, {255, 255, 255}), 4, 4);
}

// Pet 5: a round chick.
void chick(std::vector<Entry>& out, json& manifest) {
  const Rgb yellow{250, 220, 60}, beak{240, 130, 30};
  // Makes a painter for one fixed pose. It ignores the frame number, so callers turn f into a bob
  // or a shut eye and build a new painter per frame.
  auto chickFrame = [&](int dir, int bob, bool shut, bool sweat) {
    return [=](SDL_Surface* s, int, int x, int y) {
      disc(s, x + 12, y + 13 - bob, 9, yellow);
      if (dir != 1) {
        // The commas keep both eyes in one statement, so the if and the else each cover the pair.
        if (shut) paint(s, x + 7, y + 11 - bob, 3, 1, kEye), paint(s, x + 14, y + 11 - bob, 3, 1, kEye);
        else paint(s, x + 8, y + 10 - bob, 2, 2, kEye), paint(s, x + 14, y + 10 - bob, 2, 2, kEye);
        paint(s, dir == 0 ? x + 2 : dir == 2 ? x + 19 : x + 10, y + 14 - bob, 4, 3, beak);
      }
      // The feet leave out `bob`, so they stay on the ground while the body rises.
      paint(s, x + 8, y + 21, 3, 2, beak);
      paint(s, x + 13, y + 21, 3, 2, beak);
      if (sweat) disc(s, x + 20, y + 5, 2, {120, 200, 255});
    };
  };
  strip(out, manifest, "Pet/5_Blink", 2, 24, 24, [&](SDL_Surface* s, int f, int x, int y) {
    chickFrame(3, 0, f == 1, false)(s, f, x, y);
  });
  // Must come after strip, which assigns the whole manifest entry and would wipe `seq`.
  manifest["Pet/5_Blink"]["seq"] = {{0, 60}, {1, 4}};
  for (int dir = 0; dir < 4; ++dir)
    strip(out, manifest, std::string("Pet/5_Walking") + kDirs[dir], 2, 24, 24,
          [&](SDL_Surface* s, int f, int x, int y) { chickFrame(dir, f * 2, false, false)(s, f, x, y); });
  strip(out, manifest, "Pet/5_Fluster", 2, 24, 24,
        [&](SDL_Surface* s, int f, int x, int y) { chickFrame(3, f, true, true)(s, f, x, y); });
}

void footprints(std::vector<Entry>& out, json& manifest) {
  const Rgb print{255, 250, 235, 200};
  for (int dir = 0; dir < 4; ++dir)
    strip(out, manifest, std::string("Blur/FloorEffect1_") + kDirs[dir], 2, 20, 12,
          [&](SDL_Surface* s, int f, int x, int y) {
            const bool across = dir == 0 || dir == 2;
            // Two shoe prints, one a step ahead of the other.
            for (int k = 0; k < 2; ++k) {
              // The (k + f) % 2 term swaps the offsets between frames: walking sideways, the
              // prints sit at rows 1 and 7 in frame 0, then 7 and 1 in frame 1. Left and right
              // share the same art, and so do up and down.
              if (across) paint(s, x + 1 + 9 * k, y + 1 + 6 * ((k + f) % 2), 8, 4, print);
              else paint(s, x + 3 + 9 * k, y + 4 * ((k + f) % 2), 5, 8, print);
            }
          },
          -10, 8);
}

}  // namespace

// The helpers share nothing but `out` and `manifest` and write different names, so their order
// only sets the order of the entries.
void addSceneVisualsDemo(std::vector<Entry>& out, json& manifest) {
  character(out, manifest, "C00");
  owl(out, manifest);
  shields(out, manifest);
  chick(out, manifest);
  footprints(out, manifest);
}

}  // namespace mkpack
