// The adventure hero screen kept drawn but inert under the dialogs that
// cover it, and the question before a bag item is deleted for good.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <utility>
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

// Closes the delete question and lets go of its field.
void delQuestionClose() {
  rqState.delOpen = false;
  if (focusField == &rqDelAsk) {
    setFocus(nullptr);
  }
}

std::string delDigits(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c >= '0' && c <= '9') out += c;
  return out;
}

// The stack's quantity row; q is the chosen count, n the stack.
void delQuantityRow(int32_t& q, int32_t n) {
  if (textButton({291, 303, 26, 22}, "-", 0, 13, q >= 2, true)) q -= 1;
  if (textButton({321, 303, 32, 22}, "-10", 0, 10, q >= 2, true)) q = std::max(q - 10, 1);
  const int32_t before = q;
  rqDelAsk.maxLen = 3;
  rqDelAsk.noSpace = true;
  if (focusField != &rqDelAsk && rqDelAsk.text != std::to_string(q)) rqDelAsk.text = std::to_string(q);
  textInputBox(rqDelAsk, {357, 303, 60, 22}, "1", true, {230, 244, 255, 255}, {10, 45, 87, 255});
  rqDelAsk.text = delDigits(rqDelAsk.text);
  if (!rqDelAsk.text.empty()) {
    const int64_t v = std::stoll(rqDelAsk.text);
    q = static_cast<int32_t>(std::max<int64_t>(1, std::min<int64_t>(v, n)));
    if (focusField == &rqDelAsk && v > n) rqDelAsk.text = std::to_string(n);
  }
  // Stepped in int64: a stack of the largest count leaves no room above q.
  if (textButton({421, 303, 32, 22}, "+10", 0, 10, q < n, true))
    q = jsonnum::toI32(std::min<int64_t>(int64_t{q} + 10, n));
  if (textButton({457, 303, 26, 22}, "+", 0, 13, q < n, true)) q += 1;
  if (in.wheel > 0) q = jsonnum::toI32(std::min<int64_t>(int64_t{q} + 1, n));
  if (in.wheel < 0) q = std::max(q - 1, 1);
  if (q != before && focusField == &rqDelAsk) rqDelAsk.text = std::to_string(q);
}

}  // namespace

void drawRqMyInfo() {
  if (!rqState.open) return;
  // Under the question a drag that was held ends.
  if (rqHero.pickOpen || rqHero.introOn || rqState.delOpen) rqHero.dragKind = -1;
  rqDrawIn();
}

void rqDelDraw() {
  if (!rqState.open || !rqState.delOpen || rqHero.pickOpen || rqHero.introOn) {
    if (rqState.delOpen && !rqState.open) delQuestionClose();
    return;
  }
  const bool stack = rqState.delUid == 0;
  const json* entry = stack ? nullptr : bagEntryOf(static_cast<int64_t>(rqState.delUid));
  // What there is to delete; a stack gone or a piece worn closes the question.
  const int64_t count64 = stack ? rqItemCount(rqState.delSn) : entry ? 1 : 0;
  if (count64 <= 0 || (!stack && rqIsEquipped(rqState.delUid))) return delQuestionClose();
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(count64, INT32_MAX));
  // The count kept within the stack.
  int32_t& q = rqState.delCount;
  q = std::max(1, std::min(q, n));
  // The name, with its strengthening.
  std::string name = rqItemName(rqState.delSn);
  if (entry) {
    const json& lvl = jsonnum::at(*entry, "lvl");
    if (lvl.is_number() && lvl.get<double>() > 0) name += " +" + std::to_string(jsonnum::numI64(lvl, 0));
  }
  // Dim the screen, then the dialog, the cell and the name.
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173);
  rqDrawLevel({263, 243, 66, 55}, rqState.delSn, entry, stack ? n : 0, false, false);
  gfx.text(name, 337, 249, 12, {255, 230, 120, 255}, true, 0, 190, true);
  // The count held, or the piece's grades.
  std::string second;
  if (stack) {
    second = "Đang có " + std::to_string(n);
  } else {
    static const char* const kLetters[5] = {"D", "C", "B", "A", "S"};
    const json& g0 = jsonnum::at(*entry, "g0");
    const char* g = "-";
    for (int k = 0; k < 5; ++k)
      if (g0.is_number() && g0.get<double>() == 10 + k) g = kLetters[k];
    second = std::string("Hạng ") + g + " · trang bị";
  }
  gfx.text(second, 337, 269, 11, {159, 196, 240, 255}, false, 0, 190, true);
  // A stack chooses how many.
  if (stack) delQuantityRow(q, n);
  // The question, on two lines at most.
  std::string question = "Xoá vĩnh viễn " + name;
  if (stack) question += " x" + std::to_string(q) + (q >= n ? " (cả chồng)" : "");
  question += "? Không hoàn lại.";
  const std::vector<std::string> lines = wrapText(question, 12, 236);
  const int top = stack ? 333 : 311;
  for (size_t i = 0; i < lines.size() && i < 2; ++i)
    gfx.text(lines[i], 387, top + 16 * static_cast<int>(i), 12, {255, 180, 150, 255}, true, 1, 240, true);
  // OK or Enter deletes, once the question has been open 0.4 s and no request runs.
  const bool okOn = !rqState.busy && nowTicks() - rqState.delAt >= 401;
  if (spriteButton("V/Etc/BtOk", 290, 380, okOn) || (okOn && in.enter)) {
    json body = {{"op", "del"}, {"uid", rqState.delUid}};
    if (stack) {
      body["sn"] = static_cast<uint32_t>(rqState.delSn);
      body["n"] = q;
    }
    const uint64_t uid = rqState.delUid;
    const int sn = rqState.delSn;
    const int sent = stack ? q : 1;
    delQuestionClose();
    in.click = in.enter = false;
    rqOp(body, [uid, sn, sent, name](const json& reply) { rqDelReply(uid, sn, sent, name, reply); });
    return;
  }
  // Cancel or Esc.
  if (spriteButton("V/Etc/BtCancel", 406, 380) || in.escape) {
    delQuestionClose();
    in.click = in.escape = false;
  }
}
