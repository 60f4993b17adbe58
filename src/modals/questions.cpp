// The two questions on the small notice frame: the yes/no question that
// askConfirm opens (Dialog::Confirm) and the question whether to leave the
// game (Dialog::QuitAsk).
#include <vector>

#include "gfx/gfx.h"
#include "modals/modals.h"
#include "platform/platform.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

namespace {

// Enter still held from the field that asked must not answer Yes.
constexpr uint32_t kConfirmDelayMs = 500;
constexpr Color kQuestionTitle{255, 225, 138, 255};

struct Answer {
  bool yes = false, no = false;
};

// The dimmed canvas, the frame, its lines and both buttons, drawn every frame.
Answer drawQuestion(const std::vector<NoticeLine>& lines) {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_Notice_Ret", 0, 239, 173, 255);
  buildNoticeLines(lines.data(), lines.data() + lines.size());
  Answer a;
  a.yes = spriteButton("V/Etc/BtYes", 290, 380);
  a.no = spriteButton("V/Etc/BtNo", 406, 380);
  return a;
}

}  // namespace

void confirmDraw() {
  std::vector<NoticeLine> lines;
  if (!confirmTitle.empty()) lines.push_back({confirmTitle, kQuestionTitle});
  lines.push_back({confirmText, kWhite});
  const Answer a = drawQuestion(lines);
  const uint32_t elapsed = nowTicks() - confirmOpenedAt;
  // Both callbacks leave the globals before either runs: each answer runs
  // at most once, and a callback may open a new question or dialog.
  if (elapsed > kConfirmDelayMs && (a.yes || in.enter)) {
    in.enter = in.click = false;
    closeDialog();
    std::function<void()> yes = std::move(onConfirm);
    onConfirm = nullptr;
    onCancel = nullptr;
    if (yes) yes();
    return;
  }
  if (a.no || in.escape) {
    in.escape = in.click = false;
    closeDialog();
    onConfirm = nullptr;
    std::function<void()> no = std::move(onCancel);
    onCancel = nullptr;
    if (no) no();
  }
}

void quitAskDraw() {
  const Answer a = drawQuestion({{"Bạn có muốn thoát khỏi Zindra Zedire không?", kWhite}});
  // Yes is asked first: a Yes click with Escape in the same frame quits.
  if (a.yes || in.enter) {
    in.enter = in.click = false;
    closeDialog();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  } else if (a.no || in.escape) {
    in.escape = in.click = false;
    closeDialog();
  }
}
