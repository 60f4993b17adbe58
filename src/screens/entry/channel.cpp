// The channel scene, the channel and mode select: the two-mode carousel, the five
// channel tabs, a paged list of channels with their fill, and the list
// asked for again every 5 seconds.
#include <algorithm>

#include "records/records.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "adventure/adventure.h"
#include "events/events.h"
#include "match/match.h"

// Draws the whole screen anew each frame and reads input in the same pass, so the order of calls
// in sceneChannel matters. The tabs to show are worked out from the server's list, then chTab is
// repaired against them, then keys and presses may move it, and only then are the header and rows
// drawn from it. hcMode overrides chTab for the list without changing it. Joining only sends a
// request; nothing here edits channel or channels.
bool hcMode = false;
// Tick of the last mode switch; 0 means none yet, so the first visit shows the idle art without
// the switching animation.
uint32_t modeSwitchAt = 0;
uint32_t channelListAt = 0;
// Zero-based page for each list key, so every tab, and the "hc" list, keeps its own place.
std::map<std::string, int> channelPage;

const ChannelTab channelTabs[5] = {
    {"novice", "Novice", "Kênh tập sự. Dành cho người chơi cấp 20 trở xuống."},
    {"free", "Free", "Kênh tự do. Ai cũng có thể vào."},
    {"ladder", "Ladder", "Siêu cấp: ghép Tập sự–SC3 · SC4–6 · SC7–8 · SC9–10."},
    {"special", "Special", "Kênh đặc biệt. Chơi thoải mái, nhiều bất ngờ."},
    {"event", "Event", "Kênh sự kiện. Tham gia các sự kiện của Taffo."},
};
// The suffix is "Novice" because this tab uses the novice art files; paintHeroLabel then covers
// the label drawn in them.
const ChannelTab heroTab = {"rpg", "Novice",
                            "Kênh Anh hùng: Phiêu lưu cùng anh hùng phép thuật — nhiệm vụ, trang bị, kỹ năng."};

