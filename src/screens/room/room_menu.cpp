// The popup of another player in the waiting room (kick, profile,
// adventure gear) and the small drawing helpers it shares.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "match/figures/figures.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "shell/input/input.h"
#include "shell/shell.h"
#include "shell/ui/ui.h"
#include "records/records.h"

std::string roomMenuName;
bool roomMenuKick = false, roomMenuInfo = false;
int32_t roomMenuX = 0, roomMenuY = 0;

namespace {

constexpr int kKick = 1, kProfile = 2, kGear = 5;

// A coordinate on the pixel grid of the UI scale, so strips never seam.
float snap(float v) {
  float s = gfx.uiScale > 0 ? gfx.uiScale : 1.f;
  return std::round(v * s) / s;
}

struct MenuItem {
  const char* label;
  int action;
};

std::vector<MenuItem> menuItems() {
  std::vector<MenuItem> items;
  if (roomMenuKick) items.push_back({"Đá người chơi", kKick});
  if (roomMenuInfo) items.push_back({"Xem thông tin", kProfile});
  if (roomMenuInfo && canViewRpgGear()) items.push_back({"Xem trang bị", kGear});
  return items;
}

const json* findPlayer(const json& players, const std::string& id) {
  if (!players.is_array()) return nullptr;
  for (const json& p : players)
    if (p.is_object() && jsonStr(p, "id", "") == id) return &p;
  return nullptr;
}

// 3. One row; true when the mouse is over it.
bool drawMenuItem(const MenuItem& item, int i) {
  int g = 25 + 21 * i;
  bool over = in.x >= roomMenuX + 3 && in.x <= roomMenuX + 120 && in.y >= roomMenuY + g - 21 &&
              in.y <= roomMenuY + g - 1;
  if (over) drawPopupHover(roomMenuX + 4, roomMenuY + g - 20);
  Color colour = over ? Color{255, 240, 120, 255} : Color{255, 255, 255, 255};
  gfx.text(item.label, roomMenuX + 62, roomMenuY + g - 18, 12, colour, true, 1, 110, true);
  return over;
}

void runAction(int action, const std::string& id, const std::string& name) {
  if (action == kKick) {
    askConfirm("", "Bạn có chắc muốn đá '" + name + "' ra khỏi phòng không?", "Đá",
               [id] { net.send({{"t", "room_kick"}, {"pid", id}}); }, {});
  } else if (action == kProfile) {
    showPlayer(name);
  } else if (action == kGear) {
    ruvOpen(id, name);
  }
}

// The uid of a player id "p" + decimal digits; 0 when it is not one.
uint64_t uidOf(const std::string& pid) {
  if (pid.size() < 2 || pid[0] != 'p' || pid.size() > 21) return 0;
  uint64_t uid = 0;
  for (size_t i = 1; i < pid.size(); ++i) {
    char c = pid[i];
    if (c < '0' || c > '9') return 0;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    if (uid > (UINT64_MAX - digit) / 10) return 0;  // past 64 bits: not a player of ours
    uid = uid * 10 + digit;
  }
  return uid;
}

std::string viewErrorText(const std::string& code) {
  if (code == "BAD_OP" || code == "UNKNOWN_OP" || code == "BAD_REQUEST")
    return "Máy chủ chưa hỗ trợ xem trang bị người khác.";
  if (code == "NO_USER") return "Không tìm thấy người chơi này trong phòng.";
  if (code == "NOT_IN_ROOM" || code == "NOT_RPG_ROOM") return "Chỉ xem được người cùng phòng chờ Phiêu lưu.";
  return rpgErrText(code);
}

}  // namespace

void roomMenuDraw(bool clickPending, const json& players) {
  // 1. The popup closes with its player and under any dialog.
  if (roomMenuFor.empty()) return;
  if (!findPlayer(players, roomMenuFor) || modal != 0) {
    roomMenuFor.clear();
    return;
  }
  std::vector<MenuItem> items = menuItems();
  int n = static_cast<int>(items.size());
  drawPopupBack(roomMenuX, roomMenuY, n);
  int hovered = 0;
  for (int i = 0; i < n; ++i)
    if (drawMenuItem(items[static_cast<size_t>(i)], i)) hovered = items[static_cast<size_t>(i)].action;
  // 4. Escape closes it.
  if (in.escape) {
    in.escape = false;
    roomMenuFor.clear();
    return;
  }
  // 5. Any click closes it, after running the row under the mouse.
  if (!clickPending) return;
  std::string id = roomMenuFor, name = roomMenuName;
  roomMenuFor.clear();
  runAction(hovered, id, name);
}

