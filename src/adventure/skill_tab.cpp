// The hero screen's skill tab: the grid of the hero's skills, the detail of
// the selected one, the all-skills dialog, and the texts of a skill.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

// One skill kind's fixed display data. The array below is indexed directly by a skill's sid, so
// the order of its entries matters.
struct SkillKind {
  // Sprite path, drawn in the grid and the list and handed out by rqSkillIcon.
  const char* icon;
  // Fallback name, used when the skill's own record carries no name.
  const char* name;
  const char* text;
};
constexpr SkillKind kSkillKinds[10] = {
    {"V/Item/SkillDirBomb", "Tấn công", "Bắn tia nước mạnh về phía trước."},
    {"V/Item/SkillCrossBomb", "Tấn công chữ thập", "Bắn tia nước hình chữ thập quanh người."},
    {"V/Item/SkillNuclear", "Nhất kích", "Tia nước cực mạnh tấn công xung quanh."},
    {"V/Item/SkillFallingNuclear", "Bom nước", "Thả quả bom nước khổng lồ phía trước."},
    {"V/Item/SkillChargeDash", "Đột kích", "Lao tới tấn công rồi làm kẻ địch choáng một lúc."},
    {"V/Item/SkillBombMissile", "Tên lửa nước", "Phóng bóng nước đuổi theo quái ở xa."},
    {"V/Item/SkillDodge", "Né tránh", "Tăng mạnh tỉ lệ né trong một thời gian."},
    {"V/Item/SkillDefenseUp", "Tăng thủ", "Tăng mạnh phòng thủ trong một thời gian."},
    {"V/Item/SkillPowerUp", "Tăng lực", "Tăng sức tấn công trong một thời gian."},
    {"V/Item/SkillConfuse", "Hỗn loạn", "Làm kẻ địch quanh người bị hỗn loạn."},
};

// The level texts of each kind, level 1 first; built on first use.
const std::vector<std::vector<std::string>>& skillLevels() {
  // Outer index is the sid, in the same order as kSkillKinds; inner index is level minus 1. Rows
  // differ in length, from two levels (sid 2 and 9) to seven (sid 0 and 5), so a level has to be
  // checked against its own row.
  static const std::vector<std::vector<std::string>> table = {
      {"Công 420 · Phạm vi 3 · Hồi 6 giây", "Công 440 · Phạm vi 3 · Hồi 6 giây", "Công 460 · Phạm vi 4 · Hồi 7 giây",
       "Công 500 · Phạm vi 4 · Hồi 7 giây", "Công 550 · Phạm vi 5 · Hồi 8 giây", "Công 610 · Phạm vi 5 · Hồi 8 giây",
       "Công 650 · Phạm vi 6 · Hồi 8 giây"},
      {"Công 600 · Dài 7 · Hồi 15 giây", "Công 650 · Dài 7 · Hồi 16 giây", "Công 650 · Dài 9 · Hồi 17 giây"},
      {"Công 650 · Bán kính 4 · Hồi 15 giây", "Công 700 · Bán kính 5 · Hồi 15 giây"},
      {"Công 520 · Phạm vi 9 · Hồi 14 giây", "Công 580 · Phạm vi 9 · Hồi 16 giây", "Công 600 · Phạm vi 13 · Hồi 18 giây",
       "Công 660 · Phạm vi 13 · Hồi 20 giây", "Công 680 · Phạm vi 21 · Hồi 22 giây",
       "Công 740 · Phạm vi 21 · Hồi 22 giây"},
      {"Công 450 · Xa 4 · Choáng 2 giây · Hồi 8 giây", "Công 470 · Xa 4 · Choáng 3 giây · Hồi 8 giây",
       "Công 510 · Xa 5 · Choáng 3 giây · Hồi 9 giây", "Công 550 · Xa 5 · Choáng 4 giây · Hồi 9 giây",
       "Công 620 · Xa 6 · Choáng 4 giây · Hồi 10 giây", "Công 690 · Xa 6 · Choáng 7 giây · Hồi 10 giây"},
      {"Công 510 · Phạm vi nổ 1 · Hồi 6 giây", "Công 540 · Phạm vi nổ 1 · Hồi 7 giây",
       "Công 550 · Phạm vi nổ 2 · Hồi 7 giây", "Công 580 · Phạm vi nổ 2 · Hồi 8 giây",
       "Công 600 · Phạm vi nổ 3 · Hồi 8 giây", "Công 680 · Phạm vi nổ 3 · Hồi 9 giây",
       "Công 700 · Phạm vi nổ 3 · Hồi 9 giây"},
      {"Né +40% · 8 giây · Hồi 30 giây", "Né +45% · 10 giây · Hồi 32 giây", "Né +50% · 10 giây · Hồi 32 giây"},
      {"Thủ +30 · 12 giây · Hồi 30 giây", "Thủ +40 · 13 giây · Hồi 32 giây", "Thủ +50 · 14 giây · Hồi 34 giây",
       "Thủ +60 · 15 giây · Hồi 36 giây", "Thủ +70 · 16 giây · Hồi 38 giây"},
      {"Công +30% · 17 giây · Hồi 30 giây", "Công +35% · 18 giây · Hồi 32 giây", "Công +40% · 19 giây · Hồi 34 giây",
       "Công +45% · 20 giây · Hồi 36 giây", "Công +50% · 20 giây · Hồi 36 giây"},
      {"Phạm vi 4 · 7 giây · Hồi 30 giây · Công 420", "Phạm vi 4 · 7 giây · Hồi 30 giây · Công 490"},
  };
  return table;
}