namespace {

const std::string kArt = "V/SelectServerStage/";
constexpr int kRowsPerPage = 8;
constexpr uint32_t kListEvery = 5000;
bool anyChannelOfTab(const char* tab) {
  if (!channels.is_array()) return false;
  for (const json& c : channels)
    if (jsonnum::str(c, "tab", "") == tab) return true;
  return false;
}

// The five tabs shown: the hero tab takes the novice tab's place once the
// server lists an adventure channel, or lists no novice channel at all.
std::array<const ChannelTab*, 5> shownTabs() {
  // Before any list has arrived there is no novice channel either, so the hero tab is the one
  // shown.
  bool heroFirst = anyChannelOfTab("rpg") || !anyChannelOfTab("novice");
  return {heroFirst ? &heroTab : &channelTabs[0], &channelTabs[1], &channelTabs[2], &channelTabs[3],
          &channelTabs[4]};
}

int shownIndex(const std::array<const ChannelTab*, 5>& tabs) {
  for (int i = 0; i < 5; ++i)
    if (chTab == tabs[i]->key) return i;
  // Reached when chTab names no shown tab: arrowKeys then does nothing and headerTab falls back to
  // Free.
  return -1;
}

void toggleMode(uint32_t t) {
  hcMode = !hcMode;
  modeSwitchAt = t;
}

void drawCarousel(uint32_t t) {
  const std::string cur = hcMode ? "HC" : "XK", other = hcMode ? "XK" : "HC";
  const uint32_t e = t - modeSwitchAt;
  // Three phases by age: up to 1199 ms the opening frames 0 to 9, up to 1499 ms the blur frames 0
  // to 4, then the idle loop. At 1250 ms, (1250 - 1200) / 60 gives blur frame 0.
  if (modeSwitchAt != 0 && e < 1200) {
    gfx.drawPivot(kArt + "CH_GameMode_Poping_" + cur, static_cast<int>(e / 120), 249, 0);
  } else if (modeSwitchAt != 0 && e < 1500) {
    gfx.drawPivot(kArt + "CH_GameMode_Blur_" + cur, std::min<int>(4, (e - 1200) / 60), 249, 0);
  } else {
    std::string normal = kArt + "CH_GameMode_Normal_" + cur;
    // The max keeps the modulo from dividing by zero when the sheet has no frames.
    gfx.drawPivot(normal, static_cast<int>((t / 180) % std::max(1, gfx.frames(normal))), 249, 0);
  }
  bool toggle = false;
  for (int side : {135, 548}) {
    bool over = !overlayOpen && mouseIn({side, 0, 117, 120});
    gfx.drawPivot(kArt + "CH_GameMode_" + (over ? "BackBtn_" : "Back_") + other, static_cast<int>((t / 180) % 6),
                  side, 0);
    // The press sounds; the release switches, once for side and arrow.
    if (over && in.leftPressed) {
      uiSound(1);
      clickTaken = true;
    }
    if (over && in.click) toggle = true;
  }
  // sceneButton stands before "|| toggle" so that it runs even when a side image has already set
  // toggle; the other way round the arrow would be skipped for that frame.
  toggle = sceneButton(kArt + "CH_bt_GameModeSelectLeftArrow", 249, 43) || toggle;
  toggle = sceneButton(kArt + "CH_bt_GameModeSelectRightArrow", 472, 43) || toggle;
  // The arrows overlap the side images: one click switches once.
  if (toggle) toggleMode(t);
}

// Must run before the keys and the drawing. It moves the selection to "free" when it is left on
// "hc" outside that mode, on a closed tab, or on the novice tab while the hero tab has its place.
void fixTab(const std::array<const ChannelTab*, 5>& tabs) {
  if (!hcMode && chTab == "hc") chTab = "free";
  for (const ChannelTab* tab : tabs)
    if (chTab == tab->key && channelTabOff(tab->key)) chTab = "free";
  if (tabs[0] == &heroTab && chTab == "novice") chTab = "free";
}

void arrowKeys(const std::array<const ChannelTab*, 5>& tabs) {
  if (focusField || modal != Dialog::None || overlayOpen) return;
  int at = shownIndex(tabs);
  if (at < 0) return;
  int step = 0;
  for (int32_t k : in.keys)
    if (k == SDLK_LEFT || k == SDLK_RIGHT) step = k == SDLK_LEFT ? -1 : 1;
  if (step == 0) return;
  // Walks past closed tabs and stops at either end without wrapping: from index 1 with index 2
  // closed, Right lands on 3. Unlike a mouse press, this also returns the new tab to its first
  // page.
  for (int i = at + step; i >= 0 && i < 5; i += step) {
    if (channelTabOff(tabs[i]->key)) continue;
    chTab = tabs[i]->key;
    channelPage[chTab] = 0;
    uiSound(1);
    return;
  }
}

const Frame* frameOf(Sheet* s, int i) {
  return s && i >= 0 && i < static_cast<int>(s->frames.size()) ? &s->frames[i] : nullptr;
}

// The hero tab borrows the novice art: its label is painted over with the
// tab's own background column, then written in text.
void paintHeroLabel(Sheet* s, const Frame& f, int x, int top, int w, bool selected, bool off) {
  const int d = selected ? 3 : 28, h = selected ? 24 : 22;
  if (s->tex) {
    // Takes a strip one unit wide, four units inside the frame, and stretches it across the tab.
    // Frame coordinates are multiplied by the sheet's scale to reach texture pixels.
    SDL_Rect src{(f.l + 4) * s->scale, (f.t + d) * s->scale, s->scale, h * s->scale};
    SDL_FRect dst{float(x + 4), float(top + d), float(w - 8), float(h)};
    gfx.copy(s->tex, &src, dst, off ? 110 : 255);
  }
  // The label shrinks to stay whole inside the narrow tab.
  const int size = selected ? 13 : 11;
  const int ty = top + (selected ? 6 : 31), cx = x + w / 2;
  const Color ring = selected ? Color{150, 60, 0, 255} : Color{0, 80, 160, 255};
  static const int kRing[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kRing) gfx.text("ANH HÙNG", cx + d[0], ty + d[1], size, ring, true, 1, w - 10);
  gfx.text("ANH HÙNG", cx, ty, size, off ? Color{200, 210, 220, 255} : Color{255, 255, 255, 255}, true, 1, w - 10);
}

void drawTabs(const std::array<const ChannelTab*, 5>& tabs, uint32_t t) {
  int x = 401;
  for (const ChannelTab* tab : tabs) {
    const std::string name = kArt + "CH_Tab_" + tab->suffix;
    Sheet* s = gfx.sheet(name);
    const bool selected = chTab == tab->key, off = channelTabOff(tab->key);
    const Frame* f = frameOf(s, selected ? 3 : 0);
    int w = 71, top = 147;
    if (f) {
      if (selected) w = f->r - f->l;
      // Tabs of differing height share a bottom edge at y 224: a frame 40 high starts at 184.
      top = 224 - (f->b - f->t);
    }
    const bool hover = !overlayOpen && mouseIn({x, top, w, 224 - top});
    const int frame = selected ? 3 : off ? 2 : hover ? 4 + static_cast<int>((t / 120) % 4) : 0;
    gfx.drawPivot(name, frame, x, top);
    if (tab == &heroTab) {
      if (const Frame* shown = frameOf(s, frame)) paintHeroLabel(s, *shown, x, top, w, selected, off);
    }
    if (hover && in.leftPressed && !off) {
      uiSound(1);
      clickTaken = true;
      // The header and list follow this in the same frame; this tab's own selected art appears in
      // the next.
      chTab = tab->key;
    }
    x += w;
  }
}

const ChannelTab& headerTab(const std::array<const ChannelTab*, 5>& tabs) {
  int at = shownIndex(tabs);
  return at < 0 ? channelTabs[1] : *tabs[at];
}

// Lives for one draw only: ch points into channels and must not be kept once that list is
// replaced.
struct Row {
  const json* ch;
  int count, cap;
  bool off, rpg;
};

Row rowOf(const json& c) {
  Row r{&c, 0, 100, false, false};
  r.count = jsonnum::toI32(jsonnum::atWholeI64(c, "count", 0));
  r.cap = jsonnum::toI32(jsonnum::atWholeI64(c, "cap", 100));
  // Keeps the divisor in drawGauge at least 1, even when the server sends 0 or a negative cap.
  if (r.cap < 2) r.cap = 1;
  r.off = jsonnum::flag(c, "off", false);
  r.rpg = jsonnum::str(c, "tab", "") == "rpg";
  return r;
}

void drawGauge(const Row& r, int x, int y, bool full) {
  std::string bar = kArt + "RPG_CH_Bar_User";
  if (!r.rpg || gfx.frames(bar) == 0) bar = kArt + "CH_Bar_User";
  if (r.count <= 0) return;
  // One to six cells: 50 of 100 gives 50 * 6 / 100 = 3, plus 1, so 4. The 64-bit product cannot
  // overflow for a large count.
  const int cells = full ? 6 : static_cast<int>(std::min<int64_t>(5, int64_t{r.count} * 6 / r.cap)) + 1;
  for (int k = 0; k < cells; ++k) gfx.drawPivot(bar, full ? 6 + k : k, x + 18 + 22 * k, y + 34);
}

void drawRow(const Row& r, int x, int y) {
  const bool current = channel.is_object() && jsonnum::at(channel, "id") == jsonnum::at(*r.ch, "id");
  const bool full = r.count >= r.cap;
  std::string button = kArt + "RPG_CH_Bt_Channel";
  if (!r.rpg || !gfx.sheet(button)) button = kArt + "CH_Bt_Channel";
  const Frame* f0 = frameOf(gfx.sheet(button), 0);
  const int w = f0 ? f0->r - f0->l : 0, h = f0 ? f0->b - f0->t : 0;
  const bool hover = !r.off && !overlayOpen && mouseIn({x, y, w - 2, h - 4});
  const int frame = hover && in.leftHeld ? 1 : hover || current ? 3 : 0;
  gfx.drawPivot(button, frame, x, y, r.off ? 110 : 255);
  const std::string name = jsonnum::str(*r.ch, "name", "");
  const Color dim{170, 190, 210, 255};
  if (r.off) {
    gfx.text(name, x + 17, y + 12, 12, dim, true, 0, 120, true);
    gfx.text("Tạm đóng", x + 156, y + 34, 9, {120, 120, 130, 255}, true, 2);
    return;
  }
  gfx.text(name, x + 17, y + 12, 12, full ? dim : Color{255, 255, 255, 255}, true, 0, 120, true);
  drawGauge(r, x, y, full);
  gfx.text(std::to_string(r.count) + "/" + std::to_string(r.cap), x + 156, y + 34, 9, {16, 70, 140, 255}, true, 2);
  // Fullness is not checked here, so pressing a full channel still sends the request. Closed rows
  // have returned above.
  if (hover && in.leftPressed) {
    uiSound(1);
    clickTaken = true;
    rpgChannel = false;
    net.send({{"t", "channel_join"}, {"id", jsonnum::at(*r.ch, "id")}});
  }
}

// page refers to the entry in channelPage, and the rows are already drawn, so a change shows from
// the next frame.
void drawPaging(int& page, int pages) {
  if (sceneButton(kArt + "CH_Bt_Left", 490, 516, page > 0)) --page;
  if (sceneButton(kArt + "CH_Bt_Right", 676, 516, page < pages - 1)) ++page;
  for (int n = 1; n <= 5; ++n) {
    const int x = 521 + 30 * (n - 1);
    gfx.drawPivot(kArt + "CH_NuBg", 0, x, 519);
    const bool hover = in.x >= x && in.x < x + 28 && in.y > 518 && in.y < 539;
    // The tens pick the look: with three pages, button 2 uses frame 22 when current, 12 under the
    // mouse and 2 otherwise, while button 4 uses 34.
    const int frame = n > pages ? 30 + n : n - 1 == page ? 20 + n : hover ? 10 + n : n;
    gfx.drawPivot(kArt + "CH_Bt_ChNum", frame, x + 8, 522);
    if (n <= pages && in.leftPressed && !overlayOpen && in.x >= x && in.x < x + 28 && in.y >= 519 && in.y < 539) {
      uiSound(1);
      clickTaken = true;
      page = n - 1;
    }
  }
}

void drawChannelList() {
  const std::string key = hcMode ? "hc" : chTab;
  std::vector<Row> rows;
  if (channels.is_array())
    for (const json& c : channels)
      if (jsonnum::str(c, "tab", "") == key) rows.push_back(rowOf(c));
  // Rounds up and never drops below one page: 17 rows make 3 pages, none make 1.
  const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + kRowsPerPage - 1) / kRowsPerPage);
  int& page = channelPage[key];
  // The list may have shrunk since the page was chosen.
  page = std::clamp(page, 0, pages - 1);
  for (int i = 0; i < kRowsPerPage; ++i) {
    size_t at = static_cast<size_t>(page * kRowsPerPage + i);
    if (at >= rows.size()) break;
    // Fills left to right, then down: i = 5 lands at x 595, y 278 + 56 * 2 = 390.
    drawRow(rows[at], i % 2 == 0 ? 428 : 595, 278 + 56 * (i / 2));
  }
  if (rows.empty())
    gfx.text(net.connected ? "Đang tải danh sách kênh…" : "Đang kết nối máy chủ…", 595, 350, 13,
             {234, 252, 255, 255}, true, 1, 0, true);
  drawPaging(page, pages);
}

