// The shop's demo art: decoration and avatar-part icons, the pets and the
// emote icons the demo catalogue sells beyond those of the match art.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/player/player.h"

namespace mkpack {

namespace {

const Rgb kShopTones[] = {{230, 90, 90},  {240, 160, 60}, {230, 210, 70}, {120, 200, 90}, {70, 190, 170},
                          {80, 150, 230}, {130, 110, 230}, {200, 100, 210}, {240, 130, 170}, {150, 150, 150},
                          {90, 210, 240}, {250, 190, 120}, {110, 130, 160}, {240, 230, 200}};

std::string shopTwo(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// A 40 x 40 icon: a rounded tile in the entry's tone with a mark of its kind.
std::string shopIcon(Rgb c, int mark) {
  SDL_Surface* s = newSurface(40, 40);
  fill(s, 4, 2, 32, 36, c.r / 2, c.g / 2, c.b / 2);
  fill(s, 2, 4, 36, 32, c.r / 2, c.g / 2, c.b / 2);
  fill(s, 5, 5, 30, 30, c.r, c.g, c.b);
  fill(s, 5, 5, 30, 8, std::min(255, c.r + 40), std::min(255, c.g + 40), std::min(255, c.b + 40));
  switch (mark % 4) {
    case 0:  // a brim
      fill(s, 10, 22, 20, 4, 255, 255, 255, 220);
      fill(s, 14, 14, 12, 8, 255, 255, 255, 220);
      break;
    case 1:  // a bow
      fill(s, 10, 16, 8, 8, 255, 255, 255, 220);
      fill(s, 22, 16, 8, 8, 255, 255, 255, 220);
      fill(s, 18, 18, 4, 4, 255, 255, 255);
      break;
    case 2:  // a shirt
      fill(s, 12, 12, 16, 16, 255, 255, 255, 220);
      fill(s, 8, 12, 24, 5, 255, 255, 255, 220);
      break;
    default:  // a star
      fill(s, 18, 10, 4, 20, 255, 255, 255, 220);
      fill(s, 10, 18, 20, 4, 255, 255, 255, 220);
      break;
  }
  std::string bytes = png(s);
  SDL_FreeSurface(s);
  return bytes;
}

// A two-frame blinking sheet of a round pet of 24 x 24.
void shopPet(std::vector<Entry>& out, json& manifest, const std::string& name, Rgb c) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(48, 24);
  json frames = json::array();
  for (int f = 0; f < 2; ++f) {
    const int x = f * 24;
    fill(s, x + 5, 6, 14, 14, c.r, c.g, c.b);
    fill(s, x + 7, 4, 10, 18, c.r, c.g, c.b);
    fill(s, x + 3, 8, 18, 10, c.r, c.g, c.b);
    fill(s, x + 8, 10, 2, f ? 1 : 3, 20, 20, 30);
    fill(s, x + 14, 10, 2, f ? 1 : 3, 20, 20, 30);
    frames.push_back({{"l", x}, {"t", 0}, {"r", x + 24}, {"b", 24}, {"ax", 12}, {"ay", 22}});
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}, {"seq", json::array({{0, 60}, {1, 4}})}};
}

void shopEmote(std::vector<Entry>& out, json& manifest, const std::string& name, Rgb c) {
  if (manifest.contains(name)) return;
  SDL_Surface* s = newSurface(40, 40);
  fill(s, 8, 4, 24, 32, c.r, c.g, c.b);
  fill(s, 4, 8, 32, 24, c.r, c.g, c.b);
  fill(s, 13, 14, 4, 5, 30, 30, 40);
  fill(s, 23, 14, 4, 5, 30, 30, 40);
  fill(s, 13, 25, 14, 3, 30, 30, 40);
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", json::array({{{"l", 0}, {"t", 0}, {"r", 40}, {"b", 40}, {"ax", 20}, {"ay", 20}}})}};
}


// A dialog panel with a title band.
void shopPanel(SheetArt& a, const std::string& name, int w, int h, const std::string& title) {
  a.sheet(name, 1, w, h, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, w, h, {255, 214, 107}, {22, 40, 84});
    fill(s, x + 6, 6, w - 12, 30, 40, 80, 150);
    a.text(s, title, 15, {x, 6, w, 30}, {255, 236, 160});
  });
}

