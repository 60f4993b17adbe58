// The demo pack's art of the egg basket and the coupon shop: the basket's
// two flickering backgrounds (normal and event), the eggs of five colours
// with their appear, idle, break and vanish strips, the gold eggs, the prize
// glow, the buttons and counters, the coupon shop's frame, cells and digits,
// and the icons of the demo prizes, hammers and coupon items.
#include <cmath>
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/events/events.h"

namespace mkpack {

namespace {

const Rgb kBasketRim{255, 214, 107}, kBasketBody{250, 236, 200, 250}, kWood{168, 110, 52};

// A filled ellipse centred at (cx, cy).
void oval(SDL_Surface* s, double cx, double cy, double rx, double ry, Rgb c) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) fill(s, x, y, 1, 1, c.r, c.g, c.b, c.a);
    }
}

// The basket dialog's background, `tall` pixels high; the content starts
// `shift` pixels below its top.
void basketBack(SheetArt& a, const std::string& name, int tall, int shift, bool event, bool flicker) {
  a.sheet(name, 1, 504, tall, [=, &a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 504, tall, kBasketRim, event ? Rgb{255, 226, 240, 250} : kBasketBody, 3);
    paint(s, 3, 3, 498, 30, event ? Rgb{200, 60, 120} : Rgb{200, 120, 40});
    a.text(s, event ? "ĐẬP TRỨNG — SỰ KIỆN" : "ĐẬP TRỨNG", 16, {0, 4, 504, 28}, {255, 246, 220});
    // The hammer box with its arrows, and the basket count under it.
    framedBox(s, 62, shift + 112, 96, 58, {150, 100, 40}, {255, 248, 230});
    framedBox(s, 57, shift + 205, 95, 40, {150, 100, 40}, {255, 248, 230});
    // The message strip and the coupon corner.
    framedBox(s, 148, shift + 124, 218, 38, {200, 150, 80}, {255, 252, 240});
    framedBox(s, 368, shift + 124, 60, 50, {150, 100, 40}, {255, 248, 230});
    // Dark badges under the white counts: hammers, baskets, coupons.
    const Rgb badge{110, 60, 20};
    paint(s, 101, shift + 149, 26, 17, badge);
    paint(s, 95, shift + 215, 26, 17, badge);
    paint(s, 372, shift + 151, 52, 17, badge);
    // The basket the eggs lie in.
    for (int i = 0; i < 4; ++i) paint(s, 137, shift + 226 + 8 * i, 300, 5, lighter(kWood, flicker ? 12 : 0));
    paint(s, 133, shift + 222, 308, 4, lighter(kWood, -30));
    // Sparkles that swap places between the two frames.
    for (int i = 0; i < 8; ++i) {
      const int x = 20 + 60 * i + (flicker ? 30 : 0), y = tall - 24 - (i % 2) * 8;
      oval(s, x, y, 3, 3, {255, 220, 90});
    }
  });
}

// One egg strip: n frames of 80 x 119, the egg standing in the lower part.
void eggStrip(SheetArt& a, const std::string& name, int n, Rgb shell, const std::string& part) {
  a.sheet(name, n, 80, 119, [=](SDL_Surface* s, int i, int x0) {
    const double cx = x0 + 43, cy = 70;
    if (part == "Appear") {
      const double k = (i + 1) / static_cast<double>(n);
      oval(s, cx, cy + 34 * (1 - k), 28 * k, 34 * k, shell);
    } else if (part == "Mouseover") {
      const double lift = i % 4 == 1 ? 2 : i % 4 == 3 ? -2 : 0;
      if (i >= 3) oval(s, cx, cy, 32, 38, {255, 255, 200, 140});
      oval(s, cx, cy - lift, 28, 34, shell);
      oval(s, cx - 9, cy - 14 - lift, 6, 8, lighter(shell, 70));
    } else if (part == "Break") {
      const int crack = std::min(i, 7);
      oval(s, cx, cy + crack * 2, 28, 34 - crack * 2, shell);
      for (int k = 0; k <= crack; ++k) fill(s, static_cast<int>(cx) - 14 + 4 * k, static_cast<int>(cy) - 6 + (k % 2) * 5, 3, 3, 60, 40, 20, 255);
      if (i >= 8) oval(s, cx, cy + 22, 30, 12, lighter(shell, -30));
    } else {  // Die
      const double k = 1.0 - i / static_cast<double>(n);
      oval(s, cx, cy + 20, 30 * k, 12 * k + 1, {shell.r, shell.g, shell.b, static_cast<uint8_t>(80 + 170 * k)});
    }
  });
}

