// The demo pack's art of the waiting room's panels: the character grid's
// cells, marker and scroll bar, the login-stage strip behind the character
// preview, the AI battle chooser, the player popup's skin and the room
// information panel with its check box and close button. Labels are written
// with a system font when the machine has one.
#include <SDL2/SDL_ttf.h>

#include <map>

#include "json.h"
#include "mkpack/screens/rooms/rooms.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

// A sheet of n frames of w x h side by side, frame i painted by
// draw(surface, i, left edge). Unlike frameStrip it writes the sheet even
// when one of that name was made already; the manifest then holds this one.
template <class Draw>
void panelSheet(std::vector<Entry>& out, json& manifest, const std::string& name, int n, int w, int h, Draw draw) {
  SDL_Surface* s = newSurface(n * w, h);
  json frames = json::array();
  for (int i = 0; i < n; ++i) {
    draw(s, i, i * w);
    frames.push_back(frameCell(i * w, 0, w, h));
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

// A grid cell in four states: 0 normal, 1 pressed, 2 hovered, 3 current,
// the character drawn as a round face in its colour with its label.
void charCell(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name, Rgb face,
              const std::string& text) {
  panelSheet(out, manifest, name, 4, 69, 47, [&](SDL_Surface* s, int i, int x) {
    Rgb edge = i == 3 ? Rgb{255, 214, 107} : i == 2 ? Rgb{150, 220, 255} : Rgb{40, 70, 120};
    framedBox(s, x, 0, 69, 47, edge, i == 2 ? Rgb{60, 110, 180} : Rgb{30, 60, 110});
    paint(s, x + 22, 6, 25, 24, face);
    paint(s, x + 19, 9, 31, 18, face);
    paint(s, x + 27, 14, 4, 4, {20, 20, 30});
    paint(s, x + 38, 14, 4, 4, {20, 20, 30});
    font.write(s, text, 10, {x, 31, 69, 15}, {255, 255, 255});
  });
}

// The room's marks, one sheet of frames of their own sizes: 0-3 the state
// under a player's name (waiting, ready, host, in the shop), 4 the current
// character's tag and the chosen eight-team button's, 7 the chosen
// four-team button's, 10 the flag of a slot without one of its own, 11 the
// star of a map's rating, 13, 14 and 25 the room's ways of play, 16 the
// password's lock. The other frames are never drawn.
void roomMarks(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  std::vector<HudCell> cells(26);
  struct State {
    const char* text;
    Rgb body, ink;
  };
  const State states[4] = {{"ĐANG CHỜ", {40, 60, 90}, {190, 210, 235}},
                           {"SẴN SÀNG", {40, 150, 70}, {255, 255, 255}},
                           {"CHỦ PHÒNG", {200, 120, 20}, {255, 248, 220}},
                           {"CỬA HÀNG", {130, 70, 170}, {255, 255, 255}}};
  for (int i = 0; i < 4; ++i)
    cells[i] = {92, 15, [&font, st = states[i]](SDL_Surface* s, int x, int y) {
                  framedBox(s, x, y, 92, 15, lighter(st.body, 60), st.body, 1);
                  font.write(s, st.text, 10, {x, y, 92, 15}, st.ink);
                }};
  cells[4] = {28, 14, [&font](SDL_Surface* s, int x, int y) {
                framedBox(s, x, y, 28, 14, {120, 60, 0}, {255, 214, 60}, 1);
                font.write(s, "✔", 10, {x, y, 28, 14}, {120, 60, 0});
              }};
  // A gold arrow over the button, its tip at the anchor.
  cells[7] = {15, 9, [](SDL_Surface* s, int x, int y) {
                for (int k = 0; k < 8; ++k) paint(s, x + k, y + k, 15 - 2 * k, 1, k == 0 ? Rgb{120, 60, 0} : kGoldRim);
              }, 7, 9};
  // A pennant on its pole, standing in the slot's upper right corner.
  cells[10] = {20, 26, [](SDL_Surface* s, int x, int y) {
                 paint(s, x + 1, y, 2, 26, {230, 230, 240});
                 for (int k = 0; k < 8; ++k) paint(s, x + 3, y + 1 + k, 17 - 2 * k, 1, {230, 60, 60});
                 paint(s, x + 3, y + 1, 12, 2, {255, 120, 110});
               }, -13, 38};
  cells[11] = {14, 14, [&font](SDL_Surface* s, int x, int y) {
                 font.write(s, "★", 14, {x, y, 14, 14}, {255, 214, 60});
               }};
  auto icon = [&font](const char* mark, Rgb body) {
    return HudCell{20, 20, [&font, mark, body](SDL_Surface* s, int x, int y) {
                     framedBox(s, x, y, 20, 20, lighter(body, 70), body, 1);
                     font.write(s, mark, 11, {x, y, 20, 20}, {255, 255, 255});
                   }};
  };
  cells[13] = icon("☺", {40, 130, 200});
  cells[14] = icon("✦", {200, 110, 30});
  cells[25] = icon("?", {130, 70, 170});
  cells[16] = {16, 18, [](SDL_Surface* s, int x, int y) {
                 framedBox(s, x + 3, y, 10, 10, {230, 190, 80}, {0, 0, 0, 0}, 2);
                 framedBox(s, x, y + 7, 16, 11, {150, 100, 20}, {240, 190, 60}, 1);
                 paint(s, x + 7, y + 10, 2, 4, {110, 70, 10});
               }};
  hudSheet(out, manifest, "V/Prepare/PRE_Img", cells);
}

void charGridArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  struct Demo {
    const char *no, *id;
    Rgb face;
  };
  const Demo chars[] = {{"00", "C00", {250, 200, 150}}, {"01", "C01", {255, 170, 200}}, {"02", "C02", {170, 220, 140}},
                        {"03", "C03", {140, 200, 255}}, {"04", "C04", {255, 220, 120}}, {"05", "C05", {200, 160, 255}},
                        {"06", "C06", {255, 150, 120}}, {"07", "C07", {150, 240, 230}}, {"10", "C10", {230, 230, 230}},
                        {"11", "C11", {180, 220, 255}}, {"13", "C13", {255, 200, 90}},  {"14", "C08", {255, 120, 90}},
                        {"15", "C09", {160, 180, 200}}, {"18", "C18", {120, 200, 255}}};
  for (const Demo& d : chars) charCell(font, out, manifest, std::string("V/Shop/S_SelChara") + d.no, d.face, d.id);
  panelSheet(out, manifest, "V/Prepare/S_Selrandom", 4, 69, 47, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 69, 47, i == 2 ? Rgb{150, 220, 255} : Rgb{40, 70, 120}, {90, 40, 130});
    font.write(s, "?", 26, {x, 0, 69, 47}, {255, 232, 64});
  });
  panelSheet(out, manifest, "V/Shop/S_SelCharaBlank", 4, 69, 47, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 69, 47, i == 3 ? Rgb{255, 214, 107} : Rgb{40, 70, 120}, {30, 60, 110});
  });
  roomMarks(font, out, manifest);
  auto arrow = [&](const char* name, bool up) {
    panelSheet(out, manifest, name, 3, 11, 13, [&](SDL_Surface* s, int i, int x) {
      framedBox(s, x, 0, 11, 13, {40, 70, 120}, i == 2 ? Rgb{90, 90, 100} : Rgb{255, 186, 50}, 1);
      for (int k = 0; k < 4; ++k) paint(s, x + 5 - k, up ? 4 + k : 8 - k, 1 + 2 * k, 1, {94, 63, 18});
    });
  };
  arrow("V/CharacterSelectAll/CharSetUpDlg_ScrollUp", true);
  arrow("V/CharacterSelectAll/CharSetUpDlg_ScrollDown", false);
  panelSheet(out, manifest, "V/CharacterSelectAll/CharSetUpDlg_ScrollBall", 1, 11, 18,
             [&](SDL_Surface* s, int, int x) { framedBox(s, x, 0, 11, 18, {120, 60, 0}, {255, 214, 107}, 1); });
  // The login stage's lower strip, behind the character preview.
  SDL_Surface* stage = newSurface(279, 534);
  for (int y = 0; y < 534; y += 6) paint(stage, 0, y, 279, 6, {Uint8(40 + y / 8), Uint8(90 + y / 10), 190});
  paint(stage, 0, 500, 279, 34, {70, 140, 60});
  out.push_back({"sprites/V/LoginStage/XKStage.jpg", png(stage)});
  SDL_FreeSurface(stage);
  // The random cell's information image, its words baked in.
  panelSheet(out, manifest, "V/Etc/ChaInfo_Random", 1, 279, 84, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 279, 84, {120, 50, 0}, {70, 30, 110});
    font.write(s, "?", 48, {x + 10, 0, 100, 84}, {255, 232, 64});
    font.write(s, "Ngẫu nhiên", 20, {x + 110, 10, 160, 40}, {255, 232, 64});
    font.write(s, "Một nhân vật bất kỳ", 11, {x + 110, 46, 160, 24}, {255, 255, 255});
  });
}

void npcChooserArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  panelSheet(out, manifest, "V/Prepare/AlBattle_BtSelecCharDown", 4, 40, 18, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 40, 18, {255, 214, 107}, i == 3 ? Rgb{80, 160, 240} : i == 1 ? Rgb{20, 60, 120} : Rgb{40, 110, 200});
    font.write(s, "▼", 10, {x, 0, 40, 18}, {255, 255, 255});
  });
  for (const char* side : {"L", "R"})
    panelSheet(out, manifest, std::string("V/Prepare/AIBattleSeason2_DlgSelecChar_") + side, 1, 312, 226,
               [&](SDL_Surface* s, int, int x) {
            framedBox(s, x, 0, 312, 226, {255, 214, 107}, {20, 40, 80}, 3);
            paint(s, x + (side[0] == 'L' ? 20 : 270), 0, 22, 4, {255, 214, 107});
            font.write(s, "Chọn nhân vật máy", 14, {x, 8, 312, 26}, {255, 225, 138});
          });
  panelSheet(out, manifest, "V/Prepare/AIBattleSeason2_SelectOver", 1, 304, 55,
             [&](SDL_Surface* s, int, int x) { paint(s, x, 0, 304, 55, {90, 150, 230, 110}); });
  const Rgb tones[12] = {{240, 120, 90}, {90, 180, 240}, {170, 120, 70}, {240, 140, 40}, {250, 160, 200}, {240, 200, 90},
                         {200, 150, 250}, {120, 220, 200}, {100, 160, 240}, {90, 200, 120}, {230, 90, 90}, {160, 160, 180}};
  const char* names[12] = {"AIBattle_SelChara00",          "AIBattle_SelChara01",          "AIBattle_SelChara02",
                           "AIBattle_SelChara03",          "AIBattleSeason2_SelChara_Girl01", "AIBattleSeason2_SelChara_Girl02",
                           "AIBattleSeason2_SelChara_Girl03", "AIBattleSeason2_SelChara_Girl04", "AIBattleSeason2_SelChara_Boy01",
                           "AIBattleSeason2_SelChara_Boy02", "AIBattleSeason2_SelChara_Boy03", "AIBattleSeason2_SelChara_Boy04"};
  for (int k = 0; k < 12; ++k)
    panelSheet(out, manifest, std::string("V/Prepare/") + names[k], 5, 64, 46, [&](SDL_Surface* s, int i, int x) {
      Rgb edge = i == 3 ? Rgb{255, 214, 107} : i == 4 ? Rgb{255, 255, 255} : Rgb{40, 70, 120};
      framedBox(s, x, 0, 64, 46, edge, i == 4 ? Rgb{50, 90, 160} : Rgb{30, 50, 90});
      paint(s, x + 20, 8, 24, 24, tones[k]);
      int no = k < 4 ? k + 1 : k + 5;
      font.write(s, (no < 10 ? "N0" : "N") + std::to_string(no), 10, {x, 32, 64, 13}, {255, 255, 255});
    });
}

