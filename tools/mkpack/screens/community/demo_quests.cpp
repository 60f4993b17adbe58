// The demo pack's art of the daily quest panel: the board, list rows, new
// marks and arrows, the plain quest's background, the illustrated cards of
// three mission sets (one starring the demo character Tamo), the attendance
// board with its cells, stamps and digits, the fruit board, and the icons of
// the attendance rewards.
#include <algorithm>
#include <cmath>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/community/community.h"

namespace mkpack {

namespace {

// Draws the quest art from a few shared shapes: discs built of one-pixel rows, vertical gradients
// and a common list row. Sheets are named without folder or extension, while single images give
// their whole path in the pack. questMissionSet turns one colour set and a list of mission numbers
// into a family of pictures with a common name stem. The attendance pieces share the board's cell
// size, so a change to the grid has to be carried over to the stamps and the glow.
void qaDisc(SDL_Surface* s, int cx, int cy, int r, Rgb c) {
  for (int dy = -r; dy <= r; ++dy) {
    // Half the row's width, rounded down. With r = 5 and dy = 3 it is 4, so the row is 9 px wide;
    // at dy = 5 it is 0 and one pixel remains. The disc is thus 2r + 1 across, and a radius of 0
    // gives a single dot.
    const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
    paint(s, cx - half, cy + dy, 2 * half + 1, 1, c);
  }
}

// Rows from `top` to `bottom` colour, line by line.
void qaGradient(SDL_Surface* s, int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int j = 0; j < h; ++j) {
    const auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * j / std::max(h - 1, 1)); };
    paint(s, x, y + j, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b)});
  }
}

// The demo character's round face, used on his set's cards.
void qaHero(SDL_Surface* s, int cx, int cy, int r) {
  // Features scale with r and are laid over the face, the cap last. For r = 26 the eyes are discs
  // of radius 4, 8 px to each side and 5 px above the centre.
  qaDisc(s, cx, cy, r, {255, 196, 120});
  qaDisc(s, cx - r / 3, cy - r / 5, r / 6, {40, 40, 60});
  qaDisc(s, cx + r / 3, cy - r / 5, r / 6, {40, 40, 60});
  paint(s, cx - r / 3, cy + r / 3, 2 * r / 3, 3, {180, 60, 40});
  paint(s, cx - r, cy - r, 2 * r, r / 3, {40, 140, 60});  // his green cap
}

void questBoard(SheetArt& a) {
  a.sheet("V/MyInfo/MP_Quest", 1, 624, 530, [&](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 624, 530, {255, 214, 107}, {16, 48, 110, 240}, 3);
    paint(s, 3, 3, 618, 34, {30, 80, 170});
    a.text(s, "NHIỆM VỤ HẰNG NGÀY", 18, {0, 3, 624, 34}, {255, 236, 140});
    // This pane is 8 px larger each way than the 324 by 330 quest images, room for a 4 px margin
    // around one. The pane on the right is 194 px wide against list rows of 180.
    framedBox(s, 55, 106, 332, 338, {90, 140, 210}, {24, 62, 128}, 1);
    framedBox(s, 420, 70, 194, 400, {90, 140, 210}, {24, 62, 128}, 1);
  });
  a.sheet("V/MyInfo/MP_Back_Event_Event", 1, 150, 20, [&](SDL_Surface* s, int, int) {
    a.text(s, "Mỗi ngày một món quà", 10, {0, 0, 150, 20}, {170, 200, 240});
  });
  a.sheet("V/MyInfo/EventSelImg_Loading", 1, 116, 20, [](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 116, 20, {90, 140, 210}, {20, 60, 130}, 1);
  });
  // Frames: 0 plain, 1 pressed, 2 selected and hovered, 3 selected or hovered.
  a.sheet("V/MyInfo/QuestSelImg_000", 4, 180, 30, [](SDL_Surface* s, int f, int x) {
    // Frames 2 and 3 look the same, body and gold rim alike; only 0 and 1 differ from each other.
    const Rgb body = f == 1 ? Rgb{20, 60, 130} : f == 0 ? Rgb{36, 84, 160} : Rgb{50, 120, 210};
    framedBox(s, x, 0, 180, 30, f >= 2 ? Rgb{255, 214, 107} : Rgb{90, 140, 210}, body, 1);
  });
  a.sheet("V/MyInfo/MP_Icon_New", 2, 18, 12, [&](SDL_Surface* s, int f, int x) {
    framedBox(s, x, 0, 18, 12, {255, 255, 255}, f == 0 ? Rgb{230, 40, 60} : Rgb{255, 90, 60}, 1);
    a.text(s, "N", 9, {x, 0, 18, 12}, {255, 255, 255});
  });
  a.button("V/MyInfo/MP_BtEventLeft", "<", 44, 26, {40, 110, 200}, 14);
  a.button("V/MyInfo/MP_BtEventRight", ">", 44, 26, {40, 110, 200}, 14);
  a.image("sprites/V/MyInfo/Event_Back.jpg", 307, 330, [](SDL_Surface* s) {
    qaGradient(s, 0, 0, 307, 330, {20, 90, 180}, {8, 50, 120});
    // Four one-pixel lines make a rectangle 8 px inside the image: 307 - 16 = 291 wide and 330 -
    // 16 = 314 high.
    for (const SDL_Rect& r : {SDL_Rect{8, 8, 291, 1}, SDL_Rect{8, 321, 291, 1}, SDL_Rect{8, 8, 1, 314},
                              SDL_Rect{298, 8, 1, 314}})
      paint(s, r.x, r.y, r.w, r.h, {120, 170, 230});
  });
}

