// The demo pack's art of the lobby's create-room dialogs (normal, monster
// and ladder), the practice question and the small lock of closed
// difficulties. Sheets another part of the demo already made stay as they are.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/rooms/rooms.h"

namespace mkpack {

namespace {

const Rgb kField{236, 246, 255}, kFieldEdge{120, 170, 230};

// A dialog body with its title band; the rows below are left for the client.
void dialogBody(SheetArt& a, SDL_Surface* s, int x, int w, int h, Rgb body, const std::string& title) {
  framedBox(s, x, 0, w, h, kGoldRim, body, 3);
  paint(s, x + 8, 8, w - 16, 38, lighter(body, 30));
  a.text(s, title, 17, {x, 8, w, 38}, {255, 255, 255});
}

// The form: a light block for the options (their ink is dark) with a
// darker column under the row labels.
void formBlock(SDL_Surface* s, int x, int y, int w, int h, Rgb body) {
  framedBox(s, x + 20, y, w - 40, h, kFieldEdge, {214, 236, 255}, 1);
  paint(s, x + 21, y + 1, 88, h - 2, lighter(body, 18));
}

void fieldBox(SDL_Surface* s, int x, int y, int w, int h) { framedBox(s, x, y, w, h, kFieldEdge, kField, 1); }

// A miniature map: grass tiles in rows.
void mapTiles(SDL_Surface* s, int x, int y, int rows) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 7; ++c)
      paint(s, x + 48 * c, y + 44 * r, 40, 36, (r + c) % 2 ? Rgb{70, 150, 80} : Rgb{90, 170, 100});
}

void createDialogs(SheetArt& a) {
  const Rgb blue{18, 52, 110}, green{22, 78, 60}, violet{70, 30, 100};
  const Rgb ink{14, 52, 110};
  a.sheet("V/Lobby/Dlg_LB-NMCreate", 1, 420, 460, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 420, 460, blue, "TẠO PHÒNG");
    formBlock(s, x, 64, 420, 114, blue);
    fieldBox(s, x + 114, 69, 280, 25);
    a.text(s, "Đặt mật khẩu", 12, {x + 300, 150, 100, 24}, ink);
    // The map area: the room starts on a random map of the waiting room.
    framedBox(s, x + 20, 190, 380, 200, kFieldEdge, lighter(blue, 10), 2);
    mapTiles(s, x + 44, 204, 3);
    a.text(s, "Bản đồ: chọn trong phòng chờ", 13, {x + 20, 346, 380, 30}, {255, 255, 255});
  });
  a.sheet("V/Lobby/Dlg_LB-MMCreate", 1, 420, 433, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 420, 433, green, "ĐÁNH QUÁI");
    // No mode row: name, password and its switch sit 27 px higher.
    formBlock(s, x, 64, 420, 87, green);
    fieldBox(s, x + 114, 69, 280, 25);
    a.text(s, "Đặt mật khẩu", 12, {x + 300, 123, 100, 24}, ink);
    framedBox(s, x + 20, 162, 380, 200, kFieldEdge, lighter(green, 10), 2);
    for (int k = 0; k < 4; ++k) {
      const int cx = x + 70 + 94 * k;
      framedBox(s, cx - 30, 190, 60, 60, kGoldRim, Rgb{Uint8(120 + 30 * k), 60, Uint8(90 + 20 * k)}, 2);
      paint(s, cx - 8, 206, 6, 6, {255, 255, 255});
      paint(s, cx + 4, 206, 6, 6, {255, 255, 255});
    }
    a.text(s, "Boss, ải và phần thưởng: chọn trong phòng chờ", 12, {x + 20, 290, 380, 30}, {255, 255, 255});
  });
  a.sheet("V/Lobby/Dlg_LB-Create_Ladder", 1, 416, 242, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 416, 242, violet, "TẠO PHÒNG LEO HẠNG");
    formBlock(s, x, 66, 416, 114, violet);
    fieldBox(s, x + 119, 72, 274, 23);
  });
  a.sheet("V/Etc/Dlg_CreateImg", 2, 280, 25, [](SDL_Surface* s, int i, int x) {
    if (i == 1) fieldBox(s, x, 0, 280, 25);
  });
}

// The tower's chapter bosses, each a round face in its own colour.
void towerBosses(SheetArt& a) {
  const char* kinds[3] = {"TowerPen", "TowerSeal", "TowerGolem"};
  const Rgb bodies[3] = {{70, 90, 140}, {120, 170, 200}, {140, 120, 90}};
  for (int k = 0; k < 3; ++k)
    a.sheet(std::string("Boss/") + kinds[k] + "_walk_Down", 1, 90, 90, [&](SDL_Surface* s, int, int x) {
      framedBox(s, x + 8, 8, 74, 78, {30, 30, 40}, bodies[k], 4);
      paint(s, x + 26, 30, 12, 12, {255, 255, 255});
      paint(s, x + 52, 30, 12, 12, {255, 255, 255});
      paint(s, x + 32, 60, 26, 6, {60, 20, 20});
    });
}

void practiceQuestion(SheetArt& a) {
  a.sheet("V/Lobby/Dlg_LB-PracticeTutorial", 1, 320, 300, [&](SDL_Surface* s, int, int x) {
    dialogBody(a, s, x, 320, 300, {16, 60, 112}, "LUYỆN TẬP");
    paint(s, x + 26, 62, 268, 2, kFieldEdge);  // over the explanation
    paint(s, x + 12, 250, 296, 36, {12, 44, 90});
  });
  a.button("V/Lobby/LB_Bt_AdviceQuickjoin", "BẮT ĐẦU", 102, 40, {220, 110, 20}, 15);
}

void smallLock(SheetArt& a) {
  a.sheet("V/Etc/Lock_Small_Blue", 1, 13, 14, [](SDL_Surface* s, int, int x) {
    paint(s, x + 3, 0, 7, 2, {150, 200, 255});
    paint(s, x + 2, 1, 2, 6, {150, 200, 255});
    paint(s, x + 9, 1, 2, 6, {150, 200, 255});
    framedBox(s, x, 6, 13, 8, {30, 70, 140}, {110, 170, 240}, 1);
  });
}

}  // namespace

void addRoomCreateDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  createDialogs(a);
  towerBosses(a);
  practiceQuestion(a);
  smallLock(a);
}

}  // namespace mkpack
