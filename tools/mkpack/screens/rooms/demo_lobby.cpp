// The demo pack's lobby art: the stage background, the room slots, theme
// banners, room-number digits, the small icons of a room row and the page
// arrows; the side panel's tabs and arrows, the event widgets, the toolbar,
// the game-type menu, the chat tabs and the bottom bar, whose labels a system
// font writes when the machine has one.
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>

#include "json.h"
#include "mkpack/screens/rooms/rooms.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

// The stage: sky bands, the left column of panels, the room-list board and
// the chat board.
void background(std::vector<Entry>& out) {
  SDL_Surface* s = newSurface(800, 600);
  for (int y = 0; y < 600; y += 10) paint(s, 0, y, 800, 10, {20, Uint8(60 + y / 6), Uint8(120 + y / 8)});
  framedBox(s, 12, 8, 176, 176, {255, 214, 107}, {30, 80, 150});      // event widget
  framedBox(s, 20, 188, 160, 64, {255, 214, 107}, {214, 236, 255});   // player card
  framedBox(s, 28, 256, 156, 296, {255, 214, 107}, {18, 50, 100});    // side panel
  framedBox(s, 208, 40, 584, 60, {255, 214, 107}, {24, 64, 128});     // toolbar
  framedBox(s, 208, 112, 584, 300, {255, 214, 107}, {14, 40, 86});    // room list
  framedBox(s, 208, 420, 584, 140, {255, 214, 107}, {16, 44, 90});    // chat
  paint(s, 0, 566, 800, 34, {10, 24, 52});
  out.push_back({"sprites/V/Lobby/XKStageRenew.jpg", png(s)});
  SDL_FreeSurface(s);
}

// Slot frames: 0 plain, 1 pressed, 2 free, 3 lit.
void lobbySlots(std::vector<Entry>& out, json& manifest) {
  frameStrip(out, manifest, "V/Lobby/LB_Bt_SessionSlot", 4, 272, 82, [](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {{40, 96, 170}, {24, 64, 120}, {30, 52, 90, 200}, {70, 140, 220}};
    const Rgb edges[4] = {{150, 210, 255}, {255, 214, 107}, {80, 110, 150, 200}, {255, 240, 150}};
    framedBox(s, x + 2, 4, 268, 76, edges[i], bodies[i]);
    if (i == 2) {  // a free slot: a plus sign
      paint(s, x + 128, 30, 16, 4, {120, 160, 210});
      paint(s, x + 134, 24, 4, 16, {120, 160, 210});
    }
  });
}

// Theme banners: frame 2 is what the room list shows.
void banners(std::vector<Entry>& out, json& manifest) {
  struct Theme {
    const char* name;
    Rgb sky, ground;
  };
  const Theme themes[] = {
      {"Village", {110, 190, 250}, {90, 170, 70}},     {"Desert", {250, 210, 120}, {210, 160, 80}},
      {"Ice", {190, 230, 255}, {230, 245, 255}},       {"Forest", {80, 160, 90}, {40, 110, 50}},
      {"Patrit", {90, 170, 230}, {140, 100, 60}},      {"Cookie", {250, 200, 160}, {170, 110, 60}},
      {"MonRobot", {120, 120, 140}, {70, 70, 90}},     {"MonBig", {150, 70, 70}, {90, 40, 40}},
      {"Monster", {130, 60, 130}, {70, 30, 70}},       {"Random", {230, 120, 200}, {120, 80, 200}},
      {"ThemeDefault", {150, 170, 200}, {100, 120, 150}}, {"IamBoss", {220, 80, 40}, {120, 40, 20}},
      {"Factory", {160, 160, 150}, {110, 100, 90}},    {"Mine", {120, 100, 80}, {80, 60, 40}},
      {"Tomb", {210, 190, 130}, {150, 120, 70}},       {"Ocean", {40, 120, 200}, {20, 70, 150}},
      {"Cemetery", {90, 90, 120}, {60, 60, 70}},       {"MonGolem", {140, 120, 90}, {90, 80, 60}},
      {"MonSeal", {170, 210, 240}, {110, 150, 190}},   {"MonTurtle", {100, 190, 160}, {50, 130, 100}},
      {"SnowyFields", {220, 235, 250}, {250, 250, 255}}, {"Camp", {150, 160, 100}, {100, 110, 60}},
      {"Xmas", {200, 60, 60}, {240, 240, 240}},        {"Zombie", {100, 120, 80}, {60, 70, 50}},
      {"Clover", {120, 200, 120}, {60, 150, 60}},      {"BookMarkRandom", {250, 220, 120}, {230, 120, 60}},
      {"RPG", {90, 150, 110}, {60, 100, 60}},
  };
  for (const Theme& t : themes) {
    // Frame 0 the banner, 1 the small icon of the map lists (top left,
    // the rest of its cell clear), 2 the banner again.
    frameStrip(out, manifest, std::string("V/Theme/") + t.name, 3, 68, 54, [&t](SDL_Surface* s, int i, int x) {
      if (i == 1) {
        framedBox(s, x, 0, 14, 12, {255, 255, 255}, t.sky, 1);
        paint(s, x + 1, 7, 12, 4, t.ground);
        return;
      }
      framedBox(s, x, 0, 68, 54, {255, 255, 255}, t.sky, 2);
      paint(s, x + 2, 34, 64, 18, t.ground);
      paint(s, x + 44, 8, 12, 12, {255, 240, 140});  // the sun
    });
  }
}

