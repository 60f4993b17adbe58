// The demo pack's art of the personal-info screen: the stage frame with the
// card's table, the top tabs, the search and exit buttons, the character
// chooser's bars and its portrait cells.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kProfileNavy{16, 48, 110, 240}, kPanel{30, 88, 168}, kLight{226, 238, 250};
// The stage's corner on the screen; the art is laid out in screen pixels.
constexpr int kStageX = 184, kStageY = 15;

// One table row of the card: a label cell and a value cell, light where the
// card writes dark text.
void cardRow(SDL_Surface* s, int y, bool lightValue) {
  const int top = y - 3 - kStageY;
  paint(s, 221 - kStageX, top, 64, 22, {20, 58, 128});
  paint(s, 291 - kStageX, top, 101, 22, lightValue ? kLight : Rgb{20, 58, 128});
}

void profileStageArt(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Stage", 1, 604, 545, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 604, 545, kGoldRim, kProfileNavy, 3);
    a.text(s, "Thông tin cá nhân", 15, {14, 6, 220, 22}, {255, 236, 160});
    // The player's column: stage, coins and the card's table.
    framedBox(s, 200 - kStageX, 84 - kStageY, 212, 418, {90, 140, 210}, kPanel);
    paint(s, 214 - kStageX, 128 - kStageY, 184, 178, {120, 176, 232});
    paint(s, 214 - kStageX, 272 - kStageY, 184, 34, {96, 150, 90});
    framedBox(s, 225 - kStageX, 314 - kStageY, 160, 22, kGoldRim, {14, 34, 70}, 1);
    for (int i = 0; i < 5; ++i) cardRow(s, 353 + 26 * i, i < 3);
    // The page side: the items pages and the profile page draw in it.
    framedBox(s, 418 - kStageX, 92 - kStageY, 364, 458, {90, 140, 210}, {24, 70, 140});
    paint(s, 423 - kStageX, 129 - kStageY, 354, 414, {206, 224, 244});
  });
}

void profileTabArt(SheetArt& a) {
  struct Tab {
    const char *name, *label;
  };
  for (const Tab& t : {Tab{"V/MyInfo/MP_Tab_MyInfo", "Hồ sơ"}, Tab{"V/MyInfo/MP_Tab_MyItem", "Vật phẩm"},
                       Tab{"V/MyInfo/MP_Tab_Myguild", "Hội"}}) {
    // Frames 0 normal, 3 current (wider), 4 hovered.
    a.sheet(t.name, 5, 98, 49, [&](SDL_Surface* s, int i, int x) {
      const int w = i == 3 ? 98 : 84;
      const Rgb body = i == 3 ? Rgb{44, 120, 220} : i == 4 ? Rgb{40, 96, 176} : Rgb{22, 60, 124};
      framedBox(s, x, 0, w, 49, i == 3 ? kGoldRim : Rgb{90, 140, 210}, body);
      a.text(s, t.label, 14, {x, 0, w, 49}, i == 3 ? Rgb{255, 236, 160} : Rgb{210, 228, 255});
    });
  }
}

void chooserArt(SheetArt& a) {
  a.button("V/MyInfo/MP_BtSelChaDown", "Đổi nhân vật ▼", 202, 36, {36, 104, 196}, 14);
  a.button("V/MyInfo/MP_BtSelChaUp", "Đóng ▲", 202, 36, {36, 104, 196}, 14);
  a.button("V/MyInfo/MP_BtSearchItem", "Tìm bạn", 58, 28, {40, 130, 200}, 12);
  a.button("V/MyInfo/MP_BtExit", "THOÁT", 130, 34, {190, 70, 60}, 15);
  struct Face {
    const char *no, *id;
    Rgb tone;
  };
  // The chooser's portrait numbers of the demo characters.
  const Face faces[] = {{"00", "C00", {250, 200, 150}}, {"01", "C01", {255, 170, 200}}, {"06", "C02", {170, 220, 140}},
                        {"02", "C03", {140, 200, 255}}, {"04", "C04", {255, 220, 120}}, {"03", "C05", {200, 160, 255}},
                        {"05", "C06", {255, 150, 120}}, {"14", "C08", {255, 120, 90}},  {"15", "C09", {160, 180, 200}},
                        {"10", "C10", {230, 230, 230}}, {"11", "C11", {180, 220, 255}}, {"13", "C13", {255, 200, 90}},
                        {"18", "C18", {120, 200, 255}}};
  // Frames 0 normal, 2 hovered, 3 the character worn.
  auto cell = [&](SDL_Surface* s, int i, int x) {
    const Rgb edge = i == 3 ? kGoldRim : i == 2 ? Rgb{150, 220, 255} : Rgb{40, 70, 120};
    framedBox(s, x + 3, 2, 92, 61, edge, i == 2 ? Rgb{60, 110, 180} : Rgb{30, 60, 110});
  };
  for (const Face& f : faces)
    a.sheet(std::string("V/Etc/SelChara") + f.no, 4, 97, 65, [&](SDL_Surface* s, int i, int x) {
      cell(s, i, x);
      paint(s, x + 35, 8, 28, 28, f.tone);
      paint(s, x + 41, 18, 4, 4, {20, 20, 30});
      paint(s, x + 53, 18, 4, 4, {20, 20, 30});
      a.text(s, f.id, 11, {x + 3, 42, 92, 16}, {255, 255, 255});
    });
  a.sheet("V/Etc/SelCharaBlank", 4, 97, 65, cell);
}

}  // namespace

void addProfileDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  profileStageArt(a);
  profileTabArt(a);
  chooserArt(a);
}

}  // namespace mkpack
