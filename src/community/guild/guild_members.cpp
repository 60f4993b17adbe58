// The guild panel's member list with its search and the leaders' member
// actions, and the list of applications to the guild.
#include <algorithm>
#include <vector>

#include "community/guild/guild.h"
#include "community/guild/guild_panel_parts.h"
#include "community/players/players.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "text_util.h"

namespace {

// Both lists here page by this count. In the member list ten rows of 24 pixels end at y + 338,
// just above the pager at y + 347, so a larger count would run into the pager and the action bar.
constexpr int kRowsPerPage = 10;
// Page buttons shown at once: the pager shares its row with the action bar.
constexpr int kPagerGroup = 2;

// A missing sheet or one without frames gives 0, so whatever is placed after the button moves left
// instead of the code reading a frame that is not there.
int frameWidth(const char* sheet) {
  Sheet* s = gfx.sheet(sheet);
  return s && !s->frames.empty() ? s->frames[0].r - s->frames[0].l : 0;
}

// The second argument must already be in lower case, since only the member's name is lowered here.
// The match may begin anywhere in the name.
bool nameHas(const json& member, const std::string& lowered) {
  return txt::lowerAscii(jsonnum::str(member, "name", "")).find(lowered) != std::string::npos;
}

// The wheel over `area` turns the shared page, which is then kept inside the list.
void pageByWheel(SDL_Rect area, int pages) {
  const SDL_Point mouse{in.x, in.y};
  // The member list and the applications share this page number. Switching tabs can leave it too
  // high for the shorter list, so the clamp runs on each call, not only when the wheel turns.
  int& page = guildState.guildSearchPage;
  if (SDL_PointInRect(&mouse, &area)) page -= in.wheel;
  page = std::clamp(page, 0, pages - 1);
}

// Rounds up and never returns less than 1: 0 and 10 entries give one page, 11 give two.
// pageByWheel relies on this, as its clamp needs an upper bound of at least 0.
int pagesOf(size_t n) { return std::max(1, static_cast<int>((n + kRowsPerPage - 1) / kRowsPerPage)); }

// The typed text becomes the filter only if at least one member matches. An empty search removes
// the filter, and a failed one shows a notice and keeps the filter that was in force.
void runSearch(const json& list) {
  const std::string q = txt::lowerAscii(guildMemberSearchField.text);
  if (q.empty()) {
    guildState.memberFilter.clear();
  } else if (std::any_of(list.begin(), list.end(), [&](const json& m) { return nameHas(m, q); })) {
    guildState.memberFilter = q;
  } else {
    showNotice("Không tìm thấy thành viên nào có tên \"" + guildMemberSearchField.text + "\".");
  }
  // All three outcomes go back to the first page and drop the selection, so the action bar does
  // not keep pointing at a member the new filter may hide.
  guildState.guildSearchPage = 0;
  guildState.selected.clear();
  setFocus(nullptr);
}

// k is the row's place on the page, from 0, not its index in the list. The selected colour takes
// precedence over the hover colour.
void memberRow(int x, int y, const json& m, int k) {
  const SDL_Rect row{x + 216, y + 100 + 24 * k, 328, 22};
  const SDL_Point mouse{in.x, in.y};
  const bool hover = SDL_PointInRect(&mouse, &row);
  const std::string name = jsonnum::str(m, "name", "");
  // The type is checked first because reading a missing or non-boolean value as bool would fail.
  // Such a member is shown as offline.
  const bool online = jsonnum::at(m, "zedire").is_boolean() && m["zedire"].get<bool>();
  Color back = k % 2 == 0 ? Color{8, 62, 150, 255} : Color{0, 40, 110, 255};
  if (name == guildState.selected)
    back = {255, 214, 107, 90};
  else if (hover)
    back = {255, 255, 255, 40};
  gfx.fill(row, back);
  gfx.round({x + 220, y + 108 + 24 * k, 7, 7}, 3, online ? Color{80, 230, 120, 255} : Color{120, 130, 150, 255});
  drawUserRow(m, {x + 230, row.y, 130, 22}, online ? kWhite : Color{170, 185, 210, 255}, 96, online ? 255 : 160, 10,
              10);
  const std::string role = jsonnum::str(m, "role", "");
  const int ty = y + 104 + 24 * k;
  if (role == "master")
    gfx.text("Hội trưởng", x + 362, ty, 11, kGuildGold, true, 0, 0, true);
  else if (role == "officer")
    gfx.text("Hội phó", x + 362, ty, 11, {255, 196, 107, 255}, true, 0, 0, true);
  else
    gfx.text("Thành viên", x + 362, ty, 11, kGuildPale, role != "member", 0, 0, true);
  gfx.text(std::to_string(jsonnum::numI64(jsonnum::at(m, "level"), 1)), x + 448, ty, 11, kGuildPale, false, 0, 0, true);
  gfx.text(std::to_string(jsonnum::numI64(jsonnum::at(m, "gpts"), 0)), x + 488, ty, 11, kGuildPale, false, 0, 0, true);
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    // The comparison must come before the assignment below: the first click only selects, and a
    // second click on the same row opens the player. In the other order a single click would do
    // both.
    if (name == guildState.selected) showPlayer(name);
    guildState.selected = name;
  }
}

