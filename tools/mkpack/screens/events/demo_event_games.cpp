// The demo pack's art of the plant tree, the pet care dialogs (dog and cat),
// the card lottery and the big luck box.
#include <string>

#include "json.h"
#include "mkpack/art/art.h"
#include "mkpack/screens/events/events.h"

namespace mkpack {

namespace {

// Draws flat box, disc and text art for four event screens and records it under the sprite names
// given here. addEventGamesDemo wraps the caller's entry list and manifest in one SheetArt and
// hands it to each screen's function in turn, so all sheets land in the same pack. A sheet call
// gives a name, a frame count and a frame size, and its lambda paints frame i with x0 as that
// frame's left edge. careArt runs twice, driven by a CareSheets table, while the other screens
// keep their names and sizes inline.
void plantArt(SheetArt& a) {
  a.sheet("V/Dialog/DlgPlantTree_back", 1, 610, 470, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 610, 470, {255, 214, 107}, {190, 230, 250, 250}, 3);
    paint(s, 3, 3, 604, 32, {70, 150, 60});
    a.text(s, "HÃY TRỒNG CÂY", 16, {0, 5, 610, 28}, {255, 250, 220});
    paint(s, 3, 360, 604, 107, {120, 180, 80});
    // The countdown's frame: two digits, a colon, two digits.
    framedBox(s, 100, 60, 100, 36, {120, 90, 40}, {255, 248, 230});
    paint(s, 150, 72, 3, 3, {120, 90, 40});
    paint(s, 150, 82, 3, 3, {120, 90, 40});
  });
  const Rgb trunk{130, 80, 40};
  // The crown is painted after the trunk so that it hides the trunk's top: the disc reaches down
  // to y 155 and the trunk starts at 110. The trunk ends at 200, the frame's bottom, so the tree
  // stands on the sprite's lower edge.
  a.sheet("V/Dialog/DlgPlantTree_NormalTree", 1, 200, 200, [=](SDL_Surface* s, int, int) {
    paint(s, 90, 110, 22, 90, trunk);
    disc(s, 100, 80, 75, {60, 160, 70});
  });
  a.sheet("V/Dialog/DlgPlantTree_StarTree", 1, 300, 260, [=](SDL_Surface* s, int, int) {
    paint(s, 135, 140, 30, 120, trunk);
    disc(s, 150, 110, 105, {40, 130, 110});
  });
  for (int w = 0; w < 2; ++w) {
    const Rgb base = w == 0 ? Rgb{230, 50, 50} : Rgb{250, 200, 40};
    // The twelve frames are six shades times two states. Frame 7 takes shade 7 / 2 = 3, which is
    // the base darkened by 75, and being odd it is drawn at alpha 90. A new shade therefore needs
    // two more frames, in that order.
    a.sheet(w == 0 ? "V/Dialog/DlgPlantTree_NormalTreeFruit" : "V/Dialog/DlgPlantTree_StarTreeFruit", 12, 28, 28,
            [=](SDL_Surface* s, int i, int x0) {
              const Rgb c = lighter(base, -25 * (i / 2));
              // The odd frame of a pair is the picked fruit: a pale ghost.
              disc(s, x0 + 14, 14, 12, i % 2 ? Rgb{c.r, c.g, c.b, 90} : c);
            });
    // Frame 0 is the solid star and frame 1 the faded one at alpha 90, the same solid-then-ghost
    // order as the fruit pairs.
    a.sheet(w == 0 ? "V/Dialog/DlgPlantTree_NormalTreeStar" : "V/Dialog/DlgPlantTree_StarTreeStar", 2, 34, 34,
            [](SDL_Surface* s, int i, int x0) { disc(s, x0 + 17, 17, 15, i ? Rgb{255, 240, 160, 90} : Rgb{255, 230, 0}); });
  }
  a.button("V/Dialog/DlgPlantTree_Bt01", "TRỒNG CÂY", 120, 34, {70, 150, 60}, 12);
  a.button("V/Dialog/DlgPlantTree_Bt02", "TRỒNG CÂY SAO", 130, 34, {40, 130, 110}, 12);
  a.button("V/Dialog/DlgPlantTree_Bt03", "HÁI QUẢ", 120, 34, {220, 110, 40}, 12);
  a.button("V/Dialog/DlgPlantTree_Bt04", "HÁI QUẢ SAO", 130, 34, {220, 150, 40}, 12);
  a.button("V/Dialog/DlgPlantTree_Bt05", "Đóng", 80, 30, {170, 60, 60}, 13);
  a.sheet("V/Dialog/DlgPlantTree_count", 10, 16, 22, [&a](SDL_Surface* s, int i, int x0) {
    a.text(s, std::to_string(i), 16, {x0, 0, 16, 22}, {120, 60, 20});
  });
}

