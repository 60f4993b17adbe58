// The application update panel over every screen but the match and the
// data updater: the offer, the download's progress and the failure, with
// their buttons.
#include <algorithm>
#include <cstdio>

#include "gfx/gfx.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"

namespace {

const Color kGold{255, 225, 138, 255};
const Color kBlue{159, 196, 240, 255};

void headline(const std::string& text) { gfx.text(text, 400, 198, 20, kGold, true, 1, 0, true); }

void line(const std::string& text, int y, int size, Color colour) {
  gfx.text(text, 400, y, size, colour, false, 1, 420, true);
}

// The manual route: the image's page in the browser.
void openDownloadPage() {
  platform::openUrl(appUpdUrl);
  if (!appUpdForce) appUpdState = 0;
}

void offer() {
  headline("Có bản mới " + appUpdVersion);
  line("Máy bạn đang dùng bản " + std::string(kAppVersion) + ".", 234, 13, kWhite);
  line(appUpdCanInstall ? "Bấm CẬP NHẬT: game tự tải bản mới," : "Bấm TẢI BẢN MỚI để tải tệp cài (.dmg),", 256, 13,
       kWhite);
  line(appUpdCanInstall ? "cài đè rồi tự mở lại." : "mở ra rồi kéo app vào thư mục Applications.", 278, 13, kWhite);
  if (!appUpdNotes.empty()) line(appUpdNotes, 310, 11, kBlue);
  SDL_Rect main{appUpdForce ? 325 : 240, 366, 150, 38};
  if (textButton(main, appUpdCanInstall ? "CẬP NHẬT" : "TẢI BẢN MỚI", 5, 14, true, true)) {
    if (appUpdCanInstall) return prepareUpdatePackage();
    return openDownloadPage();
  }
  if (!appUpdForce && textButton({410, 366, 150, 38}, "ĐỂ SAU", 3, 13, true, true)) appUpdState = 0;
}

void downloading() {
  headline("Đang tải bản " + appUpdVersion + "…");
  int64_t got = appUpdDlJob ? appUpdDlJob->received.load() : 0;
  int64_t jobTotal = appUpdDlJob ? appUpdDlJob->total.load() : 0;
  int64_t total = jobTotal > 0 ? jobTotal : appUpdSize;
  int w = 16;
  if (total > 0) w = std::max(16, static_cast<int>(std::min(static_cast<double>(got) / total, 1.0) * 400));
  gfx.round({200, 270, 400, 18}, 8, Color{6, 15, 34, 255});
  gfx.round({200, 270, w, 18}, 8, Color{255, 170, 40, 255});
  char amounts[64];
  std::snprintf(amounts, sizeof amounts, "%.1f / %.1f MB", got / 1048576.0, total / 1048576.0);
  line(amounts, 298, 12, kWhite);
  line("Tải xong game sẽ tự tắt, cài đè rồi mở lại.", 330, 12, kBlue);
  // A stalled transfer must never hold the player: the download can be
  // stopped, which leads to the failure panel and its choices.
  if (appUpdDlJob && textButton({335, 366, 130, 38}, "HỦY", 3, 13, true, true)) appUpdCancelDownload();
}

void bannerFailed() {
  headline("Chưa cập nhật được");
  line(appUpdMessage, 240, 13, kWhite);
  int x0 = appUpdForce ? 260 : 195;
  if (textButton({x0, 366, 130, 38}, "TẢI THỦ CÔNG", 5, 13, true, true)) return openDownloadPage();
  if (textButton({x0 + 140, 366, 130, 38}, "THỬ LẠI", 3, 13, true, true)) return prepareUpdatePackage();
  if (!appUpdForce && textButton({x0 + 280, 366, 130, 38}, "ĐỂ SAU", 3, 13, true, true)) appUpdState = 0;
}

}  // namespace

void drawAppUpdateBanner() {
  if (!appUpdPanelShown()) return;
  gfx.fill({-2000, -2000, 6000, 6000}, Color{0, 0, 0, 150});
  gfx.round({170, 180, 460, 240}, 14, Color{12, 30, 66, 245});
  gfx.rect({170, 180, 460, 240}, Color{255, 214, 107, 255});
  if (appUpdState == 1)
    offer();
  else if (appUpdState == 2)
    downloading();
  else if (appUpdState == 3)
    bannerFailed();
  // The panel is modal: what is drawn after it sees no click.
  in.click = false;
}
