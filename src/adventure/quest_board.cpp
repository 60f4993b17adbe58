// The adventure quest board: quests in hand and finished ones in a
// scrolling list, the chosen quest's story, mission, progress and rewards,
// and the one button its status allows. Also the hero helpers around the
// hero pick: each hero's level and the pick's request and reply.
#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "records/records.h"

namespace {

constexpr const char* kQuestImg = "V/RPG/RPG_Quest_Img";
constexpr Color kQuestDim{170, 190, 215, 255};
constexpr Color kQuestWarm{255, 236, 150, 255};
constexpr Color kQuestRed{255, 190, 160, 255};
// Rows are 20 pixels high; group headers use up rows like quests do.
constexpr int kQuestRowsShown = 17;

// Indexed by the last digit of a skill item's number, so the order must not change.
const char* const kSkillNames[10] = {"Tấn công", "Tấn công chữ thập", "Nhất kích", "Bom nước", "Đột kích",
                                     "Tên lửa nước", "Né tránh", "Tăng thủ", "Tăng lực", "Hỗn loạn"};

// The pointer leads into rqHero.rpgq and does not own the quest. Rows are rebuilt on each draw and
// must not be kept past a change of that json.
struct QuestRow {
  int32_t id = 0;
  const json* quest = nullptr;  // null for a group header
  std::string header;
};

// An item uses id and count; experience and gold use only amount and leave the other two at 0.
struct RewardSlot {
  int kind = 0;  // 0 item, 1 experience, 2 gold
  int64_t id = 0;
  int64_t count = 0;
  int64_t amount = 0;
};

int32_t questId(const json& q) { return jsonnum::numI(jsonnum::at(q, "id"), 0); }
int32_t questSt(const json& q) { return jsonnum::numI(jsonnum::at(q, "st"), 0); }
// A hit marks the click as taken but leaves in.click set, so code later in the frame that tests
// only in.click still sees it.
bool questClick(int x, int y, int w, int h) {
  if (!in.click || !mouseIn({x, y, w, h})) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

// The quests of "list", an object's values in key order.
std::vector<const json*> questList() {
  std::vector<const json*> out;
  const json& list = jsonnum::at(rqHero.rpgq, "list");
  if (list.is_array() || list.is_object())
    for (const json& q : list) out.push_back(&q);
  return out;
}

// Status 0 is locked, 1 on offer, 2 running, 3 waiting for its reward and 4 finished; a quest with
// any other status gets no row.
std::vector<QuestRow> questRows(const std::vector<const json*>& list) {
  // All statuses are gathered first because a quest may name a predecessor that stands later in
  // the list.
  std::map<int32_t, int32_t> status;
  for (const json* q : list) status[questId(*q)] = questSt(*q);
  std::vector<QuestRow> a, b;
  int counted = 0;
  for (const json* q : list) {
    const int32_t st = questSt(*q);
    if (st >= 1 && st <= 3) {
      a.push_back({questId(*q), q, {}});
      // Only statuses 1 to 3 are counted. Locked quests share the group without raising its
      // number, so two running quests and one locked one give three rows under "[2]".
      ++counted;
    } else if (st == 0) {
      const json& prev = jsonnum::at(*q, "prev");
      bool visible;
      // A locked quest shows once its predecessor is finished, or when the predecessor is 0. A
      // predecessor missing from the list keeps it hidden.
      if (prev.is_number()) {
        const int32_t p = jsonnum::numI(prev, 0);
        const auto it = status.find(p);
        visible = p == 0 || (it != status.end() && it->second == 4);
      } else {
        // Without a numeric "prev" the reason text decides: one that begins with "Làm xong" hides
        // the quest.
        visible = jsonnum::str(*q, "why", "").rfind("Làm xong", 0) != 0;
      }
      if (visible) a.push_back({questId(*q), q, {}});
    } else if (st == 4) {
      b.push_back({questId(*q), q, {}});
    }
  }
  std::vector<QuestRow> rows;
  rows.push_back({0, nullptr, "Đang làm [" + std::to_string(counted) + "]"});
  rows.insert(rows.end(), a.begin(), a.end());
  rows.push_back({0, nullptr, "Đã xong [" + std::to_string(b.size()) + "]"});
  // Finished quests go in backwards, so the last one in the list comes first.
  rows.insert(rows.end(), b.rbegin(), b.rend());
  return rows;
}

void drawQuestList(const std::vector<QuestRow>& rows) {
  const int count = static_cast<int>(rows.size());
  // The largest first row that still fills the view: 20 rows give 3, and 17 or fewer give 0.
  const int last = std::max(0, count - kQuestRowsShown);
  // Clamped on every draw because the list can shrink between frames while the stored position
  // stays.
  rqHero.boardScroll = std::max(0, std::min(rqHero.boardScroll, last));
  if (in.wheel != 0 && in.x >= 502 && in.x <= 629 && in.y >= 115 && in.y <= 474) {
    rqHero.boardScroll = std::max(0, std::min(rqHero.boardScroll - in.wheel, last));
    // The wheel is used up here, so nothing drawn later scrolls by the same turn.
    in.wheel = 0;
  }
  for (int k = 0; k < kQuestRowsShown && rqHero.boardScroll + k < count; ++k) {
    const QuestRow& row = rows[static_cast<size_t>(rqHero.boardScroll + k)];
    // The row's base line, from which its text, bar and icons are offset: row 2 gives 185, its
    // text 168 and its bar 166.
    const int b = 145 + 20 * k;
    if (!row.quest) {
      gfx.text(row.header, 509, b - 17, 11, {162, 247, 255, 255}, true, 0, 118, true);
      gfx.drawPivot(kQuestImg, 4, 502, static_cast<float>(b - 2));
      continue;
    }
    const int32_t st = questSt(*row.quest);
    const bool chosen = row.id == rqHero.boardSel;
    if (chosen) gfx.drawPivot(kQuestImg, 0, 502, static_cast<float>(b - 19));
    // Marks the quests that wait for the player, either to accept or to collect.
    if (st == 1 || st == 3) gfx.drawPivot(kQuestImg, 1, 509, static_cast<float>(b - 16));
    if (st == 0) gfx.drawPivot(kQuestImg, 2, 509, static_cast<float>(b - 16));
    const Color colour = chosen ? Color{255, 255, 0, 255} : (st == 0 || st == 4) ? kQuestDim : kWhite;
    gfx.text(jsonnum::str(*row.quest, "name", ""), 527, b - 17, 11, colour, false, 0, 100, true);
    // The highlight was already drawn for the old choice and moves on the next frame, but rqqDraw
    // looks up the details after this and shows the new quest at once.
    if (questClick(502, b - 19, 126, 18)) rqHero.boardSel = row.id;
  }
  if (count > kQuestRowsShown) {
    // Counted from 1 and including headers: position 3 of 20 rows reads "4-20/20".
    const std::string range = std::to_string(rqHero.boardScroll + 1) + "-" +
                              std::to_string(std::min(rqHero.boardScroll + kQuestRowsShown, count)) + "/" +
                              std::to_string(count) + " · lăn chuột";
    gfx.text(range, 565, 467, 9, {159, 196, 240, 255}, false, 1, 120, true);
  }
}

std::string questStatusLine(const json& q, int32_t st) {
  // A missing target counts as 1 and missing progress as 0.
  const int64_t need = jsonnum::numI64(jsonnum::at(q, "need"), 1);
  const int64_t prog = jsonnum::numI64(jsonnum::at(q, "prog"), 0);
  if (st == 0) return "Chưa mở: " + jsonnum::str(q, "why", "");
  if (st == 1) {
    std::string s = "Yêu cầu: " + std::to_string(need);
    const json& lv = jsonnum::at(q, "lv");
    if (lv.is_number() && lv.get<double>() > 0) s += " · anh hùng cấp " + std::to_string(jsonnum::numI64(lv, 0));
    return s;
  }
  // Statuses 2 to 4 arrive here, and the wording follows the quest's type.
  const std::string type = jsonnum::str(q, "type", "");
  if (type == "enter") return "Đã vào phòng Phiêu lưu.";
  if (type == "time") return prog < need ? "Chưa dọn kịp giờ." : "Đã dọn kịp giờ.";
  if (type == "have")
    return "Đang có: " + std::to_string(prog) + " / " + std::to_string(need) +
           (st == 3 ? " (trừ khi nhận thưởng)" : "");
  // Progress is capped at the target, so 12 of 10 reads "10 / 10".
  return "Tiến độ: " + std::to_string(std::min(prog, need)) + " / " + std::to_string(need);
}

// The order is items, then experience, then gold. It matters because drawRewards shows the first
// four: with three items and both others, gold is the fifth slot and is not drawn.
std::vector<RewardSlot> rewardSlots(const json& q) {
  std::vector<RewardSlot> slots;
  const json& reward = jsonnum::at(q, "reward");
  const json& items = jsonnum::at(reward, "items");
  // Each item is an array of number and count. Shorter entries or ones without a numeric id are
  // skipped, and a count that is not a number becomes 1.
  if (items.is_array())
    for (const json& it : items)
      if (it.is_array() && it.size() >= 2 && it[0].is_number())
        slots.push_back({0, jsonnum::numI64(it[0], 0), it[1].is_number() ? jsonnum::numI64(it[1], 1) : 1, 0});
  const json& exp = jsonnum::at(reward, "exp");
  if (exp.is_number() && exp.get<double>() > 0) slots.push_back({1, 0, 0, jsonnum::numI64(exp, 0)});
  const json& gold = jsonnum::at(reward, "gold");
  if (gold.is_number() && gold.get<double>() > 0) slots.push_back({2, 0, 0, jsonnum::numI64(gold, 0)});
  return slots;
}

std::string rewardWord(int64_t id) {
  const std::string cat = rqItemCat(id);
  // The number range is tested beside the category, so skill items in it get their word even when
  // the catalogue gives no category.
  if ((id >= 303000 && id < 303200) || cat == "skill" || cat == "skillup") return "Phép thuật";
  if (cat == "equip") return "Trang bị";
  if (cat == "mat") return "Ngọc";
  if (cat == "retry") return "Ngọc sửa";
  if (cat == "protect") return "Ngọc chúc phúc";
  return "Đạo cụ";
}

// The parameter first is the frame of digit 0, the other digits following in order. Digits stand 9
// pixels apart: for 250 at centre 216 they go to 207, 216 and 225. A negative value is drawn as 0.
void rqqDrawNumber(int first, int64_t value, int centre) {
  const std::string digits = std::to_string(std::max<int64_t>(value, 0));
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i)
    gfx.drawPivot(kQuestImg, first + (digits[static_cast<size_t>(i)] - '0'),
                  static_cast<float>(centre + 9 * (2 - n) + 9 * i), 428);
}

// Draws the reward slots; the tooltip lines of the one under the mouse.
std::vector<std::string> drawRewards(const json& q) {
  std::vector<std::string> tip;
  const std::vector<RewardSlot> slots = rewardSlots(q);
  for (size_t j = 0; j < slots.size() && j < 4; ++j) {
    const RewardSlot& s = slots[j];
    // Centres lie at 216, 293, 370 and 447. The hover test reaches 28 pixels to each side, so
    // neighbours never overlap and one slot at most sets the tooltip.
    const int x = 216 + 77 * static_cast<int>(j);
    std::string label;
    std::vector<std::string> lines;
    if (s.kind == 1) {
      rqqDrawNumber(28, s.amount, x);
      label = "Kinh nghiệm";
      lines = {fmtThousands(s.amount) + " EXP", label};
    } else if (s.kind == 2) {
      rqqDrawNumber(16, s.amount, x);
      label = "Vàng";
      lines = {fmtThousands(s.amount) + " vàng", label};
    } else {
      label = rewardWord(s.id);
      std::string name = rqItemName(s.id);
      // Within this range, a name that begins with "#" gives way to the built-in skill name:
      // 303014 ends in 4 and becomes "Đột kích". The range also keeps the index from being
      // negative.
      if (s.id >= 303000 && s.id < 303200 && name.rfind('#', 0) == 0)
        name = std::string("Kỹ năng ") + kSkillNames[s.id % 10];
      const std::string icon = rqItemIcon(s.id);
      if (!icon.empty() && gfx.sheet(icon)) drawSpriteFit(icon, {x - 24, 413, 48, 40}, 255);
      // A single item shows no count, neither on the icon nor in the tooltip.
      if (s.count >= 2) {
        gfx.text("x" + std::to_string(s.count), x + 26, 440, 10, kWhite, true, 2, 0, true);
        name += " x" + std::to_string(s.count);
      }
      lines = {name, label};
    }
    gfx.text(label, x, 458, 10, kWhite, true, 1, 70, true);
    if (in.x >= x - 28 && in.x <= x + 28 && in.y >= 411 && in.y <= 473) tip = lines;
  }
  return tip;
}

// The default answers for status 0 and for any unknown value, so the result is never null.
const char* questPrompt(int32_t st) {
  switch (st) {
    case 1: return "Bạn có muốn nhận nhiệm vụ?";
    case 2: return "Nhiệm vụ đang tiến hành.";
    case 3: return "Bạn có muốn nhận thưởng?";
    case 4: return "Nhiệm vụ đã hoàn thành.";
    default: return "Nhiệm vụ chưa mở.";
  }
}

// The statuses exclude each other, so one button at most is drawn, always in the same place; a
// locked quest has none. Accept and reward are disabled while a request runs. Their replies set
// rqState.msg with its time, which rqqDraw then shows.
void questAction(const json& q, int32_t st) {
  const int32_t id = questId(q);
  if (st == 1 && spriteButton("V/RPG/RPG_BtQuest-Accept", 407, 489, !rqState.busy)) {
    rqOp({{"op", "qacc"}, {"sn", id}}, [](const json&) {
      gfx.play("Bt_c_Success");
      rqState.msg = "Đã nhận nhiệm vụ.";
      rqState.msgAt = nowTicks();
    });
  } else if ((st == 2 || st == 4) && spriteButton("V/RPG/RPG_BtQuest-OK", 407, 489, true)) {
    // This closes the board in the middle of its own drawing, which is why rqqDraw tests boardOpen
    // again before its close button.
    rqHero.boardOpen = false;
  } else if (st == 3 && spriteButton("V/RPG/RPG_BtQuest-Reward", 407, 489, !rqState.busy)) {
    rqOp({{"op", "qok"}, {"sn", id}}, [](const json&) {
      gfx.play("Win");
      rqState.msg = "Đã nhận thưởng nhiệm vụ.";
      rqState.msgAt = nowTicks();
    });
  }
}

// The chosen quest's details; the tooltip lines of a reward under the mouse.
std::vector<std::string> drawQuestDetails(const json& q) {
  const int32_t st = questSt(q);
  gfx.text(jsonnum::str(q, "name", ""), 396, 124, 12, kWhite, true, 1, 176, true);
  const std::string kind = jsonnum::str(q, "kind", "") == "main" ? "Nhiệm vụ chính · " : "Nhiệm vụ phụ · ";
  gfx.text(kind + jsonnum::str(q, "key", ""), 309, 149, 10, {20, 60, 120, 255}, true, 0, 176, false);
  // The closing text replaces the story from status 3 on, provided the quest has one.
  const std::string done = jsonnum::str(q, "done", "");
  const std::vector<std::string> story =
      rqqWrap(st >= 3 && !done.empty() ? done : jsonnum::str(q, "story", ""), 172, 11);
  for (size_t i = 0; i < story.size(); ++i)
    gfx.text(story[i], 309, 166 + 15 * static_cast<int>(i), 11, {10, 40, 90, 255}, false, 0, 176, false);
  // Two lines at most, at 336 and 351, because the status line follows at 366.
  const std::vector<std::string> mission = rqqWrap(jsonnum::str(q, "mission", ""), 296, 2);
  for (size_t i = 0; i < mission.size(); ++i)
    gfx.text(mission[i], 185, 336 + 15 * static_cast<int>(i), 11, kWhite, false, 0, 300, true);
  const Color statusColour = st == 0 ? kQuestRed : st == 3 ? Color{150, 255, 150, 255} : kQuestWarm;
  gfx.text(questStatusLine(q, st), 185, 366, 11, statusColour, true, 0, 300, true);
  std::vector<std::string> tip = drawRewards(q);
  if (st == 4) gfx.drawPivot(kQuestImg, 40, 288, 232);
  gfx.text(questPrompt(st), 181, 491, 11, st >= 1 && st <= 4 ? kWhite : kQuestRed, true, 0, 220, true);
  questAction(q, st);
  return tip;
}

// The reply to a hero pick: the notice, a fresh selection on the hero
// screens, then the introduction for a new hero or the screen asked for.
void heroPicked(int32_t hero, bool created) {
  rqHero.pickOpen = false;
  showNotice(std::string(created ? "Đã tạo anh hùng " : "Đã đổi sang anh hùng ") + rqHeroName(hero) + ".");
  rqState.selUid = 0;
  rqState.selSn = 0;
  rqState.selSlot = -1;
  rqHero.selSkill = -1;
  if (created) {
    rqHero.introOn = true;
    rqHero.introStep = 0;
    rqHero.introAt = nowTicks();
    // The name of the current music is saved before bgm() starts the introduction's track; after
    // that call it could no longer be read here.
    rqHero.introBgm = gfx.musicName;
    gfx.bgm("rpgintro");
    // A click still set in this frame is dropped so that it does not carry over into the
    // introduction.
    in.click = false;
    return;
  }
  // With pickStay set the pick closes and opens nothing. Otherwise next 0 opens the board's tab, 1
  // the hero screen, and any other value nothing.
  if (rqHero.pickStay) return;
  if (rqHero.next == 0)
    rqqOpenTab(0);
  else if (rqHero.next == 1)
    rqOpen();
}

}  // namespace

