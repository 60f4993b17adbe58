// Dialog::Birthday, the birthday (day and month, saved in the profile), and
// Dialog::FindPlayer, the search for a player by name.
#include <algorithm>
#include <cstdio>

#include "community/community.h"
#include "records/records.h"
#include "profile/account_dialogs.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "text_num.h"

int32_t birthDay = 1, birthMonth = 1;

namespace {

constexpr Color kBirthTitle{255, 225, 138, 255};

// One row of arrows: left wraps 1 to the bound, right the bound to 1.
void stepRow(const char* label, int y, int32_t& value, int32_t bound) {
  accountText(label, 287, y, 11, kWhite, true, 1, 44, true);
  gfx.round({351, y - 4, 52, 22}, 4, kWhite);
  char two[16];
  std::snprintf(two, sizeof two, "%02d", value);
  accountText(two, 377, y - 1, 13, Color{10, 45, 87, 255}, true, 1, 50, false);
  if (repeatButton(319, y - 4, "V/MyInfo/MP_BtScrLeft")) value = value <= 1 ? bound : value - 1;
  if (repeatButton(406, y - 4, "V/MyInfo/MP_BtScrRight")) value = value >= bound ? 1 : value + 1;
}

void keepDayInMonth() { birthDay = std::min(birthDay, birthDaysIn(birthMonth)); }

void saveBirthday(const std::string& text, const char* notice) {
  closeDialog();
  if (!PROF.is_object()) PROF = json::object();
  PROF["birthday"] = text;
  infoSave({{"birthday", text}}, notice);
}

}  // namespace

int32_t birthDaysIn(int32_t month) {
  static const int32_t days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? days[month - 1] : 31;
}

void birthdayDraw() {
  // Dim the screen and draw the dialog.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  accountText("SINH NHẬT", 379, 245, 12, kBirthTitle, true, 1, 150, true);
  // Day and month; the day is kept within the month after every change.
  birthMonth = std::clamp(birthMonth, 1, 12);
  keepDayInMonth();
  birthDay = std::max(birthDay, 1);
  stepRow("Ngày", 285, birthDay, birthDaysIn(birthMonth));
  keepDayInMonth();
  stepRow("Tháng", 325, birthMonth, 12);
  keepDayInMonth();
  // Clearing removes the birthday.
  if (textButton({461, 237, 40, 20}, "XOÁ", 3, 10, true, true)) {
    saveBirthday("", "Đã bỏ sinh nhật");
    return;
  }
  // OK or Enter saves it as day/month.
  if (spriteButton("V/Etc/BtOk", 290, 380) || in.enter) {
    in.enter = false;
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d", birthDay, birthMonth);
    saveBirthday(text, "Đã lưu sinh nhật");
    return;
  }
  // Cancel or Esc.
  if (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape) {
    in.escape = false;
    closeDialog();
  }
}

void findPlayerDraw() {
  // Dim the screen and draw the dialog.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  accountText("TÌM NGƯỜI CHƠI", 387, 257, 12, kBirthTitle, true, 1, 236, true);
  // The name to look for.
  const bool enter =
      textInputBox(findField, {279, 291, 216, 22}, "Nhập tên người chơi", true, kWhite, Color{10, 45, 87, 255});
  // The name goes as typed: names may begin with a space.
  if (spriteButton("V/Etc/BtOk", 290, 380) || enter) {
    in.enter = false;
    if (!findField.text.empty()) {
      closeDialog();
      setFocus(nullptr);
      showPlayer(findField.text);
    }
    return;
  }
  // Cancel or Esc.
  if (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape) {
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
  }
}


// The dialog starts at a real date only: 31/02 would have no day to step from.
void openBirthdayDialog(const std::string& stored) {
  static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int32_t d = 0, m = 0;
  const bool ok = textnum::pairI(stored, '/', d, m) && d >= 1 && m >= 1 && m <= 12 && d <= kDays[m - 1];
  birthDay = ok ? d : 1;
  birthMonth = ok ? m : 1;
  openDialog(Dialog::Birthday);
  in.click = false;
}