// A list row of an illustrated quest: frame 1 plain, 2 selected or hovered,
// with a small picture on its right, under the claimable dot's corner.
void questListRow(SheetArt& a, const std::string& name, Rgb tint) {
  // Three frames here against the plain row's four, and the gold look is frame 2 alone. Frame 0 is
  // drawn the same as frame 1.
  a.sheet(name, 3, 180, 30, [&](SDL_Surface* s, int f, int x) {
    framedBox(s, x, 0, 180, 30, f == 2 ? Rgb{255, 214, 107} : Rgb{90, 140, 210},
              f == 2 ? lighter(tint, 30) : tint, 1);
    qaDisc(s, x + 164, 19, 7, {255, 240, 200});
    qaDisc(s, x + 164, 19, 4, lighter(tint, 60));
  });
}

// The look of one mission set. The ground colour also tints the set's list row, and picture
// colours the disc on its mission cards.
struct QaSet {
  const char* tag;  // the file name part: Npc, Mon or Tamo
  Rgb sky, ground, picture;
  // Appended to the name stem as it stands, so it carries its own underscore and its letter case
  // matters: two sets use _Icon, the third _icon.
  const char* iconName;
};

void questMissionSet(SheetArt& a, const QaSet& set, std::initializer_list<const char*> missions) {
  // Every file of the set starts with this stem: the tag Mon with mission 004 gives the stem, then
  // Mon_Misson_004.jpg.
  const std::string base = std::string("V/QuestArt/Quest_2009_06_18_") + set.tag;
  questListRow(a, base + "_List", set.ground);
  a.image("sprites/" + base + "_Pre.jpg", 324, 330, [&](SDL_Surface* s) {
    qaGradient(s, 0, 0, 324, 262, set.sky, lighter(set.sky, 40));
    // The ground takes over at row 262, where the sky ends, and its 68 rows complete the 330.
    qaGradient(s, 0, 262, 324, 68, set.ground, lighter(set.ground, -40));
    // The tag is a char pointer, so it is made a string to compare the text and not the address.
    if (std::string(set.tag) == "Tamo")
      qaHero(s, 250, 292, 26);
    else
      qaDisc(s, 250, 295, 24, lighter(set.ground, 60));
  });
  for (const char* m : missions)
    a.image("sprites/" + base + "_Misson_" + m + ".jpg", 324, 150, [&](SDL_Surface* s) {
      paint(s, 0, 0, 324, 150, {250, 244, 225});
      paint(s, 214, 0, 110, 150, {255, 236, 200});
      // The box reaches 8 px left over the darker strip's edge at 214; the disc below is centred
      // under it at x 260.
      framedBox(s, 206, 46, 108, 40, {200, 170, 120}, {255, 248, 230}, 1);
      qaDisc(s, 260, 118, 20, set.picture);
      qaDisc(s, 260, 118, 12, lighter(set.picture, 70));
    });
  a.sheet(base + set.iconName, 1, 18, 18, [&](SDL_Surface* s, int, int) {
    qaDisc(s, 9, 9, 8, {220, 40, 40});
    qaDisc(s, 9, 9, 5, {255, 220, 90});
  });
}

