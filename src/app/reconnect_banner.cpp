// The red banner at the top while the lobby link is being brought back,
// with the seconds left until the next attempt.
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "app/app.h"
#include "common/common.h"

std::string reconnectBannerText(uint32_t now) {
  if (!reconnecting || scene == Scene::Login || scene == Scene::Update) return {};
  int32_t d = static_cast<int32_t>(retryAt - now);
  if (retryAt == 0 || d <= 0) return "Đang nối lại máy chủ…";
  // Whole seconds rounded up, so the count never shows 0 before the attempt.
  int64_t seconds = (static_cast<int64_t>(d) + 999) / 1000;
  return "Mất kết nối — thử nối lại sau " + std::to_string(seconds) + " giây…";
}

void drawReconnectBanner() {
  std::string text = reconnectBannerText(nowTicks());
  if (text.empty()) return;
  int w = gfx.textW(text, 11, true);
  gfx.round({400 - (w + 24) / 2, 4, w + 24, 20}, 8, {150, 30, 40, 230});
  gfx.text(text, 400, 7, 11, {255, 255, 255, 255}, true, 1, w + 12, true);
}