constexpr Color kSkWhite{255, 255, 255, 255};
constexpr Color kSkGold{255, 230, 120, 255};
constexpr Color kSkLine{220, 236, 255, 255};
constexpr Color kSkSoft{159, 196, 240, 255};

// A missing sid becomes -1, which skKnown rejects, so such a skill is still listed but without a
// table icon or text.
int skSid(const json& s) { return jsonnum::atI(s, "sid", -1); }
// The range matches the ten entries of both kSkillKinds and skillLevels. A new kind needs an entry
// in each table and a higher bound here; this check is what keeps the table lookups in range.
bool skKnown(int sid) { return sid >= 0 && sid <= 9; }

// The result refers into rqHero.rpgq rather than to a copy, so it must not be kept across a change
// of that record. Callers test for an array before using it.
const json& skSkills() { return jsonnum::at(rqHero.rpgq, "skills"); }

// The quest whose reward holds the skill number sn, or null.
const json* skQuestOf(int64_t sn) {
  // Each reward item is itself an array with its number first. Quests or items of another shape
  // are passed over, and the first quest that matches wins. The returned pointer is into
  // rqHero.rpgq and lasts as long as that record is left alone.
  const json& list = jsonnum::at(rqHero.rpgq, "list");
  if (!list.is_array()) return nullptr;
  for (const json& q : list) {
    const json& items = jsonnum::at(jsonnum::at(q, "reward"), "items");
    if (!items.is_array()) continue;
    for (const json& it : items)
      if (it.is_array() && !it.empty() && it[0].is_number() && it[0].get<double>() == static_cast<double>(sn)) return &q;
  }
  return nullptr;
}

