// The guild panel's notice page and the master's management page: emblem,
// joining rule, introduction, rename, capacity and disbanding.
#include <algorithm>
#include <ctime>

#include "community/guild/guild.h"
#include "community/guild/guild_panel_parts.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "json_num.h"
#include "net/net.h"
#include "common/common.h"
#include "text_limits.h"
#include "ui/ui.h"

// Each call draws one page of the guild panel and handles the clicks on it in the same pass. The
// notice page reads guildState.myGuild directly, while the management page works on copies: the
// emblem draft, the joining rule and the introduction field. loadDrafts has to fill those copies
// before the management controls use them, and one save button sends all three together. Upgrading
// and disbanding go through confirmThen first. None of this code writes to myGuild; onGuild
// replaces it when the server reports the guild.
const int32_t kGuildTierCaps[4] = {50, 100, 200, 500};

namespace {

// Zero, a negative time and a failed conversion all give a dash. The day is that of the device's
// time zone, so one timestamp can show as different dates on two devices.
std::string foundingDate(int64_t unixSeconds) {
  if (unixSeconds <= 0) return "—";
  const time_t t = static_cast<time_t>(unixSeconds);
  struct tm local {};
  if (!localtime_r(&t, &local)) return "—";
  char buf[32];
  // tm_mon counts from 0 and tm_year from 1900, so the fields 5, 0 and 124 print as 05/01/2024.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  return buf;
}

// The field keeps a notice the link did not take, to be sent again.
void postNotice() {
  if (!net.send({{"t", "guild"}, {"op", "notice"}, {"text", guildNoticeField.text}}))
    return showNotice("Chưa kết nối máy chủ.");
  guildNoticeField.text.clear();
}

// The callback keeps the pointer op, not a copy of its characters, and runs after this function
// has returned. Callers must therefore pass a string that outlives the dialog, as the literals
// used here do.
void confirmThen(const std::string& title, const std::string& text, const std::string& label, const char* op) {
  askConfirm(
      title, text, label,
      [op] {
        json msg = json::object();
        guildSend(op, msg);
      },
      [] {});
}

// Loaded once per visit: the other tabs empty the draft, and a guild
// without an emblem starts from the create dialog's default one.
void loadDrafts(const json& g) {
  // The emblem draft also marks whether the other two values are loaded. This runs on each pass
  // over the page, so without the early return below, the player's edits would be overwritten at
  // once.
  json& draft = guildState.guildSettingsDraft;
  if (draft.is_object()) return;
  const json mark = guildMarkOf(jsonnum::at(g, "mark"));
  draft = mark.is_object() ? mark : json{{"f", 0}, {"fc", 11}, {"s", 0}, {"sc", 3}};
  // A missing or non-boolean value counts as open, the same default openGuild uses for the left
  // column.
  guildState.settingsOpen = jsonnum::at(g, "open").is_boolean() ? g["open"].get<bool>() : true;
  guildIntroField.maxLen = 60;
  setFieldText(guildIntroField, jsonnum::str(g, "intro", ""), {.bytes = textmax::kGuildIntroBytes});
}

// The card count changes only the icon's strength and the colour of the number. The button calls
// guildRenameOpen at a count of zero too.
void renameRow(int x, int y) {
  const int64_t cards = hasGuildNameCard();
  if (gfx.frames("V/Item/GuildNameTicket") > 0)
    drawSpriteFit("V/Item/GuildNameTicket", {x + 360, y + 290, 44, 30}, cards > 0 ? 255 : 120);
  std::string count = "x";
  count += std::to_string(cards);
  gfx.text(count, x + 403, y + 308, 10, cards > 0 ? kWhite : Color{170, 185, 210, 255}, true, 2,
           0, true);
  if (textButton({x + 406, y + 290, 130, 30}, "ĐỔI TÊN HỘI", 0, 11, true, true)) guildRenameOpen();
}

// Tier 1, for example, shows a capacity of 100 as level 2 of 4 and offers 200 as the next step.
void capacityRow(int x, int y, const json& g) {
  // The clamp keeps a tier outside 0 to 3 from indexing past the table.
  const int t = std::clamp(jsonnum::numI(jsonnum::at(g, "tier"), 0), 0, 3);
  const std::string line = "SỨC CHỨA: " + std::to_string(kGuildTierCaps[t]) + " · mức " + std::to_string(t + 1) + "/4";
  gfx.text(line, x + 224, y + 332, 12, kGuildGold, true, 0, 168, true);
  // The top tier must return here, because the code below reads entry t + 1, which does not exist
  // for tier 3.
  if (t == 3) {
    gfx.text("Đã tối đa", x + 536, y + 333, 11, kGuildBlue, false, 2, 0, true);
    return;
  }
  const std::string next = std::to_string(kGuildTierCaps[t + 1]);
  if (textButton({x + 406, y + 326, 130, 28}, "NÂNG LÊN " + next, 0, 11, true, true))
    confirmThen("NÂNG CẤP HỘI", "Dùng 1 Thẻ nâng cấp Hội để nâng sức chứa lên " + next + " thành viên?", "NÂNG CẤP",
                "upgrade");
}

}  // namespace

