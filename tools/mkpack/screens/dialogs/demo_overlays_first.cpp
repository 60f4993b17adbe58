// The demo pack's art of the dialogs over every scene: the lucky card
// dialog with its cards, countdown and ribbon, the friend window of the
// lobby and of the waiting room with its rows, icons and buttons, and the
// invitation box. Labels are written with a system font when there is one.
#include <algorithm>
#include <string>

#include "json.h"
#include "mkpack/screens/dialogs/dialogs.h"

#include "mkpack/art/art.h"

namespace mkpack {

namespace {

// Adds 40 to each colour channel and keeps alpha. The sum is made in int and capped before the
// cast, so 230 becomes 255 instead of wrapping to 14.
Rgb lighterOf(Rgb c) {
  auto up = [](int v) { return static_cast<uint8_t>(std::min(255, v + 40)); };
  return {up(c.r), up(c.g), up(c.b), c.a};
}

const Rgb kOverlayNavy{16, 40, 88}, kOverlayWhite{255, 255, 255};

// Painters get the frame index and the frame's left edge x. Horizontal positions must start from
// x, or the later frames of a strip would be painted over the first one.
void luckyCardArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  // The dialog spans the three cards, the message and the OK button.
  frameStrip(out, manifest, "V/LuckyCard/LuckyCard_Dlg_Back", 1, 508, 380, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 508, 380, kGoldRim, {14, 36, 84, 245}, 3);
    paint(s, x + 3, 3, 502, 23, {10, 26, 64});
    font.write(s, "THẺ MAY MẮN", 14, {x, 7, 508, 19}, {255, 225, 138});
    framedBox(s, x + 72, 197, 372, 42, {60, 110, 180}, {8, 24, 58}, 1);
  });
  // Fourteen steps of the five-second count; the last two blink "LẬT!".
  frameStrip(out, manifest, "V/LuckyCard/LuckyCard_Count", 14, 124, 40, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 124, 40, kGoldRim, {30, 60, 120}, 2);
    // Each step takes 357 ms off: frame 0 has 5000 left and frame 13 has 359. The bar below
    // shrinks with it from 112 pixels to 8.
    const int left = std::max(0, 5000 - i * 357);
    paint(s, x + 6, 30, 112 * left / 5000, 5, {255, 180, 60});
    // Adding 999 rounds the seconds up, so frame 3 with 3929 left reads 4 and frame 11 with 1073
    // left still reads 2.
    std::string label = i >= 12 ? "LẬT!" : std::to_string((left + 999) / 1000) + " giây";
    font.write(s, label, 16, {x, 2, 124, 28}, i == 13 ? Rgb{255, 240, 150} : kOverlayWhite);
  });
  frameStrip(out, manifest, "V/LuckyCard/LuckyCard_CardButton", 4, 124, 86, [&](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 2 ? Rgb{70, 80, 110} : i == 3 ? Rgb{80, 130, 230} : i == 1 ? Rgb{30, 60, 140} : Rgb{50, 95, 200};
    framedBox(s, x, 0, 124, 86, i == 2 ? Rgb{120, 120, 140} : kGoldRim, body, 3);
    // Four bands, each 12 pixels wider and starting 6 further left than the one above, so they
    // stay centred on x + 62, the middle of the card.
    for (int k = 0; k < 4; ++k) paint(s, x + 50 - 6 * k, 20 + 12 * k, 24 + 12 * k, 4, lighterOf(body));
    font.write(s, "?", 28, {x, 0, 124, 86}, i == 2 ? Rgb{150, 150, 170} : kOverlayWhite);
  });
  frameStrip(out, manifest, "V/LuckyCard/LuckyCard_ResultButton", 3, 124, 86, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 124, 86, kGoldRim, {250, 244, 220}, 3);
    // The pale stripe moves 36 pixels per frame. It is painted before the white box, which
    // therefore hides the part of it that crosses the middle.
    paint(s, x + 10 + 36 * i, 6, 8, 74, {255, 250, 200});
    framedBox(s, x + 40, 13, 44, 48, {200, 170, 90}, {255, 255, 255}, 1);
  });
  frameStrip(out, manifest, "V/LuckyCard/LuckyCard_1P2P", 1, 22, 32, [&](SDL_Surface* s, int, int x) {
    paint(s, x, 0, 22, 24, {220, 40, 60});
    // The two loops paint the left and right halves of a tip: row 24 + k runs from k to 22 - k,
    // narrowing from 22 pixels to 8.
    for (int k = 0; k < 8; ++k) paint(s, x + k, 24 + k, 11 - k, 1, {220, 40, 60});
    for (int k = 0; k < 8; ++k) paint(s, x + 11, 24 + k, 11 - k, 1, {220, 40, 60});
  });
}