// One pet's dialogs; the names follow the care skins' tables.
struct CareSheets {
  // careArt's callers fill these by position and all ten are plain strings, so two swapped names
  // still compile and just put the wrong art under each name. Keep the order here and in both
  // calls the same.
  const char *lobbyBack, *roomBack, *overlay, *feed, *close, *card, *exitLobby, *exitOther, *ok, *cancel;
  Rgb tone;
  const char* pet;
  int mainW, mainH, exitW, exitH;
  SDL_Point used;  // the feeds-today counter; the feeds-left one is 14 below
};

// Draws one pet's full set from its table. The lobby and room backgrounds get identical art under
// two names, and so do the two exit dialogs, so a change to either lambda shows in both places.
void careArt(SheetArt& a, const CareSheets& c) {
  for (const char* name : {c.lobbyBack, c.roomBack})
    a.sheet(name, 1, c.mainW, c.mainH, [&a, c](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, c.mainW, c.mainH, {255, 214, 107}, {255, 246, 230, 250}, 3);
      paint(s, 3, 3, c.mainW - 6, 30, c.tone);
      a.text(s, std::string("CHĂM SÓC ") + c.pet, 15, {0, 5, c.mainW, 26}, {255, 255, 240});
      // The counters' labels, left of the numbers.
      a.text(s, "Hôm nay đã cho ăn:", 11, {c.used.x - 130, c.used.y - 1, 124, 14}, {80, 50, 30});
      // Both label boxes start 130 left of the counter and are 124 wide, which leaves a 6 pixel
      // gap before the number. For the dog, with the counter at (232, 182), they span x 102 to 226
      // at y 181 and 195. The 14 pixel step must match the distance between the two counters.
      a.text(s, "Còn lại:", 11, {c.used.x - 130, c.used.y + 13, 124, 14}, {80, 50, 30});
    });
  a.sheet(c.overlay, 1, 170, 40, [&a, c](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 170, 40, {255, 200, 60}, {255, 240, 180, 235});
    a.text(s, "ĐỦ 8 THẺ!", 14, {0, 0, 170, 40}, c.tone);
  });
  a.button(c.feed, "CHO ĂN", 90, 28, c.tone, 12);
  a.button(c.close, "Đóng", 56, 26, {170, 60, 60}, 12);
  a.sheet(c.card, 1, 36, 26, [c](SDL_Surface* s, int, int) { framedBox(s, 0, 0, 36, 26, lighter(c.tone, -40), {255, 250, 220}); });
  for (const char* name : {c.exitLobby, c.exitOther})
    a.sheet(name, 1, c.exitW, c.exitH, [&a, c](SDL_Surface* s, int, int) {
      framedBox(s, 0, 0, c.exitW, c.exitH, {255, 214, 107}, {255, 246, 230, 250}, 3);
      paint(s, 3, 3, c.exitW - 6, 28, c.tone);
      a.text(s, "THOÁT GAME?", 14, {0, 4, c.exitW, 24}, {255, 255, 240});
      a.text(s, std::string("Bé ") + c.pet + " sẽ nhớ bạn lắm đó!", 12, {0, 60, c.exitW, 30}, {80, 50, 30});
    });
  a.button(c.ok, "OK", 38, 24, {60, 150, 60}, 12);
  a.button(c.cancel, "HỦY", 38, 24, {170, 60, 60}, 12);
}

