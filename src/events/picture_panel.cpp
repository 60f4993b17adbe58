// The picture game's selection screen, second half: the start panel with its
// coins, the theme list, the three questions and the title line, with the
// replies of the "charge", "theme" and "new" requests.
#include <algorithm>

#include "events/events.h"
#include "events/picture_select.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

constexpr Color kTitleInk{255, 225, 138, 255};

// Held info is replaced only when the reply carries a theme list; an error reply leaves the old
// one on screen and returns false.
bool takeThemes(const json& r) {
  const json& hc = jsonnum::at(r, "hc");
  if (!hc.is_object() || !hc.contains("themes")) return false;
  hcgState.info = hcgHeldInfo(hc);
  return true;
}

void chargeReply(const json& r) {
  // Runs before ok is looked at, so a refused charge can still refresh the coins.
  takeThemes(r);
  const json& ok = jsonnum::at(r, "ok");
  // The type is tested first because get<bool> throws on a value that is not a boolean.
  if (ok.is_boolean() && ok.get<bool>()) {
    showNotice("Đã sạc đầy xu!");
    gfx.play("Check");
    return;
  }
  const std::string code = hcReplyCode(r);
  showNotice(code == "HC_COIN_ENOUGH" ? "Bạn còn đủ xu, dùng hết rồi hãy sạc nhé!" : hcErrText(code));
}

// The theme and new-start replies: a fresh theme list, or the error.
void themeReply(const json& r) {
  if (!takeThemes(r)) showNotice(hcErrText(hcReplyCode(r)));
}

// Holds back the start panel's buttons while a question, the theme list or a request is open.
bool isFree() { return hcgSel.popup == 0 && !hcgSel.themeListOpen && !hcgState.busy; }

void drawCounts(int64_t coin) {
  for (int64_t i = 0; i < std::min<int64_t>(coin, 5); ++i)  // at most five coins are drawn
    gfx.drawPivot("V/SpotDiff/HC_CoinOn", 0, 555.0f + 14.0f * static_cast<float>(i), 475);
  // Two digits of chargers at most.
  const int chargers = static_cast<int>(std::clamp<int64_t>(jsonnum::atI64(hcgState.info, "chargers", 0), 0, 99));
  const char* digits = "V/SpotDiff/HC_StartView_Count";
  // Frames 0 to 9 are indexed by the digit itself and frame 10 is drawn before them. For 37
  // chargers, frame 3 goes to x 603 and frame 7 to 611; a count of 120 shows as 99.
  gfx.drawPivot(digits, 10, 594, 525);
  if (chargers < 10) {
    gfx.drawPivot(digits, chargers, 603, 525);
  } else {
    gfx.drawPivot(digits, chargers / 10, 603, 525);
    gfx.drawPivot(digits, chargers % 10, 611, 525);
  }
}

void nextCoin(const HcgView& v, int64_t coin) {
  const json& info = hcgState.info;
  const int64_t coinMax = jsonnum::atI64(info, "coinMax", 5);
  if (coin < coinMax) {
    // The unsigned difference stays right when the tick counter wraps. coinNext counts from
    // infoAt: with 90 seconds sent and 25400 ms gone, 65 are left and the text reads 01:05.
    const uint32_t since = v.now - hcgState.infoAt;
    const int64_t s = static_cast<int64_t>(jsonnum::seconds(jsonnum::at(info, "coinNext"), 0)) - static_cast<int64_t>(since / 1000);
    const int64_t shown = std::max<int64_t>(s, 0);
    char text[64];
    std::snprintf(text, sizeof text, "+1 xu sau %02lld:%02lld", static_cast<long long>(shown / 60),
                  static_cast<long long>(shown % 60));
    gfx.text(text, 584, 457, 10, Color{255, 255, 255, 255}, true, 1, 0, true);
    // Asks for new info once the countdown has run out. The 3001 ms floor keeps info that arrives
    // with no time left from causing a request on every frame.
    if (s <= 0 && since >= 3001 && !hcgState.busy) hcgInfo({});
  } else if (coin == 0) {
    gfx.text("Bấm Sạc xu thử xem!", 584, 457, 10, kTitleInk, true, 1, 0, true);
  }
}

