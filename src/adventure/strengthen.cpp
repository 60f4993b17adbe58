// The strengthen and repair dialog over the hero screen: a piece from the
// bag, its gems, gold and odds, one request, and the result for 8 seconds.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Draws the dialog and handles its input in one pass per call, with rqState holding everything
// that lasts between frames: page, chosen piece, tab, kind, blessing and last result. Level,
// materials, gold and odds are worked out again on each pass from the chosen piece and the rules
// in rqState.cat. Reasons to refuse collect on the way and gate the action button, which hands one
// request and upReply to rqOp. upReply stores the result, and later passes show it until its time
// is up or another piece, tab or kind is chosen.
constexpr Color kUpWhite{255, 255, 255, 255};
constexpr Color kUpGrey{120, 140, 170, 255};
constexpr int32_t kRepairGem = 304000;
constexpr int32_t kBlessingGem = 304100;

// One material slot. A shortage of a required material blocks the action; an optional one only
// fades and can be switched on or off.
struct UpMat {
  int32_t id = 0;
  int32_t need = 0;
  bool optional = false;
};
// Tests for a press inside the rectangle, and on a hit also plays the click sound and sets
// clickTaken, so call it once per area and pass.
bool upClick(int x, int y, int w, int h) {
  if (!in.click || !mouseIn({x, y, w, h})) return false;
  uiSound(1);
  clickTaken = true;
  return true;
}

// Grades 10 to 14 are the letters D to S, so 12 gives "B". Anything else, such as 9, 12.5 or a
// missing grade, gives "-".
const char* upLetter(const json& g) {
  static const char* const kLetters[5] = {"D", "C", "B", "A", "S"};
  if (!g.is_number()) return "-";
  for (int k = 0; k < 5; ++k)
    if (g.get<double>() == 10 + k) return kLetters[k];
  return "-";
}

// Element i of rule array `key`, or def outside it or for a non-number.
int64_t upRule(const char* key, int64_t i, int64_t def) {
  const json& a = jsonnum::at(jsonnum::at(rqState.cat, "up"), key);
  if (!a.is_array() || i < 0 || i >= static_cast<int64_t>(a.size())) return def;
  return jsonnum::numI64(a[static_cast<size_t>(i)], def);
}

// Any word other than the three tested, an empty one included, reads as "Né".
std::string upStatWord(const std::string& stat) {
  return stat == "atk" ? "Công" : stat == "def" ? "Thủ" : stat == "crit" ? "Chí mạng" : "Né";
}

// Builds the line from "ret"; an unknown value is shown as it came. On "ok" the increase gets a
// percent sign except for "def", which is a flat amount.
std::string upResultText(const json& res) {
  const std::string ret = jsonnum::str(res, "ret", "");
  const std::string stat = jsonnum::str(res, "stat", "");
  const double inc = jsonnum::numD(jsonnum::at(res, "inc"), 0);
  if (ret == "ok")
    return "THÀNH CÔNG! +" + std::to_string(jsonnum::numI64(jsonnum::at(res, "lv"), 0)) + " · hạng " +
           upLetter(jsonnum::at(res, "grade")) + " · " + upStatWord(stat) + " +" + fmtDec2(inc) + (stat == "def" ? "" : "%");
  if (ret == "fail") return "THẤT BẠI — giữ nguyên cấp (mất ngọc + vàng).";
  if (ret == "protect") return "THẤT BẠI — Ngọc chúc phúc đã giữ cấp.";
  if (ret == "rollback") return "THẤT BẠI — tụt còn +" + std::to_string(jsonnum::numI64(jsonnum::at(res, "lv"), 0)) + ".";
  if (ret == "retry")
    return std::string("TU SỬA: hạng ") + upLetter(jsonnum::at(res, "old_grade")) + " → " + upLetter(jsonnum::at(res, "grade")) +
           " · " + upStatWord(stat) + " " + fmtDec2(jsonnum::numD(jsonnum::at(res, "old_inc"), 0)) + " → " + fmtDec2(inc);
  return ret;
}