// Draws the lottery dialog, then the cards in their several states. All card sheets use 66 by 80
// frames, so one state can replace another without shifting.
void bingArt(SheetArt& a) {
  a.sheet("V/Shop/S_DlgLot03", 1, 516, 370, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 516, 370, {255, 214, 107}, {40, 24, 80, 250}, 3);
    paint(s, 3, 3, 510, 32, {120, 60, 170});
    a.text(s, "VARUZIZE", 18, {0, 4, 516, 30}, {255, 236, 160});
    // These four wells are part of the background picture, so moving one means changing whatever
    // is placed over it by the same amount.
    framedBox(s, 140, 108, 230, 52, {150, 110, 220}, {20, 12, 50});    // the message
    framedBox(s, 400, 100, 68, 60, {150, 110, 220}, {20, 12, 50});     // the tickets
    framedBox(s, 60, 110, 70, 48, {150, 110, 220}, {20, 12, 50});      // the coupons
    framedBox(s, 48, 206, 353, 90, {150, 110, 220}, {60, 36, 110});    // the cards' tray
  });
  a.sheet("V/Shop/S_DlgLot04", 1, 516, 40, [](SDL_Surface* s, int, int) {
    for (int i = 0; i < 12; ++i) disc(s, 20 + 44 * i, 20, 4, {255, 240, 120});
  });
  // One tone per card, shared by the face-down sheet, where it is picked by frame, and by the
  // select and hover sheets, where it is picked by the digit in the name. Index c must mean the
  // same card in all three.
  const Rgb tones[8] = {{230, 80, 80}, {80, 160, 230}, {90, 200, 110}, {240, 190, 60},
                        {190, 90, 220}, {240, 130, 60}, {60, 200, 200}, {230, 110, 170}};
  a.sheet("V/Shop/S_LotCard01", 8, 66, 80, [&](SDL_Surface* s, int i, int x0) {
    framedBox(s, x0, 0, 66, 80, {255, 240, 200}, tones[i]);
    disc(s, x0 + 33, 34, 16, lighter(tones[i], 60));
  });
  for (int c = 0; c < 8; ++c) {
    const Rgb t = tones[c];
    a.sheet("V/Shop/S_LotCardSelect0" + std::to_string(c), 5, 66, 80, [t](SDL_Surface* s, int i, int x0) {
      // The card narrows and widens again like a turning card: widths run 66, 54, 42, 42, 54. Half
      // of the lost width is added to x, so frame 2 starts 12 pixels in and stays centred.
      const int w = 66 - 12 * (i < 3 ? i : 5 - i);
      framedBox(s, x0 + (66 - w) / 2, 0, w, 80, {255, 255, 255}, lighter(t, 30));
    });
    a.sheet("V/Shop/S_LotCardMusOver0" + std::to_string(c), 3, 66, 80, [t](SDL_Surface* s, int i, int x0) {
      // Over three frames the face brightens by 10, 30 and 50 while the disc below rises 2 pixels
      // a frame.
      framedBox(s, x0, 0, 66, 80, {255, 255, 120}, lighter(t, 20 * i + 10));
      disc(s, x0 + 33, 34 - 2 * i, 16, lighter(t, 70));
    });
  }
  const Rgb faces[3] = {{120, 200, 255}, {200, 140, 255}, {255, 200, 80}};
  a.sheet("V/Shop/S_LotCardItem01", 4, 66, 80, [](SDL_Surface* s, int i, int x0) {
    framedBox(s, x0, 0, 66, 80, {255, 240, 200}, lighter({235, 230, 215}, -4 * i));
  });
  for (int g = 0; g < 3; ++g)
    a.sheet("V/Shop/S_LotCardItemType" + std::to_string(g), 4, 66, 80, [&, g](SDL_Surface* s, int i, int x0) {
      // Frames alternate between the plain face and one 8 lighter, so the four frames give a
      // two-step shimmer.
      framedBox(s, x0, 0, 66, 80, {255, 255, 255}, lighter(faces[g], 8 * (i % 2)));
    });
  a.sheet("V/Shop/S_LotCardItem02", 1, 66, 80, [](SDL_Surface* s, int, int x0) {
    framedBox(s, x0, 0, 66, 80, {150, 150, 150}, {90, 90, 100});
  });
  a.sheet("V/Shop/S_DlgLotShutter", 5, 345, 82, [](SDL_Surface* s, int i, int x0) {
    // Multiplying before dividing keeps the steps even: heights are 0, 20, 41, 61 and 82. Dividing
    // i by 4 first would give 0 until the last frame. Frame 0 has no height and is left unpainted.
    const int h = 82 * i / 4;
    if (h > 0) paint(s, x0, 0, 345, h, {150, 110, 220});
  });
  a.button("V/Shop/S_BtLotLeft", "◀", 22, 26, {120, 60, 170}, 12);
  a.button("V/Shop/S_BtLotRight", "▶", 22, 26, {120, 60, 170}, 12);
  a.button("V/Shop/S_BtLotBuyCp", "MUA", 50, 24, {60, 150, 60}, 12);
  a.button("V/Shop/S_BtLotGetFive", "LẬT 5 LÁ", 80, 40, {220, 110, 40}, 12);
  a.button("V/Shop/S_BtLotReset", "XÁO LẠI", 80, 40, {80, 120, 200}, 12);
  for (const char* name : {"V/Item/LotTicket", "V/Item/LotTicketGold"}) {
    // The gold ticket is told apart by the last letter of its name alone, so another name ending
    // in d added to this list would also be drawn gold.
    const bool gold = std::string(name).back() == 'd';
    a.sheet(name, 1, 40, 40, [gold](SDL_Surface* s, int, int) {
      framedBox(s, 4, 10, 32, 20, {120, 60, 170}, gold ? Rgb{255, 210, 60} : Rgb{240, 230, 255});
    });
  }
}