void shopDialogArt(SheetArt& a) {
  // The count dialog's panel is the dialogs' art.
  shopPanel(a, "V/Shop/S_DlgBuy", 396, 341, "Mua vật phẩm");
  shopPanel(a, "V/Shop/S_DlgSendGift", 396, 400, "Tặng quà");
  shopPanel(a, "V/Shop/S_DlgConfirmItems", 396, 318, "Xác nhận tặng quà");
  a.sheet("V/Dialog/DlgPresentReceive", 1, 400, 400, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 400, 400, {255, 214, 107}, {250, 244, 226});
    fill(s, x + 36, 130, 106, 98, 255, 255, 255);
    fill(s, x + 156, 126, 232, 110, 40, 70, 130);
    fill(s, x + 30, 236, 340, 120, 40, 70, 130);
  });
  a.button("V/Shop/S_BtBuy", "MUA", 43, 21, {40, 130, 200}, 11);
  a.button("V/Shop/S_BtPBuy", "MUA", 100, 32, {40, 130, 200}, 14);
  a.button("V/Shop/S_BtPSendGift", "TẶNG QUÀ", 120, 32, {200, 90, 140}, 13);
  a.button("V/Lobby/Dlg_LB-PresentReceive_BtDown01", "Nhận", 104, 34, {30, 140, 70}, 14);
}

void shopCounterArt(SheetArt& a) {
  // Xu digits 0-9 and their separator (10), gold digits (11-20) and theirs (21).
  a.sheet("V/Shop/S_MoneyCount", 22, 10, 14, [&](SDL_Surface* s, int i, int x) {
    if (i == 10 || i == 21) {
      fill(s, x + 4, 10, 2, 3, 230, 230, 230);
      return;
    }
    a.text(s, std::to_string(i < 10 ? i : i - 11), 12, {x, 0, 10, 14}, i < 10 ? Rgb{140, 220, 255} : Rgb{255, 225, 138});
  });
  struct Style {
    const char *left, *right, *num, *back;
  };
  for (const Style& st : {Style{"V/Shop/S_BtScrLeft", "V/Shop/S_BtScrRight", "V/Shop/S_ScrNum", "V/Shop/S_ScrNumBack"},
                          Style{"V/MyInfo/MP_BtScrLeft", "V/MyInfo/MP_BtScrRight", "V/MyInfo/MP_GuildScrNum",
                                "V/MyInfo/MP_ScrNumBack"},
                          Style{"V/Prepare/PRE_Bt_TMScrLeft", "V/Prepare/PRE_Bt_TMScrRight", "V/Prepare/PRE_Bt_ScrNum",
                                "V/Prepare/PRE_Bt_TMScrNumBack"}}) {
    for (int dir = 0; dir < 2; ++dir)
      a.sheet(dir ? st.right : st.left, 4, 29, 22, [&](SDL_Surface* s, int i, int x) {
        const Rgb body = i == 3 ? Rgb{90, 90, 100} : i == 1 ? Rgb{90, 150, 230} : Rgb{50, 90, 170};
        framedBox(s, x, 0, 29, 22, {200, 220, 255}, body);
        for (int k = 0; k < 7; ++k) {
          const int col = dir ? x + 11 + k : x + 17 - k;
          fill(s, col, 11 - (6 - k), 1, 2 * (6 - k) + 1, 255, 255, 255, i == 3 ? 120 : 255);
        }
      });
    a.sheet(st.num, 21, 11, 13, [&](SDL_Surface* s, int i, int x) {
      if (i == 10) return;
      a.text(s, std::to_string(i < 10 ? i : i - 11), 11, {x, 0, 11, 13}, i < 10 ? Rgb{200, 220, 255} : Rgb{255, 214, 107});
    });
    a.sheet(st.back, 4, 32, 18, [&](SDL_Surface* s, int, int x) { fill(s, x, 0, 32, 18, 255, 255, 255, 60); });
  }
}

