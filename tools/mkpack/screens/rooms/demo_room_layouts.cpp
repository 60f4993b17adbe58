// The demo pack's art of the ranked room, the adventure room and the
// extended room-create dialog: their stage pictures, slots, status marks,
// buttons, tabs and the opponent-search panel. What they share with the
// normal waiting room and the lobby (status marks, check boxes, the start,
// ready, map and information buttons, the slots, the random map and the
// game-type icons) is those screens' art, drawn there once.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>

#include "json.h"
#include "mkpack/screens/rooms/rooms.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

using Art = SheetArt;

void stage(SDL_Surface* s, Rgb top, Rgb bottom) {
  for (int y = 0; y < 600; y += 10) {
    const int k = y * 255 / 600;
    paint(s, 0, y, 800, 10,
          {Uint8(top.r + (bottom.r - top.r) * k / 255), Uint8(top.g + (bottom.g - top.g) * k / 255),
           Uint8(top.b + (bottom.b - top.b) * k / 255)});
  }
}

// The cancel button of the room's dialogs.
void sharedRoomArt(Art& a) { a.button("V/Etc/BtCancel", "Huỷ", 100, 34, {170, 50, 50}, 14); }

void ladderArt(Art& a) {
  a.image("sprites/V/Prepare/XKStageLadder.jpg", 800, 600, [](SDL_Surface* s) {
    stage(s, {60, 30, 90}, {20, 50, 110});
    framedBox(s, 20, 52, 380, 30, {255, 214, 107}, {214, 236, 255});   // header
    framedBox(s, 40, 100, 410, 160, {255, 214, 107}, {40, 40, 90});    // slots
    // A box under each slot: the host's own draws no frame.
    for (int x : {54, 186, 318}) framedBox(s, x, 113, 94, 94, {150, 210, 255}, {34, 80, 150}, 3);
    framedBox(s, 20, 276, 440, 280, {255, 214, 107}, {16, 34, 74});    // chat
    framedBox(s, 480, 270, 310, 300, {255, 214, 107}, {30, 44, 96});   // sizes, grade, map
  });
  // The ladder badge of a slot without one of its own, in the slot's corner.
  a.sheet("Slot/LadderDeco_A000", 1, 24, 24, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x + 2, 2, 20, 20, {255, 214, 107}, {60, 90, 150}, 2);
    a.text(s, "★", 11, {x + 2, 2, 20, 20}, {255, 225, 138});
  });
  a.sheet("V/Ladder/Ladder_loadingStage", 1, 374, 183, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 374, 183, {255, 214, 107}, {14, 32, 72}, 3);
    paint(s, x + 10, 10, 354, 26, {40, 90, 170});
    a.text(s, "ĐANG TÌM ĐỐI THỦ", 15, {x, 10, 374, 26}, {255, 225, 138});
  });
  a.sheet("V/Ladder/Ladder_loading", 1, 154, 30, [&](SDL_Surface* s, int, int x) {
    a.text(s, "Đang ghép trận…", 14, {x, 0, 154, 30}, {255, 255, 255});
  });
  a.sheet("V/Ladder/Ladder_loadingBar", 1, 12, 18, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 12, 18, {255, 255, 255}, {120, 220, 140}, 1);
  });
}