// Seven-segment digits in three sets: grey ones (0-9) for full or running
// rooms, bright ones (10-19) and the monster rooms' red ones (20-29).
void digits(std::vector<Entry>& out, json& manifest) {
  static const char* const kSegs[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg",
                                        "abcdfg"};
  frameStrip(out, manifest, "V/Etc/Room_Num", 30, 10, 15, [](SDL_Surface* s, int i, int x) {
    const Rgb inks[3] = {{150, 150, 160}, {255, 236, 120}, {255, 110, 90}};
    Rgb ink = inks[i / 10];
    for (const char* c = kSegs[i % 10]; *c; ++c) {
      switch (*c) {
        case 'a': paint(s, x + 1, 0, 8, 2, ink); break;
        case 'b': paint(s, x + 7, 0, 2, 8, ink); break;
        case 'c': paint(s, x + 7, 7, 2, 8, ink); break;
        case 'd': paint(s, x + 1, 13, 8, 2, ink); break;
        case 'e': paint(s, x + 1, 7, 2, 8, ink); break;
        case 'f': paint(s, x + 1, 0, 2, 8, ink); break;
        case 'g': paint(s, x + 1, 6, 8, 2, ink); break;
      }
    }
  });
  // The marker of special rooms: a star-like badge.
  frameStrip(out, manifest, "V/Etc/SpecialRoomChar", 1, 12, 15, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 1, 12, 13, {255, 200, 60}, {200, 80, 20}, 2);
    paint(s, x + 5, 3, 2, 9, {255, 240, 160});
    paint(s, x + 2, 6, 8, 2, {255, 240, 160});
  });
}

// The row icons of "V/Lobby/LB_Img", 20 x 20 each: 0 the lock, 1, 2 and 22
// the room kinds, mode and filter icons, and the state-badge stand-ins.
void rowIcons(std::vector<Entry>& out, json& manifest) {
  frameStrip(out, manifest, "V/Lobby/LB_Img", 86, 20, 20, [](SDL_Surface* s, int i, int x) {
    switch (i) {
      case 0:  // lock
        paint(s, x + 6, 2, 8, 2, {240, 200, 80});
        paint(s, x + 5, 3, 2, 7, {240, 200, 80});
        paint(s, x + 13, 3, 2, 7, {240, 200, 80});
        framedBox(s, x + 3, 9, 14, 10, {150, 100, 20}, {250, 210, 80}, 1);
        break;
      case 1:  // room kind 0: a heart
      case 2:  // room kind 1: a sword
      case 22: {  // room kind 2: a shield
        Rgb c = i == 1 ? Rgb{255, 120, 160} : i == 2 ? Rgb{200, 220, 255} : Rgb{120, 220, 140};
        framedBox(s, x + 3, 3, 14, 14, {20, 30, 60}, c, 2);
        break;
      }
      case 61:
      case 62:
      case 63:
      case 85:
        framedBox(s, x, 4, 20, 12, {30, 30, 30}, {200, 200, 200}, 1);
        break;
      default: {  // mode and filter icons: a coloured disc-like square
        Rgb c{Uint8(60 + (i * 37) % 190), Uint8(80 + (i * 53) % 170), Uint8(90 + (i * 71) % 160)};
        framedBox(s, x + 2, 2, 16, 16, {250, 250, 250}, c, 2);
      }
    }
  });
  frameStrip(out, manifest, "V/Etc/FireSessionIcon", 4, 14, 18, [](SDL_Surface* s, int i, int x) {
    paint(s, x + 3, 6 + i % 2, 8, 11 - i % 2, {255, 120, 20});
    paint(s, x + 5, 2 + (i % 3), 4, 8, {255, 220, 80});
  });
}

