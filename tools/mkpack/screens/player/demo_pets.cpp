// The demo pack's art of the pet column and the pet dialogs: the column's
// stage with its skin slot, the lock, hearts and action buttons, the pet
// skin dialog and its arrows, the upgrade glows, and the new-item marks.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kPetRim{255, 214, 107}, kPetNavy{16, 48, 110, 240}, kPetSky{120, 176, 232};

// The column is 172 x 420; the skin slot shows the part 90 pixels to the
// right of the slot, so that part is painted as the slot's own background.
void petStageArt(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Stage_Pet", 1, 172, 420, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 172, 420, kPetRim, kPetNavy, 3);
    paint(s, 106, 12, 53, 32, {30, 70, 140});
    framedBox(s, 10, 70, 152, 104, {90, 140, 210}, kPetSky);
    paint(s, 10, 150, 152, 24, {96, 150, 90});
    framedBox(s, 10, 250, 152, 128, {90, 140, 210}, {24, 70, 140});
    for (int i = 0; i < 4; ++i) framedBox(s, 18 + 71 * (i % 2), 256 + 61 * (i / 2), 65, 55, {60, 100, 170}, {34, 80, 150}, 1);
  });
}

void badgeArt(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Pet_Lock", 1, 22, 24, [](SDL_Surface* s, int, int) {
    paint(s, 5, 1, 12, 3, {200, 200, 210});
    paint(s, 5, 1, 3, 10, {200, 200, 210});
    paint(s, 14, 1, 3, 10, {200, 200, 210});
    framedBox(s, 1, 10, 20, 14, {120, 90, 20}, {230, 180, 40}, 1);
    paint(s, 10, 14, 2, 6, {60, 40, 10});
  });
  a.sheet("V/MyInfo/MP_Pet_Heart", 1, 11, 10, [](SDL_Surface* s, int, int) {
    paint(s, 1, 1, 4, 4, {235, 50, 90});
    paint(s, 6, 1, 4, 4, {235, 50, 90});
    paint(s, 0, 3, 11, 3, {235, 50, 90});
    paint(s, 2, 6, 7, 2, {235, 50, 90});
    paint(s, 4, 8, 3, 2, {235, 50, 90});
  });
  a.sheet("V/MyInfo/MP_IcoNew", 1, 30, 14, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 30, 14, {255, 255, 255}, {230, 50, 40}, 1);
    a.text(s, "MỚI", 9, {0, 0, 30, 14}, {255, 255, 255});
  });
  // Frame 1 is the separator between two sub-tabs and the middle of a
  // chosen record's tab, stretched; frames 0 and 2 that tab's ends.
  a.sheet("V/MyInfo/MP_BarSubTap", 3, 2, 16, [](SDL_Surface* s, int i, int x) {
    paint(s, x, i == 1 ? 0 : 2, 2, i == 1 ? 16 : 14, {190, 140, 40});
  });
}

void buttonArt(SheetArt& a) {
  a.button("V/MyInfo/MP_Pet_Bt_Upgrade", "Nâng cấp", 56, 24, {200, 120, 30}, 11);
  a.button("V/MyInfo/MP_Pet_Feed_Short", "Cho ăn", 66, 41, {40, 150, 80}, 13);
  a.button("V/MyInfo/MP_Pet_Unseal", "Mở ấn", 66, 41, {150, 70, 170}, 13);
  a.button("V/MyInfo/MP_Pet_LimitlessUnseal", "Vĩnh viễn", 66, 41, {190, 90, 40}, 11);
  a.button("V/Dialog/BtPetcarrierLeft", "◀", 30, 30, {40, 110, 200}, 14);
  a.button("V/Dialog/BtPetcarrierRight", "▶", 30, 30, {40, 110, 200}, 14);
}

// 332 x 290 at (234, 150); the title band at (152 .. 264, 10 .. 60) of the
// art is pasted again under the title by the dialog.
void petDialogArt(SheetArt& a) {
  a.sheet("V/Dialog/Dlg_Petcarrier", 1, 332, 290, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 332, 290, kPetRim, kPetNavy, 3);
    paint(s, 152, 10, 112, 50, {30, 80, 150});
    paint(s, 12, 12, 140, 36, {30, 80, 150});
    framedBox(s, 16, 70, 300, 64, {90, 140, 210}, {24, 62, 128}, 1);
    framedBox(s, 140, 140, 62, 80, {90, 140, 210}, kPetSky, 1);
  });
}

// The upgrade glows over a 24 x 24 pet, and the level-3 look of one demo pet.
void glowArt(std::vector<Entry>& out, json& manifest) {
  for (int lv = 1; lv <= 3; ++lv)
    frameStrip(out, manifest, "V/Pet/Pet_Upgrade0" + std::to_string(lv), 2, 24, 24, [lv](SDL_Surface* s, int f, int x) {
      for (int k = 0; k < lv + 1; ++k) paint(s, x + 2 + 6 * k + 3 * f, 1 + 5 * ((k + f) % 2), 2, 2, {255, 240, 120});
    });
  frameStrip(out, manifest, "Pet/P03_03_Blink", 2, 24, 24, [](SDL_Surface* s, int f, int x) {
    paint(s, x + 3, 5, 18, 16, {255, 120, 60});
    paint(s, x + 6, 1, 12, 4, {255, 220, 80});
    paint(s, x + 8, 10, 2, f ? 1 : 3, {20, 20, 30});
    paint(s, x + 14, 10, 2, f ? 1 : 3, {20, 20, 30});
  });
  // Stood on its feet like the other pets.
  for (json& f : manifest["Pet/P03_03_Blink"]["frames"]) f["ax"] = 12, f["ay"] = 22;
}

// The pet items' icons: two keys, three tickets and a food bowl.
void itemArt(SheetArt& a) {
  struct Icon {
    const char* name;
    Rgb tone;
    const char* mark;
  };
  for (const Icon& i : {Icon{"V/Item/PetKey", {230, 180, 40}, "K"}, Icon{"V/Item/PetKeyInf", {120, 220, 255}, "∞"},
                        Icon{"V/Item/PetTicket1", {250, 140, 160}, "1"}, Icon{"V/Item/PetTicket2", {250, 110, 130}, "2"},
                        Icon{"V/Item/PetTicket3", {240, 80, 100}, "3"}, Icon{"V/Item/PetFood", {150, 200, 90}, "◉"}})
    a.sheet(i.name, 1, 36, 36, [&](SDL_Surface* s, int, int) {
      framedBox(s, 2, 2, 32, 32, {255, 255, 255}, i.tone, 2);
      a.text(s, i.mark, 16, {2, 2, 32, 32}, {40, 30, 20});
    });
}

}  // namespace

void addPetsDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  petStageArt(a);
  badgeArt(a);
  buttonArt(a);
  petDialogArt(a);
  glowArt(out, manifest);
  itemArt(a);
}

}  // namespace mkpack