void questAttendance(SheetArt& a) {
  questListRow(a, "V/QuestArt/Quest_2019_07_18_List", {150, 40, 160});
  a.image("sprites/V/QuestArt/Quest_2021_07_01_Back.jpg", 324, 330, [&](SDL_Surface* s) {
    qaGradient(s, 0, 0, 324, 330, {255, 200, 240}, {220, 150, 230});
    for (int i = 1; i <= 20; ++i) {
      // Days fill rows of five at a pitch of 62 by 57. Day 13 has column 2 and row 2, so its cell
      // starts at (133, 155).
      const int cx = 9 + 62 * ((i - 1) % 5), cy = 41 + 57 * ((i - 1) / 5);
      framedBox(s, cx + 1, cy + 1, 60, 55, {255, 240, 255}, {103, 2, 124}, 2);
      // The label's box widens from 11 to 21 px once the day has two digits.
      a.text(s, std::to_string(i), 10, {cx + 2, cy + 2, i <= 9 ? 11 : 21, 14}, {255, 230, 120});
    }
  });
  // The glow around the day's cell, pulsing over four frames.
  a.sheet("V/QuestArt/Quest_2019_07_18_Img01", 4, 68, 63, [](SDL_Surface* s, int f, int x) {
    // Green rises 200, 215, 230, 245. A fifth frame would reach 260 and wrap, so more frames need
    // a smaller step.
    const Rgb c{255, static_cast<uint8_t>(200 + 15 * f), 40};
    // The sheet is 6 px larger each way than a 62 by 57 cell, so the 3 px edges surround the cell
    // when it is centred.
    paint(s, x, 0, 68, 3, c);
    paint(s, x, 60, 68, 3, c);
    paint(s, x, 0, 3, 63, c);
    paint(s, x + 65, 0, 3, 63, c);
  });
  a.sheet("V/QuestArt/Quest_2019_07_18_Img02", 1, 62, 57, [&](SDL_Surface* s, int, int) {
    // Both discs are translucent; the smaller white one leaves a red ring 4 px wide and a pale
    // ground for the words.
    qaDisc(s, 31, 29, 22, {220, 40, 60, 210});
    qaDisc(s, 31, 29, 18, {255, 255, 255, 170});
    a.text(s, "ĐÃ", 9, {0, 16, 62, 12}, {200, 20, 40});
    a.text(s, "NHẬN", 9, {0, 28, 62, 12}, {200, 20, 40});
  });
  a.sheet("V/QuestArt/Quest_2019_07_18_Img03_vi", 1, 62, 57, [](SDL_Surface* s, int, int) {
    // The same box as a board cell has relative to its corner, so at the cell's origin it covers
    // the cell exactly.
    framedBox(s, 1, 1, 60, 55, {255, 233, 92}, {40, 90, 200, 230}, 2);
  });
  a.sheet("V/QuestArt/Quest_2019_07_18_Count01", 10, 8, 12, [&](SDL_Surface* s, int i, int x) {
    // The frame index is the digit itself, so the frames must stay in the order 0 to 9.
    a.text(s, std::to_string(i), 10, {x, 0, 8, 12}, {170, 255, 40});
  });
  a.sheet("V/QuestArt/Quest_2019_07_18_Count03", 10, 14, 18, [&](SDL_Surface* s, int i, int x) {
    framedBox(s, x, 0, 14, 18, {20, 40, 110}, {255, 255, 255}, 1);
    a.text(s, std::to_string(i), 12, {x, 0, 14, 18}, {20, 40, 110});
  });
  // The attendance button; its label is written by the client.
  a.sheet("V/QuestArt/Quest_2019_07_18_Bt_vi", 4, 119, 24, [](SDL_Surface* s, int f, int x) {
    // Frame 1 is darker, 2 grey and 3 brighter than frame 0, the same order as the mail window's
    // buttons.
    const Rgb body = f == 2 ? Rgb{150, 150, 150} : f == 1 ? Rgb{20, 100, 170} : f == 3 ? Rgb{60, 170, 240}
                                                                                   : Rgb{30, 140, 210};
    framedBox(s, x, 0, 119, 24, {255, 255, 255}, body, 2);
  });
}