// Draws the cells and handles their input in the same pass. The tooltip is handed back through tip
// instead of being drawn here, so the caller can put it on top of everything drawn later.
void skGrid(const json& skills, std::vector<std::string>& tip) {
  // The grid has room for four columns by three rows; skills past the twelfth get no cell here but
  // do appear in the all-skills dialog.
  const size_t n = std::min<size_t>(skills.size(), 12);
  for (size_t i = 0; i < n; ++i) {
    const json& s = skills[i];
    // Index 5, for example, is column 1, row 1: dx 72, dy 59, so its cell starts at 492, 177.
    // Cells are 66 by 55 on a 72 by 59 pitch, so they don't overlap and at most one contains the
    // pointer.
    const int dx = 72 * static_cast<int>(i % 4), dy = 59 * static_cast<int>(i / 4);
    const SDL_Rect cell{420 + dx, 118 + dy, 66, 55};
    const int sid = skSid(s);
    const bool learned = jsonnum::flag(s, "learned", false);
    // The icon, dim until learned, its level or lock, the +1 mark and the selection.
    if (skKnown(sid)) drawSpriteFit(kSkillKinds[sid].icon, {430 + dx, 122 + dy, 46, 46}, learned ? 255 : 80);
    if (learned)
      gfx.text("Lv" + std::to_string(jsonnum::atI64(s, "lv", 0)), 482 + dx, 158 + dy, 10, kSkGold, true, 2, 0, true);
    else
      gfx.drawPivot("V/RPG/RPG_Quest_Img", 2, static_cast<float>(423 + dx), static_cast<float>(121 + dy));
    if (jsonnum::flag(s, "up", false)) gfx.text("+1", 423 + dx, 119 + dy, 10, {120, 255, 160, 255}, true, 0, 0, true);
    // The selection is a position in the list, not a sid, so it stays on the same cell if the
    // list's order changes.
    if (static_cast<int32_t>(i) == rqHero.selSkill)
      gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 11, static_cast<float>(420 + dx), static_cast<float>(118 + dy));
    // Its tooltip under the pointer.
    const auto inside = [&cell](int x, int y) { return x >= cell.x && x < cell.x + cell.w && y >= cell.y && y < cell.y + cell.h; };
    if (inside(in.x, in.y)) tip = rqSkillLines(s, 1);
    // A learned skill can be dragged, or double-clicked, onto the shortcut bar.
    if (learned) {
      // A drag starts when none is running, the button went down in this cell and the pointer has
      // since moved at least 7 pixels, counted as horizontal plus vertical distance. Moving 4
      // across and 3 down is enough; a smaller wobble remains a click. Without a shortcut array
      // there is nothing to drop on, so no drag starts.
      if (rqHero.dragKind < 0 && in.leftHeld && inside(pressX, pressY) &&
          std::abs(in.x - pressX) + std::abs(in.y - pressY) >= 7 && jsonnum::at(rqState.rpg, "sc").is_array()) {
        rqHero.dragKind = 0;
        rqHero.dragSn = jsonnum::atI(s, "sn", 0);
        rqHero.dragSid = sid;
        // The callback sets dragKind back to -1, the value the test above needs before another
        // drag can start.
        dragHold(&rqHero.dragKind, [] { rqHero.dragKind = -1; });
      }
      if (in.doubleClick && inside(in.x, in.y)) {
        // Used up here so that nothing handled later in the frame acts on the same double-click.
        in.doubleClick = false;
        rqScPut(0, static_cast<uint32_t>(jsonnum::atI64(s, "sn", 0)));
      }
    }
    // A click selects it.
    if (in.click && inside(in.x, in.y)) {
      uiSound(1);
      clickTaken = true;
      rqHero.selSkill = static_cast<int32_t>(i);
    }
  }
}

}  // namespace

std::string rqSkillIcon(int sid) { return skKnown(sid) ? kSkillKinds[sid].icon : ""; }

std::string rqSkillLevelText(int sid, int level) {
  // Levels count from 1. Rejecting anything lower first keeps level - 1 from wrapping to a huge
  // index. Sid 2 has two rows, so level 2 gives its second text and level 3 gives none.
  if (!skKnown(sid) || level < 1) return "";
  const std::vector<std::string>& rows = skillLevels()[static_cast<size_t>(sid)];
  return static_cast<size_t>(level) > rows.size() ? "" : rows[static_cast<size_t>(level - 1)];
}

