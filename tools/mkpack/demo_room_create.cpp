// The demo pack's art of the lobby's create-room dialogs (normal, monster
// and ladder), the practice question and the small lock of closed
// difficulties. Sheets another part of the demo already made stay as they are.
#include <string>

#include "json.h"
#include "mkpack/demo_art.h"
#include "mkpack/mkpack.h"

namespace mkpack {

namespace {

const Rgb kRim{255, 214, 107}, kField{236, 246, 255}, kFieldEdge{120, 170, 230};

void paintBox(SDL_Surface* s, int x, int y, int w, int h, Rgb c) { fill(s, x, y, w, h, c.r, c.g, c.b, c.a); }

// A dialog body with its title band; the rows below are left for the client.
void dialogBody(SheetArt& a, SDL_Surface* s, int x, int w, int h, Rgb body, const std::string& title) {
  framedBox(s, x, 0, w, h, kRim, body, 3);
  paintBox(s, x + 8, 8, w - 16, 38, lighter(body, 30));
  a.text(s, title, 17, {x, 8, w, 38}, {255, 255, 255});
}

// The light band behind a form row, from the label column to the right edge.
void formRow(SDL_Surface* s, int x, int y, int w, Rgb body) { paintBox(s, x + 20, y, w - 40, 28, lighter(body, 18)); }

void fieldBox(SDL_Surface* s, int x, int y, int w, int h) { framedBox(s, x, y, w, h, kFieldEdge, kField, 1); }

void createDialogs(SheetArt& a) {
  const Rgb blue{18, 52, 110}, green{22, 78, 60};
  a.sheet("V/Lobby/Dlg_LB-NMCreate", 1, 420, 460, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 420, 460, blue, "TẠO PHÒNG");
    for (int y : {66, 93, 120, 147}) formRow(s, x, y, 420, blue);
    fieldBox(s, x + 114, 69, 280, 25);
    // The map area: the room starts on a random map of the waiting room.
    framedBox(s, x + 20, 186, 380, 206, kFieldEdge, lighter(blue, 10), 2);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 7; ++c)
        paintBox(s, x + 44 + 48 * c, 206 + 44 * r, 40, 36, (r + c) % 2 ? Rgb{70, 150, 80} : Rgb{90, 170, 100});
    a.text(s, "Bản đồ: chọn trong phòng chờ", 13, {x + 20, 366, 380, 24}, {255, 255, 255});
  });
  a.sheet("V/Lobby/Dlg_LB-MMCreate", 1, 420, 433, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 420, 433, green, "ĐÁNH QUÁI");
    // No mode row: name, password and its switch.
    for (int y : {66, 93, 120}) formRow(s, x, y, 420, green);
    fieldBox(s, x + 114, 69, 280, 25);
    framedBox(s, x + 20, 150, 380, 210, kFieldEdge, lighter(green, 10), 2);
    for (int k = 0; k < 4; ++k) {
      const int cx = x + 70 + 94 * k;
      framedBox(s, cx - 30, 190, 60, 60, kRim, Rgb{Uint8(120 + 30 * k), 60, Uint8(90 + 20 * k)}, 2);
      paintBox(s, cx - 8, 206, 6, 6, {255, 255, 255});
      paintBox(s, cx + 4, 206, 6, 6, {255, 255, 255});
    }
    a.text(s, "Boss, ải và phần thưởng: chọn trong phòng chờ", 12, {x + 20, 300, 380, 24}, {255, 255, 255});
  });
  a.sheet("V/Lobby/Dlg_LB-Create_Ladder", 1, 416, 242, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 416, 242, {70, 30, 100}, "TẠO PHÒNG LEO HẠNG");
    for (int y : {68, 95, 122, 149}) formRow(s, x, y, 416, {70, 30, 100});
    fieldBox(s, x + 119, 72, 274, 23);
  });
  a.sheet("V/Etc/Dlg_CreateImg", 2, 280, 25, [](SDL_Surface* s, int i, int x) {
    if (i == 1) fieldBox(s, x, 0, 280, 25);
  });
}

void practiceQuestion(SheetArt& a) {
  a.sheet("V/Lobby/Dlg_LB-PracticeTutorial", 1, 320, 300, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 320, 300, {16, 60, 112}, "LUYỆN TẬP");
    framedBox(s, x + 24, 70, 272, 96, kFieldEdge, {24, 76, 140}, 1);
    paintBox(s, x + 12, 250, 296, 36, {12, 44, 90});
  });
  a.button("V/Lobby/LB_Bt_AdviceQuickjoin", "BẮT ĐẦU", 102, 40, {220, 110, 20}, 15);
}

void smallLock(SheetArt& a) {
  a.sheet("V/Etc/Lock_Small_Blue", 1, 13, 14, [](SDL_Surface* s, int, int x) {
    paintBox(s, x + 3, 0, 7, 2, {150, 200, 255});
    paintBox(s, x + 2, 1, 2, 6, {150, 200, 255});
    paintBox(s, x + 9, 1, 2, 6, {150, 200, 255});
    framedBox(s, x, 6, 13, 8, {30, 70, 140}, {110, 170, 240}, 1);
  });
}

}  // namespace

void addRoomCreateDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  createDialogs(a);
  practiceQuestion(a);
  smallLock(a);
}

}  // namespace mkpack
