// The demo pack's ladder art: the grade badges in both sizes (ten super
// grades, then the five entry grades of the small sheet) and the season
// page's background and slots.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {

// Super grades run from cool blue to hot gold; entry grades are greys.
Rgb gradeTone(int frame) {
  if (frame >= 10) return {static_cast<uint8_t>(120 + 15 * (frame - 10)), 130, 140};
  return {static_cast<uint8_t>(60 + 19 * frame), static_cast<uint8_t>(120 + 10 * frame),
          static_cast<uint8_t>(230 - 20 * frame)};
}

void badge(SheetArt& a, SDL_Surface* s, int x, int w, int h, int frame, int size) {
  const Rgb tone = gradeTone(frame);
  framedBox(s, x, 0, w, h, {255, 244, 200}, tone, 2);
  framedBox(s, x + 3, 3, w - 6, h - 6, lighter(tone, 40), tone, 1);
  const std::string label = frame < 10 ? std::to_string(frame + 1) : std::string(1, static_cast<char>('E' - (frame - 10)));
  a.text(s, label, size, {x, 0, w, h}, {255, 255, 255});
}

}  // namespace

void addRankingsDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  a.sheet("V/Ladder/Big_LD", 10, 26, 22, [&a](SDL_Surface* s, int f, int x) { badge(a, s, x, 26, 22, f, 12); });
  a.sheet("V/Ladder/Small_LD", 15, 18, 16, [&a](SDL_Surface* s, int f, int x) { badge(a, s, x, 18, 16, f, 9); });
  a.sheet("V/MyInfo/MP_BackLadderSn", 1, 330, 400, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 400, {255, 214, 107}, {16, 48, 110, 240}, 2);
    // Behind the two heading lines and the pager.
    framedBox(s, 12, 150, 306, 22, {60, 110, 190}, {10, 40, 96}, 1);
    framedBox(s, 12, 261, 306, 22, {60, 110, 190}, {10, 40, 96}, 1);
    framedBox(s, 60, 366, 210, 30, {60, 110, 190}, {10, 40, 96}, 1);
  });
  a.sheet("V/MyInfo/MP_BackLadderSnSlot", 1, 148, 75, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 148, 75, {120, 180, 240}, {24, 62, 128}, 2);
    framedBox(s, 4, 3, 140, 15, {40, 90, 170}, {12, 40, 96}, 1);
  });
}

}  // namespace mkpack