// Builds the text lines shared by the tooltip, the detail panel and the list. Mode 1 adds the
// current level's effect, which the panel leaves out with mode 0. The first line, the name, is
// pushed unconditionally, so callers may read lines[0] without a check.
std::vector<std::string> rqSkillLines(const json& skill, int mode) {
  std::vector<std::string> lines;
  const int sid = skSid(skill);
  const int64_t lv = jsonnum::atI64(skill, "lv", 0), max = jsonnum::atI64(skill, "max", 0);
  // The name with its level, and what the skill does.
  const json& nameV = jsonnum::at(skill, "name");
  std::string name = nameV.is_string() ? nameV.get<std::string>() : "";
  // The record's own name takes precedence over the table's.
  if (name.empty() && skKnown(sid)) name = kSkillKinds[sid].name;
  lines.push_back(lv > 0 ? name + " Lv" + std::to_string(lv) : name);
  if (skKnown(sid)) lines.push_back(kSkillKinds[sid].text);
  if (jsonnum::flag(skill, "learned", false)) {
    // Learned: its level, what it does now and what the next level gives.
    lines.push_back("Cấp " + std::to_string(lv) + " / " + std::to_string(max) +
                    (jsonnum::flag(skill, "up", false) ? " (có +1 cấp kỹ năng)" : ""));
    // With sid 0, lv 2 and max 7, mode 1 gives five lines: the name with Lv2, the description,
    // level 2 of 7, the level 2 text and the Lv3 text. Mode 0 gives four.
    if (mode == 1 && lv > 0) {
      const std::string now = rqSkillLevelText(sid, static_cast<int>(lv));
      if (!now.empty()) lines.push_back(now);
    }
    if (lv < max) {
      // The level at which the next rank is received; the bracketed note is left off when it is
      // zero or absent.
      const int64_t next = jsonnum::atI64(skill, "next", 0);
      lines.push_back("Lv" + std::to_string(lv + 1) + ": " + rqSkillLevelText(sid, static_cast<int>(lv + 1)) +
                      (next > 0 ? " (cấp nhận: " + std::to_string(next) + ")" : ""));
    } else {
      lines.push_back("Đã đạt cấp tối đa.");
    }
  } else {
    // Not learned: the quest that teaches it and the hero level it needs.
    const json* q = skQuestOf(jsonnum::atI64(skill, "sn", 0));
    // A quest that isn't found and one without a name both lead to the general hint about the
    // quest board.
    const std::string qn = q ? jsonnum::str(*q, "name", "") : "";
    lines.push_back(qn.empty() ? "Chưa học — nhận ở bảng nhiệm vụ." : "Chưa học — nhận ở nhiệm vụ «" + qn + "».");
    const int64_t req = jsonnum::atI64(skill, "req", 0);
    if (req > 0) lines.push_back("Dùng được từ anh hùng cấp " + std::to_string(req) + ".");
  }
  return lines;
}

void rqDrawSkillTab() {
  // The background, or a line while there are no skills.
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_Item", 0, 400, 108);
  const json& skills = skSkills();
  const bool any = skills.is_array() && !skills.empty();
  if (!any)
    gfx.text(rqState.busy ? "Đang tải kỹ năng…" : "Chưa có dữ liệu kỹ năng.", 560, 218, 11, kSkWhite, true, 1, 290,
             true);
  // Filled by the grid but drawn as the last step, so the tooltip lies over the hero line and the
  // detail panel.
  std::vector<std::string> tip;
  if (any) skGrid(skills, tip);
  // The hero and its level.
  const json& hero = jsonnum::at(rqHero.rpgq, "hero");
  const double h = hero.is_number() ? hero.get<double>() : 0;
  const char* heroName = h == 5 ? "Riv Ovi" : h == 6 ? "Ra Vivi" : "?";
  const json& lvQ = jsonnum::at(rqHero.rpgq, "lv");
  // The level in the quest record is preferred; the one in rqState.rpg stands in when that is not
  // a number, and 1 when neither is there.
  const int64_t level = lvQ.is_number() ? jsonnum::numI64(lvQ, 1) : jsonnum::numI64(jsonnum::at(rqState.rpg, "hero_lv"), 1);
  gfx.text(std::string("Anh hùng: ") + heroName + " · cấp " + std::to_string(level), 537, 359, 11, kSkWhite, true, 1,
           240, true);
  // The selected skill's lines, or how to get skills.
  const int32_t sel = rqHero.selSkill;
  // The list may have become shorter since the selection was made, so the index is checked each
  // frame. A negative or outdated one falls through to the hints.
  if (any && sel >= 0 && static_cast<size_t>(sel) < skills.size()) {
    const std::vector<std::string> lines = rqSkillLines(skills[static_cast<size_t>(sel)], 0);
    gfx.text(lines[0], 515, 400, 11, kSkGold, true, 1, 200, true);
    // Up to four lines fit below the name, at y 418, 433, 448 and 463.
    for (size_t i = 1; i < lines.size() && i < 5; ++i)
      gfx.text(lines[i], 412, 418 + 15 * static_cast<int>(i - 1), 10, kSkLine, false, 0, 218, true);
  } else {
    gfx.text("Chọn kỹ năng để xem chi tiết", 515, 404, 10, kSkSoft, false, 1, 210, true);
    gfx.text("Kỹ năng nhận ở bảng NHIỆM VỤ", 515, 420, 10, kSkSoft, false, 1, 210, true);
  }
  // The list of all skills.
  if (spriteButton("V/RPGMyInfo/RPG_MP_BtAllSkill", 640, 411, any)) {
    rqHero.skillListOpen = true;
    rqHero.skillListPage = 0;
  }
  // How the shortcut bar is filled, and the tooltip unless the list covers it.
  if (jsonnum::at(rqState.rpg, "sc").is_array())
    gfx.text("Kéo hoặc bấm đúp kỹ năng để gắn vào ô tắt", 537, 376, 10, {255, 236, 150, 255}, false, 1, 300, true);
  // The tip is still computed while the dialog is open, but drawing it would put it over the
  // dialog.
  if (!rqHero.skillListOpen) drawTextListBox(tip);
}