void eggArt(SheetArt& a) {
  const char colours[5] = {'B', 'R', 'G', 'Y', 'V'};
  const Rgb shells[5] = {{90, 150, 240}, {235, 90, 90}, {90, 200, 110}, {245, 210, 70}, {170, 110, 230}};
  const struct {
    const char* part;
    int frames;
  } parts[4] = {{"Appear", 7}, {"Mouseover", 5}, {"Break", 12}, {"Die", 7}};
  for (int c = 0; c < 5; ++c)
    for (const auto& p : parts)
      eggStrip(a, std::string("V/Shop/S_DlgBasketEgg") + p.part + colours[c], p.frames, shells[c], p.part);
  // The gold eggs of the event art: 100 pixels high, drawn 19 lower.
  const Rgb gold{255, 200, 40};
  for (const auto& p : parts) {
    const int n = std::string(p.part) == "Mouseover" ? 8 : p.frames;
    const std::string name = std::string("V/Shop/S_DlgBasketEventEgg") + p.part + "Gold";
    a.sheet(name, n, 80, 100, [=](SDL_Surface* s, int i, int x0) {
      oval(s, x0 + 43, 55, 31, 36, {255, 250, 200, static_cast<uint8_t>(i % 2 ? 160 : 90)});
      oval(s, x0 + 43, 55, 28, 33, gold);
      oval(s, x0 + 34, 40, 6, 8, {255, 250, 220});
    });
  }
  // The opened egg and the glow behind its prize.
  a.sheet("V/Shop/S_DlgBasketDisplayItem", 4, 80, 119, [](SDL_Surface* s, int i, int x0) {
    oval(s, x0 + 39, 92, 24 + 2 * i, 24 + 2 * i, {255, 250, 190, 170});
    oval(s, x0 + 43, 104, 30, 10, {240, 230, 210});
  });
}

void basketButtons(SheetArt& a) {
  a.button("V/Shop/S_DlgBtCouponShop", "CỬA HÀNG PHIẾU", 120, 36, {60, 140, 200}, 10);
  a.button("V/Shop/S_DlgBasketBtLeft", "◀", 20, 26, {180, 110, 40}, 12);
  a.button("V/Shop/S_DlgBasketBtRight", "▶", 20, 26, {180, 110, 40}, 12);
  a.button("V/Shop/S_DlgBasketThrowAway", "TRỨNG MỚI", 97, 27, {80, 160, 80}, 12);
  // The close button is the room panels' art.
  // The basket left of its count, pivot at its bottom.
  a.sheet("V/Item/Basket00", 1, 34, 30, [](SDL_Surface* s, int, int) {
    paint(s, 2, 12, 30, 16, kWood);
    for (int x = 4; x < 30; x += 6) paint(s, x, 12, 2, 16, lighter(kWood, -40));
    paint(s, 6, 2, 22, 3, lighter(kWood, -20));
  });
  for (json& f : a.manifest["V/Item/Basket00"]["frames"]) f["ax"] = 18, f["ay"] = 36;
  // Above the coupon count, clear of the last egg.
  a.sheet("V/Item/BonusCoupon", 1, 40, 26, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 40, 26, {200, 120, 40}, {255, 236, 160});
    a.text(s, "Phiếu", 10, {0, 0, 40, 26}, {150, 70, 10});
  });
  for (json& f : a.manifest["V/Item/BonusCoupon"]["frames"]) f["ay"] = 57;
}

