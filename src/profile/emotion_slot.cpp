// Dialog::EmotionSlot binds an owned emote and a speech line to one match
// situation, with a preview of the emote on the player's own character.
#include <algorithm>

#include "records/records.h"
#include "match/match.h"
#include "profile/account_dialogs.h"
#include "net/net.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "input/input.h"
#include "common/common.h"
#include "text_limits.h"

// Edits one slot in a working copy, emoWords and emoWordsField, and posts it only on OK or Enter.
// emoSlotOpen fills the copy from the stored slot; emoSlotDraw then runs each frame, drawing the
// preview, the text box and the grid while the grid's clicks change the chosen code. Saving closes
// the dialog at once, and the outcome arrives later through emoSlotReply.
EmoWords emoWords;
TextField emoWordsField;

namespace {

// One less than the ten cells drawn, as the first cell is the one that clears the choice.
constexpr int kEmoPerPage = 9;
constexpr Color kEmoGold{255, 225, 138, 255};
constexpr Color kEmoWarn{255, 220, 120, 255};
constexpr Color kEmoChosen{255, 207, 63, 255};
constexpr Color kEmoHover{200, 230, 255, 255};

struct EmoSlotText {
  const char* name;
  const char* situation;
};
// The index is the slot number, which saveEmoSlot sends as "st", so the order must not change.
const EmoSlotText kEmoSlots[8] = {{"Thắng", "Khi thắng trận"},
                            {"Thua", "Khi thua trận"},
                            {"Ọc ọc", "Khi bị nhốt trong bóng nước"},
                            {"Kim", "Khi dùng kim"},
                            {"Thoát", "Khi thoát khỏi bóng nước"},
                            {"Hây da!", "Khi bắt được đối thủ"},
                            {"Ối giời", "Khi bị đối thủ bắt"},
                            {"Chào người yêu", "Khi người yêu vào phòng"}};

// Rounds up, with at least one page: 19 emotes give (19 + 8) / 9 = 3, and none give 1.
int emoPages(size_t emotes) { return std::max(1, static_cast<int>((emotes + kEmoPerPage - 1) / kEmoPerPage)); }

void drawEmoPreview(uint32_t now) {
  const std::string base = emotionSheet(myCharId(), emoWords.code);
  // The current character has no sheet for this emote, so its icon and a note stand in for the
  // animation.
  if (base.empty()) {
    drawSpriteFit("Emotion/icon_" + emoWords.code, {257, 212, 70, 52}, 255);
    accountText("Nhân vật này không diễn được", 291, 270, 9, kEmoWarn, true, 1, 90, true);
    return;
  }
  SavedRenderState saved(gfx.renderer);
  // Keeps a large figure from drawing over the rest of the dialog.
  saved.replaceClip({245, 201, 93, 97});
  // At least 1, so the modulo below cannot divide by zero.
  const int n = std::max(1, gfx.frames(base + "LayerStatic"));
  // Time since the choice, so the animation starts at its beginning. Unsigned subtraction stays
  // right when the tick counter wraps.
  const uint32_t t = now - emoWords.chosenAt;
  const json* seq = layerSeqOf(base);
  // Without a sequence each frame lasts 100 ms: at t = 750 with 4 frames, 7 % 4 shows frame 3.
  const int frame = seq ? emoPreviewFrame(*seq, t, n) : static_cast<int>((t / 100) % static_cast<uint32_t>(n));
  gfx.drawPivot(base + "LayerAdjust", frame, 291, 284);
  gfx.drawPivot(base + "LayerStatic", frame, 291, 284);
}

bool inEmoCell(int x, int y) { return mouseIn({x, y, 61, 53}); }

// The ten cells of the page: the first clears the choice, the others hold the page's emotes.
void drawEmoGrid(const std::vector<std::string>& emotes, uint32_t now) {
  const std::string cid = myCharId();
  for (int k = 0; k < 10; ++k) {
    const int col = k % 5, row = k / 5;
    const int x = 240 + 64 * col, y = 324 + 56 * row;
    // Stays empty for the first cell, which is therefore framed when nothing is chosen and clears
    // the choice when clicked.
    std::string code;
    if (k > 0) {
      // On page 1 the cell k = 1 shows emote 1 * 9 + 0 = 9.
      const size_t i = static_cast<size_t>(emoWords.page) * kEmoPerPage + static_cast<size_t>(k - 1);
      if (i >= emotes.size()) continue;
      code = emotes[i];
      drawSpriteFit("Emotion/icon_" + code, {246 + 64 * col, 329 + 56 * row, 49, 43},
                    hasEmotion(cid, code) ? 255 : 100);
    }
    const bool hover = inEmoCell(x, y);
    if (code == emoWords.code) {
      gfx.rect({x, y, 61, 53}, kEmoChosen);
      gfx.rect({x + 1, y + 1, 59, 51}, kEmoChosen);
    } else if (hover) {
      gfx.rect({x, y, 61, 53}, kEmoHover);
    }
    if (hover && k > 0) accountText(emoteName(code), 398, 306, 10, kEmoGold, true, 1, 330, true);
    if (hover && in.click) {
      uiSound(1);
      clickTaken = true;
      in.click = false;
      emoWords.code = code;
      // Restarts the preview from its first step.
      emoWords.chosenAt = now;
    }
  }
}

void saveEmoSlot() {
  // Copied for the reply, since emoWords may belong to another slot by the time it arrives.
  const int32_t slot = emoWords.slot;
  // Words are not stored without an emote, whatever the field holds.
  const std::string words = emoWords.code.empty() ? std::string() : emoWordsField.text;
  apiRequest("POST", "/api/emoslot", {{"st", slot}, {"code", emoWords.code}, {"words", words}},
             [slot](const json& result) { emoSlotReply(slot, result); });
  closeDialog();
  setFocus(nullptr);
}

}  // namespace