void shopCellArt(SheetArt& a) {
  a.sheet("V/Shop/S_BtItemSlot01", 4, 72, 96, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x + 2, 2, 67, 68, i == 1 ? Rgb{255, 214, 107} : i == 3 ? Rgb{160, 200, 255} : Rgb{90, 120, 180},
                    {26, 46, 92});
  });
  a.sheet("V/Shop/S_BtItemSlot02", 4, 116, 136, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x + 8, 7, 99, 99, i == 1 ? Rgb{255, 214, 107} : i == 3 ? Rgb{160, 200, 255} : Rgb{90, 120, 180},
                    {26, 46, 92});
  });
  a.sheet("V/Shop/S_IcoHot", 6, 26, 14, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 26, 14, {255, 255, 255}, {Uint8(220), Uint8(40 + 30 * i), 40});
    a.text(s, "HOT", 9, {x, 0, 26, 14}, {255, 255, 255});
  });
  a.sheet("V/Shop/S_IcoNew", 2, 26, 14, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 26, 14, {255, 255, 255}, i ? Rgb{60, 200, 90} : Rgb{40, 160, 70});
    a.text(s, "MỚI", 9, {x, 0, 26, 14}, {255, 255, 255});
  });
  // The egg basket the demo's greeting gives.
  a.sheet("V/Item/EggBasket", 1, 48, 44, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x + 4, 20, 40, 22, {120, 70, 20}, {200, 140, 60});
    for (int e = 0; e < 3; ++e) {
      fill(s, x + 9 + 11 * e, 8, 9, 14, 250, 246, 230);
      fill(s, x + 10 + 11 * e, 6, 7, 2, 250, 246, 230);
    }
    fill(s, x + 8, 26, 32, 2, 150, 90, 30);
  });
  a.sheet("V/Shop/S_Check", 1, 16, 16, [&](SDL_Surface* s, int, int x) {
    for (int k = 0; k < 4; ++k) fill(s, x + 2 + k, 7 + k, 3, 3, 0, 230, 255);
    for (int k = 0; k < 8; ++k) fill(s, x + 6 + k, 10 - k, 3, 3, 0, 230, 255);
  });
}

// The stage behind the shop: a sky-blue wall, the light chip band, the dark
// list panel, and the counter captions the money panel pastes from it.
void shopStage(SheetArt& a) {
  a.image("game/bg/Shop/Stage.jpg", 800, 600, [&](SDL_Surface* s) {
    for (int y = 0; y < 600; ++y) {
      const int k = y * 60 / 600;
      fill(s, 0, y, 800, 1, 24 - k / 4, 78 - k / 2, 150 - k);
    }
    fill(s, 0, 0, 800, 36, 8, 30, 72);
    fill(s, 0, 34, 800, 2, 255, 214, 107);
    framedBox(s, 8, 78, 598, 26, {150, 200, 240}, {226, 241, 252});
    framedBox(s, 16, 106, 486, 456, {90, 150, 220}, {14, 44, 96});
    framedBox(s, 514, 106, 112, 240, {90, 150, 220}, {22, 60, 120});
    // The try-on floor's tiles (under the money panel, where they are cut
    // from) and the stage they are laid on.
    for (int ty = 197; ty < 320; ty += 20)
      for (int tx = 636; tx < 763; tx += 20)
        fill(s, tx, ty, 20, 20, ((tx + ty) / 20) % 2 ? 60 : 70, ((tx + ty) / 20) % 2 ? 110 : 124, 190);
    framedBox(s, 513, 345, 280, 216, {90, 150, 220}, {40, 84, 160});
    // The captions and value boxes the money panel pastes.
    framedBox(s, 540, 360, 66, 24, {255, 214, 107}, {150, 100, 20});
    a.text(s, "VÀNG", 13, {540, 360, 66, 24}, {255, 236, 160});
    framedBox(s, 613, 357, 152, 30, {255, 214, 107}, {20, 30, 60});
    framedBox(s, 540, 394, 46, 28, {140, 220, 255}, {20, 90, 150});
    a.text(s, "XU", 13, {540, 394, 46, 28}, {220, 245, 255});
    framedBox(s, 613, 391, 152, 36, {140, 220, 255}, {20, 30, 60});
  });
}