// The picture is w + 1 wide, so bands of w - 3 starting at 2 leave the two-pixel rim visible on
// both sides. The scroll track is measured from the right edge and keeps its distance there for
// either width.
void friendWindowBack(LabelFont& font, std::vector<Entry>& out, json& manifest, const std::string& name, int w) {
  frameStrip(out, manifest, name, 1, w + 1, 254, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, w + 1, 254, {90, 160, 230}, {12, 32, 72, 240}, 2);
    paint(s, x + 2, 2, w - 3, 32, {20, 60, 130});
    paint(s, x + 2, 38, w - 3, 22, {8, 24, 56});
    paint(s, x + w - 31, 71, 18, 168, {6, 18, 44});  // the scroll track
    (void)font;
  });
}

void friendWindowArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  friendWindowBack(font, out, manifest, "V/NM/Dlg_NM-ListGlobal", 297);
  friendWindowBack(font, out, manifest, "V/NM/Dlg_NM-ListGameRoom", 175);
  const std::pair<const char*, int> rows[2] = {{"V/NM/Dlg_NM-ListGlobalImg", 245}, {"V/NM/Dlg_NM-ListGameRoomImg", 123}};
  // Both row widths are 52 less than their window's w. The painter copies w with an init-capture
  // because C++17 lambdas cannot capture a structured binding directly.
  for (const auto& [name, w] : rows)
    frameStrip(out, manifest, name, 4, w, 21, [&, w = w](SDL_Surface* s, int i, int x) {
      // Frame 1 is the brightest and has the gold rim, frame 3 lies in between, and frames 0 and 2
      // look the same.
      const Rgb body = i == 1 ? Rgb{40, 100, 190} : i == 3 ? Rgb{30, 70, 140} : Rgb{18, 44, 96};
      framedBox(s, x, 0, w, 21, i == 1 ? kGoldRim : Rgb{40, 80, 150}, body, 1);
    });
  const std::pair<const char*, Rgb> icons[3] = {{"V/NM/Dlg_NM-ListIcon_Logon", {60, 200, 90}},
                                                {"V/NM/Dlg_NM-ListIcon_Game", {255, 170, 40}},
                                                {"V/NM/Dlg_NM-ListIcon_Logout", {120, 130, 150}}};
  for (const auto& [name, c] : icons)
    frameStrip(out, manifest, name, 1, 15, 15, [&, c = c](SDL_Surface* s, int, int x) {
      // Three overlapping rectangles leave the corners of the 15 x 15 cell unpainted, which makes
      // the icon look round.
      paint(s, x + 4, 0, 7, 15, c);
      paint(s, x, 4, 15, 7, c);
      paint(s, x + 2, 2, 11, 11, c);
    });
  frameStrip(out, manifest, "V/NM/Dlg_NM-ListBt_Close", 4, 24, 22, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x + 1, 1, 22, 20, kOverlayWhite, i == 3 ? Rgb{220, 70, 70} : Rgb{170, 40, 50}, 1);
    // The two strokes mirror each other around x + 12, the middle of the 24-pixel frame, and cross
    // halfway down.
    for (int k = 0; k < 10; ++k) {
      paint(s, x + 7 + k, 6 + k, 2, 1, kOverlayWhite);
      paint(s, x + 16 - k, 6 + k, 2, 1, kOverlayWhite);
    }
  });
  // Both sheets share frame count, size and layout; lit changes just the name and the paper
  // colour.
  for (int lit = 0; lit < 2; ++lit)
    frameStrip(out, manifest, lit ? "V/NM/Dlg_NM-ListBt_MailNew" : "V/NM/Dlg_NM-ListBt_Mail", 4, 27, 20,
          [&](SDL_Surface* s, int i, int x) {
            const Rgb paper = lit ? Rgb{255, 230, 120} : Rgb{230, 236, 250};
            framedBox(s, x, 0, 27, 20, i == 3 ? kGoldRim : Rgb{60, 110, 180}, {20, 50, 110}, 1);
            paint(s, x + 5, 5, 17, 11, paper);
            // The flap is a triangle narrowing from 15 pixels to 5, and must follow the paper it
            // lies on.
            for (int k = 0; k < 6; ++k) paint(s, x + 6 + k, 6 + k, 15 - 2 * k, 1, {120, 140, 180});
          });
}

void inviteArt(LabelFont& font, std::vector<Entry>& out, json& manifest) {
  frameStrip(out, manifest, "V/LobbySquare/InviteDlg_Img_BG", 1, 322, 256, [&](SDL_Surface* s, int, int x) {
    framedBox(s, x, 0, 322, 256, kGoldRim, {14, 36, 84, 245}, 3);
    paint(s, x + 3, 3, 316, 30, {10, 26, 64});
    font.write(s, "MỜI", 15, {x, 3, 322, 30}, {255, 225, 138});
    // The text area leaves 28 pixels free on either side: 28 + 266 + 28 = 322.
    framedBox(s, x + 28, 76, 266, 114, {60, 110, 180}, kOverlayNavy, 1);
  });
}

}  // namespace

void addOverlaysFirstDemo(std::vector<Entry>& out, json& manifest) {
  LabelFont font;
  luckyCardArt(font, out, manifest);
  friendWindowArt(font, out, manifest);
  inviteArt(font, out, manifest);
}

}  // namespace mkpack