// The page arrows: normal, pressed, disabled, hover.
void arrows(std::vector<Entry>& out, json& manifest) {
  for (int dir = 0; dir < 2; ++dir) {
    const char* name = dir == 0 ? "V/Lobby/LB_Bt_Left01" : "V/Lobby/LB_Bt_Right01";
    frameStrip(out, manifest, name, 4, 36, 22, [dir](SDL_Surface* s, int i, int x) {
      const Rgb bodies[4] = {{50, 120, 200}, {30, 80, 140}, {90, 90, 100}, {90, 170, 240}};
      framedBox(s, x, 0, 36, 22, {255, 214, 107}, bodies[i]);
      for (int k = 0; k < 6; ++k) {
        int col = dir == 0 ? x + 12 + k : x + 23 - k;
        paint(s, col, 11 - k, 1, 2 * k + 1, {255, 255, 255});
      }
    });
  }
}

// The side panel's tab buttons (frame 3 chosen, 4 hovered) and its page
// arrows (normal, pressed, disabled, hovered).
void sidePanel(std::vector<Entry>& out, json& manifest) {
  for (const char* name : {"V/Lobby/LB_Bt_All", "V/Lobby/LB_Bt_Guild"}) {
    const bool guild = std::string(name).ends_with("Guild");
    frameStrip(out, manifest, name, 5, 54, 22, [guild](SDL_Surface* s, int i, int x) {
      const Rgb normal = guild ? Rgb{120, 70, 20} : Rgb{10, 70, 150};
      const Rgb chosen = guild ? Rgb{220, 140, 30} : Rgb{0, 140, 230};
      const Rgb hover = guild ? Rgb{170, 100, 30} : Rgb{30, 100, 190};
      framedBox(s, x, 0, 54, 22, {255, 214, 107}, i == 3 ? chosen : i == 4 ? hover : normal, 1);
    });
  }
  // Each arrow keeps to the outer part of its 16-pixel cell, leaving the
  // inner part clear for the page summary between the two.
  for (int dir = 0; dir < 2; ++dir) {
    const char* name = dir == 0 ? "V/Etc/HScroll_BtLeft" : "V/Etc/HScroll_BtRight";
    frameStrip(out, manifest, name, 4, 16, 16, [dir](SDL_Surface* s, int i, int x) {
      const Rgb bodies[4] = {{50, 120, 200}, {30, 80, 140}, {70, 75, 90}, {90, 170, 240}};
      const int left = dir == 0 ? x : x + 6;
      framedBox(s, left, 1, 10, 14, {255, 214, 107}, bodies[i], 1);
      for (int k = 0; k < 3; ++k) {
        int col = dir == 0 ? left + 3 + k : left + 6 - k;
        paint(s, col, 8 - k, 1, 2 * k + 1, i == 2 ? Rgb{130, 130, 140} : Rgb{255, 255, 255});
      }
    });
  }
}

// Seven-segment glyph of digit d in a w x h cell at (x, 0), stroke t.
void segDigit(SDL_Surface* s, int d, int x, int w, int h, int t, Rgb ink) {
  static const char* const kSegs[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg",
                                        "abcdfg"};
  const int mid = (h - t) / 2;
  for (const char* c = kSegs[d]; *c; ++c) {
    switch (*c) {
      case 'a': paint(s, x, 0, w, t, ink); break;
      case 'b': paint(s, x + w - t, 0, t, mid + t, ink); break;
      case 'c': paint(s, x + w - t, mid, t, h - mid, ink); break;
      case 'd': paint(s, x, h - t, w, t, ink); break;
      case 'e': paint(s, x, mid, t, h - mid, ink); break;
      case 'f': paint(s, x, 0, t, mid + t, ink); break;
      case 'g': paint(s, x, mid, w, t, ink); break;
    }
  }
}

