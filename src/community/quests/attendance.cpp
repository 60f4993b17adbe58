// The attendance board of the daily login quest: twenty reward cells, the
// minutes still to play today and the attendance button.
#include <algorithm>
#include <map>

#include "community/quests/quests.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

// Reward id -> icon sheet, or the item picture's address on the web host.
const std::map<std::string, std::string>& attendIcons() {
  static const std::map<std::string, std::string> icons = {
      {"item:3778", "V/Item/Dart"},
      {"item:3787", "V/Item/Spring"},
      {"item:bbticket", "V/Icon/ItemLottery12"},
      {"prem:lucci50:1", "V/Item/DoubleLucci01"},
      {"cons:radar", "V/Item/Sensor"},
      {"item:egghammer", "V/Lobby/Minihammer"},
      {"cons:ginseng", "V/Item/ItemWildGinseng"},
      {"prem:exp50:1", "V/Item/DoubleExp01"},
      {"item:3897", itemImageHost() + "item_3897.png"},
  };
  return icons;
}

bool isAddress(const std::string& icon) { return icon.compare(0, 8, "https://") == 0; }

struct Stamp {
  int64_t step, need, mins, bonusStep;
  bool today, all;
};

// Draws cell i; returns its hover line when the mouse is over it.
std::string drawCell(int i, const json& reward, const Stamp& st, int x, int y, int phase) {
  const int cx = x + 9 + 62 * ((i - 1) % 5), cy = y + 41 + 57 * ((i - 1) / 5);
  // The reward's icon on a purple ground, when the pack has it.
  const auto icon = attendIcons().find(jsonnum::str(reward, "id", ""));
  if (icon != attendIcons().end() && (isAddress(icon->second) || gfx.frames(icon->second) > 0)) {
    const int o = i <= 9 ? 12 : 22;
    gfx.fill({cx + o, cy + 3, 58 - o, 14}, {103, 2, 124, 255});
    gfx.fill({cx + 3, cy + 17, 55, 36}, {103, 2, 124, 255});
    if (isAddress(icon->second))
      drawItemIcon(json{{"img", icon->second}}, {cx + 12, cy + 10, 44, 38});
    else
      drawSpriteFit(icon->second, {cx + 12, cy + 10, 44, 38}, 255);
  }
  // The quantity, for rewards that show one.
  const int64_t qty = jsonnum::numI64(jsonnum::at(reward, "qty"), 1);
  if (jsonnum::flag(reward, "show", false)) {
    const char* const digits = "V/QuestArt/Quest_2019_07_18_Count01";
    if (gfx.frames(digits) > 0) {
      gfx.drawPivot(digits, static_cast<int>((qty / 10 % 10 + 10) % 10), static_cast<float>(cx + 40),
                    static_cast<float>(cy + 41));
      gfx.drawPivot(digits, static_cast<int>((qty % 10 + 10) % 10), static_cast<float>(cx + 48),
                    static_cast<float>(cy + 41));
    } else {
      drawRingText(std::to_string(qty), cx + 56, cy + 40, 10, 1, {20, 20, 20, 255}, {170, 255, 40, 255}, 2);
    }
  }
  // Taken days are stamped; the last day shows when the board is finished.
  const bool taken = i != 20 && (i < st.step || (st.today && i == st.step) || (st.today && i == st.bonusStep));
  const bool finished = i == st.step ? st.step == 20 && st.all : st.all && i == 20 && st.bonusStep == 20;
  if (taken) {
    gfx.drawPivot("V/QuestArt/Quest_2019_07_18_Img02", 0, static_cast<float>(cx), static_cast<float>(cy));
  } else if (finished) {
    gfx.drawPivot("V/QuestArt/Quest_2019_07_18_Img03_vi", 0, static_cast<float>(cx), static_cast<float>(cy));
    drawFittedText("Hoàn", cx + 30, cy + 13, 13, 54, 2, {0, 44, 105, 255}, {255, 233, 92, 255});
    drawFittedText("thành!", cx + 30, cy + 29, 13, 54, 2, {0, 44, 105, 255}, {255, 233, 92, 255});
  }
  // Today's cell and the bonus cell pulse.
  if (i == st.step || i == st.bonusStep)
    gfx.drawPivot("V/QuestArt/Quest_2019_07_18_Img01", phase, static_cast<float>(cx - 3), static_cast<float>(cy - 3));
  // The cell under the pointer gives its reward as the hover line.
  if (mouseIn({cx, cy, 62, 57}) && reward.is_object() && reward.contains("name")) {
    std::string line = "Ô " + std::to_string(i) + ": " + jsonnum::str(reward, "name", "");
    if (jsonnum::flag(reward, "show", false)) line += " x" + std::to_string(qty);
    return line;
  }
  return "";
}