void popupArt(std::vector<Entry>& out, json& manifest) {
  // Sixteen 12 x 23 frames, four per strip: left end, right-facing inner,
  // stretched middle, right end; rows 0-5 the top, 14-22 the bottom.
  panelSheet(out, manifest, "V/Etc/Popup_Bg", 16, 12, 23, [&](SDL_Surface* s, int i, int x) {
    const Rgb edge{0, 70, 150}, body{0, 150, 230};
    paint(s, x, 0, 12, 23, body);
    int col = i % 4;
    if (col == 0) paint(s, x, 0, 2, 23, edge);
    if (col == 3) paint(s, x + 10, 0, 2, 23, edge);
    if (i < 4) paint(s, x, 0, 12, 2, edge);
    if (i >= 12) paint(s, x, 21, 12, 2, edge);
  });
  panelSheet(out, manifest, "V/Etc/Popup_Over", 4, 12, 19,
             [&](SDL_Surface* s, int, int x) { paint(s, x, 0, 12, 19, {0, 100, 190}); });
}

void roomInfoPanelArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  for (int boss = 0; boss < 2; ++boss) {
    int h = boss ? 430 : 457, o = boss ? 98 : 125;
    panelSheet(out, manifest, boss ? "V/Prepare/Dlg_PRE-MMRoominfo" : "V/Prepare/Dlg_PRE-NMRoominfo", 1, 416, h,
               [&](SDL_Surface* s, int, int x) {
            framedBox(s, x, 0, 416, h, {255, 214, 107}, {22, 58, 120}, 3);
            paint(s, x + 3, 3, 410, 40, {12, 34, 80});
            font.write(s, "THÔNG TIN PHÒNG", 16, {x, 3, 416, 40}, {255, 225, 138});
            framedBox(s, x + 116, 70, 290, 24, {90, 140, 200}, {225, 238, 250}, 1);
            int rows[3] = {boss ? -1 : 97, o - 1, o + 25};
            for (int y : rows)
              if (y >= 0) framedBox(s, x + 116, y, 290, 24, {60, 110, 180}, {16, 44, 96}, 1);
            font.write(s, "Mật khẩu", 11, {x + 20, o + 25, 96, 24}, {255, 255, 255});
          });
  }
  panelSheet(out, manifest, "V/Etc/BtCheckBox", 4, 16, 16, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 16, 16, {255, 214, 107}, {250, 250, 250}, 2);
    if (i == 3) paint(s, x + 4, 4, 8, 8, {0, 140, 60});
  });
  panelSheet(out, manifest, "V/Etc/BtClose", 4, 104, 32, [&](SDL_Surface* s, int i, int x) {
    Rgb body = i == 1 ? Rgb{40, 60, 110} : i == 3 ? Rgb{110, 150, 220} : Rgb{70, 110, 190};
    framedBox(s, x, 0, 104, 32, {255, 214, 107}, lighter(body, 0));
    font.write(s, "ĐÓNG", 13, {x, 0, 104, 32}, {255, 255, 255});
  });
}

}  // namespace

void addRoomPanelsDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  charGridArt(font, out, manifest);
  npcChooserArt(font, out, manifest);
  popupArt(out, manifest);
  roomInfoPanelArt(font, out, manifest);
}

}  // namespace mkpack