// A button skin: normal, pressed, disabled, hover, with a small mark.
template <class Mark>
void eventButton(std::vector<Entry>& out, json& manifest, const std::string& name, int w, int h, Rgb body,
                 Mark mark) {
  frameStrip(out, manifest, name, 4, w, h, [w, h, body, mark](SDL_Surface* s, int i, int x) {
    const Rgb shade[4] = {body, {Uint8(body.r * 3 / 4), Uint8(body.g * 3 / 4), Uint8(body.b * 3 / 4)},
                          {110, 110, 120}, {Uint8(std::min(255, body.r + 40)), Uint8(std::min(255, body.g + 40)),
                                            Uint8(std::min(255, body.b + 40))}};
    framedBox(s, x, 0, w, h, {255, 244, 200}, shade[i]);
    mark(s, x);
  });
}

// The dog's face: head, ears, eyes and nose.
void dogFace(SDL_Surface* s, int x, int y, int size) {
  const int e = size / 4;
  paint(s, x, y + e / 2, e, size / 2, {120, 70, 30});
  paint(s, x + size - e, y + e / 2, e, size / 2, {120, 70, 30});
  framedBox(s, x + e / 2, y, size - e, size - 2, {110, 60, 25}, {225, 170, 100}, 2);
  paint(s, x + size / 3, y + size / 3, 4, 4, {30, 20, 10});
  paint(s, x + size * 2 / 3 - 4, y + size / 3, 4, 4, {30, 20, 10});
  paint(s, x + size / 2 - 4, y + size / 2 + 2, 8, 6, {50, 30, 20});
}

// The cat's face: head, pointed ears, eyes, nose and whiskers.
void catFace(SDL_Surface* s, int x, int y, int size) {
  const int e = size / 4;
  for (int k = 0; k < e; ++k) {  // the ears narrow to a point
    paint(s, x + 2 + k / 2, y + k, e - k, 1, {90, 90, 100});
    paint(s, x + size - 2 - e + k / 2, y + k, e - k, 1, {90, 90, 100});
  }
  framedBox(s, x, y + e / 2, size, size - e / 2 - 2, {80, 80, 95}, {200, 200, 215}, 2);
  paint(s, x + size / 3 - 2, y + size / 2 - 2, 4, 6, {40, 140, 60});
  paint(s, x + size * 2 / 3 - 2, y + size / 2 - 2, 4, 6, {40, 140, 60});
  paint(s, x + size / 2 - 3, y + size * 2 / 3, 6, 4, {230, 120, 150});
  paint(s, x + 4, y + size * 2 / 3 + 2, size / 4, 1, {60, 60, 70});
  paint(s, x + size - 4 - size / 4, y + size * 2 / 3 + 2, size / 4, 1, {60, 60, 70});
}

// One pet's lobby widget. Its places (canvas pixels) are those the client
// draws the pet's back, button, rice digits and clock at; the back's art is
// drawn relative to its own place so the pieces land where they belong.
struct PetWidgetArt {
  const char* back;
  const char* button;
  const char* rice;
  const char* time;
  const char* popup;
  int backX, backY, buttonX, buttonY, riceX, riceY, minutesX, timeY;
  int width, buttonW;
  bool moves;  // two back frames: the pet hops
  bool cat;
  Rgb body, light, ink;
};