void boxArt(SheetArt& a) {
  a.sheet("V/Shop/S_DlgBigLuckBoxBg", 1, 330, 370, [&a](SDL_Surface* s, int, int) {
    framedBox(s, 0, 0, 330, 370, {255, 214, 107}, {90, 30, 40, 250}, 3);
    paint(s, 3, 3, 324, 30, {180, 50, 60});
    a.text(s, "HỘP QUÀ LỚN", 16, {0, 4, 330, 28}, {255, 240, 200});
    framedBox(s, 112, 228, 196, 56, {255, 200, 90}, {50, 14, 20});  // the message
  });
  const Rgb box{230, 60, 70}, ribbon{255, 220, 80};
  // Shared by the break, appear and icon sheets. A larger lift moves the whole box up. The lid is
  // painted last and overlaps the body by 2 pixels, which hides the seam.
  auto drawBox = [=](SDL_Surface* s, int x0, int lift) {
    paint(s, x0 + 8, 14 - lift, 48, 36, box);
    paint(s, x0 + 28, 14 - lift, 8, 36, ribbon);
    paint(s, x0 + 4, 8 - lift, 56, 8, lighter(box, 20));
  };
  a.button("V/Shop/S_DlgBigLuckBox_Mouseover", "", 64, 52, {90, 30, 40}, 12);
  // The lifts run 0, 4, 2, 6, 4, 8, a shake that climbs. The last one puts the lid's top at
  // exactly y 0, so a bigger lift would push it out of the frame.
  a.sheet("V/Shop/S_DlgBigLuckBox_Break", 6, 64, 52, [=](SDL_Surface* s, int i, int x0) { drawBox(s, x0, (i % 2) * 3 + i); });
  // Frame 0 stays empty, then the box sinks from a lift of 5 to a lift of 1 as it settles.
  a.sheet("V/Shop/S_DlgBigLuckBox_Appear", 6, 64, 52, [=](SDL_Surface* s, int i, int x0) {
    if (i >= 1) drawBox(s, x0, 6 - i);
  });
  a.sheet("V/Shop/S_DlgBigLuckBox_Effect", 4, 110, 90, [](SDL_Surface* s, int i, int x0) {
    // Each spark keeps its column and drops one 18 pixel row per frame, wrapping after four rows.
    // With four frames the loop closes without a jump.
    for (int k = 0; k < 6; ++k) disc(s, x0 + 12 + 17 * k, 10 + ((k + i) % 4) * 18, 3, {255, 240, 140});
  });
  a.button("V/Shop/S_DlgBigLuckBox_BtBuy", "MUA", 60, 26, {60, 150, 60}, 12);
  a.button("V/Shop/S_DlgBigLuckBox_BtClose", "X", 26, 26, {170, 60, 60}, 13);
  // The offsets fit the 64 pixel wide drawing to a 40 pixel icon: x -12 puts the ribbon at 16 to
  // 24, the icon's middle, and the negative lift moves the box 6 pixels down.
  a.sheet("V/Icon/ItemBigLuckBox00", 1, 40, 40, [=](SDL_Surface* s, int, int) { drawBox(s, -12, -6); });
}

}  // namespace

