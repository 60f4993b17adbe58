// The side panel's guild tab: the guild's header and members nine to a
// page, or the way into a guild for a player without one.
#include <algorithm>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/lobby/side_panel_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace side {
namespace {

constexpr int kPerPage = 9;
constexpr int kFirstY = 312;
// The guild changes slowly; asking more often would only load the server.
constexpr uint32_t kGuildRefreshMs = 20000;

void drawHeader(const json& g) {
  const SDL_Rect r{kRowX, 289, kRowW, kRowH};
  gfx.round(r, 4, hovered(r) ? Color{255, 214, 107, 120} : Color{255, 214, 107, 60});
  drawGuildSymbol(jsonnum::at(g, "mark"), 50, 299, 1);
  gfx.text(jsonnum::str(g, "name", ""), 61, 292, 12, kGold, true, 0, 96, true);
  if (!pressedIn(r)) return;
  uiSound(1);
  clickTaken = true;
  guildOpen();
}

void drawMember(const json& m, int y) {
  const SDL_Rect r = rowAt(y);
  const bool online = jsonnum::flag(m, "zedire", false);
  // A member without a role is a plain member.
  const std::string role = jsonnum::str(m, "role", "member");
  drawUserRow(m, r, online ? kInk : Color{160, 175, 200, 255}, role == "member" ? 78 : 70, online ? 255 : 140, 14, 9);
  if (role != "member") gfx.text(role == "master" ? "Trưởng" : "Phó", 154, y + 4, 9, kGold, false, 2);
  gfx.round({156, y + 2, 5, 5}, 2, online ? kOnline : kOffline);
  if (!pressedIn(r)) return;
  uiSound(1);
  clickTaken = true;
  showPlayer(jsonnum::str(m, "name", ""));
}

void drawMembers(const json& g) {
  const json& listIn = jsonnum::at(g, "list");
  static const json kNone = json::array();
  const json& list = listIn.is_array() ? listIn : kNone;
  const int pages = pageCount(list.size(), kPerPage);
  if (in.wheel != 0 && hovered({40, 312, 122, 207})) memberPage -= in.wheel;
  memberPage = std::clamp(memberPage, 0, pages - 1);
  for (int k = 0; k < kPerPage; ++k) {
    const size_t i = static_cast<size_t>(memberPage) * kPerPage + static_cast<size_t>(k);
    if (i >= list.size()) break;
    drawMember(list[i], kFirstY + kRowStep * k);
  }
  size_t online = 0;
  for (const json& m : list) online += jsonnum::flag(m, "zedire", false) ? 1 : 0;
  drawFooter(memberPage, pages, std::to_string(list.size()) + " người · " + std::to_string(online) + " on");
}

void drawNoGuild() {
  gfx.text("Bạn chưa có hội", 101, 300, 12, kInk, false, 1);
  drawWrappedText("Vào hội để chat hội, cùng nhau kiếm điểm hội sau mỗi trận.", 44, 322, 116, 10, kSoft, 14, 4);
  const json& applied = guildState.guildApplied;
  if (applied.is_object()) {
    gfx.text("Đang xin vào:", 101, 386, 10, kGold, false, 1);
    gfx.text(jsonnum::str(applied, "name", ""), 101, 400, 12, {255, 255, 255, 255}, false, 1, 118);
    if (textButton({60, 420, 82, 20}, "Huỷ đơn", 3, 10, true, false)) {
      json msg = json::object();
      guildSend("cancel", msg);
    }
  }
  if (textButton({48, 450, 106, 28}, "TẠO HỘI", 5, 12, true, false)) guildMakeOpen();
  if (textButton({48, 484, 106, 28}, "TÌM HỘI", 1, 12, true, false)) guildSearch();
}

}  // namespace

void drawGuildTab() {
  // A guest has no guild.
  if (!loggedIn) {
    drawLoginHint(" vào hội nhé!");
    return;
  }
  // GuildInfoRequest stamps guildInfoAt itself.
  const uint32_t now = nowTicks();
  if (guildState.guildInfoAt == 0 || now - guildState.guildInfoAt > kGuildRefreshMs) guildInfoRequest();
  // The guild's header and members, or the way to find one.
  const json& g = guildState.myGuild;
  if (g.is_object()) {
    drawHeader(g);
    drawMembers(g);
  } else {
    drawNoGuild();
  }
}

}  // namespace side
