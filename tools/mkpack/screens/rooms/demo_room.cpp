// The demo pack's waiting-room art: the stage, the slot frames (open,
// closed, AI battle), the start and ready buttons, the room information
// button, the room's check box, the AI level flag and arrows, level icons
// and the default emote icon (the status marks and the dialogs' check box
// are the room panels' art). Labels
// are written with a system font when the machine has one.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>

#include "json.h"
#include "mkpack/screens/rooms/rooms.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

// A sheet of n frames of w x h side by side, pivots at (ax, ay).
template <class Draw>
void roomSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, Draw draw,
               int ax = 0, int ay = 0) {
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    draw(s, i, i * w);
    frames.push_back(frameCell(i * w, 0, w, h, ax, ay));
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

Rgb roomShade(Rgb c, int num, int den) {
  return {Uint8(std::min(255, c.r * num / den)), Uint8(std::min(255, c.g * num / den)),
          Uint8(std::min(255, c.b * num / den))};
}

// Four frames: normal, pressed, disabled, hovered (or chosen).
void roomButton(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name,
                const std::string& text, int w, int h, Rgb base, int size) {
  roomSheet(out, manifest, name, 4, w, h, [&](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {base, roomShade(base, 1, 2), {100, 100, 110}, roomShade(base, 4, 3)};
    framedBox(s, x, 0, w, h, i == 3 ? Rgb{255, 240, 150} : Rgb{255, 214, 107}, bodies[i], 3);
    font.write(s, text, size, {x, 0, w, h}, i == 2 ? Rgb{200, 200, 200} : Rgb{255, 255, 255});
  });
}

// A slot box of 94 x 94 with a floor line, its top-left at (x, y).
void slotBox(SDL_Surface* s, int x, int y, Rgb edge, Rgb body) {
  framedBox(s, x, y, 94, 94, edge, body, 3);
  paint(s, x + 10, y + 80, 74, 3, roomShade(body, 3, 2));
}

// The stage: the header band, the slot board, the right-hand board of the
// teams and the map, and the chat board. The art look's stages carry the box
// behind the room number and a box under every slot, as the host's slot
// draws no frame of its own (a monster room has one row, lower).
void roomStage(std::vector<Entry>& out, const std::string& path, Rgb sky, bool art, bool monster = false) {
  SDL_Surface* s = newSurface(800, 600);
  for (int y = 0; y < 600; y += 10) paint(s, 0, y, 800, 10, {sky.r, Uint8(sky.g + y / 8), Uint8(sky.b + y / 10)});
  framedBox(s, 16, 50, 440, 38, {255, 214, 107}, {214, 236, 255});   // header
  if (art) framedBox(s, 22, 55, 62, 28, {10, 45, 87}, {20, 40, 80}, 1);  // behind the digit art
  framedBox(s, 16, 90, 440, 290, {255, 214, 107}, {18, 50, 100});    // slots
  for (int row = 0; art && row < (monster ? 1 : 2); ++row)
    for (int x : {27, 133, 239, 345}) slotBox(s, x, (monster ? 112 : 94) + 145 * row, {150, 210, 255}, {34, 80, 150});
  framedBox(s, 470, 50, 316, 436, {255, 214, 107}, {24, 64, 128});   // teams and map
  framedBox(s, 16, 404, 440, 154, {255, 214, 107}, {16, 44, 90});    // chat
  framedBox(s, 706, 490, 80, 70, {255, 214, 107}, {11, 40, 96});     // ready count
  paint(s, 0, 566, 800, 34, {10, 24, 52});
  out.push_back({path, png(s)});
  SDL_FreeSurface(s);
}


void roomSlots(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  // Another player's slot, also the host's empty slot: normal, pressed,
  // plain (guests), lit.
  roomSheet(out, manifest, "V/Prepare/PRE_Bt_Slot-Close", 4, 94, 94, [](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {{40, 96, 170}, {24, 64, 120}, {34, 80, 150}, {70, 140, 220}};
    slotBox(s, x, 0, i == 3 ? Rgb{255, 240, 150} : Rgb{150, 210, 255}, bodies[i]);
  });
  // A closed slot: dark with a cross.
  roomSheet(out, manifest, "V/Prepare/PRE_Bt_Slot-Open", 1, 94, 94, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 94, 94, {80, 100, 130}, {14, 24, 44}, 3);
    for (int k = 0; k < 40; ++k) {
      paint(s, x + 27 + k, 27 + k, 3, 3, {70, 90, 120});
      paint(s, x + 66 - k, 27 + k, 3, 3, {70, 90, 120});
    }
  });
  roomSheet(out, manifest, "V/Prepare/PRE_Bt_Slot-AlBattle_Open", 4, 94, 94, [&](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {{120, 60, 40}, {80, 40, 30}, {70, 60, 60}, {170, 90, 60}};
    slotBox(s, x, 0, {255, 200, 120}, bodies[i]);
    font.write(s, "+ MÁY", 13, {x, 30, 94, 30}, {255, 240, 210});
  });
}