void rqDrawSkillList() {
  // Dim the screen, draw the dialog and keep the page in range.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 110});
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_DigSkill", 0, 155, 105);
  const json& skills = skSkills();
  const int n = skills.is_array() ? static_cast<int>(skills.size()) : 0;
  // Rounds up: 7 skills give (7 + 2) / 3 = 3 pages. An empty list still counts as one page, which
  // keeps the upper bound of the clamp below at 0 instead of -1.
  const int pages = std::max(1, (n + 2) / 3);
  rqHero.skillListPage = std::clamp(rqHero.skillListPage, 0, pages - 1);
  // Three skills to a page.
  for (int k = 0; k < 3; ++k) {
    // The second row of the third page is 2 * 3 + 1 = 7. The last page may be partly filled, so
    // the loop stops at the first index past the end.
    const int index = rqHero.skillListPage * 3 + k;
    if (index >= n) break;
    const json& s = skills[static_cast<size_t>(index)];
    const int sid = skSid(s);
    const bool learned = jsonnum::flag(s, "learned", false);
    if (skKnown(sid)) drawSpriteFit(kSkillKinds[sid].icon, {204, 188 + 72 * k, 60, 54}, learned ? 255 : 80);
    if (!learned) gfx.drawPivot("V/RPG/RPG_Quest_Img", 2, 199, static_cast<float>(185 + 72 * k));
    const std::vector<std::string> lines = rqSkillLines(s, 1);
    gfx.text(lines[0], 285, 185 + 72 * k, 12, kSkGold, true, 0, 316, true);
    // Three lines follow the name, at offsets 16, 32 and 48 from it, which keeps them inside the
    // 72-pixel row. Any further lines from rqSkillLines are not shown here.
    for (size_t j = 1; j < lines.size() && j < 4; ++j)
      gfx.text(lines[j], 285, 201 + 72 * k + 16 * static_cast<int>(j - 1), 10, kSkLine, false, 0, 316, true);
  }
  // The rows are already drawn by now, so a page turn shows in the page number this frame and in
  // the rows on the next.
  if (spriteButton("V/Etc/BtItemBagLeft", 280, 399, rqHero.skillListPage > 0)) --rqHero.skillListPage;
  if (spriteButton("V/Etc/BtItemBagRight", 496, 399, rqHero.skillListPage + 1 < pages)) ++rqHero.skillListPage;
  gfx.text(std::to_string(rqHero.skillListPage + 1) + " / " + std::to_string(pages), 399, 405, 11, kSkWhite, true, 1,
           0, true);
  // Close or Esc.
  if (spriteButton("V/Etc/BtClose", 348, 449) || in.escape) {
    // Cleared so that the same key press does not also close something else handled later in the
    // frame.
    in.escape = false;
    rqHero.skillListOpen = false;
  }
}
