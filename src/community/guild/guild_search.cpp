// The guild search dialog: the server's guilds ten to a page, joined or
// applied to from their row.
#include <algorithm>

#include "community/guild/guild.h"
#include "community/guild/guild_panel_parts.h"
#include "community/state/state.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"

namespace {

constexpr Color kOpenGreen{143, 240, 176, 255};
constexpr Color kFullRed{255, 138, 138, 255};

void sendSearch(const std::string& q) {
  guildState.guildSearchPage = 0;
  net.send({{"t", "guild"}, {"op", "search"}, {"q", q}});
}

// The action column of a row: the own guild, the pending application, or
// the join or apply button of a guild with room.
void actionCell(const json& g, int rowY, bool full) {
  const std::string id = jsonnum::str(g, "id", "");
  if (guildState.myGuild.is_object()) {
    if (id == jsonnum::str(guildState.myGuild, "id", "")) gfx.text("Hội bạn", 619, rowY - 18, 10, kGuildGold, true, 1, 0, true);
    return;
  }
  if (guildState.guildApplied.is_object() && id == jsonnum::str(guildState.guildApplied, "id", "")) {
    gfx.text("Đã xin", 619, rowY - 18, 10, kGuildBlue, true, 1, 0, true);
    return;
  }
  const bool open = jsonnum::at(g, "open").is_boolean() ? g["open"].get<bool>() : true;
  if (textButton({587, rowY - 21, 64, 20}, open ? "VÀO" : "XIN VÀO", open ? 2 : 1, 10, !full, true)) {
    json msg = {{"gid", id}};
    guildSend(open ? "join" : "apply", msg);
  }
}

void guildRow(const json& g, int rowY) {
  const int64_t members = jsonnum::numI64(jsonnum::at(g, "members"), 0), cap = jsonnum::numI64(jsonnum::at(g, "cap"), 30);
  const bool full = members >= cap;
  const int ty = rowY - 18;
  drawGuildSymbol(guildMarkOf(jsonnum::at(g, "mark")), 157, static_cast<float>(rowY - 11), 1);
  gfx.text(jsonnum::str(g, "name", ""), 169, ty, 11, kWhite, true, 0, 84, true);
  gfx.text(jsonnum::str(g, "master", ""), 295, ty, 11, kGuildPale, false, 1, 76, true);
  gfx.text(std::to_string(jsonnum::numI64(jsonnum::at(g, "level"), 1)), 364, ty, 11, kGuildPale, false, 1, 0, true);
  gfx.text(std::to_string(members) + "/" + std::to_string(cap), 422, ty, 11, full ? kFullRed : kGuildPale, false, 1, 0, true);
  gfx.text(fmtThousands(jsonnum::numI64(jsonnum::at(g, "points"), 0)), 478, ty, 11, kGuildPale, false, 1, 0, true);
  const bool open = jsonnum::at(g, "open").is_boolean() ? g["open"].get<bool>() : true;
  gfx.text(open ? "Tự do" : "Duyệt", 544, ty, 11, open ? kOpenGreen : kGuildGold, false, 1, 0, true);
  actionCell(g, rowY, full);
  if (in.x >= 145 && in.x < 585 && in.y >= rowY - 22 && in.y < rowY) {
    gfx.fill({145, rowY - 22, 440, 22}, {255, 255, 255, 25});
    const std::string intro = jsonnum::str(g, "intro", "");
    if (!intro.empty()) gfx.text("« " + intro + " »", 400, 188, 10, {255, 240, 160, 255}, false, 1, 500, true);
  }
}

}  // namespace

bool guildBtnLeft(int& x, int y, const std::string& label, int style, int width) {
  x -= width + 3;
  return textButton({x, y, width, 22}, label, style, 10, true, true);
}

void guildSearchDraw() {
  // Dim the screen; the frame and the search field.
  gfx.fill({0, 0, 800, 600}, {0, 8, 24, 120});
  gfx.drawPivot("V/MyInfo/MP_DlgGuildSearch", 0, 115, 59);
  gfx.text("Tên hội", 184, 139, 12, kWhite, true, 1, 0, true);
  guildSearchField.maxLen = 12;
  const bool enter = textInputBox(guildSearchField, {227, 136, 306, 24}, "Gõ tên hội cần tìm (để trống = tất cả)",
                                  true, kWhite, kGuildInk);
  // Search, or reload the whole list.
  if (spriteButton("V/MyInfo/MP_BtMemberSearch", 541, 136) || enter) sendSearch(guildSearchField.text);
  if (spriteButton("V/MyInfo/MP_BtMemberReload", 626, 138)) {
    guildSearchField.text.clear();
    sendSearch("");
  }
  // How joining works, and the column headings.
  gfx.text("Hội «Tự do»: vào ngay · Hội «Duyệt»: gửi đơn, chờ hội trưởng/hội phó nhận.", 149, 173, 10, kGuildInk, false, 0,
           500, true);
  const char* const heads[] = {"Tên hội", "Hội trưởng", "Cấp", "Người", "Điểm", "Gia nhập"};
  const int centres[] = {200, 295, 364, 422, 478, 544};
  for (int i = 0; i < 6; ++i) gfx.text(heads[i], centres[i], 205, 11, kGuildBlue, true, 1, 0, true);
  // Ten guilds a page; the page stays within the list.
  const json& list = guildState.guildList;
  const int n = list.is_array() ? static_cast<int>(list.size()) : 0;
  const int pages = std::max(1, (n + 9) / 10);
  int& page = guildState.guildSearchPage;
  page = std::clamp(page, 0, pages - 1);
  // The page's rows.
  for (int k = 0; k < 10 && page * 10 + k < n; ++k) guildRow(list[page * 10 + k], 249 + 22 * k);
  // An empty list: none found, or still loading.
  if (n == 0)
    gfx.text(list.is_array() ? "Không tìm thấy hội nào — hãy tạo hội đầu tiên!" : "Đang tải…", 400, 319, 12, kGuildBlue,
             false, 1, 0, true);
  drawPager(0, 276, 451, page, pages, 5, true);
  // The create button opens the guild-create dialog in this one's place.
  if (!guildState.myGuild.is_object() && spriteButton("V/MyInfo/MP_BtGuildMake", 482, 498)) guildMakeOpen();
  // Exit or Escape closes it, unless the make dialog took its place.
  if (modal == Dialog::GuildSearch && (spriteButton("V/MyInfo/MP_BtGuildEXIT", 155, 500) || in.escape)) {
    in.escape = false;
    closeDialog();
    setFocus(nullptr);
  }
}
