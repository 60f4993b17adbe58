// Dialog::Options, the options dialog. Volumes, the window mode and the seasonal
// effects on two tabs, and the doors to the other settings dialogs, the
// block list, join-by-number, channel change and log-out.
#include <string>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "net/net.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws the options dialog each frame and applies changes as they are made, so the player hears
// and sees them at once. optionsState holds the values from the opening: OK saves the volumes,
// while cancel puts back volumes and window mode. The seasonal switch is outside this scheme and
// is written to its file on the click. Each way out in this code goes through leaveOptions, which
// clears the latch so that the next opening takes new values. A row can close the dialog halfway
// through a frame, so later steps must check for that.
OptionsState optionsState;

namespace {

constexpr int kOx = 196, kOy = 54;
constexpr Color kCaption{190, 220, 255, 255};
constexpr Color kActionHover{255, 225, 138, 255};
constexpr Color kAction{159, 196, 240, 255};
constexpr Color kGreyLabel{150, 170, 200, 160};

const char* const kHdNotice =
    "Cỡ này cần Gói nét cao (ảnh x2): game sẽ tự tải ở lần mở sau. Trong lúc đó vẫn chơi được với ảnh thường.";

// One window size: needs is the display scale it requires, relative to 800x600, and x and y are
// offsets from the dialog's origin.
struct ModeChoice {
  int mode;
  const char* label;
  float needs;
  int x, y;
};
// Mode 3 is absent because the window-mode row in gameTab handles it. The automatic mode needs 0,
// so it stays available on a small display.
constexpr ModeChoice kModeChoices[5] = {
    {5, "Tự động", 0.0f, 177, 208},   {0, "800x600", 1.0f, 262, 208}, {1, "1200x900", 1.5f, 177, 230},
    {2, "1600x1200", 2.0f, 262, 230}, {4, "2400x1800", 3.0f, 177, 252},
};

// The area of a sheet's first frame from (x, y); empty without the sheet.
SDL_Rect frameArea(const char* name, int x, int y) {
  const Sheet* s = gfx.sheet(name);
  if (!s || s->frames.empty()) return {x, y, 0, 0};
  const Frame& f = s->frames[0];
  return {x, y, f.r - f.l, f.b - f.t};
}

void leaveOptions(Dialog next) {
  optionsState.open = false;
  switchDialog(next);
}

void openOptions() {
  // Resetting the whole struct also returns to the general tab and forgets an old drag.
  optionsState = {};
  optionsState.open = true;
  optionsState.musicAtOpen = gfx.musicVol;
  optionsState.sfxAtOpen = gfx.sfxVol;
  optionsState.modeAtOpen = winMode;
}

void drawTab(int index, const char* sheet, int x, const char* label, int labelX) {
  const SDL_Rect r = frameArea(sheet, x, 194);
  const bool current = optionsState.tab == index;
  const bool hover = mouseIn(r);
  gfx.drawPivot(sheet, current ? 3 : hover ? 4 : 0, x, 194);
  // A font wider than the art was made for gets a smaller size, not a cut label.
  gfx.text(label, labelX, 199, 11, current ? kWhite : kCaption, true, 1, 78, true);
  if (!in.click || !hover) return;
  uiSound(1);
  clickTaken = true;
  // Set before optionsDraw picks the tab's content, so the new page shows in this same frame,
  // though the tab art follows in the next.
  optionsState.tab = static_cast<uint8_t>(index);
}

void rowLabel(const char* label, int y) { gfx.text(label, 244, y, 12, kWhite, true, 0, 118, true); }

// A text row of the general tab: true on the frame it is clicked.
bool textRow(const char* label, const char* action, int y) {
  rowLabel(label, y);
  const bool hover = mouseIn({370, y - 4, 191, 22});
  gfx.text(action, 380, y, 12, hover ? kActionHover : kAction, true, 0, 180, true);
  if (!in.click || !hover) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

void openBlockList() {
  leaveOptions(Dialog::BlockList);
  brState.listScroll = 0;
  brState.listSelected = -1;
  blockAddField.text.clear();
  blockAddField.maxLen = 32;
  setFocus(nullptr);
  // Consumed so that the click that opened the list cannot also act inside it.
  in.click = false;
  if (blockRepOn) brLoad();
}

void changeChannel() {
  leaveOptions(Dialog::None);
  // A player in a room has to leave it first: the server is told and the local room dropped before
  // the scene changes.
  if (scene == Scene::Room) {
    net.send({{"t", "room_leave"}});
    room = nullptr;
  }
  up.goScene(Scene::Channel);
}

void generalTab() {
  rowLabel("Câu lệnh nhanh", 239);
  if (spriteButton("V/Etc/Dlg_OptionBt_SetMacro", 368, 233)) {
    leaveOptions(Dialog::Macros);
    macroEditOpen();
  }
  rowLabel("Danh sách chặn", 264);
  if (spriteButton("V/Etc/Dlg_OptionBt_RejectionList", 368, 258, blockRepOn)) return openBlockList();
  const bool outsideMatch = scene != Scene::Match;
  // textRow also draws the row, so the tests before it hide the row altogether during a match or
  // without a channel. The return stops the rows below from acting on a dialog that has been left.
  if (outsideMatch && channel.is_object() && textRow("Vào bằng mã", "Nhập số phòng ›", 289)) {
    leaveOptions(Dialog::RoomNumber);
    roomNoField.text.clear();
    in.click = false;
    return;
  }
  if (outsideMatch && textRow("Đổi kênh", "Về màn chọn kênh ›", 314)) return changeChannel();
  if (outsideMatch && textRow("Đăng xuất", "Thoát tài khoản này ›", 339)) {
    leaveOptions(Dialog::None);
    logout();
    return;
  }
  if (textRow("Tay cầm", "Cài đặt nút ›", 364)) {
    leaveOptions(Dialog::PadSettings);
    padCaptureRow = -1;
    in.click = false;
    return;
  }
  if (textRow("Bàn phím", "Cài đặt phím ›", 389)) {
    leaveOptions(Dialog::KeySettings);
    // No cell may be waiting when the dialog opens, or the next key would be bound to it.
    keyCaptureRow = -1;
    in.click = false;
  }
}

// Two check boxes "Có" / "Không" of a game-tab row; 1 or 0 when one of
// them was clicked, -1 otherwise.
int yesNoRow(const char* label, int y, bool yes) {
  rowLabel(label, y);
  int chosen = -1;
  if (checkBox(373, y - 2, yes, true)) chosen = 1;
  gfx.text("Có", 392, y, 12, kWhite, true, 0, 0, true);
  if (checkBox(466, y - 2, !yes, true)) chosen = 0;
  gfx.text("Không", 485, y, 12, kWhite, true, 0, 0, true);
  // The answer may equal the current setting, so callers compare before they act.
  return chosen;
}

// Rounds down to a listed size: a scale of 1.8 gives "1200x900".
const char* scaleLabel(float scale) {
  if (scale >= 3.0f) return "2400x1800";
  if (scale >= 2.0f) return "1600x1200";
  if (scale >= 1.5f) return "1200x900";
  return "800x600";
}

void setWindowMode(int mode) {
  winMode = mode;
  applyWindowMode(renderer, true);
}

// The high-resolution art is fetched only at the next start; until then a
// scaled window shows the ordinary art enlarged.
void hdNoticeAfterResize() {
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  // The tighter side decides: 1600 by 900 gives min(1.5, 2.0) = 1.5. Without a window both sizes
  // stay 0 and no notice appears.
  const float scale = std::min(h / 600.0f, w / 800.0f);
  if (scale >= 1.15f && scale < 2.5f && gfx.hdPacks.empty()) showNotice(kHdNotice);
}

void resolutionGrid() {
  rowLabel("Độ phân giải", 264);
  const float largest = displayScaleLimit();
  for (const ModeChoice& c : kModeChoices) {
    const int cx = c.x + kOx, cy = c.y + kOy;
    // The 0.01 absorbs rounding: a limit of 1.495 still allows the size that needs 1.5.
    const bool available = largest + 0.01f >= c.needs;
    if (!available && mouseIn({cx, cy, 74, 18}))
      gfx.text(std::string("Màn hình của bạn chỉ chọn được tới ") + scaleLabel(largest), 400, 330, 10, kActionHover,
               true, 1, 300, true);
    if (checkBox(cx, cy, winMode == c.mode, available) && winMode != c.mode) {
      setWindowMode(c.mode);
      hdNoticeAfterResize();
    }
    // These offsets have the dialog's origin folded in: 215 is kOx + 19 and 56 is kOy + 2, so they
    // must change along with kOx and kOy.
    gfx.text(c.label, c.x + 215, c.y + 56, 11, available ? kWhite : kGreyLabel, true,
             0, 64, true);
  }
  if (winMode == 5)
    gfx.text(std::string("(") + scaleLabel(largest) + ")", 477, 308, 10, kAction, false, 0, 90, true);
}

void gameTab() {
  gfx.drawPivot("V/Etc/Dlg_Option_Back_Game", 0, 230, 227);
  const int windowed = yesNoRow("Chế độ cửa sổ", 239, winMode != 3);
  // If the remembered mode is itself 3, the automatic mode is used; otherwise the click would
  // change nothing.
  if (windowed == 1 && winMode == 3)
    setWindowMode(lastWindowMode == 3 ? 5 : lastWindowMode);
  else if (windowed == 0 && winMode != 3)
    setWindowMode(3);
  resolutionGrid();
  const int season = yesNoRow("Hiệu ứng mùa", 354, !seasonFxOff);
  if (season == 1 && seasonFxOff) {
    seasonFxOff = false;
    // The file holds the opposite sense of the flag: "1" means the effects are on.
    if (!seasonFxPath.empty()) writeFile(seasonFxPath, "1");
  } else if (season == 0 && !seasonFxOff) {
    seasonFxOff = true;
    if (!seasonFxPath.empty()) writeFile(seasonFxPath, "0");
  }
}

void confirm() {
  leaveOptions(Dialog::None);
  // The sliders have already applied the volumes, so only saving is left.
  saveVolumes();
}

void cancel() {
  gfx.setMusicVol(optionsState.musicAtOpen);
  gfx.setSfxVol(optionsState.sfxAtOpen);
  // The window is touched only if its mode really changed.
  if (winMode != optionsState.modeAtOpen) setWindowMode(optionsState.modeAtOpen);
  leaveOptions(Dialog::None);
}

// A slider drag cut short puts back the volume it had at the press.
void cutVolumeDrag() {
  if (optionsState.dragged == 0)
    gfx.setMusicVol(optionsState.dragFrom);
  else if (optionsState.dragged == 1)
    gfx.setSfxVol(optionsState.dragFrom);
  optionsState.dragged = -1;
}

}  // namespace

int volumeAt(int mouseX, int ox) {
  // The track starts at ox + 207 and is 153 pixels long. With ox = 196, mouse x 480 gives 7700 /
  // 153 = 50; x 556 reaches 15300 and gives 100, and anything left of 403 gives 0.
  const int n = 100 * (mouseX - (ox + 207));
  if (n >= 15300) return 100;
  return std::max(0, n / 153);
}

void volumeSlider(int index, int row, int& value, int ox, int oy) {
  if (in.leftPressed && in.x >= ox + 199 && in.x < ox + 368 && in.y >= oy + row - 3 && in.y < oy + row + 20) {
    optionsState.dragged = index;
    // Remembered before the first change, so that cutVolumeDrag can restore it.
    optionsState.dragFrom = value;
    dragHold(&optionsState.dragged, cutVolumeDrag);
  }
  const bool mine = optionsState.dragged == index;
  if (mine) dragDrawn(&optionsState.dragged);
  // Testing the press and the click as well as the held button lets a press and release within one
  // frame still set the volume.
  if (mine && (in.leftHeld || in.leftPressed || in.click)) {
    value = volumeAt(in.x, ox);
    if (index == 0)
      gfx.setMusicVol(value);
    else
      gfx.setSfxVol(value);
  }
  // Comes after the update, so the release position still counts before the drag ends.
  if (mine && !in.leftHeld) {
    optionsState.dragged = -1;
    if (index == 1) uiSound(1);  // a sample of the new volume
  }
  // Uses the value just set, so the knob follows the mouse without a frame's delay: 50 puts it 76
  // pixels along.
  gfx.drawPivot("V/Etc/CtrlBar_Ball", 0, ox + 199 + value * 153 / 100, oy + row + 1);
}

void optionsDraw() {
  if (!optionsState.open) openOptions();
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Option", 0, kOx, kOy);
  gfx.text("Nhạc nền", 295, 134, 12, kWhite, true, 1, 120, true);
  gfx.text("Âm thanh", 295, 160, 12, kWhite, true, 1, 120, true);
  int music = gfx.musicVol, sfx = gfx.sfxVol;
  volumeSlider(0, 77, music, kOx, kOy);
  volumeSlider(1, 104, sfx, kOx, kOy);
  drawTab(0, "V/Etc/Dlg_Option_Tab_Normal", 219, "Thông thường", 259);
  drawTab(1, "V/Etc/Dlg_Option_Tab_Game", 300, "Trò chơi", 339);
  if (optionsState.tab == 0)
    generalTab();
  else
    gameTab();
  if (modal != Dialog::Options) return;  // a row led elsewhere
  const bool ok = spriteButton("V/Etc/BtOk", 290, 498);
  const bool back = spriteButton("V/Etc/BtCancel", 406, 498);
  // OK is tested first, so it wins over an Escape in the same frame.
  if (ok || in.enter) {
    in.enter = false;
    confirm();
  } else if (back || in.escape) {
    in.escape = false;
    cancel();
  }
}