// Appends to the caller's list and manifest and leaves writing the manifest out to the caller,
// unlike pictureGamePackEntries, which builds and packs its own.
void addEventGamesDemo(std::vector<Entry>& out, json& manifest) {
  SheetArt a{out, manifest, {}};
  plantArt(a);
  careArt(a, {"V/Lobby/LB_DlgConfrimReward", "V/Prepare/PRE_DlgConfrimReward_bg1", "V/Lobby/LB_DlgConfrimReward_bg1",
              "V/Lobby/LB_DlgConfrimReward_Bt_Ok", "V/Lobby/LB_DlgConfrimReward_Bt_Cancel", "V/Lobby/LB_Dlg_coupon",
              "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT", "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT2",
              "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_ok", "V/Lobby/LB_dlg_TakeCareOfDogConfirmEXIT_cancel",
              {220, 130, 50}, "CÚN", 420, 360, 320, 200, {232, 182}});
  // The cat's dialogs differ from the dog's in size and counter position as well as colour, so the
  // geometry at the end of each table belongs to that pet's own art.
  careArt(a, {"V/TakeCareOfEvent/TakeCareOf_RewardPopup_LobbyBg_Cat",
              "V/TakeCareOfEvent/TakeCareOf_RewardPopup_PrepareBg_Cat",
              "V/TakeCareOfEvent/TakeCareOf_RewardPopup_UpperBg_Cat",
              "V/TakeCareOfEvent/TakeCareOf_RewardPopup_ReciveBtn_Cat",
              "V/TakeCareOfEvent/TakeCareOf_RewardPopup_CloseBtn_Cat", "V/TakeCareOfEvent/TakeCareOf_Coupon_Cat",
              "V/TakeCareOfEvent/TakeCareOf_ExitPopup_LobbyBg_Cat", "V/TakeCareOfEvent/TakeCareOf_ExitPopup_ServerBg_Cat",
              "V/TakeCareOfEvent/TakeCareOf_ExitPopup_OkBtn_Cat", "V/TakeCareOfEvent/TakeCareOf_ExitPopup_CancelBtn_Cat",
              {200, 90, 160}, "MÈO", 460, 360, 260, 200, {215, 132}});
  bingArt(a);
  boxArt(a);
}

}  // namespace mkpack