const char* emoSlotName(int32_t i) { return i >= 0 && i < 8 ? kEmoSlots[i].name : ""; }
const char* emoSlotSituation(int32_t i) { return i >= 0 && i < 8 ? kEmoSlots[i].situation : ""; }

// Finds the step playing at t in a looping sequence. For [[0,2],[1,3]] the total is 5; t = 100
// gives step 3, which lies past the first 2 units, so frame 1 shows.
int emoPreviewFrame(const json& seq, uint32_t t, int n) {
  std::vector<std::pair<int64_t, int64_t>> steps;  // frame, delay in 30 ms units
  int64_t total = 0;
  for (const json& e : seq) {
    // Malformed steps are left out and add nothing to the total.
    if (!e.is_array() || e.empty() || !e[0].is_number()) continue;
    const int64_t frame = static_cast<int64_t>(std::clamp(e[0].get<double>(), -1e9, 1e9));
    int64_t delay = 1;
    // A missing delay counts as 1 and smaller ones are raised to it, so any kept step makes the
    // total positive.
    if (e.size() > 1 && e[1].is_number()) delay = std::max<int64_t>(1, static_cast<int64_t>(std::min(e[1].get<double>(), 1e6)));
    steps.emplace_back(frame, delay);
    total += delay;
  }
  // Must come before the modulo, as the total is 0 here.
  if (steps.empty()) return 0;
  const int64_t step = static_cast<int64_t>(t / 30) % total;
  int64_t run = 0;
  int64_t frame = steps.back().first;
  for (const auto& [f, d] : steps) {
    run += d;
    if (run > step) {
      frame = f;
      break;
    }
  }
  // The sequence may name frames that the sheet lacks; they are held within 0 to n - 1.
  return static_cast<int>(std::clamp<int64_t>(frame, 0, std::max(0, n - 1)));
}