// The bottom line when no cell is hovered.
std::string statusLine(const Stamp& st, int64_t left) {
  if (st.all) return "Đã hoàn thành cả 20 ô! Ngày mai bắt đầu vòng mới.";
  if (st.today) {
    const int64_t n = std::min<int64_t>(st.bonusStep != 0 ? st.bonusStep : st.step, 19) + 1;
    return "Đã điểm danh hôm nay. Mai quay lại nhận quà ô " + std::to_string(n) + " nhé!";
  }
  std::string line;
  if (st.mins < st.need) {
    line = "Zedire thêm " + std::to_string(left) + " phút nữa để điểm danh nhận quà ô " + std::to_string(st.step);
    if (st.bonusStep != 0) line += " + " + std::to_string(st.bonusStep);
  } else {
    line = "Đủ " + std::to_string(st.need) + " phút rồi! Bấm Điểm danh nhận quà ô " + std::to_string(st.step);
    if (st.bonusStep != 0) line += " + " + std::to_string(st.bonusStep) + " (Chủ nhật)";
  }
  return line + ".";
}

}  // namespace

void drawAttendance(const json& q, int x, int y) {
  // The board's state, with its defaults when the quest carries none.
  const json& raw = jsonnum::at(q, "stamp");
  static const json kEmpty = json::object();
  const json& stamp = raw.is_object() ? raw : kEmpty;
  Stamp st{};
  st.step = jsonnum::numI64(jsonnum::at(stamp, "step"), 1);
  st.need = jsonnum::numI64(jsonnum::at(stamp, "need"), 60);
  st.mins = jsonnum::numI64(jsonnum::at(stamp, "mins"), 0);
  st.today = jsonnum::flag(stamp, "today", false);
  st.all = jsonnum::flag(stamp, "all", false);
  st.bonusStep = jsonnum::flag(stamp, "bonus", false) ? jsonnum::addSat(st.step, 1) : 0;
  const int64_t shown = std::min(st.mins, st.need);
  // The title; the cells' pulse runs on one clock.
  drawFittedText("Thử thách! Vua điểm danh", x + 163, y + 9, 22, 250, 5, {104, 24, 120, 255}, {255, 206, 244, 255});
  const int phase = static_cast<int>(nowTicks() / 165 % 4);
  // The twenty cells; the one under the pointer names its reward.
  const json& rewards = jsonnum::at(stamp, "rewards");
  std::string hoverLine;
  for (int i = 1; i <= 20; ++i) {
    const json& reward = rewards.is_array() && rewards.size() >= static_cast<size_t>(i) ? rewards[i - 1] : kEmpty;
    const std::string line = drawCell(i, reward, st, x, y, phase);
    if (!line.empty()) hoverLine = line;
  }
  // The minutes still to play today.
  drawFittedText("Còn lại", x + 63, y + 281, 12, 60, 2, {20, 40, 110, 255}, {150, 222, 255, 255});
  drawFittedText("phút", x + 143, y + 281, 12, 30, 2, {20, 40, 110, 255}, {150, 222, 255, 255});
  const int64_t left = std::max<int64_t>(jsonnum::subSat(st.need, shown), 0);
  if (const char* const digits = "V/QuestArt/Quest_2019_07_18_Count03"; gfx.frames(digits) > 0) {
    gfx.drawPivot(digits, static_cast<int>(left / 10 % 10), static_cast<float>(x + 98), static_cast<float>(y + 281));
    gfx.drawPivot(digits, static_cast<int>(left % 10), static_cast<float>(x + 112), static_cast<float>(y + 281));
  }
  // The stamp button, live once today's minutes are played and nothing is taken yet.
  const bool enabled = !st.today && !st.all && st.mins >= st.need;
  const bool hover = in.x >= x + 176 && in.x < x + 295 && in.y >= y + 276 && in.y < y + 300;
  if (const char* const button = "V/QuestArt/Quest_2019_07_18_Bt_vi"; gfx.frames(button) > 0) {
    const bool held = enabled && hover && in.leftHeld;
    gfx.drawPivot(button, !enabled ? 2 : held ? 1 : hover ? 3 : 0, static_cast<float>(x + 176),
                  static_cast<float>(y + 276));
    drawFittedText(st.today ? "Đã điểm danh" : "Điểm danh", x + 236, y + 280 + (held ? 1 : 0), 13, 110, 2,
           enabled ? Color{0, 93, 146, 255} : Color{90, 90, 90, 255},
           enabled ? Color{255, 227, 25, 255} : Color{200, 200, 200, 255});
    if (hover && enabled) hoverRect = {x + 176, y + 276, 119, 24};
    if (hover && enabled && in.leftPressed) {
      uiSound(1);
      clickTaken = true;
      claimQuests({jsonnum::str(q, "id", "")});
    }
  } else {
    questClaimButton(q, x + 193, y + 274);
  }
  // The hover line, else where the board stands.
  const std::string line = hoverLine.empty() ? statusLine(st, left) : hoverLine;
  // A font wider than the board was made for gets a smaller size rather
  // than a cut line.
  gfx.text(line, x + 162, y + 309, 11, {223, 63, 0, 255}, true, 1, 309);
}
