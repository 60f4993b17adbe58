// The demo pack's art of the options dialog, its tabs, volume knob and
// buttons, and the chat macros dialog.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/dialogs/dialogs.h"

namespace mkpack {

namespace {

const Rgb kSettingsDeep{12, 34, 80, 255}, kBand{30, 70, 140};

void optionsFrame(SheetArt& a) {
  a.sheet("V/Etc/Dlg_Option", 1, 408, 490, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 408, 490, kGoldRim, kSettingsDeep, 3);
    fill(s, x + 6, 6, 396, 34, kBand.r, kBand.g, kBand.b, 255);
    a.text(s, "TÙY CHỌN", 16, {x, 6, 408, 34}, {255, 236, 160});
    // The two volume tracks: from the knob's leftmost to its rightmost place.
    for (int y : {78, 105}) {
      fill(s, x + 199, y - 3, 160, 7, 8, 20, 50, 255);
      fill(s, x + 201, y - 1, 156, 3, 90, 160, 230, 255);
    }
    // The page under the tabs.
    framedBox(s, x + 20, 164, 368, 270, {90, 130, 190}, {16, 46, 100, 255}, 2);
  });
}

// The dialog writes the tab's label itself.
void optionsTab(SheetArt& a, const std::string& name) {
  a.sheet(name, 5, 80, 24, [&](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 3 ? Rgb{40, 110, 200} : i == 4 ? Rgb{30, 80, 150} : Rgb{20, 50, 100};
    framedBox(s, x, 0, 80, 24, i == 3 ? kGoldRim : Rgb{90, 130, 190}, body);
  });
}

void volumeKnob(SheetArt& a) {
  const bool fresh = !a.manifest.contains("V/Etc/CtrlBar_Ball");
  a.sheet("V/Etc/CtrlBar_Ball", 1, 14, 14, [](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 14, 14, {255, 255, 255}, {255, 196, 40}, 2);
  });
  // The knob is placed by its centre.
  if (fresh) {
    a.manifest["V/Etc/CtrlBar_Ball"]["frames"][0]["ax"] = 7;
    a.manifest["V/Etc/CtrlBar_Ball"]["frames"][0]["ay"] = 7;
  }
}

void macroFrame(SheetArt& a) {
  a.sheet("V/Etc/Dlg_Macro", 1, 312, 400, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 312, 400, kGoldRim, kSettingsDeep, 3);
    fill(s, x + 6, 6, 300, 34, kBand.r, kBand.g, kBand.b, 255);
    a.text(s, "CÂU LỆNH NHANH", 16, {x, 6, 312, 34}, {255, 236, 160});
    a.text(s, "Alt + số: điền câu vào ô chat", 11, {x, 44, 312, 20}, {190, 220, 255});
  });
}

}  // namespace

void addSettingsDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  optionsFrame(a);
  optionsTab(a, "V/Etc/Dlg_Option_Tab_Normal");
  optionsTab(a, "V/Etc/Dlg_Option_Tab_Game");
  a.button("V/Etc/Dlg_OptionBt_SetMacro", "Sửa", 60, 20, {40, 110, 190}, 11);
  a.button("V/Etc/Dlg_OptionBt_RejectionList", "Xem", 60, 20, {40, 110, 190}, 11);
  a.sheet("V/Etc/Dlg_Option_Back_Game", 1, 336, 190, [](SDL_Surface* s, int, int x) {
    fill(s, x, 0, 336, 190, 20, 54, 110, 255);
  });
  volumeKnob(a);
  macroFrame(a);
  a.button("V/Etc/Dlg_IgnoreList-Bt_Ok", "Lưu", 82, 28, {30, 140, 70}, 13);
}

}  // namespace mkpack