// The callback holds its own copy of the name, so it still acts on the member named in the dialog
// if the selection has changed by the time the player agrees.
void askKick(const std::string& name) {
  askConfirm(
      "ĐUỔI KHỎI HỘI", "Đuổi " + name + " ra khỏi hội?", "ĐUỔI",
      [name] {
        json msg = {{"name", name}};
        guildSend("kick", msg);
        guildState.selected.clear();
      },
      [] {});
}

void askHandOver(const std::string& name) {
  askConfirm(
      "NHƯỜNG HỘI TRƯỞNG", "Nhường chức Hội trưởng cho " + name + "? Bạn sẽ thành Phó hội.", "NHƯỜNG",
      [name] {
        json msg = {{"name", name}};
        guildSend("master", msg);
      },
      [] {});
}

void actionBar(int x, int y, const std::vector<const json*>& shown) {
  const std::string name = guildState.selected;
  // The search covers all filtered members, not just the current page, so a selection survives
  // paging. A selected member who has left the list or is filtered out has no role here, and the
  // hint appears instead of the buttons.
  auto it = std::find_if(shown.begin(), shown.end(), [&](const json* m) { return jsonnum::str(*m, "name", "") == name; });
  const std::string role = it == shown.end() ? std::string() : jsonnum::str(**it, "role", "");
  if (name.empty() || role.empty()) {
    gfx.text("Bấm 1 người để chọn · bấm lại để xem", x + 540, y + 352, 10, kGuildBlue, false, 2, 0, true);
    return;
  }
  int cx = x + 542;
  const int by = y + 348;
  if (guildBtnLeft(cx, by, "Xem", 1, 40)) showPlayer(name);
  const bool other = name != myName;
  if (other && isGuildMaster()) {
    if (guildBtnLeft(cx, by, "Nhường chủ", 3, 74)) askHandOver(name);
    const bool officer = role == "officer";
    // One button serves both directions: an officer is demoted, and any other role is promoted.
    if (guildBtnLeft(cx, by, officer ? "Bãi phó" : "Phong phó", officer ? 3 : 2, officer ? 56 : 64)) {
      json msg = {{"name", name}};
      guildSend(officer ? "demote" : "promote", msg);
    }
  }
  // The master can remove officers and members, but another staff member only someone whose role
  // is exactly "member". The button comes last in the condition, so it is neither drawn nor
  // clickable when the rank checks fail.
  if (other && isGuildStaff() && role != "master" && (isGuildMaster() || role == "member") &&
      guildBtnLeft(cx, by, "Đuổi", 4, 44))
    askKick(name);
}

}  // namespace