void upReply(const json& reply) {
  rqState.upRes = jsonnum::at(reply, "res");
  // The eight seconds are counted from the arrival of the reply, not from the press of the button.
  rqState.upResAt = nowTicks();
  const std::string ret = jsonnum::str(rqState.upRes, "ret", "");
  gfx.play(ret == "ok" || ret == "retry" ? "Bt_c_Success" : "Cancel");
  // With no blessing gem left the choice is dropped, so the next request does not ask for
  // protection.
  if (rqItemCount(kBlessingGem) <= 0) rqState.upProtect = false;
}

// The bag pieces that can be chosen, in bag order.
std::vector<uint64_t> upPieces() {
  std::vector<uint64_t> out;
  const json& bag = jsonnum::at(rqState.rpg, "bag");
  // Iterating over an array or an object yields the entries either way, so both shapes of bag are
  // accepted.
  if (bag.is_array() || bag.is_object())
    for (const json& e : bag) {
      const uint64_t u = jsonnum::idU64(jsonnum::at(e, "u"));
      // An id of 0 cannot be used because upUid 0 means that nothing is chosen. Worn pieces are
      // left out and must be taken off first.
      if (u != 0 && !rqIsEquipped(u)) out.push_back(u);
    }
  return out;
}

// Draws one page of the grid and applies its clicks. upPage must already be clamped to pages; a
// hovered piece's lines go into tip for the caller to draw.
void upBagGrid(const std::vector<uint64_t>& pieces, int pages, std::vector<std::string>& tip) {
  for (int i = 0; i < 8; ++i) {
    const size_t index = static_cast<size_t>(rqState.upPage) * 8 + static_cast<size_t>(i);
    if (index >= pieces.size()) break;
    const uint64_t u = pieces[index];
    const json* e = bagEntryOf(static_cast<int64_t>(u));
    if (!e) continue;
    // Four columns and two rows: cell 5 is column 1, row 1, so it lands at x 330, y 253.
    const int x = 256 + 74 * (i % 4), y = 194 + 59 * (i / 4);
    const int64_t sn = jsonnum::numI64(jsonnum::at(*e, "sn"), 0);
    rqDrawLevel({x, y, 66, 55}, sn, e, 0, rqState.upUid == u, false);
    if (mouseIn({x, y, 66, 55})) tip = rpgItemInfoText(sn, *e);
    if (upClick(x, y, 66, 55)) {
      rqState.upUid = u;
      // The old result belongs to the piece chosen before.
      rqState.upRes = nullptr;
    }
  }
  // Both limits are taken before the arrows act, which keeps the page between 0 and pages - 1.
  const bool back = rqState.upPage > 0, on = rqState.upPage + 1 < pages;
  gfx.text("<", 318, 315, 13, back ? kUpWhite : kUpGrey, true, 1, 0, true);
  gfx.text(">", 480, 315, 13, on ? kUpWhite : kUpGrey, true, 1, 0, true);
  // upClick comes first in the test, so a press on a grey arrow still sounds and is taken, but
  // turns no page.
  if (upClick(306, 312, 24, 22) && back) --rqState.upPage;
  if (upClick(468, 312, 24, 22) && on) ++rqState.upPage;
  gfx.text(pieces.empty() ? "Chưa có trang bị trong túi (tháo đồ đang mặc ra để cường hoá)"
                          : std::to_string(rqState.upPage + 1) + "/" + std::to_string(pages),
           399, 315, 10, kUpWhite, false, 1, 200, true);
}

// The gold in digit sprites, right to left from x 446.
void upGoldDigits(int64_t gold) {
  const std::string digits = std::to_string(gold);
  int x = 446;
  // Adding 5 to the character code makes '0' (48) frame 53 and '9' frame 62. For 1500 the last
  // digit stands at x 446 and the 1 at 413.
  for (auto c = digits.rbegin(); c != digits.rend(); ++c, x -= 11)
    gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", *c + 5, static_cast<float>(x), 479);
}

}  // namespace

