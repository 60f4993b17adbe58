// The result of an adventure chapter with its four reward boxes: the rows
// and their letter marks, the outcome, the experience and coins, the boxes
// to pick from (by hand or, after 8.7 s, automatically), the items received
// and the status line.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

std::set<int32_t> rqBoxAsked;

namespace {

constexpr Color kBoxMarkColour{255, 230, 90, 255};
constexpr uint32_t kAutoPickMs = 8700;

const char* const RANK_MARKS[6] = {"SS", "S", "A", "B", "C", "D"};

// An entry's chosen box, -1 when it has none.
int32_t entryBox(const json& e) {
  const json& b = jsonnum::at(e, "b");
  return b.is_number() ? jsonnum::numI(b, -1) : -1;
}

// Draws n right-aligned with the result's digit sprites, the last digit at x 623.
void rqDrawCount(int64_t n, int base, int y) {
  std::string digits = std::to_string(n < 0 ? 0 : n);
  int x = 623;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, x -= 16)
    gfx.drawPivot("V/RPG/RPG_Result_Count", (*it - '0') + base, static_cast<float>(x), static_cast<float>(y + 116));
}

void boxTaken(int32_t box) {
  rqState.boxMine = box;
  json& boxes = rqState.boxMsg["boxes"];
  if (boxes.is_array())
    for (json& e : boxes)
      if (e.is_object() && jsonnum::str(e, "pid", "") == myPid) e["b"] = box;
  gfx.play("Bt_c_Success");
}

void askBox(int32_t box, bool manual) {
  rqState.busy = true;
  apiRequest("POST", "/api/rpgbox", json{{"b", box}}, [box, manual](const json& reply) {
    rqState.busy = false;
    const json& ok = jsonnum::at(reply, "ok");
    if (ok.is_boolean() && ok.get<bool>()) return boxTaken(box);
    // A failed automatic pick tries the next free box on the next frame.
    if (!manual) return;
    toastText = rpgErrText(jsonnum::str(reply, "error", ""));
    toastUntil = nowTicks() + 3200;
  });
}

// After the wait a winner who has not picked gets the first box nobody holds, one request at a time.
void autoPick(const json& boxes, int boxCount, bool won) {
  if (rqState.boxMine != -1 || !won || boxCount <= 0) {
    rqState.boxAuto = true;
    return;
  }
  if (rqState.busy) return;
  std::set<int32_t> taken;
  for (const json& e : boxes)
    if (int32_t b = entryBox(e); b >= 0) taken.insert(b);
  for (int32_t b = 0; b < 4; ++b) {
    if (taken.count(b) || rqBoxAsked.count(b)) continue;
    rqBoxAsked.insert(b);
    askBox(b, false);
    return;
  }
  rqState.boxAuto = true;
}

// The rows of the chapter's record with their marks, the rank or the loss, and what was earned.
void drawRows(const json& msg, bool won) {
  const std::string kill = std::to_string(jsonnum::atI64(msg, "kill", 0)), all = std::to_string(jsonnum::atI64(msg, "kill_all", 0));
  const int64_t clear = jsonnum::atI64(msg, "clear_s", 0);
  char time[48];
  std::snprintf(time, sizeof time, "%" PRId64 ":%02" PRId64, clear / 60, clear % 60);
  const struct {
    int y;
    std::string label;
    int mark;
  } rows[] = {{164, "Số quái hạ: " + kill + " / " + all, 1},
              {183, "Bị trúng đòn: " + std::to_string(jsonnum::atI64(msg, "hit", 0)) + " lần", 3},
              {202, "Đội: " + std::to_string(jsonnum::atI64(msg, "party", 0)) + " người", 2},
              {221, std::string("Thời gian: ") + time, 0}};
  for (const auto& r : rows) {
    gfx.text(r.label, 161, r.y, 11, kWhite, false, 0, 104, true);
    gfx.text(rqRankMark(r.mark), 322, r.y, 12, kBoxMarkColour, true, 1, 0, true);
  }
  if (!won) {
    gfx.drawPivot("V/RPG/RPG_Result_Lose", 0, 346, 186);
  } else {
    const json& rank = jsonnum::at(msg, "rank");
    if (!rank.is_number())
      gfx.drawPivot("V/Game/Rank", 12, 353, 157);
    else if (int64_t r = jsonnum::numI64(rank, -1); r >= 0 && r <= 5)
      gfx.drawPivot("V/Game/Rank", static_cast<int>(r) + 12, 353, 157);
  }
  if (rpgResult.is_object()) {
    rqDrawCount(jsonnum::atI64(rpgResult, "exp", 0), 0, 53);
    rqDrawCount(jsonnum::atI64(rpgResult, "coins", 0), 10, 94);
  }
}

