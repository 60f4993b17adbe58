// The demo pack's art of the waiting room's map and room-information
// dialogs: their frames, list bars, tabs, bookmarks and mode buttons.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/rooms/rooms.h"

namespace mkpack {

namespace {

const Rgb kPale{206, 230, 250}, kLabel{20, 50, 100};

// Button frames: 0 normal, 1 pressed, 2 disabled, 3 selected, 4-7 hovered.
Rgb buttonBody(int frame) {
  // The cases are keyed by the index frameStrip hands the drawing callback, so a sheet's frame
  // count decides which states it has: 4 frames stop at selected, 5 add one hovered frame, and 8
  // give four hovered frames in the same colour.
  switch (frame) {
    case 1: return {70, 120, 190};
    case 2: return {120, 126, 140};
    case 3: return {255, 214, 107};
    case 0: return {96, 156, 226};
    default: return {126, 186, 246};
  }
}

// Every frame shares one size, rim and label; only the body and ink vary with the index. Drawing
// is offset by x, as without it all the frames would land on the first one.
void labelledButton(std::vector<Entry>& out, json& manifest, LabelFont& font, const std::string& name, int n, int w,
                    int h, const std::string& label) {
  frameStrip(out, manifest, name, n, w, h, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, w, h, {235, 245, 255}, buttonBody(i), 2);
    // An empty label leaves the box bare. Frame 3 has a light gold body, so its text switches from
    // white to dark ink to stay readable.
    if (!label.empty()) font.write(s, label, 13, {x, 0, w, h}, i == 3 ? kLabel : Rgb{255, 255, 255});
  });
}

void selectMapArt(std::vector<Entry>& out, json& manifest, LabelFont& font) {
  // The callback ignores x and draws from 0, which works only while the sheet has a single frame.
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-SelMap_Renew", 1, 540, 500, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 540, 500, kGoldRim, kDeepBlue, 4);
    font.write(s, "CHỌN BẢN ĐỒ", 16, {0, 14, 540, 30}, kGoldRim);
    // The two boxes sit side by side: this one ends at 18 + 166 = 184, 6 px before the list at
    // 190, which ends at 524 of the 540.
    framedBox(s, 18, 60, 166, 380, {90, 140, 200}, {10, 30, 70}, 2);   // details
    framedBox(s, 190, 94, 334, 330, {90, 140, 200}, {10, 30, 70}, 2);  // the list
  });
  labelledButton(out, manifest, font, "V/Prepare/Dlg_PRE-SelMapBt_ListAvailable", 4, 130, 26, "Đã mở");
  labelledButton(out, manifest, font, "V/Prepare/Dlg_PRE-SelMapBt_ListAll", 4, 130, 26, "Tất cả");
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-SelMapBar_Renew", 2, 300, 14,
        [](SDL_Surface* s, int, int x) { fill(s, x, 0, 300, 14, 60, 120, 200, 255); });
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-OverMapBar_Renew", 1, 300, 14,
        [](SDL_Surface* s, int, int x) { fill(s, x, 0, 300, 14, 40, 80, 140, 255); });
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-SelMapListIcon", 2, 10, 10, [](SDL_Surface* s, int i, int x) {
    fill(s, x + 1, 4, 8, 2, 255, 236, 160, 255);
    if (i == 0) fill(s, x + 4, 1, 2, 8, 255, 236, 160, 255);  // "+" collapsed, "-" expanded
  });
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-Icon_BookMark_Renew", 2, 12, 12, [](SDL_Surface* s, int i, int x) {
    // Both frames draw the same shape; the second is fainter, at 140 of 255 alpha.
    const uint8_t a = i == 0 ? 255 : 140;
    fill(s, x + 7, 1, 2, 8, 255, 214, 60, a);
    fill(s, x + 2, 7, 6, 4, 255, 214, 60, a);
  });
}

void roomInfoArt(std::vector<Entry>& out, json& manifest, LabelFont& font) {
  frameStrip(out, manifest, "V/Prepare/Dlg_PRE-RoominfoRenew", 1, 480, 440, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 480, 440, kGoldRim, kDeepBlue, 4);
    font.write(s, "THÔNG TIN PHÒNG", 16, {0, 18, 480, 30}, kGoldRim);
    framedBox(s, 20, 270, 440, 96, {90, 140, 200}, {150, 196, 236}, 2);  // name, manner, password rows
  });
  labelledButton(out, manifest, font, "V/Prepare/Roominfo_Normal_bt01", 8, 150, 36, "Hỗn chiến");
  labelledButton(out, manifest, font, "V/Prepare/Roominfo_Gametype_bt01", 8, 150, 36, "Kiểu chơi");
  labelledButton(out, manifest, font, "V/Prepare/Roominfo_Gametype_bt02", 5, 172, 30, "");
  const char* icons[4] = {"V/Lobby/Gametype_bt_Survival", "V/Lobby/Gametype_bt_Hedgehog",
                          "V/Lobby/Gametype_bt_Captain", "V/Lobby/Gametype_bt_TimeBomb"};
  const Rgb tints[4] = {{90, 200, 120}, {200, 150, 90}, {90, 150, 230}, {230, 90, 90}};
  // icons and tints are paired by index, so k = 2 draws the Captain icon in blue. The callback
  // holds k by reference and must run before the loop moves on.
  for (int k = 0; k < 4; ++k)
    frameStrip(out, manifest, icons[k], 4, 24, 24, [&](SDL_Surface* s, int i, int x) {
      // Frame 2 is grey for all four icons, matching the disabled frame of buttonBody; the other
      // frames keep the icon's tint.
      const Rgb c = i == 2 ? Rgb{150, 156, 170} : tints[k];
      framedBox(s, x + 2, 3, 20, 20, {255, 255, 255}, c, 2);
    });
}

}  // namespace

// One LabelFont is opened here and lent to both helpers by reference, so it outlives all their
// drawing.
void addMapDialogsDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  selectMapArt(out, manifest, font);
  roomInfoArt(out, manifest, font);
}

}  // namespace mkpack