// The prizes, hammers and coupon items, each a small icon of its own.
void itemIcons(SheetArt& a) {
  const struct {
    const char* name;
    Rgb colour;
    int shape;  // 0 coin, 1 candy, 2 hat, 3 jar, 4 hammer
  } icons[] = {{"V/Item/PrizeGold", {250, 200, 50}, 0},   {"V/Item/PrizeCandy", {240, 110, 170}, 1},
               {"V/Item/PrizeHat", {90, 140, 220}, 2},    {"V/Item/PrizeExp", {120, 220, 120}, 0},    {"V/Item/PrizeJar", {230, 170, 40}, 3},
               {"V/Item/HammerWood", {170, 110, 50}, 4},  {"V/Item/HammerIron", {150, 160, 175}, 4},
               {"V/Item/CouponCap", {220, 70, 70}, 2},    {"V/Item/CouponScarf", {80, 180, 220}, 1},
               {"V/Item/CouponWing", {240, 200, 250}, 1}, {"V/Item/CouponGlass", {40, 40, 60}, 0},
               {"V/Item/CouponBag", {240, 150, 60}, 3},   {"V/Item/CouponBoot", {250, 220, 40}, 2},
               {"V/Item/CouponFlag", {100, 200, 100}, 4}, {"V/Item/CouponStar", {255, 230, 90}, 0},
               {"V/Item/CouponBalloon", {230, 50, 60}, 0}};
  for (const auto& ic : icons)
    a.sheet(ic.name, 1, 40, 40, [ic](SDL_Surface* s, int, int) {
      const Rgb dark = lighter(ic.colour, -60);
      switch (ic.shape) {
        case 0:
          oval(s, 20, 20, 16, 16, dark);
          oval(s, 20, 20, 13, 13, ic.colour);
          break;
        case 1:
          oval(s, 20, 20, 12, 9, ic.colour);
          paint(s, 3, 16, 7, 8, dark);
          paint(s, 30, 16, 7, 8, dark);
          break;
        case 2:
          oval(s, 20, 22, 14, 12, ic.colour);
          paint(s, 4, 26, 32, 6, dark);
          break;
        case 3:
          paint(s, 9, 12, 22, 24, ic.colour);
          paint(s, 12, 6, 16, 6, dark);
          break;
        default:
          paint(s, 18, 14, 5, 24, {120, 80, 40});
          paint(s, 8, 6, 24, 11, ic.colour);
          paint(s, 8, 6, 24, 2, dark);
          break;
      }
    });
  // The hammer box's picture when no kind is chosen.
  a.image("itemimg/hammer_default.png", 40, 40, [](SDL_Surface* s) {
    paint(s, 18, 14, 5, 24, {120, 80, 40});
    paint(s, 8, 6, 24, 11, {200, 200, 210});
  });
}

void couponShopArt(SheetArt& a) {
  a.sheet("V/Shop/S_DlgCouponShop", 1, 690, 490, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 690, 490, {255, 214, 107}, {16, 44, 96, 248}, 3);
    paint(s, 3, 3, 684, 32, {40, 100, 180});
    a.text(s, "CỬA HÀNG PHIẾU", 16, {0, 5, 690, 28}, {255, 236, 160});
    // The preview stand and the counter's box on the right.
    framedBox(s, 548, 150, 120, 118, {120, 170, 230}, {210, 230, 250});
    framedBox(s, 508, 374, 170, 34, {120, 170, 230}, {10, 30, 70});
    a.text(s, "Phiếu của bạn", 11, {508, 354, 170, 18}, {200, 230, 255});
    // The pager's strip.
    paint(s, 120, 438, 320, 30, {10, 30, 70});
  });
  a.sheet("V/Shop/S_DlgCouponShopFrontBg", 1, 470, 176, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 470, 176, {255, 200, 90}, {60, 40, 110, 220});
    a.text(s, "NỔI BẬT", 10, {380, 2, 86, 14}, {255, 220, 120});
  });
  for (const char* name : {"V/Shop/S_BtItemSlot03", "V/Shop/S_BtItemSlot04"}) {
    const bool front = std::string(name).back() == '4';
    a.sheet(name, 4, 229, 84, [front](SDL_Surface* s, int i, int x0) {
      const Rgb body = i == 3 ? Rgb{70, 130, 210} : front ? Rgb{50, 70, 140} : Rgb{30, 64, 128};
      framedBox(s, x0, 0, 229, 84, i == 3 ? Rgb{255, 230, 120} : Rgb{120, 170, 230}, body);
      framedBox(s, x0 + 6, 4, 66, 76, {90, 130, 200}, {220, 234, 250});
    });
  }
  // Digits 0-9 and the separator.
  a.sheet("V/Shop/S_CouponCount", 11, 16, 20, [&a](SDL_Surface* s, int i, int x0) {
    a.text(s, i < 10 ? std::to_string(i) : std::string(","), 15, {x0, 0, 16, 20}, {255, 220, 90});
  });
}

}  // namespace

void addBasketDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  basketBack(a, "V/Shop/S_DlgBasketBg02", 361, 0, false, false);
  basketBack(a, "V/Shop/S_DlgBasketBg03", 361, 0, false, true);
  basketBack(a, "V/Shop/S_DlgBasketEventBg02", 431, 70, true, false);
  basketBack(a, "V/Shop/S_DlgBasketEventBg03", 431, 70, true, true);
  eggArt(a);
  basketButtons(a);
  itemIcons(a);
  couponShopArt(a);
}

}  // namespace mkpack