// The four boxes: who holds each and what is in it.
void drawBoxes(const json& boxes, int boxCount, bool won, uint32_t now) {
  for (int i = 0; i < 4; ++i) {
    const int x = 144 + 128 * i;
    const json* entry = nullptr;
    for (const json& e : boxes)
      if (e.is_object() && entryBox(e) == i) entry = &e;
    if (entry) {
      gfx.drawPivot("V/RPG/RPG_Result_Bt_03", 0, static_cast<float>(x), 262);
      const int64_t sn = jsonnum::numI64(jsonnum::at(*entry, "sn"), 0);
      if (sn != 0) {
        drawSpriteFit(rqItemIcon(sn), SDL_Rect{x + 30, 268, 63, 46}, 255);
        const int64_t n = jsonnum::numI64(jsonnum::at(*entry, "n"), 1);
        const std::string name = rqItemName(sn) + (n >= 2 ? " x" + std::to_string(n) : std::string());
        gfx.text(name, x + 61, 317, 10, kWhite, true, 1, 118, true);
      } else {
        gfx.text("(trống)", x + 61, 292, 11, Color{159, 196, 240, 255}, false, 1, 0, true);
      }
      gfx.drawPivot("V/RPG/RPG_Result_IDbox", 0, static_cast<float>(x), 340);
      const bool me = jsonnum::str(*entry, "pid", "") == myPid;
      gfx.text(jsonnum::str(*entry, "name", ""), x + 61, 344, 10, me ? Color{255, 240, 120, 255} : kWhite, true, 1, 118,
               true);
      continue;
    }
    const bool pickable =
        rqState.boxMine == -1 && boxCount > 0 && i < std::max(boxCount, 1) && !rqState.busy && won;
    const bool hover = pickable && in.x >= x && in.x < x + 123 && in.y >= 262 && in.y < 336;
    if (won && boxCount > 0)
      gfx.drawPivot("V/RPG/RPG_Result_Bt_02", static_cast<int>((now / 210) % 3), static_cast<float>(x), 262);
    else
      gfx.drawPivot("V/RPG/RPG_Result_Bt_01", 2, static_cast<float>(x), 262);
    if (hover) gfx.drawPivot("V/RPG/RPG_Result_Bt_01", 3, static_cast<float>(x), 262, 140);
    gfx.drawPivot("V/RPG/RPG_Result_IDempty", 0, static_cast<float>(x), 340);
    if (hover && in.click) {
      uiSound(1);
      clickTaken = true;
      askBox(i, true);
    }
  }
}

// What the player got from the boxes.
void drawGot(const json& msg) {
  const json& got = jsonnum::at(msg, "got");
  if (!got.is_array()) return;
  int px = 148, py = 374;
  for (const json& e : got) {
    const int64_t sn = jsonnum::numI64(jsonnum::at(e, "sn"), 0);
    if (sn == 0) continue;
    if (py > 446) break;
    drawSpriteFit(rqItemIcon(sn), SDL_Rect{px, py, 40, 34}, 255);
    gfx.text(rqItemName(sn) + " x" + std::to_string(jsonnum::numI64(jsonnum::at(e, "n"), 1)), px + 44, py + 9, 10, kWhite,
             false, 0, 80, true);
    if (px < 505) {
      px += 128;
    } else {
      px = 148;
      py += 40;
    }
  }
}

