// The result dialog of monster season-2 stages: the own panel with grade,
// kills and combo, rewards and bonuses, and up to three other players.
#include <algorithm>
#include <string>

#include "match/state/state.h"
#include "gfx/gfx.h"
#include "match/hud/result_dialog.h"
#include "match/hud/result_dialog_internal.h"
#include "ui/ui.h"
#include "common/common.h"

namespace {

const char* const kS2Img = "V/Game/ResultImg";

// Any result other than win or draw, an empty one included, gets the picture for a loss.
int s2OutcomeFrame(const std::string& res) { return res == "win" ? 61 : res == "draw" ? 64 : 63; }

// Small digits centred in 10-pixel cells, the last cell ending at x 673.
void drawS2Gold(int64_t gold) {
  // The smallest 64-bit value has no positive counterpart, so it is replaced before negating.
  // Negative amounts stop at five digits and positive ones at six.
  const bool negative = gold < 0;
  const int64_t shown =
      negative ? std::min<int64_t>(gold == INT64_MIN ? INT64_MAX : -gold, 99999) : std::min<int64_t>(gold, 999999);
  const std::string text = std::to_string(shown);
  // Fills cells from the right: 250 puts 0 in the cell at x 663, 5 at 653 and 2 at 643. A picture
  // 6 wide is moved 2 pixels into its cell.
  int cell = 663;
  for (size_t k = text.size(); k-- > 0; cell -= 10) {
    const int frame = text[k] - '0';
    const int w = resultFrameW(kS2Img, frame, 10);
    gfx.drawCell(kS2Img, frame, static_cast<float>(cell + (10 - w) / 2), 271);
  }
  if (negative) drawResultMinus(text.size() >= 4 ? 625.f : 635.f, 271, 1);
}

// The first bonus note that applies, "" for none.
std::string s2FirstNote(const json& own, bool hasOwn) {
  if (hasOwn && own.contains("cplExp")) return "Nhẫn đôi EXP +" + std::to_string(resultInt(own, "cplExp", 0));
  if (hasOwn && own.contains("petExp")) return "Pet EXP +" + std::to_string(resultInt(own, "petExp", 0));
  return matchPractice ? "Luyện tập" : "";
}

// Follows the same order for gold, but guild points, the last choice, show only when they are not
// zero. Both notes are chosen independently, so one can be a couple bonus and the other a pet
// bonus.
std::string s2SecondNote(const json& own, bool hasOwn) {
  if (!hasOwn) return "";
  if (own.contains("cplGold")) return "Nhẫn đôi vàng +" + std::to_string(resultInt(own, "cplGold", 0));
  if (own.contains("petGold")) return "Pet vàng +" + std::to_string(resultInt(own, "petGold", 0));
  const int64_t gpts = resultInt(own, "gpts", 0);
  return gpts != 0 ? "Điểm hội +" + std::to_string(gpts) : "";
}

void drawS2Others() {
  if (!matchResult.is_array()) return;
  // Counts the lines drawn, not the rows read, so skipping the own row or a broken one leaves no
  // gap.
  int j = 0;
  for (const json& row : matchResult) {
    if (j >= 3) break;
    if (!row.is_object() || resultText(row, "pid") == myPid) continue;
    gfx.text(resultRowName(row), 124, 408 + 25 * j, 11, kWhite, true, 0, 96, true);
    drawLevelIcon(static_cast<int>(std::clamp<int64_t>(resultInt(row, "lv", 1), 0, 1 << 20)), 255, 424 + 25 * j);
    const std::string res = resultText(row, "res");
    const int frame = s2OutcomeFrame(res);
    const int w = resultFrameW(kS2Img, frame, 0);
    // The picture is centred on x 346, so one 40 wide starts at 326; the one for a win sits 2
    // pixels higher than the others.
    gfx.drawPivot(kS2Img, frame, static_cast<float>(346 - w / 2), static_cast<float>((res == "win" ? 406 : 408) + 25 * j));
    drawResultNumber(resultInt(row, "kills", 0), 2, 423, static_cast<float>(411 + 25 * j), 1);
    const bool up = jsonnum::flag(row, "lvUp", false);
    gfx.text(up ? "+1 CẤP" : "Cấp " + std::to_string(resultInt(row, "lv", 1)), 469, 409 + 25 * j, 10,
             up ? kLevelUpColour : kWhite, true, 1, 58, true);
    gfx.drawPivot(kS2Img, 82, 523, static_cast<float>(408 + 25 * j));
    drawResultGold(resultInt(row, "gold", 0), 523, static_cast<float>(408 + 25 * j));
    ++j;
  }
}

}  // namespace

// Called by drawMatchResult, which has already checked the start time and hands over t. The panels
// go down first because the texts and numbers lie on top of them.
void drawMatchResultSeason2(uint32_t t) {
  gfx.drawPivot("V/MonsterSeason2/UI_Mon2Result_BG", 0, 78, 150, 191);
  gfx.drawPivot("V/MonsterSeason2/UI_Mon2Result_Myinfo", 0, 113, 168);
  gfx.drawPivot("V/MonsterSeason2/UI_Mon2Result_User", 0, 113, 369, 204);
  gfx.drawPivot("V/Game/ResultInfoBar", 19, 224, 379);
  json own;
  const bool hasOwn = resultOwnRow(own);
  const std::string ownRes = resultOwnOutcome(own, hasOwn);
  drawResultCharacter(ownRes == "win", t, 119, 198, 130, 110);
  gfx.text(myName, 184, 333, 12, kWhite, true, 1, 126, true);
  const int g = hasOwn ? bossGradeOf(own) : -1;
  // Grades 0 to 5 use frames 12 to 17. Without a grade or an own row, frame 17 is shown, the same
  // as for the lowest grade.
  gfx.drawPivot("V/Game/Rank", g >= 0 ? g + 12 : 17, 282, 226);
  const int frame = s2OutcomeFrame(ownRes);
  gfx.drawPivot(kS2Img, frame, static_cast<float>(334 - resultFrameW(kS2Img, frame, 0) / 2), 332);
  // Kills and combo fall back to 0 without an own row, while the level and gold below are left out
  // altogether.
  drawResultNumber(hasOwn ? resultInt(own, "kills", 0) : 0, 0, 673, 185, 1);
  drawResultNumber(hasOwn ? resultInt(own, "combo", 0) : 0, 0, 673, 225, 1);
  if (hasOwn) {
    const bool up = jsonnum::flag(own, "lvUp", false);
    gfx.text("Cấp " + std::to_string(resultInt(own, "lv", 1)) + (up ? " +1" : ""), 499, 271, 11,
             up ? kLevelUpColour : kWhite, true, 1, 68, false);
    drawS2Gold(resultInt(own, "gold", 0));
  }
  // Each note has a fixed place, so an empty first note does not move the second.
  const std::string first = s2FirstNote(own, hasOwn), second = s2SecondNote(own, hasOwn);
  if (!first.empty()) gfx.text(first, 476, 318, 10, kGainColour, true, 1, 120, false);
  if (!second.empty()) gfx.text(second, 612, 318, 10, kGainColour, true, 1, 120, false);
  drawS2Others();
  gfx.text(resultCountdownText(t), 400, 510, 14, kWhite, true, 1, 300, true);
}
