// Dialog::GlobalMenu, the drop-up menu of the global button bar, with the giftcode
// row for logged-in players; and the gate of the novice course.
#include <SDL2/SDL.h>

#include "records/records.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "profile/profile.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "screens/entry/entry.h"
#include "community/community.h"
#include "shop/shop.h"

namespace {

struct MenuEntry {
  const char* label;
  int dy, h;  // row top below kMenuTop, row height
  int icon;   // frame of the icon sheets, -1 = none
};

const MenuEntry kMenuEntries[10] = {
    {"Siêu thị", 0, 37, -1},  {"Vật phẩm", 38, 25, -1},  {"Cá nhân", 63, 25, -1}, {"Hội", 88, 25, -1},
    {"Nhiệm vụ", 113, 25, -1}, {"Tin nhắn", 140, 25, 1}, {"Cài đặt", 165, 25, 2}, {"Hướng dẫn", 190, 25, 3},
    {"Quay lại", 218, 25, 4},  {"Thoát game", 243, 25, 5},
};

constexpr int kMenuTop = 295;
// The giftcode row is a strip above the menu.
constexpr int kGiftTop = 269;
constexpr int kMenuBottom = 568;
const char* const kMenuBack = "V/GlobalUI/MenuDlg_Back_3";
constexpr Color kHoverInk{255, 225, 138, 255}, kDisabledInk{120, 140, 170, 255};
bool entryEnabled(int i) {
  if (i == 0) return scene != Scene::Room;
  if (i <= 5) return loggedIn;
  return true;
}

void runEntry(int i) {
  switch (i) {
    case 0: openShop(); break;
    case 1: openMyInfo(1); break;
    case 2: openMyInfo(0); break;
    case 3: guildOpen(); break;
    case 4: openQuests(); break;
    case 5: openMessenger(); break;
    case 6:
      openDialog(Dialog::Options);
      optionsDraw();  // the options show in the frame they were chosen
      break;
    case 7: openDialog(Dialog::PlayHelp); break;
    case 8: goBack(); break;
    default: openDialog(Dialog::QuitAsk); break;
  }
}

// The menu's background, with the gift strip while logged in.
void drawBack() {
  if (loggedIn) {
    SavedRenderState clip(gfx.renderer);
    clip.replaceClip({17, kGiftTop, 119, 27});
    gfx.drawPivot(kMenuBack, 0, 17, kGiftTop);
  }
  gfx.drawPivot(kMenuBack, 0, 17, kMenuTop);
}

// True when the giftcode row was chosen.
bool giftcodeRow() {
  if (!loggedIn) return false;
  const bool hover = mouseIn({18, 270, 117, kMenuTop - 270});
  if (hover) gfx.drawPivot("V/GlobalUI/MenuDlg_Back01", 0, 17, kGiftTop);
  gfx.text("Giftcode", 76, 276, 12, hover ? kHoverInk : kWhite, true, 1, 110, true);
  if (!hover || !in.click) return false;
  uiSound(1);
  in.click = false;
  giftcodeField.text.clear();
  openDialog(Dialog::GiftCode);
  return true;
}

void drawEntry(int i, bool enabled, bool hover) {
  const MenuEntry& e = kMenuEntries[i];
  const int rowY = kMenuTop + e.dy;
  if (hover && enabled) {
    const char* back = i == 0 ? "V/GlobalUI/MenuDlg_Back00" : i <= 4 ? "V/GlobalUI/MenuDlg_Back01"
                                                                    : "V/GlobalUI/MenuDlg_Back02";
    gfx.drawPivot(back, 0, 17, i == 0 ? rowY : rowY - 1);
  }
  const Color ink = !enabled ? kDisabledInk : hover ? kHoverInk : kWhite;
  if (e.icon >= 0) {
    gfx.drawPivot(enabled ? "V/GlobalUI/MenuIcon" : "V/GlobalUI/MenuIconDisable", e.icon, 33, 300 + e.dy);
    // The text layer shrinks the label as this does; the smaller label
    // stays centred on the icon's line.
    const int size = fitTextSize(e.label, 12, true, 70);
    gfx.text(e.label, 61, 301 + e.dy + (12 - size) / 2, 12, ink, true, 0, 70, true);
  } else {
    gfx.text(e.label, 76, rowY + 6 + (i == 0 ? 5 : 0), 12, ink, true, 1, 110, true);
  }
}

}  // namespace

void globalMenuDraw() {
  drawBack();
  if (giftcodeRow()) return;
  // The entries; a click on an enabled one is taken.
  int chosen = -1;
  for (int i = 0; i < 10; ++i) {
    const MenuEntry& e = kMenuEntries[i];
    const bool enabled = entryEnabled(i);
    const bool hover = mouseIn({18, kMenuTop + e.dy, 117, e.h});
    drawEntry(i, enabled, hover);
    if (hover && enabled && in.click) chosen = i;
  }
  // The chosen entry opens its window.
  if (chosen >= 0) {
    uiSound(1);
    in.click = false;
    closeDialog();
    runEntry(chosen);
  } else if (in.escape) {
    in.escape = false;
    closeDialog();
  } else if (in.click && !mouseIn({17, loggedIn ? kGiftTop : kMenuTop, 119, kMenuBottom - (loggedIn ? kGiftTop : kMenuTop)})) {
    in.click = false;
    closeDialog();
  }
}

void tutorialGate() {
  if (loggedIn && (scene == Scene::Channel || scene == Scene::Lobby))
    tutStart(1);
  else if (loggedIn)
    showNotice("Hãy ra sảnh rồi mở lại hướng dẫn.");
  else
    showNotice("Hãy đăng nhập tài khoản để học hướng dẫn tân binh.");
}