void petWidget(std::vector<Entry>& out, json& manifest, const PetWidgetArt& p) {
  frameStrip(out, manifest, p.back, p.moves ? 2 : 1, p.width, 140, [p](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 8, p.width - 2, 130, {255, 214, 107}, p.light, 3);
    const int hop = i == 1 ? -3 : 0;
    if (p.cat)
      catFace(s, x + 10, 14 + hop, 56);
    else
      dogFace(s, x + 8, 16 + hop, 50);
    // The rice bowl left of the rice digits, the clock left of the minutes.
    const int bowlX = x + p.riceX - p.backX - 18, bowlY = p.riceY - p.backY;
    framedBox(s, bowlX, bowlY, 14, 13, {140, 90, 40}, {255, 255, 255}, 2);
    const int clockX = x + p.minutesX - p.backX - 15, clockY = p.timeY - p.backY;
    framedBox(s, clockX, clockY, 10, 10, {60, 60, 90}, {230, 240, 255}, 2);
    paint(s, clockX + 4, clockY + 2, 2, 4, {60, 60, 90});
  });
  eventButton(out, manifest, p.button, p.buttonW, 26, p.body, [p](SDL_Surface* s, int x) {
    const int mid = x + p.buttonW / 2;
    paint(s, mid - 16, 11, 32, 4, {255, 250, 235});  // a bone, or a fish for the cat
    paint(s, mid - 20, 8, 6, 10, {255, 250, 235});
    paint(s, mid + (p.cat ? 12 : 14), 8, 6, 10, {255, 250, 235});
  });
  frameStrip(out, manifest, p.rice, 10, 9, 13,
             [p](SDL_Surface* s, int i, int x) { segDigit(s, i, x, 9, 13, 2, p.ink); });
  frameStrip(out, manifest, p.time, 11, 6, 10, [](SDL_Surface* s, int i, int x) {
    if (i < 10) return segDigit(s, i, x, 6, 10, 1, {40, 50, 110});
    paint(s, x + 2, 2, 2, 2, {40, 50, 110});
    paint(s, x + 2, 6, 2, 2, {40, 50, 110});
  });
  // The login popup: the pet and its eight bowls of a full day.
  frameStrip(out, manifest, p.popup, 1, 320, 64, [p](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 320, 64, {255, 214, 107}, p.light, 3);
    if (p.cat)
      catFace(s, x + 10, 6, 50);
    else
      dogFace(s, x + 10, 8, 48);
    for (int k = 0; k < 8; ++k) framedBox(s, x + 74 + k * 30, 24, 22, 18, {140, 90, 40}, {255, 255, 255}, 2);
  });
}

// The lobby's event widgets: the pet care of the dog and of the cat (back,
// button, rice and time digits, login popup), the plant tree and the
// treasure island, and the arrows between them.
void eventWidgets(std::vector<Entry>& out, json& manifest) {
  petWidget(out, manifest,
            {"V/Lobby/LB_DlgTakeCareOfDog", "V/Lobby/LB_Bt_TakeCareOfDog", "V/Lobby/LB_Rice_TakeCareOfDog",
             "V/Lobby/LB_Time_TakeCareOfDog", "V/Lobby/LB_dlg_TakeCareOfDogPopUp", 26, 0, 97, 68, 54, 88, 56, 113,
             160, 80, true, false, {240, 130, 40}, {250, 226, 170}, {150, 60, 20}});
  petWidget(out, manifest,
            {"V/TakeCareOfEvent/TakeCareOf_Widget_LobbyBg_Cat", "V/TakeCareOfEvent/TakeCareOf_Widget_Lobby_ReciveBtn_Cat",
             "V/TakeCareOfEvent/TakeCareOf_RiceCount_Cat", "V/TakeCareOfEvent/TakeCareOf_TimeCount_Cat",
             "V/TakeCareOfEvent/TakeCareOf_LoginEventPopup_Cat", 5, 2, 14, 85, 111, 64, 113, 93, 188, 84, false, true,
             {200, 90, 160}, {240, 220, 245}, {120, 40, 110}});
  frameStrip(out, manifest, "V/Lobby/EventPlantTree_LB_Dlg", 1, 188, 140, [](SDL_Surface* s, int, int x) {
    // The button sits at the left edge, so this panel starts there too.
    framedBox(s, x, 8, 188, 130, {255, 214, 107}, {200, 240, 190}, 3);
    paint(s, x + 126, 60, 10, 50, {120, 80, 40});           // trunk
    framedBox(s, x + 100, 20, 62, 46, {40, 120, 40}, {90, 190, 80}, 3);  // crown
    paint(s, x + 112, 34, 8, 8, {240, 60, 60});              // fruits
    paint(s, x + 140, 40, 8, 8, {240, 60, 60});
    paint(s, x + 8, 110, 172, 20, {150, 110, 60});           // soil
  });
  eventButton(out, manifest, "V/Lobby/EventPlantTree_LB_Bt", 86, 26, {60, 160, 60}, [](SDL_Surface* s, int x) {
    paint(s, x + 41, 6, 4, 14, {255, 255, 255});
    paint(s, x + 35, 8, 6, 4, {200, 255, 200});
    paint(s, x + 45, 10, 6, 4, {200, 255, 200});
  });
  frameStrip(out, manifest, "V/Quest/Marble_main_Uni", 2, 44, 44, [](SDL_Surface* s, int i, int x) {
    const int y = i;  // bobs by one pixel
    framedBox(s, x + 4, 14 + y, 32, 22, {200, 200, 230}, {255, 255, 255}, 2);  // body
    framedBox(s, x + 26, 4 + y, 14, 14, {200, 200, 230}, {255, 255, 255}, 2);  // head
    paint(s, x + 36, 0 + y, 3, 6, {255, 210, 60});                           // horn
    paint(s, x + 8, 36 + y, 4, 6, {200, 200, 230});
    paint(s, x + 28, 36 + y, 4, 6, {200, 200, 230});
  });
  // The die stands low in its cell, clear of the title above it.
  frameStrip(out, manifest, "V/Quest/Marble_item_Dice", 1, 36, 36, [](SDL_Surface* s, int, int x) {
    framedBox(s, x + 6, 10, 26, 26, {120, 20, 20}, {255, 255, 255}, 2);
    for (int k : {0, 7, 14}) paint(s, x + 11 + k, 15 + k, 4, 4, {200, 30, 30});
  });
  eventButton(out, manifest, "V/GlobalUI/Marble_GlobalBar_Bt_VI", 86, 26, {40, 120, 220}, [](SDL_Surface* s, int x) {
    framedBox(s, x + 35, 5, 16, 16, {120, 70, 20}, {240, 190, 60}, 2);  // a chest
    paint(s, x + 35, 11, 16, 2, {120, 70, 20});
  });
}