void guildNoticeTab(int x, int y) {
  const json& g = guildState.myGuild;
  // The guild's notice, or a line saying there is none.
  gfx.text("THÔNG BÁO CỦA HỘI", x + 224, y + 82, 12, kGuildGold, true, 0, 0, true);
  gfx.round({x + 222, y + 104, 316, 110}, 5, {230, 244, 255, 255});
  const std::string notice = jsonnum::str(g, "notice", "");
  if (notice.empty())
    gfx.text("Chưa có thông báo.", x + 232, y + 112, 12, {110, 130, 160, 255}, false, 0, 0, true);
  else
    drawWrappedText(notice, x + 230, y + 110, 300, 12, kGuildInk, 17, 6);
  // Officers may post a new notice.
  if (isGuildStaff()) {
    gfx.text("Viết thông báo mới (tối đa 200 ký tự):", x + 224, y + 224, 11, kGuildBlue, false, 0, 0, true);
    guildNoticeField.maxLen = 200;
    const bool enter =
        textInputBox(guildNoticeField, {x + 222, y + 244, 246, 28}, "Nội dung thông báo…", true, kWhite, kGuildInk);
    // The button stands first in the condition so that it is still drawn in the pass where Enter
    // is pressed; with the order swapped, || would skip the call.
    if (spriteButton("V/MyInfo/MP_BtGuildnotice_update", x + 442, y + 246) || enter) postNotice();
  }
  // The introduction and the founding date.
  gfx.text("GIỚI THIỆU", x + 224, y + 288, 12, kGuildGold, true, 0, 0, true);
  const std::string intro = jsonnum::str(g, "intro", "");
  drawWrappedText(intro.empty() ? "Hội chưa có lời giới thiệu." : intro, x + 226, y + 310, 308, 12, kGuildPale, 17, 3);
  gfx.text("Thành lập: " + foundingDate(jsonnum::numI64(jsonnum::at(g, "created"), 0)), x + 224, y + 374, 11, kGuildBlue,
           false, 0, 0, true);
}

void guildManageTab(int x, int y) {
  const json& g = guildState.myGuild;
  // The drafts start from the guild's own settings.
  loadDrafts(g);
  // This is a reference to the stored draft, so the editor, the preview and the save message all
  // work on the same value.
  json& mark = guildState.guildSettingsDraft;
  // The emblem editor and its preview.
  gfx.text("BIỂU TƯỢNG HỘI", x + 224, y + 82, 12, kGuildGold, true, 0, 0, true);
  gfx.text("Khung", x + 226, y + 110, 11, kWhite, true, 0, 0, true);
  gfx.text("Hình", x + 226, y + 138, 11, kWhite, true, 0, 0, true);
  guildMarkEditor(mark, x + 272, y + 106, y + 134);
  gfx.round({x + 492, y + 104, 50, 50}, 6, {0, 30, 80, 255});
  drawGuildSymbol(mark, static_cast<float>(x + 517), static_cast<float>(y + 129), 2.5f);
  // How players join: freely or by application.
  gfx.text("CÁCH GIA NHẬP", x + 224, y + 172, 12, kGuildGold, true, 0, 0, true);
  bool& open = guildState.settingsOpen;
  if (textButton({x + 226, y + 194, 120, 24}, "Tự do vào", open ? 6 : 0, 11, true, true)) open = true;
  if (textButton({x + 352, y + 194, 120, 24}, "Phải duyệt", open ? 0 : 6, 11, true, true)) open = false;
  // The introduction, and the button that saves all three.
  gfx.text("GIỚI THIỆU (hiện ở danh sách tìm hội)", x + 224, y + 230, 12, kGuildGold, true, 0, 0, true);
  guildIntroField.maxLen = 60;
  textInputBox(guildIntroField, {x + 224, y + 252, 312, 28}, "Lời giới thiệu hội…", true, kWhite, kGuildInk);
  // All three settings are sent even if only one was changed. The draft is not dropped here:
  // onGuildOk does that once the server confirms, so a save without an answer leaves the edits on
  // the page.
  if (textButton({x + 224, y + 290, 130, 30}, "LƯU THAY ĐỔI", 0, 12, true, true)) {
    json msg = {{"mark", mark}, {"open", open}, {"intro", guildIntroField.text}};
    guildSend("settings", msg);
  }
  // Rename, capacity, disband, and how a leader leaves.
  renameRow(x, y);
  capacityRow(x, y, g);
  if (textButton({x + 406, y + 364, 130, 28}, "GIẢI TÁN HỘI", 0, 11, true, true))
    confirmThen("GIẢI TÁN HỘI", "Giải tán hội? Việc này không quay lại được.", "GIẢI TÁN", "disband");
  const std::string leaveHint = "Muốn rời hội: nhường chức hội trưởng trước.";
  gfx.text(leaveHint, x + 224, y + 370, 10, kGuildBlue, false, 0, 180, true);
}