// The start panel; false once the screen was left.
bool startPanel(const HcgView& v) {
  const int64_t coin = jsonnum::atI64(hcgState.info, "coin", 0);
  gfx.drawPivot("V/SpotDiff/HC_joystic", 0, 534, 376);
  // isFree() is evaluated anew for each button, so a press here already disables the ones below in
  // the same frame.
  if (sceneButton("V/SpotDiff/HC_Bt_start", 547, 388, isFree())) hcgSel.popup = 1;  // the start asks first
  if (sceneButton("V/SpotDiff/Bt_Newstart", 631, 470, isFree())) hcgSel.popup = 3;  // so does a new start
  if (sceneButton("V/SpotDiff/Bt_Coin", 568, 487, isFree()))
    apiRequest("POST", "/api/hc", {{"op", "charge"}}, chargeReply);
  drawCounts(coin);
  nextCoin(v, coin);
  if (sceneButton(v.prefix + "_CloseBtn", 734, 35, isFree())) {
    up.goScene(Scene::Lobby);
    return false;
  }
  // Esc leaves only when no popup or theme list has it.
  if (in.escape && hcgSel.popup == 0 && !hcgSel.themeListOpen) {
    // Taken here so that nothing later in the frame reacts to the same key press. With a question
    // open, Esc is left for question() to handle.
    in.escape = false;
    up.goScene(Scene::Lobby);
    return false;
  }
  return true;
}

void themeRows(const HcgView& v) {
  for (int i = 0; i < 5; ++i) {
    // k is the theme and i the visible row. With the list scrolled to 2, row 3 is theme 5, drawn
    // at y 164 with thumbnail number 6.
    const int k = hcgSel.themeListTop + i;
    if (k >= v.themes) break;
    const int y = 92 + 24 * i;
    if (k == v.t) gfx.drawPivot("V/SpotDiff/HC_Single_ThemeSel_Focus", 0, 13, static_cast<float>(y - 2));
    const std::string thumb = "V/SpotDiff/HC_Single_ThemeSel_ThumBtn" + std::to_string(k + 1);
    Sheet* s = gfx.sheet(thumb);
    // The hit area is the size of the thumbnail's first frame, and a missing sheet leaves it at
    // zero width and height.
    const int w = s && !s->frames.empty() ? s->frames[0].r - s->frames[0].l : 0;
    const int h = s && !s->frames.empty() ? s->frames[0].b - s->frames[0].t : 0;
    const bool hover = mouseIn({15, y, w, h});
    gfx.drawPivot(thumb, hover ? (in.leftHeld ? 1 : 3) : 0, 15, static_cast<float>(y));
    if (!hover || !in.leftPressed || overlayOpen) continue;
    uiSound(1);
    clickTaken = true;
    // Pressing the current theme uses up the click but sends nothing and leaves the list open.
    if (k == v.t) continue;
    hcgSel.themeListOpen = false;
    hcgSel.scroll = -1;
    apiRequest("POST", "/api/hc", {{"op", "theme"}, {"theme", k}}, themeReply);
  }
}

void themeList(const HcgView& v) {
  if (sceneButton("V/SpotDiff/Bt_map", 8, 6, hcgSel.popup == 0)) hcgSel.themeListOpen = !hcgSel.themeListOpen;
  if (!hcgSel.themeListOpen) return;
  gfx.drawPivot("V/SpotDiff/HC_Single_ThemeSel_Bg", 0, 7, 89, 229);
  // The list may have become shorter since the last frame. With 8 themes the top row stays within
  // 0 to 3; with fewer than 5 the inner max keeps the upper bound at 0, as std::clamp needs it no
  // lower than the lower one.
  hcgSel.themeListTop = std::clamp(hcgSel.themeListTop, 0, std::max(v.themes - 5, 0));
  // Read before the rows and arrows run, so the outside test below does not depend on what they do
  // to the input.
  const bool pressed = in.leftPressed;
  themeRows(v);
  if (v.themes > 5) {  // the arrows appear only when the list is longer than its five rows
    if (sceneButton("V/SpotDiff/HC_Single_ThemeSel_Arrow_Up", 46, 77, hcgSel.themeListTop > 0))
      hcgSel.themeListTop -= 1;
    if (sceneButton("V/SpotDiff/HC_Single_ThemeSel_Arrow_Down", 46, 215, hcgSel.themeListTop + 5 < v.themes))
      hcgSel.themeListTop += 1;
  }
  // A press outside the list and its button closes the list.
  const bool inList = in.x >= 7 && in.x <= 103 && in.y >= 70 && in.y <= 229;
  // The map button has to be excluded: it toggles the list above, and a press that had just opened
  // it would close it again here.
  const bool inMapButton = in.x >= 8 && in.x <= 101 && in.y >= 6 && in.y <= 87;
  if (pressed && !inList && !inMapButton) hcgSel.themeListOpen = false;
}

