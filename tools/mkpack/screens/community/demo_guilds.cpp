// The demo pack's art of the guild panel and its dialogs: the panel and
// dialog frames, the emblem frames and symbols (white, tinted when drawn),
// the search tab and the panel's buttons, and the rename card.
#include <cmath>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {

const Rgb kGuildRim{255, 214, 107}, kGuildNavy{12, 40, 96, 245}, kGuildBody{30, 88, 168};

void guildFrames(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Back_Guild", 1, 562, 462, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 562, 462, kGuildRim, kGuildNavy, 3);
    // The left column behind the emblem and the figures.
    framedBox(s, 12, 38, 190, 368, {90, 140, 210}, {18, 60, 130});
    for (int i = 0; i < 5; ++i) paint(s, 20, 250 + 28 * i, 174, 24, {24, 74, 150});
  });
  a.sheet("Guild/G_back00", 1, 150, 150, [&](SDL_Surface* s, int, int) {
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 150; ++x) {
        const double d = std::hypot(x - 74.5, y - 74.5);
        if (d < 72) fill(s, x, y, 1, 1, 20, 70 + static_cast<int>(d), 150, 255);
      }
  });
  a.sheet("V/MyInfo/MP_DlgGuildMake", 1, 480, 486, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 480, 486, kGuildRim, kGuildNavy, 3);
    a.text(s, "LẬP HỘI MỚI", 16, {0, 8, 480, 30}, {255, 236, 160});
    paint(s, 30, 62, 410, 318, {206, 224, 244});
    for (int y : {77, 116, 148, 218, 256}) paint(s, 34, y, 80, 24, {30, 88, 168});
    // The joining rule is written in white: a dark band behind it.
    paint(s, 124, 179, 316, 26, {30, 88, 168});
  });
  a.sheet("V/MyInfo/MP_DlgGuildSearch", 1, 575, 482, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 575, 482, kGuildRim, kGuildNavy, 3);
    a.text(s, "TÌM HỘI", 16, {0, 8, 575, 30}, {255, 236, 160});
    paint(s, 28, 68, 518, 56, {206, 224, 244});
    paint(s, 28, 136, 518, 236, kGuildBody);
  });
}

// Emblem frames (12) and symbols (36) in white, so that the palette tints them.
void guildEmblems(SheetArt& a) {
  a.sheet("Guild/G_Frame00", 12, 28, 28, [](SDL_Surface* s, int i, int x0) {
    const int sides = 3 + i % 6;
    const double r = i < 6 ? 13 : 11;
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 28; ++x) {
        const double dx = x - 13.5, dy = y - 13.5, ang = std::atan2(dy, dx);
        const double edge = r * std::cos(M_PI / sides) / std::cos(std::fmod(ang + 4 * M_PI, 2 * M_PI / sides) - M_PI / sides);
        const double d = std::hypot(dx, dy);
        if (d <= edge && d >= edge - 3) fill(s, x0 + x, y, 1, 1, 255, 255, 255, 255);
      }
  });
  a.sheet("Guild/G_Symbol00", 36, 16, 16, [](SDL_Surface* s, int i, int x0) {
    // A few strokes picked by the index: bars, a cross, a dot, a diamond.
    if (i % 4 == 0) fill(s, x0 + 6, 2, 4, 12, 255, 255, 255, 255);
    if (i % 4 == 1) {
      fill(s, x0 + 6, 2, 4, 12, 255, 255, 255, 255);
      fill(s, x0 + 2, 6, 12, 4, 255, 255, 255, 255);
    }
    if (i % 4 == 2)
      for (int k = 0; k < 6; ++k) {
        fill(s, x0 + 8 - k, 2 + k, 2 * k + 1, 1, 255, 255, 255, 255);
        fill(s, x0 + 8 - k, 13 - k, 2 * k + 1, 1, 255, 255, 255, 255);
      }
    if (i % 4 == 3) fill(s, x0 + 4, 4, 8, 8, 255, 255, 255, 255);
    for (int k = 0; k < i / 4; ++k) fill(s, x0 + 1 + k, 15, 1, 1, 255, 255, 255, 255);
  });
}

void guildButtons(SheetArt& a) {
  const Rgb blue{30, 110, 210}, green{40, 150, 80}, red{180, 60, 50}, grey{70, 90, 130};
  a.sheet("V/MyInfo/MP_TabBar-Guildsearch", 4, 100, 26, [&](SDL_Surface* s, int i, int x) {
    const Rgb body = i == 1 ? Rgb{20, 70, 150} : i == 3 ? Rgb{60, 140, 230} : Rgb{34, 100, 190};
    framedBox(s, x, 0, 100, 26, kGuildRim, body);
    a.text(s, "Tìm hội", 12, {x, 0, 100, 26}, {255, 255, 255});
  });
  a.button("V/MyInfo/MP_BtGuildentry", "Tìm hội để vào", 170, 34, blue, 14);
  a.button("V/MyInfo/MP_BtGuildMake", "Lập hội", 170, 30, green, 14);
  a.button("V/MyInfo/MP_Btwaitcancel", "Huỷ đơn", 90, 24, red, 12);
  a.button("V/MyInfo/MP_BtMembersecede", "Rời hội", 100, 26, red, 12);
  a.button("V/MyInfo/MP_BtGuildEXIT", "Đóng", 90, 28, grey, 13);
  a.button("V/MyInfo/MP_BtMemberSearch", "Tìm", 50, 24, blue, 11);
  a.button("V/MyInfo/MP_BtMemberReload", "Tải lại", 56, 22, grey, 11);
  a.button("V/MyInfo/MP_BtGuildControl-approval", "Nhận", 40, 21, green, 10);
  a.button("V/MyInfo/MP_BtGuildControl-reject", "Từ chối", 44, 21, red, 10);
  a.button("V/MyInfo/MP_BtGuildnotice_update", "Đăng", 96, 24, blue, 12);
  a.sheet("V/Item/GuildNameTicket", 1, 44, 30, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 44, 30, kGuildRim, {150, 60, 160}, 2);
    a.text(s, "Tên", 11, {0, 0, 44, 30}, {255, 240, 200});
  });
}

}  // namespace

void addGuildsDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  guildFrames(a);
  guildEmblems(a);
  guildButtons(a);
}

}  // namespace mkpack