// ---- toolbar, game-type menu, chat and the bottom bar ------------------------

// A button of four frames (normal, pressed, disabled, hover) with a label.
void labelled(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name,
              const std::string& text, int w, int h, Rgb base, int size = 12) {
  frameStrip(out, manifest, name, 4, w, h, [&](SDL_Surface* s, int i, int x) {
    const Rgb bodies[4] = {base,
                           {Uint8(base.r / 2), Uint8(base.g / 2), Uint8(base.b / 2)},
                           {100, 100, 110},
                           {Uint8(std::min(255, base.r + 50)), Uint8(std::min(255, base.g + 50)),
                            Uint8(std::min(255, base.b + 50))}};
    framedBox(s, x, 0, w, h, {255, 214, 107}, bodies[i]);
    font.write(s, text, size, {x, 0, w, h}, i == 2 ? Rgb{200, 200, 200} : Rgb{255, 255, 255});
  });
}

void toolbar(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_CreateRenew", "Tạo phòng", 134, 44, {0, 150, 80}, 15);
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_QuickJoinRenew", "Vào nhanh", 125, 44, {220, 120, 0}, 15);
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_GameTypeRenew", "▼", 44, 30, {40, 100, 190});
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_WaitRoomRenew", "Phòng chờ", 100, 34, {40, 100, 190});
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_ShowAllRenew", "Xem hết", 100, 34, {40, 100, 190});
  labelled(font, out, manifest, "V/Lobby/LB_Bt_T_PracticeRenew", "Luyện tập", 110, 34, {120, 60, 170});
}

// The menu's pieces: 0 the first row, 1 first-group rows, 3 the first
// second-group row, 2 the later ones, 4 the bottom edge; each its own height.
void gameTypeMenu(std::vector<Entry>& out, json& manifest) {
  const int heights[5] = {39, 35, 32, 32, 6};
  SDL_Surface* s = newSurface(5 * 144, 39);
  json frames = json::array();
  for (int i = 0; i < 5; ++i) {
    const int x = i * 144, h = heights[i];
    const Rgb body = i == 0 || i == 1 ? Rgb{14, 48, 104} : Rgb{8, 30, 70};
    paint(s, x, 0, 144, h, {255, 214, 107});
    paint(s, x + 2, i == 0 ? 2 : 0, 140, i == 4 ? h - 2 : h - (i == 0 ? 2 : 0), body);
    if (i == 3) paint(s, x + 2, 0, 140, 1, {255, 214, 107});
    frames.push_back(frameCell(x, 0, 144, h));
  }
  out.push_back({"sprites/V/Lobby/LB_Tab_GameSelect.png", png(s)});
  SDL_FreeSurface(s);
  manifest["V/Lobby/LB_Tab_GameSelect"] = {{"frames", frames}};
  frameStrip(out, manifest, "V/Lobby/LB_Tab_GameSelect_Over", 1, 136, 30,
             [](SDL_Surface* s, int, int x) { paint(s, x, 0, 136, 30, {60, 140, 230, 160}); });
}