void rpgArt(Art& a) {
  a.image("sprites/V/RPG/XKStagePrepare.jpg", 800, 600, [](SDL_Surface* s) {
    stage(s, {20, 70, 50}, {10, 30, 40});
    framedBox(s, 20, 52, 620, 30, {255, 214, 107}, {214, 236, 255});   // header
    framedBox(s, 20, 300, 440, 256, {255, 214, 107}, {16, 40, 40});    // chat
    framedBox(s, 490, 330, 300, 240, {255, 214, 107}, {26, 56, 50});   // stage box
  });
  a.sheet("V/RPG/RPG_PRE_Bt_Slot-Open", 1, 155, 158, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 155, 158, {90, 110, 90}, {30, 44, 36});
    a.text(s, "Ô đóng", 12, {x, 100, 155, 30}, {150, 170, 150});
  });
  a.sheet("V/RPG/RPG_PRE_Bt_Slot-Close", 4, 155, 158, [](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {{40, 90, 70}, {30, 60, 50}, {50, 80, 70}, {70, 130, 100}};
    framedBox(s, x, 0, 155, 158, {255, 214, 107}, bodies[i]);
    paint(s, x + 2, 120, 151, 2, {255, 214, 107});  // the equipment shelf
  });
  a.sheet("V/RPG/RPG_PRE_Img", 4, 155, 20, [&](SDL_Surface* s, int i, int x) {
    const char* marks[4] = {"Chưa sẵn sàng", "Sẵn sàng", "Chủ phòng", "Cửa hàng"};
    const Rgb bodies[4] = {{60, 60, 70}, {40, 160, 80}, {210, 150, 20}, {140, 70, 190}};
    framedBox(s, x, 0, 155, 20, {255, 255, 255}, bodies[i], 1);
    a.text(s, marks[i], 11, {x, 0, 155, 20}, {255, 255, 255});
  });
}

void createDialogArt(Art& a) {
  auto panel = [&](const std::string& name, Rgb body, const std::string& title, int label) {
    a.sheet(name, 1, 760, 420, [&](SDL_Surface* s, int, int x) {
      framedBox(s, x, 0, 760, 420, {255, 214, 107}, body, 3);
      paint(s, x + 10, 10, 740, 40, lighter(body, 30));
      a.text(s, title, 18, {x, 10, 740, 40}, {255, 255, 255});
      framedBox(s, x + 20, 266, 720, 90, {120, 170, 230}, {214, 236, 255});  // the form
      paint(s, x + 22, 268, label, 86, lighter(body, 20));                 // its label column
    });
  };
  panel("V/Lobby/Dlg_Creat_MS2_Extension", {18, 44, 96}, "TẠO PHÒNG", 188);
  panel("V/Lobby/Dlg_Creat-SF", {90, 24, 40}, "TẠO PHÒNG VOZUV UVOVARA", 132);
  const Rgb blue{40, 100, 190};
  a.button("V/IamBoss/Giant_bt", "Đấu trùm", 110, 44, {150, 60, 60}, 13, 8);
  a.button("V/Lobby/Normal_bt01", "Thường", 110, 44, blue, 13, 8);
  a.button("V/Lobby/Monster2_bt01", "Đánh quái", 110, 44, {40, 140, 80}, 13, 8);
  a.button("V/Lobby/Battle_bt01", "Đấu máy", 110, 44, {120, 60, 170}, 13, 8);
  a.button("V/Lobby/Gametype_bt01", "Đặc biệt", 150, 44, {200, 110, 20}, 13, 5);
  a.button("V/Lobby/Gametype_bt02", "", 122, 30, {30, 70, 140}, 11, 5);
  auto big = [&](const std::string& name, Rgb c) {
    a.sheet(name, 2, 52, 51, [&](SDL_Surface* s, int i, int x) {
      framedBox(s, x, 0, 52, 51, {255, 225, 138}, i ? lighter(c, 40) : c);
      a.text(s, "SF", 18, {x, 0, 52, 51}, {255, 255, 255});
    });
  };
  big("V/Lobby/new_SF_Big", {170, 40, 60});
  big("V/Lobby/new_bigSFS", {200, 120, 20});
  a.button("V/Lobby/SuperF_bt", "Fighter", 110, 44, {170, 40, 60}, 13, 8);
  a.button("V/Lobby/SuperF2_bt", "Fighter 2", 110, 44, {200, 80, 40}, 13, 8);
  a.sheet("V/Lobby/Dlg_PasswordBg_Mon2_Extension", 1, 238, 23, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 238, 23, {120, 170, 230}, {255, 255, 255}, 1);
  });
}

}  // namespace

void addRoomLayoutsDemo(std::vector<Entry>& out, json& manifest) {
  Art a{out, manifest, {}};
  sharedRoomArt(a);
  ladderArt(a);
  rpgArt(a);
  createDialogArt(a);
}

}  // namespace mkpack
