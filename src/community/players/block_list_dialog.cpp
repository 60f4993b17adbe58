// Dialog::BlockList: the players the player blocked, with unblock and add.
#include <algorithm>

#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws the dialog and acts on input in the same pass: scrolling first, then the rows, the add
// line and the close button. Rows are read from brState.blocks, which changes only when a reply is
// applied, so an unblocked name stays listed until the server answers. The selection is an index
// into that list, not a name.
TextField blockAddField;

namespace {

constexpr int kBlockRows = 6;
// At either end this returns early and keeps the selection; a real step clears it.
void scrollBy(int step, int maxScroll) {
  if (step < 0 ? brState.listScroll <= 0 : brState.listScroll >= maxScroll) return;
  brState.listScroll += step;
  brState.listSelected = -1;
}

void drawBlockScroll(int maxScroll) {
  if (in.wheel != 0 && mouseIn({294, 203, 214, 160})) {
    brState.listScroll = std::clamp(brState.listScroll - in.wheel, 0, maxScroll);
    brState.listSelected = -1;
  }
  for (const int step : {-1, 1}) {
    if (!in.click || !mouseIn({488, step < 0 ? 203 : 346, 19, 18})) continue;
    uiSound(1);
    clickTaken = true;
    scrollBy(step, maxScroll);
  }
}

void drawBlockRows(const json& list, int n) {
  if (n == 0)
    gfx.text("Chưa chặn người chơi nào.", 388, 273, 12, {198, 247, 255, 255}, true, 1, 180, true);
  for (int k = 0; k < kBlockRows && brState.listScroll + k < n; ++k) {
    const int index = brState.listScroll + k;
    const json& entry = list[index];
    const int y = 203 + 27 * k;
    const bool selected = index == brState.listSelected;
    // The selected row's name is cut shorter to make way for the unblock button.
    gfx.text(jsonnum::str(entry, "name", ""), 302, y + 5, 12, kWhite, true, 0, selected ? 56 : 175, true);
    if (selected) {
      if (spriteButton("V/Dialog/Popup_ListDelete", 350, y)) {
        brSet(jsonnum::str(entry, "name", ""), jsonnum::str(entry, "pid", ""), false);
        brState.listSelected = -1;
        // Spends the click so that no row further down takes it in this frame.
        in.click = false;
      }
    } else if (in.click && mouseIn({294, y, 189, 25})) {
      uiSound(1);
      clickTaken = true;
      // This row is already drawn, so its unblock button first appears on the next frame.
      brState.listSelected = index;
    }
  }
}

void drawAdd() {
  const bool enter =
      textInputBox(blockAddField, {296, 379, 122, 21}, "Tên người chơi", true, kWhite, {10, 45, 87, 255});
  const bool add = spriteButton("V/Etc/Dlg_RefusalListBt_Add", 426, 378, !blockAddField.text.empty());
  if (!(add || (enter && focusField == &blockAddField)) || blockAddField.text.empty()) return;
  in.enter = false;
  const std::string name = std::move(blockAddField.text);
  // A moved-from string has no guaranteed content, so the field is emptied explicitly.
  blockAddField.text.clear();
  // Blocking oneself is refused here, before any request.
  if (name == myName)
    showNotice(errText("BLOCK_SELF"));
  else
    brSet(name, "", true);
}

}  // namespace

void blockListDraw() {
  gfx.fill({0, 0, 800, 600}, {0, 0, 0, 110});
  gfx.drawPivot("V/Etc/Dlg_RefusalList", 0, 265, 128);
  const json& list = brState.blocks;
  const int n = list.is_array() ? static_cast<int>(list.size()) : 0;
  // Six or fewer entries give 0; nine give 3, which shows entries 3 to 8.
  const int maxScroll = n >= 7 ? n - kBlockRows : 0;
  // The list may have shrunk since the last frame.
  brState.listScroll = std::clamp(brState.listScroll, 0, maxScroll);
  drawBlockScroll(maxScroll);
  drawBlockRows(list, n);
  drawAdd();
  if (spriteButton("V/Etc/BtClose", 349, 426) || in.escape) {
    in.escape = false;
    setFocus(nullptr);
    closeDialog();
  }
}
