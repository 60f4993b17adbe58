// Another player's adventure gear over the waiting room: character, level,
// the three equipped items, room line, experience bar and hero statistics.
#include <algorithm>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "match/match.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "net/net.h"

RqView rqView;

namespace {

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

constexpr Color kGearLabel{115, 239, 255, 255};
const char* const kGearSheet = "V/RPGMyInfo/RPG_MP_Img";

// The viewed player's element of the room's players, null when gone.
const json* viewedPlayer() {
  const json& players = jsonnum::at(room, "players");
  if (!players.is_array()) return nullptr;
  const json* found = nullptr;
  for (const json& p : players)
    if (p.is_object() && jsonnum::str(p, "id", "") == rqView.id) found = &p;
  return found;
}

// The viewed hero's level: from the gear reply, else from the room's player, else none.
int64_t viewedLevel(const json* player) {
  const json& lv = jsonnum::at(rqView.data, "hero_lv");
  if (lv.is_number() && jsonnum::numI64(lv, 0) > 0) return jsonnum::numI64(lv, 0);
  if (!player) return 0;
  const json& rlv = jsonnum::at(*player, "rlv");
  if (rlv.is_number() && jsonnum::numI64(rlv, 0) > 0) return jsonnum::numI64(rlv, 0);
  return jsonnum::atI64(jsonnum::at(*player, "slot"), "rlv", 0);
}

// Returns the tooltip lines of the cell under the pointer.
std::vector<std::string> drawGearCells() {
  static const struct {
    int x, y;
    const char* name;
  } cells[3] = {{82, 189, "Mũ"}, {82, 246, "Áo"}, {298, 189, "Vũ khí"}};
  std::vector<std::string> tip;
  const json& eq = jsonnum::at(rqView.data, "eq");
  for (size_t i = 0; i < 3; ++i) {
    const SDL_Rect cell{cells[i].x, cells[i].y, 67, 53};
    const bool inside = mouseIn(cell);
    const json* item = eq.is_array() && eq.size() > i && eq[i].is_object() ? &eq[i] : nullptr;
    const int64_t sn = item ? jsonnum::atI64(*item, "sn", 0) : 0;
    if (sn != 0) {
      rqDrawLevel(cell, sn, item, 0, inside, false);
      if (inside) tip = rpgItemInfoText(sn, *item);
    } else {
      gfx.text(cells[i].name, cell.x + 33, cell.y + 19, 10, Color{150, 190, 240, 255}, false, 1, 0, true);
    }
  }
  return tip;
}

// The experience bar and its percent, p in per-mille.
void drawExpBar(int64_t p) {
  gfx.drawPivot(kGearSheet, 37, 600, 215);
  const int64_t n = p * 92 / 1000;
  for (int64_t k = 0; k < n; ++k)
    gfx.drawPivot(kGearSheet, k < 46 ? 38 : k < 73 ? 39 : 40, static_cast<float>(601 + k), 215);
  const std::string whole = std::to_string(p / 10);
  rqDrawDigits(whole, 661 - 9 * static_cast<int>(whole.size()));
  gfx.drawPivot(kGearSheet, 52, 661, 217);
  rqDrawDigits(std::to_string(p % 10), 667);
  gfx.drawPivot(kGearSheet, 51, 676, 217);
}

// The hit points in sprite digits, right-aligned at x 678 with a
// separator after every third digit.
void drawHitPoints(int64_t hp) {
  const std::string digits = std::to_string(std::max<int64_t>(hp, 0));
  int x = 678, count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count > 0 && count % 3 == 0) {
      gfx.drawPivot(kGearSheet, 36, static_cast<float>(x - 2), 248);
      x -= 6;
    }
    gfx.drawPivot(kGearSheet, (*it - '0') + 26, static_cast<float>(x), 248);
    x -= 10;
    ++count;
  }
}

void drawGearStats(int64_t level) {
  const json& d = rqView.data;
  gfx.text("Cấp " + std::to_string(std::max<int64_t>(level, 1)), 478, 211, 11, kGearLabel, true, 1, 96, true);
  drawExpBar(rqExpPerMille(d));
  const json& stat = jsonnum::at(d, "stat");
  const int64_t hero = jsonnum::atI64(d, "hero", 0);
  const std::string rows[7][2] = {
      {"Máu", ""},
      {"EXP", fmtThousands(jsonnum::atI64(d, "exp", 0)) + " / " + fmtThousands(jsonnum::atI64(d, "exp_hi", 0))},
      {"Anh hùng", hero == 5 ? "Riv Ovi" : hero == 6 ? "Ra Vivi" : "-"},
      {"Công thêm", std::string("+").append(fmtDec2(jsonnum::atD(stat, "atk", 0))).append("%")},
      {"Thủ thêm", std::string("+").append(fmtDec2(jsonnum::atD(stat, "def", 0)))},
      {"Chí mạng", fmtDec2(jsonnum::atD(stat, "crit", 0)) + "%"},
      {"Né", fmtDec2(jsonnum::atD(stat, "miss", 0)) + "%"},
  };
  for (int r = 0; r < 7; ++r) {
    gfx.text(rows[r][0], 478, 247 + 27 * r, 11, kGearLabel, true, 1, 96, true);
    if (!rows[r][1].empty()) gfx.text(rows[r][1], 548, 248 + 27 * r, 11, kWhite, true, 0, 145, true);
  }
  drawHitPoints(jsonnum::atI64(d, "hp", 0));
}

}  // namespace

