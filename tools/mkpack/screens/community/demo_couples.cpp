// The demo pack's couple art: the six couple dialog sheets, their buttons,
// the couple rings' pictures and the personal couple page with its buttons.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {

const Rgb kCoupleRim{255, 190, 225}, kCoupleBody{120, 50, 130, 245}, kCoupleBand{200, 90, 170};

// A dialog sheet: a rimmed body, a title band and, where the dialog writes
// on it, lighter panes.
void coupleSheet(SheetArt& a, const char* name, const char* title, int w, int h,
                 std::initializer_list<SDL_Rect> panes) {
  a.sheet(name, 1, w, h, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, w, h, kCoupleRim, kCoupleBody, 3);
    paint(s, 3, 3, w - 6, 34, kCoupleBand);
    a.text(s, title, 15, {0, 8, w, 24}, {255, 240, 250});
    for (const SDL_Rect& p : panes) framedBox(s, p.x, p.y, p.w, p.h, {255, 220, 240}, {250, 236, 246}, 1);
  });
}

void coupleDialogArt(SheetArt& a) {
  coupleSheet(a, "V/Couple/CC_DlgPropose", "CẦU HÔN", 393, 296, {{30, 140, 58, 66}});
  coupleSheet(a, "V/Couple/CC_DlgRing", "CẦN NHẪN ĐÔI", 393, 245, {});
  coupleSheet(a, "V/Couple/CC_DlgProposeMsg", "LỜI CẦU HÔN", 393, 305, {{66, 78, 96, 24}, {94, 106, 270, 66},
                                                                            {246, 174, 100, 24}});
  coupleSheet(a, "V/Couple/CC_DlgCoupleSucs", "THÀNH ĐÔI", 393, 289, {});
  coupleSheet(a, "V/Couple/CC_DlgCoupleDay", "NGÀY KỶ NIỆM", 393, 289, {});
  coupleSheet(a, "V/Couple/CC_DlgCoupleMessage", "TÊN NHẪN ĐÔI", 360, 199, {});
  a.button("V/Couple/CC_BtRequest", "CẦU HÔN", 100, 32, {220, 80, 150}, 13);
  a.button("V/Couple/CC_BtPropoCancel", "HỦY", 100, 32, {110, 90, 140}, 13);
  a.button("V/Couple/CC_BtRingUse", "ĐẾN CỬA HÀNG", 100, 32, {40, 150, 70}, 11);
  a.button("V/Couple/CC_BtRingGiveUp", "ĐỂ SAU", 100, 32, {110, 90, 140}, 13);
  a.button("V/Couple/CC_BtOk1", "ĐỒNG Ý", 100, 30, {40, 150, 70}, 13);
  a.button("V/Couple/CC_BtCancel", "HỦY", 100, 30, {110, 90, 140}, 13);
  // The ring pictures of the proposal, one sheet per grade.
  for (int g = 0; g < 15; ++g) {
    char name[40];
    std::snprintf(name, sizeof name, "V/Item/ItemCoupleRing%02d", g);
    a.sheet(name, 1, 30, 20, [g](SDL_Surface* s, int, int) {
      paint(s, 4, 8, 22, 12, {230, 200, 90});
      paint(s, 8, 11, 14, 6, {250, 236, 246});
      paint(s, 10, 0, 10, 8, {static_cast<uint8_t>(120 + 9 * g), 80, static_cast<uint8_t>(230 - 10 * g)});
    });
  }
}

void couplePageArt(SheetArt& a) {
  // Frame 0 a single player's page, 1 a couple's.
  a.sheet("V/Couple/CC_BackMyinfoCouple", 2, 326, 378, [](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 326, 378, {240, 150, 200}, {60, 30, 90}, 2);
    if (i == 0) {
      framedBox(s, x + 67, 46, 196, 72, {255, 200, 230}, {250, 232, 244}, 1);
      return;
    }
    framedBox(s, x + 20, 98, 110, 140, {255, 200, 230}, {90, 50, 120}, 1);
    framedBox(s, x + 21, 331, 250, 38, {255, 200, 230}, {250, 232, 244}, 1);
  });
  // A small help button: the personal page's shop button stands just right of it.
  a.button("V/Etc/BtAdvice", "?", 24, 24, {40, 130, 200}, 13);
  a.button("V/Couple/CC_BtRefresh", "LÀM MỚI", 80, 24, {40, 120, 200}, 10);
  a.button("V/LobbySquare/CoupleWnd_Bt_Follow", "ĐI THEO", 88, 26, {40, 150, 70}, 11);
  a.button("V/Couple/CC_BtChat", "THÌ THẦM", 88, 26, {120, 70, 190}, 11);
  a.button("V/Couple/CC_BtBreakUp", "CHIA TAY", 88, 26, {170, 50, 60}, 11);
}

}  // namespace

void addCouplesDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  coupleDialogArt(a);
  couplePageArt(a);
}

}  // namespace mkpack