// A main tab: frames 0 to 2 plain, 3 selected (taller and wider), 4 hovered.
// The client writes the labels; the plain inside is what it paints over
// any lettering, taken from the character tab's art. The row steps 84 px;
// each frame keeps a clear margin of 4 px at both sides, so the frames
// are wide enough for their labels while the bodies meet edge to edge.
void shopTab(std::vector<Entry>& out, json& manifest, const std::string& name, Rgb tone) {
  if (manifest.contains(name)) return;
  const int kW = 92, kH = 30, kSelW = 116, kSelH = 36, kMargin = 4;
  SDL_Surface* s = newSurface(4 * kW + kSelW, kSelH);
  json frames = json::array();
  int x = 0;
  for (int i = 0; i < 5; ++i) {
    const bool sel = i == 3;
    const int w = sel ? kSelW : kW, h = sel ? kSelH : kH, top = kSelH - h;
    const Rgb body = sel ? Rgb{255, 196, 60} : i == 4 ? lighter(tone, 40) : tone;
    framedBox(s, x + kMargin, top, w - 2 * kMargin, h + 4, sel ? Rgb{255, 244, 200} : Rgb{200, 225, 255}, body);
    fill(s, x + kMargin + 2, top + 2, w - 2 * kMargin - 4, 3, std::min(255, body.r + 40), std::min(255, body.g + 40), std::min(255, body.b + 40));
    frames.push_back({{"l", x}, {"t", top}, {"r", x + w}, {"b", kSelH}, {"ax", 0}, {"ay", 0}});
    x += w;
  }
  out.push_back({"sprites/" + name + ".png", png(s)});
  SDL_FreeSurface(s);
  manifest[name] = {{"frames", frames}};
}

void shopSceneArt(SheetArt& a) {
  shopStage(a);
  const char* const tabs[] = {"V/Shop/S_TabSpecial", "V/Shop/S_TabItem", "V/Shop/S_TabChar", "V/Shop/S_TabSet",
                              "V/Shop/S_TabSlot"};
  for (const char* t : tabs) shopTab(a.out, a.manifest, t, {30, 90, 190});
  a.button("V/Shop/S_BtSearch", "Tìm", 40, 22, {20, 120, 200}, 11);
  // The lottery ticket of the lucky-game box.
  a.sheet("V/Icon/ItemLottery12", 1, 50, 64, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x + 4, 6, 42, 54, {255, 214, 107}, {230, 70, 90});
    fill(s, x + 8, 20, 34, 2, 255, 236, 160);
    fill(s, x + 8, 44, 34, 2, 255, 236, 160);
    a.text(s, "VZ", 14, {x + 4, 22, 42, 22}, {255, 255, 255});
  });
  // The featured page: a banner and two shelves under the hot and new cells.
  a.sheet("V/Shop/S_Main", 1, 500, 440, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x + 12, 2, 478, 170, {255, 214, 107}, {30, 80, 170});
    for (int k = 0; k < 6; ++k) fill(s, x + 40 + 75 * k, 30 + 9 * k, 50, 110 - 18 * k, 60, 120, 210);
    a.text(s, "HÀNG NỔI BẬT", 24, {x + 12, 40, 478, 40}, {255, 236, 160});
    a.text(s, "Đồ mới mỗi tuần — rê chuột để thử", 13, {x + 12, 90, 478, 30}, {220, 240, 255});
    framedBox(s, x + 14, 178, 474, 108, {255, 150, 80}, {20, 56, 116});
    framedBox(s, x + 14, 290, 474, 148, {120, 230, 140}, {20, 56, 116});
  });
}