void drawPopupStrip(const std::string& sheet, int a, int b, int c, int x, int y, int W, int H) {
  if (gfx.frames(sheet) < a + 4) return;
  Sheet* s = gfx.sheet(sheet);
  if (!s || !s->tex) return;
  const float xs[4] = {snap(x), snap(x + 12), snap(x + 24), snap(x + W - 12)};
  const float ws[4] = {12, 12, static_cast<float>(W - 36), 12};
  SDL_SetTextureAlphaMod(s->tex, 255);
  for (int k = 0; k < 4; ++k) {
    const Frame& f = s->frames[static_cast<size_t>(a + k)];
    SDL_Rect src{f.l * s->scale, (f.t + b) * s->scale, (f.r - f.l) * s->scale, c * s->scale};
    SDL_FRect dst{xs[k], snap(y), ws[k], static_cast<float>(H)};
    SDL_RenderCopyF(gfx.renderer, s->tex, &src, &dst);
  }
}

void drawPopupBack(int x, int y, int n) {
  const char* bg = "V/Etc/Popup_Bg";
  if (gfx.frames(bg) >= 16) {
    drawPopupStrip(bg, 0, 0, 6, x, y, 124, 6);
    drawPopupStrip(bg, 4, 0, 1, x, y + 6, 124, 21 * n - 5);
    drawPopupStrip(bg, 12, 14, 9, x, y + 21 * n + 1, 124, 9);
    return;
  }
  SDL_Rect r{static_cast<int>(snap(x)), static_cast<int>(snap(y)), 124, 21 * n + 10};
  gfx.round(r, 5, {0, 190, 255, 255});
  gfx.rect(r, {0, 70, 150, 255});
}

void drawPopupHover(int x, int y) {
  if (gfx.frames("V/Etc/Popup_Over") >= 4)
    drawPopupStrip("V/Etc/Popup_Over", 0, 0, 19, x, y, 116, 19);
  else
    gfx.round({x, y, 116, 19}, 4, {0, 130, 210, 255});
}

void drawTextListBox(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  int widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, gfx.textW(l, 11, false));
  int n = static_cast<int>(lines.size());
  int x = std::min(in.x + 14, 780 - widest);
  int y = std::min(in.y + 14, 588 - 15 * n);
  SDL_Rect box{x, y, widest + 16, 15 * n + 8};
  gfx.round(box, 5, {8, 24, 56, 235});
  gfx.rect(box, {120, 190, 255, 255});
  for (int i = 0; i < n; ++i) {
    bool title = i == 0;
    gfx.text(lines[static_cast<size_t>(i)], x + 8, y + 4 + 15 * i, 11,
             title ? Color{255, 230, 120, 255} : Color{220, 236, 255, 255}, title, 0, 0, true);
  }
}

const json* bagEntryOf(int64_t u) {
  const json& bag = jsonAt(rqState.rpg, "bag");
  if (!bag.is_array() && !bag.is_object()) return nullptr;
  for (const json& e : bag) {
    const json& v = jsonAt(e, "u");
    if (v.is_number_integer() && v.get<int64_t>() == u) return &e;
    if (v.is_number_float() && v.get<double>() == static_cast<double>(u)) return &e;
  }
  return nullptr;
}

void ruvOpen(const std::string& pid, const std::string& name) {
  if (!loggedIn) {
    showNotice("Hãy đăng nhập để xem trang bị Phiêu lưu.");
    return;
  }
  if (gfx.frames("V/RPGMyInfo/RPG_UP_Stage") == 0) {
    rpgPackCheck(true);
    return;
  }
  uint64_t uid = uidOf(pid);
  if (uid == 0) {
    showNotice("Không xem được trang bị người này.");
    return;
  }
  rqView.open = rqView.loading = true;
  rqView.id = pid;
  rqView.name = name;
  rqView.err.clear();
  rqView.data = nullptr;
  rqView.openedAt = nowTicks();
  in.click = false;
  rqCatLoad();
  apiRequest("POST", "/api/rpgeq", {{"op", "view"}, {"uid", uid}}, [pid](const json& reply) { ruvReply(pid, reply); });
}

void ruvReply(const std::string& pid, const json& reply) {
  // A later request for another player wins over this one.
  if (!rqView.open || rqView.id != pid) return;
  rqView.loading = false;
  if (jsonAt(reply, "ok") == true) {
    const json& view = jsonAt(reply, "view");
    rqView.data = view.is_object() ? view : json::object();
    return;
  }
  rqView.err = viewErrorText(jsonStr(reply, "error", ""));
}