// The room's check box, five frames: empty, pressed, disabled, ticked, hovered.
void checkBoxes(std::vector<Entry>& out, json& manifest) {
  roomSheet(out, manifest, "V/Prepare/PRE_Bt_CheckBox", 5, 14, 14, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 14, 14, {255, 214, 107}, i == 4 ? Rgb{60, 120, 200} : Rgb{12, 30, 66}, 2);
    if (i == 3) paint(s, x + 4, 4, 6, 6, {140, 255, 160});
  });
}

// The AI battle's level flag and its arrows.
void aiBattle(std::vector<Entry>& out, json& manifest) {
  roomSheet(out, manifest, "V/Prepare/AIBattle_Lev_Flag", 1, 30, 24, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 30, 24, {255, 225, 138}, {150, 40, 40}, 2);
  });
  for (int dir = 0; dir < 2; ++dir)
    roomSheet(out, manifest, dir == 0 ? "V/Prepare/AlBattle_Lev_Bt-Up" : "V/Prepare/AlBattle_Lev_Bt-Down", 4, 22, 16,
              [dir](SDL_Surface* s, int i, int x) {
            framedBox(s, x, 0, 22, 16, {255, 214, 107}, i == 2 ? Rgb{90, 90, 100} : Rgb{40, 100, 190}, 1);
            for (int k = 0; k < 5; ++k)
              paint(s, x + 11 - k, dir == 0 ? 4 + k : 11 - k, 2 * k + 1, 1, {255, 255, 255});
          });
}

// Level icons: in each set of 23, frames 0-2 the badge by tier, 3-7 its
// inner mark, 8-22 a dot; the pivot is the top-left corner, so the icon hangs below and right of
// the point it is drawn at (the sprite placement stands it on its bottom
// centre regardless).
void levelIcons(std::vector<Entry>& out, json& manifest) {
  roomSheet(
      out, manifest, "V/Etc/LevelIcons", 69, 18, 18,
      [](SDL_Surface* s, int frame, int x) {
        // Three sets of 23, one for each 225 levels, the badge's rim darker
        // in each.
        const Rgb tiers[3] = {{120, 200, 90}, {90, 160, 240}, {240, 180, 60}};
        const Rgb rims[3] = {{255, 255, 255}, {255, 225, 138}, {255, 140, 90}};
        const int i = frame % 23;
        if (i < 3) framedBox(s, x, 0, 18, 18, rims[frame / 23], tiers[i], 2);
        else if (i < 8) paint(s, x + 6, 5 + (i - 3) % 2, 6, 6, {255, 255, 255});
        else paint(s, x + 8, 13, 2, 2, {20, 40, 80});
      },
      0, 0);
}

void emoteIcon(std::vector<Entry>& out, json& manifest) {
  roomSheet(out, manifest, "Emotion/icon_H065", 1, 40, 40, [](SDL_Surface* s, int, int x) {
    framedBox(s, x + 2, 2, 36, 36, {120, 70, 0}, {255, 210, 60}, 2);
    paint(s, x + 12, 13, 5, 6, {60, 30, 0});
    paint(s, x + 23, 13, 5, 6, {60, 30, 0});
    paint(s, x + 11, 26, 18, 3, {60, 30, 0});
  });
}

}  // namespace

void addRoomDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  roomStage(out, "sprites/V/Prepare/XKStage.jpg", {20, 70, 130}, true);
  roomStage(out, "sprites/V/Prepare/XKStageMonster.jpg", {70, 30, 60}, true, true);
  // The stage every waiting room falls back to, art or not.
  roomStage(out, "game/bg/Prepare/XKStage.jpg", {30, 90, 110}, false);
  roomSlots(font, out, manifest);
  roomButton(font, out, manifest, "V/Prepare/PRE_Bt_Start", "BẮT ĐẦU", 196, 52, {200, 70, 30}, 20);
  roomButton(font, out, manifest, "V/Prepare/PRE_Bt_Ready", "SẴN SÀNG", 196, 52, {30, 140, 70}, 20);
  roomButton(font, out, manifest, "V/Prepare/PRE_Bt_Roominfo", "Thông tin", 96, 22, {40, 100, 190}, 11);
  checkBoxes(out, manifest);
  aiBattle(out, manifest);
  levelIcons(out, manifest);
  emoteIcon(out, manifest);
}

}  // namespace mkpack