// The character select dialog's frame and its "my characters" tab, and the
// look card's two mode buttons.
void shopLookArt(SheetArt& a) {
  a.sheet("V/CharacterSelectAll/CharSetUpDlg_img_Bg", 1, 580, 556, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 580, 556, {255, 214, 107}, {16, 58, 130}, 3);
    framedBox(s, x + 36, 66, 270, 124, {120, 190, 250}, {26, 86, 170});
    framedBox(s, x + 320, 66, 226, 124, {120, 190, 250}, {26, 86, 170});
    framedBox(s, x + 44, 182, 500, 274, {120, 190, 250}, {10, 40, 100});
  });
  a.sheet("V/CharacterSelectAll/CharSetUpDlg_BT05", 5, 44, 31, [&](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 3 ? Rgb{150, 230, 255} : i == 4 ? Rgb{60, 170, 255} : Rgb{20, 130, 240};
    framedBox(s, x, 0, 44, 31, {200, 235, 255}, body);
    // A small figure with a heart: the player's own characters.
    fill(s, x + 16, 6, 12, 10, 255, 236, 200);
    fill(s, x + 13, 16, 18, 10, 255, 255, 255);
    fill(s, x + 30, 6, 4, 4, 240, 80, 110);
    fill(s, x + 34, 6, 4, 4, 240, 80, 110);
    fill(s, x + 31, 9, 6, 4, 240, 80, 110);
  });
  a.button("V/Shop/S_BtUndo", "Đồ của tôi", 92, 22, {40, 130, 200}, 10);
  a.button("V/Shop/S_BtHide", "Chỉ đồ thử", 92, 22, {40, 130, 200}, 10);
}

}  // namespace

void addShopDemo(std::vector<Entry>& out, json& manifest) {
  const char letters[] = {'h', 't', 'b', 'w', 'f'};
  for (int k = 0; k < 5; ++k)
    for (int n = 0; n < 14; ++n)
      out.push_back({"deco/icon/" + std::string(1, letters[k]) + shopTwo(n + 1) + ".png", shopIcon(kShopTones[n], k)});
  const char* const layers[] = {"10", "20", "22", "30", "40", "50", "60"};
  for (const char* ch : {"C00", "C06"})
    for (int l = 0; l < 7; ++l)
      for (int n = 0; n < 14; ++n)
        out.push_back({"avatar/icon_" + std::string(ch) + "_" + layers[l] + shopTwo(n + 1) + ".png",
                       shopIcon(kShopTones[(n + l) % 14], l)});
  // The slot decorations and the trails are sold by their icon sprites
  // (the item's "vspr"): a tile of each look, the kinds told apart by mark.
  auto iconSheet = [&](const std::string& name, Rgb tone, int mark) {
    out.push_back({"sprites/" + name + ".png", shopIcon(tone, mark)});
    manifest[name] = {{"frames", json::array({frameCell(0, 0, 40, 40)})}};
  };
  const char* const slotKinds[] = {"sbg", "sflag", "sprop", "sfx", "sname", "sbadge", "slad", "slvl", "sfake", "sfan"};
  for (int k = 0; k < 10; ++k)
    for (int n = 0; n < 14; ++n) iconSheet(std::string("Icon/Slot_") + slotKinds[k] + shopTwo(n + 1), kShopTones[n], k);
  for (int n = 0; n < 14; ++n) iconSheet("Icon/Blur_tr" + shopTwo(n + 1), kShopTones[(n + 5) % 14], 3);
  // The bag's own items: a megaphone, a gold-cap card and a chest.
  iconSheet("Icon/BagMega", kShopTones[3], 0);
  iconSheet("Icon/BagGoldCap", kShopTones[4], 1);
  iconSheet("Icon/BagChest", kShopTones[8], 2);
  for (int n = 0; n < 14; ++n) shopPet(out, manifest, "Pet/P" + shopTwo(n + 1) + "_Blink", kShopTones[n]);
  // The emotes up to H074 are the waiting room's and the key actions' art.
  for (int n = 10; n < 14; ++n) shopEmote(out, manifest, "Emotion/icon_H0" + std::to_string(65 + n), kShopTones[n]);
  SheetArt a{out, manifest, {}};
  shopDialogArt(a);
  shopCounterArt(a);
  shopCellArt(a);
  shopSceneArt(a);
  shopLookArt(a);
}

}  // namespace mkpack