void emoSlotOpen(int32_t slot) {
  const json entry = emoSlotAt(slot);
  // Clears what an earlier opening left behind, the page included.
  emoWords = EmoWords{};
  emoWords.slot = slot;
  emoWords.code = jsonnum::str(entry, "code", "");
  emoWords.chosenAt = nowTicks();
  emoWordsField = TextField{};
  emoWordsField.maxLen = 30;
  // The text is limited in bytes as well as by maxLen.
  setFieldText(emoWordsField, jsonnum::str(entry, "words", ""), {.bytes = textmax::kEmoteWordsBytes});
  const std::vector<std::string> emotes = myEmotes();
  const auto it = std::find(emotes.begin(), emotes.end(), emoWords.code);
  // Opens on the page with the bound emote: index 20 gives page 2. An emote no longer owned leaves
  // page 0.
  if (!emoWords.code.empty() && it != emotes.end()) emoWords.page = static_cast<int32_t>((it - emotes.begin()) / kEmoPerPage);
  setFocus(&emoWordsField);
  openDialog(Dialog::EmotionSlot);
}

void emoSlotDraw() {
  const uint32_t now = nowTicks();
  const std::vector<std::string> emotes = myEmotes();
  const int pages = emoPages(emotes.size());
  // Dim the screen, draw the dialog and keep the page within the pages.
  gfx.fill({0, 0, 800, 600}, Color{0, 0, 0, 110});
  gfx.drawPivot("V/MyInfo/MP_DigEmotion", 0, 202, 62);
  // The emotes are fetched again in each frame, so their number may have dropped below the current
  // page.
  emoWords.page = std::clamp(emoWords.page, 0, pages - 1);
  // What the dialog is for.
  accountText("Chọn biểu cảm muốn dùng rồi nhập lời thoại.", 398, 138, 11, kWhite, true, 1, 330, true);
  accountText("Lời thoại sẽ tự hiện cùng biểu cảm (tối đa 30 chữ).", 398, 157, 11, kWhite, true, 1, 330, true);
  // The chosen emote, playing.
  if (!emoWords.code.empty()) drawEmoPreview(now);
  // The situation the slot is for.
  accountText("Tình huống", 407, 202, 11, kEmoGold, true, 1, 100, true);
  accountText(std::string(emoSlotName(emoWords.slot)) + " — " + emoSlotSituation(emoWords.slot), 456, 228, 11, kWhite,
           true, 1, 200, true);
  // The words said with it.
  accountText("Lời thoại", 407, 254, 11, kEmoGold, true, 1, 100, true);
  const bool enter =
      textInputBox(emoWordsField, {355, 278, 202, 20}, "(không bắt buộc)", true, kWhite, Color{10, 45, 87, 255});
  // The emotes owned, or where to buy some.
  drawEmoGrid(emotes, now);
  if (emotes.empty())
    accountText("Chưa có biểu cảm — mua ở Cửa hàng > NHÂN VẬT > Biểu cảm.", 398, 306, 10, kEmoWarn, true, 1, 330, true);
  if (spriteButton("V/Etc/BtLeft", 310, 442, emoWords.page > 0)) --emoWords.page;
  gfx.text(std::to_string(emoWords.page + 1) + " / " + std::to_string(pages), 399, 444, 12, kWhite, true, 1, 0, true);
  if (spriteButton("V/Etc/BtRight", 460, 442, emoWords.page + 1 < pages)) ++emoWords.page;
  // OK or Enter saves the slot.
  if (spriteButton("V/Etc/BtOk", 290, 489) || enter) {
    in.enter = false;
    saveEmoSlot();
    // The dialog is already closed, so the Cancel and Esc checks must not run as well.
    return;
  }
  // Cancel or Esc closes without saving.
  if (spriteButton("V/Etc/BtCancel", 406, 489) || in.escape) {
    // Consumed so that the same key press does not close something else too.
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
  }
}