const char* rqHeroName(int32_t hero) { return hero == 5 ? "Riv Ovi" : "Ra Vivi"; }

// Returns 0 when the hero is not created or not listed, and at least 1 when it is. Callers can
// thus use 0 as "does not exist": a created hero with a missing level, or level 0, yields 1.
int32_t rqHeroLv(bool second) {
  const double target = second ? 6 : 5;
  const json& heroes = jsonnum::at(rqHero.rpgq, "heroes");
  if (!heroes.is_array() && !heroes.is_object()) return 0;
  for (const json& h : heroes) {
    const json& n = jsonnum::at(h, "hero");
    if (!n.is_number() || n.get<double>() != target) continue;
    const json& created = jsonnum::at(h, "created");
    if (!created.is_boolean() || !created.get<bool>()) return 0;
    const json& lv = jsonnum::at(h, "lv");
    if (!lv.is_number()) return 1;
    return std::max(1, jsonnum::numI(lv, 1));
  }
  return 0;
}

void rqqPickOk() {
  const bool second = rqHero.pickSel != 0;
  const int32_t hero = second ? 6 : 5;
  const int32_t level = rqHeroLv(second);
  const json& set = jsonnum::at(rqHero.rpgq, "hero_set");
  const bool heroSet = set.is_boolean() && set.get<bool>();
  // A pick counts as new unless the hero has a level and the server says a hero was set. Level 12
  // without "hero_set" therefore still leads to the introduction.
  const bool created = !(level != 0 && heroSet);
  // Without "hero_set" this stays 0, which matches neither 5 nor 6, so the request is sent
  // whatever "hero" says.
  const int32_t current = heroSet ? jsonnum::numI(jsonnum::at(rqHero.rpgq, "hero"), 0) : 0;
  // Picking the hero already in use sends no request and goes straight on as heroPicked would.
  if (hero == current) {
    rqHero.pickOpen = false;
    if (rqHero.pickStay) return;
    if (rqHero.next == 0)
      rqqOpenTab(0);
    else if (rqHero.next == 1)
      rqOpen();
    return;
  }
  // The flag is captured by value because it describes the state before the request; by the time
  // of the reply the hero may already be listed as created.
  rqOp({{"op", "hero"}, {"n", hero}}, [hero, created](const json&) { heroPicked(hero, created); });
}