void chatPieces(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  for (const char* name : {"V/Lobby/LB_CT_Tab-L", "V/Lobby/LB_CT_Tab-C", "V/Lobby/LB_CT_Tab-R"})
    frameStrip(out, manifest, name, 4, 188, 22, [](SDL_Surface* s, int i, int x) {
      framedBox(s, x, 0, 188, 22, {255, 214, 107}, i == 3 ? Rgb{20, 70, 150} : Rgb{10, 36, 80});
    });
  frameStrip(out, manifest, "V/Etc/VScroll_BtUp", 4, 19, 18, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 19, 18, {255, 214, 107}, i == 2 ? Rgb{70, 70, 80} : Rgb{40, 100, 190});
    for (int k = 0; k < 5; ++k) paint(s, x + 9 - k, 6 + k, 2 * k + 1, 1, {255, 255, 255});
  });
  frameStrip(out, manifest, "V/Etc/VScroll_BtDown", 4, 19, 18, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 19, 18, {255, 214, 107}, i == 2 ? Rgb{70, 70, 80} : Rgb{40, 100, 190});
    for (int k = 0; k < 5; ++k) paint(s, x + 9 - k, 11 - k, 2 * k + 1, 1, {255, 255, 255});
  });
  frameStrip(out, manifest, "V/Etc/VScroll_Ball", 1, 19, 14,
             [](SDL_Surface* s, int, int x) { framedBox(s, x, 0, 19, 14, {255, 214, 107}, {90, 170, 240}); });
  labelled(font, out, manifest, "V/Etc/BtSpeaker_Speaker", "Loa", 48, 26, {214, 118, 0});
}

void bottomBar(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  frameStrip(out, manifest, "V/GlobalUI/Dlg_Back", 1, 800, 34, [](SDL_Surface* s, int, int x) {
    paint(s, x, 0, 800, 34, {10, 24, 52});
    paint(s, x, 0, 800, 2, {255, 214, 107});
  });
  const Rgb blue{40, 100, 190};
  labelled(font, out, manifest, "V/GlobalUI/BtMenu", "Menu", 80, 24, blue);
  labelled(font, out, manifest, "V/GlobalUI/BtBack", "◀", 40, 24, blue);
  labelled(font, out, manifest, "V/GlobalUI/BtShop", "Cửa hàng", 74, 24, {200, 120, 0}, 11);
  labelled(font, out, manifest, "V/GlobalUI/BtLobby", "Sảnh", 86, 24, blue);
  labelled(font, out, manifest, "V/GlobalUI/BtBasket", "Đập trứng", 77, 22, {180, 60, 120}, 11);
  // A glint running across the egg game's button, six frames.
  frameStrip(out, manifest, "V/GlobalUI/BtBasket_Ani01", 6, 77, 22, [](SDL_Surface* s, int i, int x) {
    for (int k = 0; k < 6; ++k) paint(s, x + 6 + 12 * i + k, 3 + k, 3, 1, {255, 255, 255, 150});
  });
  labelled(font, out, manifest, "V/GlobalUI/BtGachapon", "VaruZize", 77, 22, {120, 60, 180}, 11);
  frameStrip(out, manifest, "V/GlobalUI/MenuDlg_MMarbleBack", 4, 86, 20,
             [](SDL_Surface* s, int, int x) { paint(s, x, 0, 86, 20, {12, 30, 66, 235}); });
  labelled(font, out, manifest, "V/GlobalUI/BtQuest", "Nhiệm vụ", 72, 24, {0, 150, 80}, 11);
  labelled(font, out, manifest, "V/GlobalUI/BtMyitem", "Túi đồ", 76, 24, blue, 11);
  labelled(font, out, manifest, "V/GlobalUI/BtMessenger", "✉", 40, 24, blue, 14);
  labelled(font, out, manifest, "V/GlobalUI/BtExit", "Thoát", 46, 24, {190, 40, 40}, 11);
}

}  // namespace

void addLobbyDemo(std::vector<Entry>& out, json& manifest) {
  background(out);
  lobbySlots(out, manifest);
  banners(out, manifest);
  digits(out, manifest);
  rowIcons(out, manifest);
  arrows(out, manifest);
  sidePanel(out, manifest);
  eventWidgets(out, manifest);
  LabelFont font;
  toolbar(font, out, manifest);
  gameTypeMenu(out, manifest);
  chatPieces(font, out, manifest);
  bottomBar(font, out, manifest);
}

}  // namespace mkpack