void modeButton(uint32_t t) {
  const char* label = hcMode ? "VÀO PHÒNG GIẢI TRÍ  ▶" : "▶  TÌM ĐIỂM KHÁC NHAU";
  if (!textButton({88, 520, 240, 28}, label, (t / 600) % 2 ? 6 : 1, 13, true, false)) return;
  // The first click only switches mode. Once there, a login is required, and a player already in
  // an "hc" channel goes straight to the lobby while others ask to join "hc1".
  if (!hcMode) {
    toggleMode(t);
  } else if (!loggedIn) {
    showNotice("Hãy đăng nhập để chơi Tìm điểm khác nhau.");
  } else if (jsonnum::str(channel, "tab", "") == "hc") {
    up.goScene(Scene::Lobby);
    spotDiffPrepare();
  } else {
    net.send({{"t", "channel_join"}, {"id", "hc1"}});
  }
}

}  // namespace

void sceneChannel() {
  const uint32_t t = nowTicks();
  gfx.imageAt("game/bg/SelectServerStage/XKStage_Renew.jpg", 0, 0, 800, 600, 255);
  if (hcMode)
    gfx.drawPivot(kArt + "CH_Logo_HC", 0, 11, 102);
  else
    drawTitleLogo(97, 104, 26);
  drawCarousel(t);

  const auto tabs = shownTabs();
  fixTab(tabs);
  arrowKeys(tabs);
  drawTabs(tabs, t);
  const ChannelTab& header = headerTab(tabs);
  gfx.drawPivot(kArt + "CH_ChBar_" + header.suffix, 0, 401, 224);
  gfx.text(header.description, 420, 233, 12, {58, 34, 0, 255}, true, 0, 360);
  drawChannelList();
  modeButton(t);
  // modeButton may have changed the scene, and the rest belongs to this one.
  if (scene != Scene::Channel) return;

  // Unsigned subtraction keeps the interval right when the tick counter wraps.
  if (t - channelListAt > kListEvery) {
    channelListAt = t;
    net.send({{"t", "channel_list"}});
  }
  up.drawGlobalBar();
}