void dimPanel(const std::string& sheet, int x, int y, const std::string& message) {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 90});
  gfx.drawPivot(sheet, 0, static_cast<float>(x), static_cast<float>(y));
  drawWrappedText(message, x + 40, y + 88, 300, 13, Color{137, 253, 254, 255}, 18, 3);
}

std::string startMessage(const HcgView& v, int64_t coin) {
  std::string m;
  // cur lies past the last stage once all are cleared, for example 101 of 100. question() disables
  // the confirm button by the same comparison.
  if (v.n < v.cur)
    m = "Đã qua hết " + std::to_string(v.n) + " giai đoạn! Bấm Làm mới để chơi lại, kỷ lục vẫn giữ.";
  else if (v.max != 0)
    m = "Đã qua tới giai đoạn " + std::to_string(v.max) + ". Dùng 1 xu để chơi giai đoạn " + std::to_string(v.cur) +
        "?";
  else
    m = "Cần 1 xu để bắt đầu giai đoạn 1. Dùng 1 xu?";
  return m + "  (còn " + std::to_string(coin) + " xu)";
}

// The open question: its panel, confirm and stop buttons, Enter and Esc.
void question(const HcgView& v) {
  const int popup = hcgSel.popup;
  if (popup < 1 || popup > 3) return;
  // The replay question sits 10 px further right and down; the one offset serves both axes.
  const int dx = popup == 2 ? 10 : 0;
  const bool resumed = v.max != 0;
  std::string panel = "V/SpotDiff/HC_Start_bg", confirm = "V/SpotDiff/HC_Start_bt", message;
  bool enabled = true;
  if (popup == 3) {
    message = "Chơi lại từ giai đoạn đầu tiên? Kỷ lục hạng vẫn giữ.";
  } else if (popup == 2) {
    message = "Chơi lại giai đoạn " + std::to_string(hcgSel.replayStage) + "? (không tốn xu)";
    enabled = !hcgState.busy;
  } else {
    if (resumed) {
      panel = "V/SpotDiff/HC_Continue_bg";
      confirm = "V/SpotDiff/HC_Coin_bt";
    }
    message = startMessage(v, jsonnum::atI64(hcgState.info, "coin", 0));
    enabled = !hcgState.busy && v.n >= v.cur;
  }
  dimPanel(panel, 186 + dx, 128 + dx, message);
  const bool enter = in.enter;
  // Enter obeys the same enabled flag as the button, so it cannot start a stage while a request is
  // running or when none is left.
  if ((spriteButton(confirm, 272 + dx, 303 + dx, enabled) || enter) && enabled) {
    in.enter = false;
    // Closed before the request goes out, so one confirmation sends one request.
    hcgSel.popup = 0;
    if (popup == 3) {
      hcgSel.scroll = -1;
      apiRequest("POST", "/api/hc", {{"op", "new"}, {"theme", v.t}}, themeReply);
    } else {
      // Stage 0 is passed for an ordinary start, and a stage number only for a replay.
      hcgStart(popup == 2 ? hcgSel.replayStage : 0);
    }
    return;
  }
  if (spriteButton("V/SpotDiff/HC_Stop_bt", 388 + dx, 303 + dx) || in.escape) {
    in.escape = false;
    hcgSel.popup = 0;
  }
}

const char* themeTitle(int t) {
  static const char* const kTitles[6] = {"Phòng giải trí", "Khu rừng", "Bờ biển", "Bánh ngọt", "Núi tuyết", "Vườn sao"};
  // An index outside the table takes the nearest title instead of reading past the array.
  return kTitles[std::clamp(t, 0, 5)];
}

}  // namespace

bool hcgPanelDraw(const HcgView& v) {
  // Once the scene has changed, nothing more of this screen may be drawn. question() comes last so
  // that its dimming covers the panel, list and title.
  if (!startPanel(v)) return false;
  themeList(v);
  const std::string title = std::string(themeTitle(v.t)) + " · đã qua " + std::to_string(std::min(v.n, v.max)) + "/" +
                            std::to_string(v.n);
  gfx.text(title, 110, 70, 11, Color{255, 255, 255, 255}, true, 0, 0, true);
  question(v);
  return true;
}