// The line under the boxes: the loss, why there are none, or what to do now.
std::string statusLine(const json& msg, int boxCount, bool won, uint32_t elapsed) {
  std::string line;
  const std::string note = jsonnum::str(msg, "note", "");
  if (!won) {
    line = "Thua chương — không có hộp quà.";
  } else if (note == "short") {
    line = "Trận quá ngắn — không có hộp quà.";
  } else if (note == "day_cap") {
    line = "Đã hết lượt có thưởng hôm nay.";
  } else if (note == "off") {
    line = "Hộp quà đang tắt.";
  } else if (boxCount == 0) {
    line = "Không có hộp quà.";
  } else if (rqState.boxMine == -1) {
    const int64_t left = static_cast<int64_t>(kAutoPickMs) - static_cast<int64_t>(elapsed);
    const int64_t s = left <= -1000 ? 0 : left / 1000 + 1;
    line = "Chọn 1 trong 4 hộp! (tự lật sau " + std::to_string(s) + " giây)";
  } else {
    line = "Quà đã vào túi Phiêu lưu.";
  }
  if (jsonnum::flag(msg, "full", false)) line += " Túi đầy — có món bị bỏ!";
  return line;
}

}  // namespace

std::string rqRankMark(int row) {
  const json& rk = jsonnum::at(rqState.boxMsg, "rk");
  if (!rk.is_array() || row < 0 || static_cast<size_t>(row) >= rk.size() || !rk[row].is_number()) return "-";
  const int64_t v = jsonnum::numI64(rk[row], -1);
  return v >= 0 && v <= 5 ? RANK_MARKS[v] : "-";
}

void rqBoxDraw() {
  // Only with a message, and not under the match's own result or the lucky card.
  if (!rqState.boxOpen || !rqState.boxMsg.is_object()) return;
  if (scene == Scene::Match && modal == Dialog::MatchResult) return;
  if (luckyCard.open && luckyCard.openedAt != 0) return;
  // The dialog's clock starts when it is first drawn.
  const uint32_t now = nowTicks();
  if (rqState.boxShownAt == 0) rqState.boxShownAt = std::max<uint32_t>(now, 1);
  const uint32_t elapsed = now - rqState.boxShownAt;
  const json& msg = rqState.boxMsg;
  const bool won = jsonnum::flag(msg, "won", false);
  // Dim the screen, then the dialog and the record.
  gfx.fill(SDL_Rect{0, 0, 800, 600}, Color{0, 0, 0, 64});
  gfx.drawPivot("V/RPG/RPG_ResultDlg", 0, 92, 116);
  drawRows(msg, won);
  // The boxes; nothing is left to wait for without boxes, after the auto pick or on a loss.
  static const json noBoxes = json::array();
  const json& boxesRef = jsonnum::at(msg, "boxes");
  const json& boxes = boxesRef.is_array() ? boxesRef : noBoxes;
  const int boxCount = static_cast<int>(boxes.size());
  const bool settled = boxCount == 0 || rqState.boxAuto || !won;
  // The pick made for the player once the wait is over.
  if (elapsed >= kAutoPickMs + 1 && !rqState.boxAuto) autoPick(boxes, boxCount, won);
  // The pick may have changed the boxes; draw from the message as it is now.
  const json& boxesNow = jsonnum::at(rqState.boxMsg, "boxes").is_array() ? rqState.boxMsg["boxes"] : noBoxes;
  drawBoxes(boxesNow, boxCount, won, now);
  drawGot(rqState.boxMsg);
  gfx.text(statusLine(rqState.boxMsg, boxCount, won, elapsed), 399, 452, 11, Color{255, 236, 150, 255}, true, 1, 520,
           true);
  // It closes by itself in time, or by Esc or a click outside once there is nothing to wait for.
  const bool outside = in.click && !(in.x >= 92 && in.x < 707 && in.y >= 116 && in.y < 484);
  const bool byTime = elapsed > 30000 || (elapsed > 12000 && settled);
  const bool byPlayer = elapsed > 1500 && (settled || rqState.boxMine >= 0) && (in.escape || outside);
  if (byTime || byPlayer) {
    rqState.boxOpen = false;
    in.escape = false;
    in.click = false;
  }
}
