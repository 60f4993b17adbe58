// Dialog::QuickMatch, the wait box of the quick match. It only shows what the server
// drives; closing it hides it and leaves the player in the queue.
#include <cstdio>
#include <string>

#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Minutes and seconds of the client's running time; minutes grow past two
// digits.
std::string quickMatchClock(uint32_t now) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02u:%02u", now / 60000, (now / 1000) % 60);
  return buf;
}

std::string quickMatchStatus(int32_t count) {
  if (count >= 2) return "Đang chờ đủ người · " + std::to_string(count) + " người đang tìm";
  return "Đang chờ đủ người ghép trận…";
}

}  // namespace

void quickMatchDraw() {
  const uint32_t now = nowTicks();
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173, 255);
  gfx.text("TÌM TRẬN NHANH · Đại chiến", 387, 251, 12, Color{255, 225, 138, 255}, true, 1, 240, true);
  gfx.drawCentered("Bomb/Bomb00", static_cast<int>(now / 120), 387, 295, 1);
  gfx.text(quickMatchClock(now), 387, 313, 16, kWhite, true, 1, 0, true);
  gfx.text(quickMatchStatus(queueCount), 387, 335, 11, Color{159, 196, 240, 255}, false, 1, 240, true);
  const bool cancel = spriteButton("V/Etc/BtCancel", 290, 380);
  const bool close = spriteButton("V/Etc/BtClose", 406, 380);
  if (!cancel && !close && !in.escape) return;
  in.escape = in.click = false;
  if (modal == Dialog::QuickMatch) closeDialog();
}
