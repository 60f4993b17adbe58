// The items tab's "emo" page: eight match situations, each with the emote
// the character plays by itself and an optional speech line.
#include "records/records.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "profile/account_dialogs.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile/profile_internal.h"

namespace {

constexpr Color kEmoHoverGold{255, 225, 138, 255};

// The icon box and the label strip below it; the 3-px gap between them is
// not part of the cell.
bool emoCellHovered(int cx, int cy) {
  if (modal != Dialog::None || in.x < cx || in.x >= cx + 67) return false;
  return (in.y >= cy && in.y < cy + 56) || (in.y >= cy + 59 && in.y < cy + 80);
}

std::string emoHoverText(int32_t i, const std::string& code, const std::string& words) {
  std::string t = std::string(emoSlotSituation(i)) + ": " + (code.empty() ? "chưa đăng ký" : emoteName(code));
  if (!words.empty()) t += " — \"" + words + "\"";
  return t;
}

}  // namespace

void drawEmotionPage(int x, int y) {
  // The page.
  gfx.drawPivot("V/MyInfo/MP_Back_Emotion", 0, x, y);
  const std::string cid = myCharId();
  std::string hoverText;
  // The eight situations, four to a row.
  for (int32_t i = 0; i < 8; ++i) {
    const int cx = x + 17 + (i % 4) * 75, cy = y + (i < 4 ? 68 : 155);
    const bool hovered = emoCellHovered(cx, cy);
    const json slot = emoSlotAt(i);
    const std::string code = jsonnum::str(slot, "code", "");
    // A slot's emote, dimmed when the current character lacks it.
    if (!code.empty()) {
      gfx.drawPivot("V/MyInfo/MP_Img", 4, cx - 3, cy - 3);
      drawSpriteFit("Emotion/icon_" + code, {cx + 6, cy + 4, 55, 48}, hasEmotion(cid, code) ? 255 : 110);
    }
    // The hover frame and the situation's name.
    if (hovered) gfx.drawPivot("V/MyInfo/MP_Img", 5, cx - 3, cy - 3);
    gfx.text(emoSlotName(i), cx + 33, cy + 62, 10, hovered ? kEmoHoverGold : kWhite, true, 1, 63, true);
    if (!hovered) continue;
    // Keep the hovered slot's text; a click opens the slot for editing.
    hoverText = emoHoverText(i, code, jsonnum::str(slot, "words", ""));
    if (in.click) {
      uiSound(1);
      clickTaken = true;
      emoSlotOpen(i);
    }
  }
  // Show it, or what the page is for.
  if (!hoverText.empty()) {
    gfx.text(hoverText, x + 163, y + 22, 11, kEmoHoverGold, true, 1, 300, true);
  } else {
    gfx.text("Bấm vào ô để đăng ký biểu cảm cho từng tình huống.", x + 163, y + 13, 11, kWhite, true, 1, 300, true);
    gfx.text("Gặp tình huống đó, nhân vật tự diễn kèm lời thoại.", x + 163, y + 30, 11, kWhite, true, 1, 300, true);
  }
}

void emoSlotReply(int32_t slot, const json& result) {
  if (!prof::replyOk(result)) {
    showNotice(errText(jsonnum::str(result, "error", "")));
    return;
  }
  const json& profile = jsonnum::at(result, "profile");
  if (profile.is_object()) storeProfile(profile);
  showNotice(std::string("Đã đăng ký biểu cảm ô ") + emoSlotName(slot) + ".");
  apiRequest("GET", "/api/profile", nullptr, {});
}