int64_t rqExpPerMille(const json& view) {
  const int64_t exp = jsonnum::atI64(view, "exp", 0), lo = jsonnum::atI64(view, "exp_lo", 0), hi = jsonnum::atI64(view, "exp_hi", 0);
  if (hi <= lo) return 1000;
  // Wide enough that no pair of 64-bit values can overflow the product.
  const __int128 p = (static_cast<__int128>(exp) - lo) * 1000 / (static_cast<__int128>(hi) - lo);
  return static_cast<int64_t>(std::clamp<__int128>(p, 0, 1000));
}

void ruvDraw() {
  // Only in the room; it closes when the room is left.
  if (!rqView.open) return;
  if (scene != Scene::Room || !room.is_object()) {
    rqView.open = false;
    return;
  }
  // The viewed player, and the stage over a dimmed screen.
  const json* found = viewedPlayer();
  const json player = found ? *found : json();
  const json* p = found ? &player : nullptr;
  gfx.fill(SDL_Rect{0, 0, 800, 600}, Color{0, 8, 24, 140});
  gfx.drawPivot("V/RPGMyInfo/RPG_UP_Stage", 0, 40, 75);
  // The level and the name.
  const int64_t level = viewedLevel(p);
  int nameX = 172;
  if (level > 0) {
    gfx.text("Lv." + std::to_string(level), 172, 164, 11, Color{148, 255, 0, 255}, true, 0, 40, true);
    nameX = 211;
  }
  std::string name = jsonnum::str(rqView.data, "name");
  if (name.empty()) name = rqView.name;
  gfx.text(name, nameX, 164, 11, kWhite, true, 0, 283 - nameX, true);
  // The player's figure as worn.
  std::string cid = jsonnum::str(rqView.data, "cid");
  if (cid.empty()) cid = p ? jsonnum::str(*p, "cid", "C00") : "C00";
  if (cid.empty()) cid = "C00";
  drawCharLayers(cid, p ? parseDeco(*p) : DecoList{}, 166, 191, 117, 106, "Blink", "",
                 static_cast<float>(nowTicks()) / 1000.f);
  // The gear cells.
  const std::vector<std::string> tip = drawGearCells();
  // The room and the title.
  const std::string roomNo = jsonnum::str(rqView.data, "room");
  std::string line = roomNo.empty() ? "Phòng chờ Phiêu lưu" : "Phòng chờ Phiêu lưu số " + roomNo;
  if (const std::string title = jsonnum::str(rqView.data, "title"); !title.empty()) line += "  ·  " + title;
  gfx.text(line, 548, 172, 11, kWhite, true, 1, 268, true);
  // The stats, or a line while loading or after an error.
  if (rqView.loading)
    gfx.text("Đang tải trang bị…", 560, 315, 12, kWhite, true, 1, 290, true);
  else if (!rqView.err.empty())
    gfx.text(rqView.err, 560, 315, 12, Color{255, 200, 120, 255}, true, 1, 290, true);
  else
    drawGearStats(level);
  // Close or Esc.
  const bool closeClicked = spriteButton("V/RPGMyInfo/RPG_MP_BtExit", 612, 465);
  if (closeClicked || in.escape) {
    rqView.open = false;
    in.escape = false;
    in.click = false;
    clickTaken = true;
    return;
  }
  if (!tip.empty()) drawTextListBox(tip);
}

bool isInputBlocked() {
  if (rqState.open || rqHero.boardOpen || rqHero.introOn || rqHero.pickOpen) return true;
  // The match result owns the screen over the reward boxes.
  if (rqState.boxOpen && !(scene == Scene::Match && modal == Dialog::MatchResult)) return true;
  return rqView.open;
}

bool rqWindowsOpen() {
  return rqState.open || rqHero.boardOpen || rqHero.introOn || rqHero.pickOpen || rqState.boxOpen || rqView.open;
}

const json* bagEntryOf(int64_t u) {
  const json& bag = jsonnum::at(rqState.rpg, "bag");
  if (!bag.is_array() && !bag.is_object()) return nullptr;
  for (const json& e : bag) {
    const json& v = jsonnum::at(e, "u");
    // A uid is a 64-bit pattern, not a quantity: callers hand uids above the
    // int64 range as their two's-complement value, and an unsigned "u" is
    // compared the same way (a well-defined modular conversion). Saturating
    // it as counts are read would make those uids unreachable.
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
  if (jsonnum::at(reply, "ok") == true) {
    const json& view = jsonnum::at(reply, "view");
    rqView.data = view.is_object() ? view : json::object();
    return;
  }
  rqView.err = viewErrorText(jsonnum::str(reply, "error", ""));
}
