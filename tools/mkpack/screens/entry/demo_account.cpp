// The demo pack's art of the account dialogs: the sign-up and
// forgotten-password frames of the login screen, its name-check button,
// the password-change and emote-slot frames and the emote pages' arrows.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/entry/entry.h"

namespace mkpack {

namespace {

const Rgb kAccEdge{255, 214, 107}, kAccBody{12, 34, 80, 245}, kAccBand{30, 70, 140}, kAccSlot{236, 244, 255};
const Rgb kAccTitle{255, 236, 160};

// A frame with its title band.
void titledFrame(SheetArt& a, SDL_Surface* s, int w, int h, const char* title) {
  framedBox(s, 0, 0, w, h, kAccEdge, kAccBody, 3);
  fill(s, 6, 6, w - 12, 36, kAccBand.r, kAccBand.g, kAccBand.b, 255);
  a.text(s, title, 16, {0, 6, w, 36}, kAccTitle);
}

void slot(SDL_Surface* s, int x, int y, int w, int h) { framedBox(s, x, y, w, h, {90, 130, 190}, kAccSlot, 1); }

void signUpFrames(SheetArt& a) {
  // Placed at (192, 152): the fields start 133 right of its left edge.
  a.sheet("V/LoginStage/Dlg_LO-NewID", 1, 416, 296, [&](SDL_Surface* s, int, int) {
    titledFrame(a, s, 416, 296, "TẠO TÀI KHOẢN");
    slot(s, 133, 71, 171, 21);
    for (int y : {98, 125, 152}) slot(s, 133, y, 256, 21);
    // Gender and e-mail are not asked: greyed rows.
    for (int y : {179, 206}) framedBox(s, 133, y, 256, 21, {90, 130, 190}, {178, 196, 222, 255}, 1);
  });
  a.button("V/LoginStage/LO_Bt_IDCheck", "Kiểm tra", 80, 21, {40, 110, 190}, 11);
  // Placed at (192, 192).
  a.sheet("V/LoginStage/Dlg_LO-PW", 1, 416, 210, [&](SDL_Surface* s, int, int) {
    titledFrame(a, s, 416, 210, "QUÊN MẬT KHẨU");
    for (int y : {69, 96, 123}) slot(s, 133, y, 256, 21);
  });
}

void profileFrames(SheetArt& a) {
  // Placed at (235, 170).
  a.sheet("V/MyInfo/Dlg_MI-PassChange", 1, 330, 260, [&](SDL_Surface* s, int, int) {
    titledFrame(a, s, 330, 260, "ĐỔI MẬT KHẨU");
  });
  // Placed at (202, 62): help lines, preview box, grid of ten cells, pager.
  a.sheet("V/MyInfo/MP_DigEmotion", 1, 396, 476, [&](SDL_Surface* s, int, int) {
    titledFrame(a, s, 396, 476, "BIỂU CẢM TỰ ĐỘNG");
    framedBox(s, 43, 139, 93, 97, {90, 130, 190}, {20, 54, 110, 255}, 1);
    for (int k = 0; k < 10; ++k)
      framedBox(s, 38 + 64 * (k % 5), 262 + 56 * (k / 5), 61, 53, {70, 110, 170}, {24, 60, 120, 255}, 1);
  });
  a.button("V/Etc/BtLeft", "<", 30, 24, {40, 110, 190}, 14);
  a.button("V/Etc/BtRight", ">", 30, 24, {40, 110, 190}, 14);
}

}  // namespace

void addAccountDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  signUpFrames(a);
  profileFrames(a);
}

}  // namespace mkpack