// The size is fixed at 11 to match the size at which drawQuestDetails draws these lines; wrapping
// at another size would break the width. The last argument caps the number of lines.
std::vector<std::string> rqqWrap(const std::string& text, int width, size_t most) {
  WrapRule rule;
  rule.size = 11;
  rule.maxW = width;
  rule.maxLines = most;
  rule.newlines = true;
  return wrapLines(text, rule);
}

void rqqDraw() {
  if (!rqHero.boardOpen) return;
  // The board closes itself when a match begins, so it does not reappear afterwards by itself.
  if (scene == Scene::Match) {
    rqHero.boardOpen = false;
    return;
  }
  // The rewards are named and drawn from the item catalogue.
  rqCatLoad();
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 140});
  gfx.drawPivot("V/RPG/RPG_Quest_Dlg", 0, 159, 65);
  // These pointers, the rows and the chosen quest all refer into rqHero.rpgq and are used only
  // within this draw.
  const std::vector<const json*> list = questList();
  drawQuestList(questRows(list));
  // Stays null when the selected id is not in the list, for example after the quest has gone; the
  // panel then shows a message instead of details.
  const json* chosen = nullptr;
  for (const json* q : list)
    if (questId(*q) == rqHero.boardSel) chosen = q;
  std::vector<std::string> tip;
  if (!chosen) {
    const json& raw = jsonnum::at(rqHero.rpgq, "list");
    const char* text = raw.is_array() && !raw.empty() ? "Chọn nhiệm vụ ở danh sách bên phải."
                       : rqState.busy                 ? "Đang tải nhiệm vụ…"
                                                      : "Chưa có nhiệm vụ Phiêu lưu.";
    gfx.text(text, 334, 355, 12, kWhite, true, 1, 300, true);
  } else {
    tip = drawQuestDetails(*chosen);
  }
  // A message stays for about four seconds from the time stored with it.
  if (!rqState.msg.empty() && nowTicks() - rqState.msgAt <= 3999)
    gfx.text(rqState.msg, 334, 517, 11, kQuestWarm, true, 1, 320, true);
  // Escape is cleared once used, so one press closes only the board.
  if (rqHero.boardOpen && (spriteButton("V/RPG/RPG_BtClose_Quest", 507, 487, true) || in.escape)) {
    in.escape = false;
    rqHero.boardOpen = false;
  }
  // Drawn last so that the tooltip lies over the panel and its buttons.
  if (!tip.empty()) drawTextListBox(tip);
}

// The gear viewer's digits: a decimal digit d is frame 41 + d of the
// adventure sheet; any other character keeps its 9 pixels blank.
void rqDrawDigits(const std::string& text, int x) {
  // The position follows the character's index, not the number of digits drawn: "+12" at x 300
  // puts the 1 at 309 and the 2 at 318. The index counts bytes, so a character of several bytes
  // leaves a wider gap.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9')
      gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 41 + (text[i] - '0'), static_cast<float>(x + 9 * static_cast<int>(i)),
                    217);
}