// The buttons are handled before the list is filtered, so a search or reload already applies to
// the rows drawn in the same pass.
void guildMembersTab(int x, int y) {
  const json& list = jsonnum::array(guildState.myGuild, "list");
  // The name search and its buttons.
  guildMemberSearchField.maxLen = 12;
  const bool enter = textInputBox(guildMemberSearchField, {x + 220, y + 374, 120, 22}, "Tìm tên thành viên", true,
                                  kWhite, kGuildInk);
  const int wS = frameWidth("V/MyInfo/MP_BtMemberSearch"), wR = frameWidth("V/MyInfo/MP_BtMemberReload");
  const bool search = spriteButton("V/MyInfo/MP_BtMemberSearch", x + 344, y + 372);
  // Reload clears the search and asks for the guild anew.
  if (spriteButton("V/MyInfo/MP_BtMemberReload", x + 348 + wS, y + 374)) {
    // The typed text and the filter in force are separate values, so both have to be cleared.
    guildMemberSearchField.text.clear();
    guildState.memberFilter.clear();
    guildState.guildSearchPage = 0;
    guildInfoRequest();
  }
  // Search or Enter filters the list.
  if (search || enter) runSearch(list);
  // The members the filter keeps, and how many.
  std::vector<const json*> shown;
  // The pointers refer to entries of list, so they must not be kept beyond this call; the vector
  // is built anew each time.
  for (const json& m : list)
    if (guildState.memberFilter.empty() || nameHas(m, guildState.memberFilter)) shown.push_back(&m);
  if (!guildState.memberFilter.empty())
    gfx.text(std::to_string(shown.size()) + " kết quả", x + 348 + wS + wR + 6, y + 378, 10, kGuildGold, true, 0,
             540 - (348 + wS + wR), true);
  // Column headings.
  gfx.text("Tên", x + 224, y + 80, 11, kGuildBlue, true, 0, 0, true);
  gfx.text("Chức", x + 362, y + 80, 11, kGuildBlue, true, 0, 0, true);
  gfx.text("Cấp", x + 444, y + 80, 11, kGuildBlue, true, 0, 0, true);
  gfx.text("Đóng góp", x + 474, y + 80, 11, kGuildBlue, true, 0, 0, true);
  // The page, turned by the wheel, and its rows.
  const int pages = pagesOf(shown.size());
  pageByWheel({x + 212, y + 74, 336, 326}, pages);
  const int page = guildState.guildSearchPage;
  // With 23 members, page 2 draws rows 0 to 2 for entries 20 to 22 and stops when the index
  // reaches 23.
  for (int k = 0; k < kRowsPerPage && page * kRowsPerPage + k < static_cast<int>(shown.size()); ++k)
    memberRow(x, y, *shown[page * kRowsPerPage + k], k);
  // The pager and the action bar's leftmost buttons share a strip of the
  // bottom row: a click there turns the page and does nothing else.
  if (drawPager(2, x + 216, y + 347, guildState.guildSearchPage, pages, kPagerGroup, true))
    in.click = in.leftPressed = false;
  // What may be done with the chosen member.
  actionBar(x, y, shown);
}

// Accepting or rejecting only sends the request. The row stays until the server reports the guild
// again and onGuild replaces the list.
void guildApplyTab(int x, int y) {
  const json& apply = jsonnum::array(guildState.myGuild, "apply");
  gfx.text("ĐƠN XIN VÀO HỘI", x + 224, y + 82, 12, kGuildGold, true, 0, 0, true);
  if (apply.empty()) gfx.text("Không có đơn nào.", x + 380, y + 194, 12, kGuildBlue, false, 1, 0, true);
  const int pages = pagesOf(apply.size());
  // The page has to be brought into range before it is used as an index below, since it may come
  // from the member list.
  pageByWheel({x + 212, y + 102, 336, 254}, pages);
  const int page = guildState.guildSearchPage;
  for (int k = 0; k < kRowsPerPage && page * kRowsPerPage + k < static_cast<int>(apply.size()); ++k) {
    const json& a = apply[page * kRowsPerPage + k];
    const std::string name = jsonnum::str(a, "name", "");
    const int r = y + 106 + 25 * k;
    gfx.fill({x + 218, r, 324, 23}, k % 2 == 0 ? Color{8, 62, 150, 255} : Color{0, 40, 110, 255});
    drawUserRow(a, {x + 222, r, 150, 23}, kWhite, 110, 255, 10, 10);
    gfx.text("Cấp " + std::to_string(jsonnum::numI64(jsonnum::at(a, "level"), 1)), x + 396, r + 5, 11, kGuildPale, false,
             2, 0, true);
    if (textButton({x + 402, r + 1, 48, 21}, "Xem", 0, 10, true, true)) showPlayer(name);
    json msg = {{"name", name}};
    if (spriteButton("V/MyInfo/MP_BtGuildControl-approval", x + 454, r + 1)) guildSend("accept", msg);
    if (spriteButton("V/MyInfo/MP_BtGuildControl-reject", x + 498, r + 1)) guildSend("reject", msg);
  }
  if (pages >= 2) drawPager(2, x + 216, y + 347, guildState.guildSearchPage, pages, kPagerGroup, true);
}