// The order matters: tabs, grid and kind buttons change rqState before the values that depend on
// it are read, and the refusals must be complete before the action button is drawn.
void rqDrawStrengthen() {
  // Dim the screen, draw the dialog, and choose strengthening or repair.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 110});
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_Dig_Strengthen", 0, 203, 23);
  if (spriteButton("V/RPGMyInfo/RPG_MP_Dig_BtTop_Strengthen", 465, 36, true, rqState.upLogic == 0)) {
    rqState.upLogic = 0;
    rqState.upRes = nullptr;
  }
  if (spriteButton("V/RPGMyInfo/RPG_MP_Dig_BtTop_Repair", 529, 36, true, rqState.upLogic == 1)) {
    rqState.upLogic = 1;
    rqState.upRes = nullptr;
    // Repair has no blessing slot, so the choice is dropped and must be made again after switching
    // back.
    rqState.upProtect = false;
  }
  // The pieces that can be strengthened, eight to a page.
  std::vector<std::string> tip;
  const std::vector<uint64_t> pieces = upPieces();
  // Rounds up: 9 pieces give (9 + 7) / 8 = 2 pages. An empty bag still counts as one page, which
  // keeps the clamp below valid.
  const int pages = std::max(1, static_cast<int>((pieces.size() + 7) / 8));
  // The bag can shrink between passes and leave the remembered page past the end.
  rqState.upPage = std::clamp(rqState.upPage, 0, pages - 1);
  upBagGrid(pieces, pages, tip);
  // The chosen piece and its lines; weapons strengthen attack and criticals.
  const json* piece = rqState.upUid != 0 && !rqIsEquipped(rqState.upUid)
                          ? bagEntryOf(static_cast<int64_t>(rqState.upUid))
                          : nullptr;
  // Without a piece the level stays 0, so the slots, the gold and the odds are still worked out
  // for the first step.
  int64_t level = 0;
  std::string normalStat = "Thủ", specialStat = "Né";
  if (!piece) {
    gfx.text("Chọn trang bị ở túi bên dưới", 399, 128, 12, kUpWhite, true, 1, 0, true);
  } else {
    const int64_t sn = jsonnum::numI64(jsonnum::at(*piece, "sn"), 0);
    level = jsonnum::numI64(jsonnum::at(*piece, "lvl"), 0);
    const json& slot = jsonnum::at(rqItemDef(sn), "slot");
    // Slot 2 is the weapon slot; other pieces keep the defense and dodge names set above.
    if (slot.is_number() && slot.get<double>() == 2) normalStat = "Công", specialStat = "Chí mạng";
    rqDrawLevel({249, 105, 66, 55}, sn, piece, 0, false, false);
    const std::vector<std::string> lines = rpgItemInfoText(sn, *piece);
    for (size_t i = 0; i < lines.size() && i < 5; ++i)
      gfx.text(lines[i], 325, i == 0 ? 101 : 101 + 15 * static_cast<int>(i), i == 0 ? 12 : 10,
               i == 0 ? Color{255, 230, 120, 255} : Color{220, 236, 255, 255}, i == 0, 0, 228, true);
  }
  // The normal or special kind.
  if (spriteButton("V/RPGMyInfo/RPG_MP_Tab_L", 237, 347, true, rqState.upKind == 0)) {
    rqState.upKind = 0;
    rqState.upRes = nullptr;
  }
  if (spriteButton("V/RPGMyInfo/RPG_MP_Tab_R", 399, 347, true, rqState.upKind == 1)) {
    rqState.upKind = 1;
    rqState.upRes = nullptr;
  }
  const Color chosen{255, 236, 150, 255};
  gfx.text("Thường (" + normalStat + ")", 318, 353, 11, rqState.upKind == 0 ? chosen : kUpWhite, true, 1, 0, true);
  gfx.text("Đặc biệt (" + specialStat + ")", 480, 353, 11, rqState.upKind == 1 ? chosen : kUpWhite, true, 1, 0, true);
  // What it takes, and why it cannot be done when it cannot.
  const json grade = piece ? jsonnum::at(*piece, rqState.upKind == 0 ? "gN" : "gS") : json();
  // A missing grade counts as 0, which the repair branch reads as never strengthened.
  const double g = grade.is_number() ? grade.get<double>() : 0;
  bool can = piece != nullptr;
  std::string status;
  // Only the first reason is kept, so the order of the checks decides which one the player sees.
  // Without a piece can starts out false and status stays empty.
  const auto refuse = [&can, &status](const char* why) {
    if (can) status = why;
    can = false;
  };
  std::vector<UpMat> mats;
  int64_t gold = 0, chance = 0;
  if (rqState.upLogic == 1) {
    // The list starts at level 1: a +3 piece reads entry 2. Level 0 also reads entry 0, and a
    // missing entry means one gem.
    mats.push_back({kRepairGem, jsonnum::toI32(upRule("retry_need", std::max<int64_t>(level, 1) - 1, 1)), false});
    gold = jsonnum::numI64(jsonnum::at(jsonnum::at(rqState.cat, "up"), "retry_gold"), 0);
    if (g <= 0) refuse("Kiểu này chưa cường hoá lần nào");
    // 14 is the grade shown as S, the highest letter.
    if (g >= 14) refuse("Hạng đã là S");
  } else {
    if (level >= 7) refuse("Đã +7 (tối đa)");
    // Used when the rules have no well-formed [step, count] pair for this level.
    int64_t step = 1, count = 1;
    const json& mat = jsonnum::at(jsonnum::at(rqState.cat, "up"), "mat");
    if (mat.is_array() && level >= 0 && level < static_cast<int64_t>(mat.size())) {
      const json& m = mat[static_cast<size_t>(level)];
      if (m.is_array() && m.size() >= 2 && m[0].is_number() && m[1].is_number()) {
        step = jsonnum::numI64(m[0], 1);
        count = jsonnum::numI64(m[1], 1);
      }
    }
    // The special kind's gems lie 4 ids above the normal ones: a pair [2, 3] asks for 3 of 302005,
    // or 3 of 302009 for the special kind. The saturating add and toI32 keep odd rule values from
    // overflowing.
    mats.push_back({jsonnum::toI32(jsonnum::addSat(302003 + (rqState.upKind == 1 ? 4 : 0), step)), jsonnum::toI32(count), false});
    gold = upRule("gold", level, 0);
    chance = upRule("rate", level, 0);
    const json& from = jsonnum::at(jsonnum::at(rqState.cat, "up"), "protect_from");
    // Compares the level aimed at, not the current one. With the default 6, a +4 piece aims at 5
    // and gets no blessing slot, while a +5 piece does.
    if (jsonnum::addSat(level, 1) < jsonnum::numI64(from, 6))
      rqState.upProtect = false;
    else
      mats.push_back({kBlessingGem, 1, true});
  }
  // The four material slots, faded when short or when the blessing is not used.
  for (int i = 0; i < 4; ++i) {
    gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 13, static_cast<float>(254 + 74 * i), 381);
    // The frame is drawn for all four slots, and those without a material stay empty.
    if (static_cast<size_t>(i) >= mats.size()) continue;
    const UpMat& m = mats[static_cast<size_t>(i)];
    const int64_t have = rqItemCount(m.id);
    const bool faded = have < m.need || (m.optional && !rqState.upProtect);
    drawSpriteFit(rqItemIcon(m.id), {256 + 74 * i, 383, 63, 50}, faded ? 128 : 255);
    gfx.text(std::to_string(have) + " / " + std::to_string(m.need), 289 + 74 * i, 441, 10,
             have >= m.need ? kUpWhite : Color{255, 140, 140, 255}, true, 1, 0, true);
    if (mouseIn({254 + 74 * i, 381, 67, 58})) tip = rpgItemInfoText(m.id, json());
    if (m.optional) {
      const char* sheet = rqState.upProtect ? "V/RPGMyInfo/RPG_MP_Dig_BtDelete" : "V/RPGMyInfo/RPG_MP_Dig_BtAdd";
      // The button works only while a blessing gem is owned. Lacking one never refuses the action,
      // since protection is a choice.
      if (spriteButton(sheet, 305 + 74 * i, 381, have > 0)) rqState.upProtect = !rqState.upProtect;
    } else if (have < m.need) {
      refuse(rqState.upLogic == 1 ? "Không đủ Ngọc sửa" : "Không đủ ngọc");
    }
  }
  // Strengthening needs the gold.
  if (rqState.upLogic == 0 && piece && PROF.is_object() && jsonnum::numI64(jsonnum::at(PROF, "coins"), 0) < gold)
    refuse("Không đủ vàng");
  gfx.text("Vàng", 353, 478, 11, kUpWhite, true, 2, 0, true);
  gfx.drawPivot("V/RPGMyInfo/RPG_MP_Img", 64, 363, 475);
  upGoldDigits(gold);
  // What the operation does to the piece.
  if (piece) {
    std::string info;
    if (rqState.upLogic == 1) {
      info = std::string("Tu sửa ") + (rqState.upKind == 0 ? "Thường" : "Đặc biệt") + ": hạng " + upLetter(grade) +
             " → hạng cao hơn (tới S)";
    } else {
      info = "Lên +" + std::to_string(jsonnum::addSat(level, 1)) + " · " + (rqState.upKind == 0 ? normalStat : specialStat) +
             " · thành công " + std::to_string(chance) + "%";
      // From +5 on the line also tells what a failure means: the blessing is in use, or one level
      // is lost.
      if (level >= 5) info += rqState.upProtect ? " · có Ngọc chúc phúc" : " · hỏng thì tụt 1 cấp";
    }
    gfx.text(info, 399, 457, 10, {200, 236, 255, 255}, false, 1, 320, true);
  }
  // The last result for eight seconds, or why it cannot be done.
  if (rqState.upRes.is_object() && nowTicks() - rqState.upResAt <= 7999) {
    const std::string ret = jsonnum::str(rqState.upRes, "ret", "");
    // A failure softened by the blessing ("protect") still counts as a failure and gets the red
    // box.
    const bool good = ret == "ok" || ret == "retry";
    gfx.round({239, 497, 322, 22}, 5, good ? Color{20, 90, 40, 220} : Color{110, 30, 30, 220});
    gfx.text(upResultText(rqState.upRes), 400, 500, 11, kUpWhite, true, 1, 316, true);
  } else if (piece && !status.empty()) {
    // A fresh result takes this place first, so the reason appears only after the result has gone.
    gfx.text(status, 400, 501, 11, {255, 170, 170, 255}, true, 1, 316, true);
  }
  // Strengthen or repair.
  const char* action = rqState.upLogic == 0 ? "V/RPGMyInfo/RPG_MP_Dig_BtStrengthen" : "V/RPGMyInfo/RPG_MP_Dig_BtRepair";
  // While a request is under way busy disables the button, so a second press cannot send the same
  // operation again.
  if (spriteButton(action, 287, 527, can && !rqState.busy) && piece)
    rqOp({{"op", "up"},
          {"uid", rqState.upUid},
          {"kind", rqState.upKind},
          {"logic", rqState.upLogic},
          {"protect", rqState.upLogic == 0 && rqState.upProtect}},
         upReply);
  // Cancel or Esc, and the tooltip.
  if (spriteButton("V/Etc/BtCancel", 407, 531) || in.escape) {
    rqState.strengthenOpen = false;
    // Escape is used up here, so that what is handled later in the frame, such as the hero screen
    // below, does not act on the same press.
    in.escape = false;
  }
  // Drawn last, so that the tooltip lies over the buttons and slots.
  drawTextListBox(tip);
}
