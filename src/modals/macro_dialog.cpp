// Dialog::Macros, the ten chat macros. The opener copies them into the edit boxes
// (macroEditOpen); OK keeps the boxes, Escape drops them.
#include <algorithm>
#include <string>

#include "gfx/gfx.h"
#include "modals/modals.h"
#include "modals/settings_dialogs.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "text_util.h"

namespace {

// The chat line takes a macro whole only up to this many bytes.
constexpr size_t kMacroBytes = 60;
constexpr int32_t kTabKey = '\t';

void focusNextField() {
  const bool tab = std::find(in.keys.begin(), in.keys.end(), kTabKey) != in.keys.end();
  if (!tab) return;
  for (int i = 0; i < kMacroCount; ++i)
    if (focusField == &macroFields[i]) {
      // Wraps from the last field to the first. The return matters because the loop compares with
      // focusField, which this call moves.
      setFocus(&macroFields[(i + 1) % kMacroCount], Composing::Commit);
      return;
    }
}

void saveMacros() {
  std::string file;
  for (int i = 0; i < kMacroCount; ++i) {
    macros[i] = macroFields[i].text;
    // One line per macro, with an empty one written as a blank line, so the line position keeps
    // the slot.
    file += macros[i] + "\n";
  }
  if (!macroPath.empty()) writeFile(macroPath, file);
  setFocus(nullptr);
  closeDialog();
  showNotice("Đã lưu câu lệnh. Bấm Alt + số để điền vào ô chat, Enter để gửi.");
}

}  // namespace

void macroDraw() {
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 90});
  gfx.drawPivot("V/Etc/Dlg_Macro", 0, 244, 98);
  bool enterInField = false;
  for (int i = 0; i < kMacroCount; ++i) {
    const int y = 173 + 27 * i;
    // Slots count from 1 and the tenth wraps to 0, matching the digit keys: i = 9 gives "ALT - 0".
    gfx.text("ALT - " + std::to_string((i + 1) % 10), 310, y, 11, Color{207, 228, 255, 255}, true, 1);
    TextField& f = macroFields[i];
    if (textInputBox(f, {358, 170 + 27 * i, 172, 21}, "", true, kWhite, Color{10, 45, 87, 255})) enterInField = true;
    // Trimmed in every frame before saveMacros can read the boxes, so no stored macro exceeds the
    // limit.
    if (f.text.size() > kMacroBytes) f.text = txt::fitBytes(f.text, kMacroBytes);
  }
  focusNextField();
  const bool ok = spriteButton("V/Etc/Dlg_IgnoreList-Bt_Ok", 359, 460);
  // Enter saves whether a text box reported it or it is still pending in the input state.
  if (ok || enterInField || in.enter) {
    in.enter = false;
    saveMacros();
  } else if (in.escape) {
    in.escape = false;
    setFocus(nullptr);
    closeDialog();
  }
}