void questFruits(SheetArt& a) {
  questListRow(a, "V/QuestArt/Quest_2015_04_02_List", {40, 150, 60});
  a.image("sprites/V/QuestArt/Quest_2019_04_01_Back.jpg", 324, 330, [](SDL_Surface* s) {
    qaGradient(s, 0, 0, 324, 330, {180, 235, 255}, {120, 200, 110});
    qaDisc(s, 100, 190, 92, {70, 160, 60});  // the tree's crown
    // The trunk starts 12 rows above the crown's lowest row, 282, so that the two join without a
    // gap.
    paint(s, 90, 270, 20, 40, {120, 80, 40});
    framedBox(s, 212, 108, 92, 34, {110, 40, 0}, {255, 244, 210}, 2);
  });
  // Indexed by frame number, so the sheet's frame count must not exceed the number of colours.
  const Rgb kFruit[5] = {{230, 40, 40}, {255, 170, 30}, {250, 220, 40}, {160, 60, 200}, {240, 90, 140}};
  a.sheet("V/QuestArt/Quest_2018_04_05_Img01", 5, 40, 40, [&](SDL_Surface* s, int f, int x) {
    qaDisc(s, x + 20, 22, 16, kFruit[f]);
    paint(s, x + 19, 2, 3, 6, {80, 50, 20});
  });
  a.sheet("V/QuestArt/Quest_2015_04_02_Count", 10, 16, 22, [&](SDL_Surface* s, int i, int x) {
    a.text(s, std::to_string(i), 15, {x, 0, 16, 22}, {110, 40, 0});
  });
}

// The attendance rewards' icons the demo pack has not made elsewhere.
void questRewardIcons(SheetArt& a) {
  // Each row becomes a one-frame sheet: a box in the row's colour with the mark as its label.
  const struct {
    const char* name;
    Rgb c;
    const char* mark;
  } kIcons[] = {{"V/Item/Spring", {120, 200, 90}, "LX"},    {"V/Item/DoubleLucci01", {240, 190, 40}, "x2"},
                {"V/Item/Sensor", {60, 170, 230}, "RD"},    {"V/Lobby/Minihammer", {200, 120, 60}, "BÚA"},
                {"V/Item/ItemWildGinseng", {210, 160, 90}, "SÂM"}, {"V/Item/DoubleExp01", {120, 110, 240}, "x2"}};
  // The dart and the lottery ticket are the match figures' and the shop's art.
  for (const auto& icon : kIcons)
    a.sheet(icon.name, 1, 40, 36, [&](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, 40, 36, {255, 255, 255}, icon.c, 2);
      a.text(s, icon.mark, 12, {0, 0, 40, 36}, {255, 255, 255});
    });
  // This icon lies outside the sprites folder, so it is made as an image with its full path, at
  // the same 40 by 36 size.
  a.image("itemimg/item_3897.png", 40, 36, [](SDL_Surface* s) {
    framedBox(s, 0, 0, 40, 36, {255, 255, 255}, {255, 140, 40}, 2);
    paint(s, 17, 2, 6, 32, {220, 30, 40});
  });
}

}  // namespace

void addQuestsDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  questBoard(a);
  questMissionSet(a, {"Npc", {150, 120, 240}, {90, 60, 170}, {104, 76, 214}, "_Icon"}, {"001"});
  questMissionSet(a, {"Mon", {255, 170, 200}, {160, 40, 80}, {236, 92, 140}, "_Icon"}, {"001", "004", "005"});
  // Mission numbers need not be consecutive; each listed number yields one card and no others are
  // made.
  questMissionSet(a, {"Tamo", {170, 225, 140}, {60, 130, 50}, {104, 170, 24}, "_icon"}, {"001", "002", "003", "006"});
  questAttendance(a);
  questFruits(a);
  questRewardIcons(a);
}

}  // namespace mkpack
