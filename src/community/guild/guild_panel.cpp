// The guild panel: the guild's emblem and figures on the left, and on the
// right the way into a guild or the tabs of the player's own guild.
#include <vector>

#include "community/guild/guild.h"
#include "community/guild/guild_panel_parts.h"
#include "community/state/state.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "json_num.h"
#include "net/net.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"

// Draws the guild panel and handles its input in the same pass, so each control is both shown and
// tested by one call. drawGuild is the common entry: it draws the frame and the left column, then
// chooses between the player's guild and the way into one by whether guildState.myGuild is an
// object. Inside a guild, the player's rank decides the tabs, and the label of the chosen tab
// decides which page function runs. Requests go out from the buttons, and their results come back
// later through guildState.
TextField guildChatField, guildMemberSearchField, guildNoticeField;

namespace {

bool openGuild(const json& g) { return jsonnum::at(g, "open").is_boolean() ? g["open"].get<bool>() : true; }

void searchTab(int x, int y) {
  const std::string sheet = "V/MyInfo/MP_TabBar-Guildsearch";
  Sheet* s = gfx.sheet(sheet);
  int w = 0, h = 0;
  if (s && !s->frames.empty()) {
    w = s->frames[0].r - s->frames[0].l;
    h = s->frames[0].b - s->frames[0].t;
  }
  const SDL_Rect box{x + 440, y + 8, w, h};
  const SDL_Point mouse{in.x, in.y};
  // Without the sheet the width stays 0, so the tab can be neither hovered nor clicked.
  const bool hover = w > 0 && SDL_PointInRect(&mouse, &box);
  gfx.drawPivot(sheet, hover ? (in.leftHeld ? 1 : 3) : 0, static_cast<float>(box.x), static_cast<float>(box.y));
  if (hover && in.click) {
    uiSound(1);
    clickTaken = true;
    guildSearch();
  }
}

// Without a guild it draws placeholders and returns, so the reads further down can rely on g being
// an object.
void leftColumn(int x, int y) {
  const json& g = guildState.myGuild;
  if (!g.is_object()) {
    gfx.text("Chưa có hội", x + 106, y + 55, 12, {170, 200, 240, 255}, true, 1, 0, true);
    gfx.text("?", x + 107, y + 140, 36, {90, 130, 200, 255}, true, 1, 0, true);
    return;
  }
  const json mark = guildMarkOf(jsonnum::at(g, "mark"));
  drawGuildSymbol(mark, static_cast<float>(x + 60), static_cast<float>(y + 63), 1);
  gfx.text(jsonnum::str(g, "name", ""), x + 72, y + 55, 12, kWhite, true, 0, 116, true);
  drawGuildSymbol(mark, static_cast<float>(x + 107), static_cast<float>(y + 158), 4.5f);
  // These values pair with the labels below by position, and the loop runs over exactly five, so a
  // new figure needs an entry in both arrays and a higher loop limit. A missing level reads as 1
  // and a missing capacity as 30.
  const std::string values[] = {
      jsonnum::str(g, "master", ""),
      std::to_string(jsonnum::numI64(jsonnum::at(g, "level"), 1)),
      std::to_string(jsonnum::numI64(jsonnum::at(g, "members"), 0)) + " / " +
          std::to_string(jsonnum::numI64(jsonnum::at(g, "cap"), 30)),
      fmtThousands(jsonnum::numI64(jsonnum::at(g, "points"), 0)),
      openGuild(g) ? "Tự do" : "Phải duyệt",
  };
  const char* const labels[] = {"Hội trưởng", "Cấp hội", "Thành viên", "Điểm hội", "Gia nhập"};
  for (int i = 0; i < 5; ++i) {
    const int ry = y + 256 + 28 * i;
    gfx.text(labels[i], x + 62, ry, 11, kWhite, true, 1, 80, true);
    gfx.text(values[i], x + 110, ry, 11, i == 0 ? kGuildGold : kWhite, true, 0, 78, true);
  }
}

// Searching and founding stay available while an application is pending; the pending state only
// adds its text and the cancel button.
void noGuildView(int x, int y) {
  gfx.text("Bạn chưa tham gia hội nào", x + 380, y + 84, 16, kGuildGold, true, 1, 0, true);
  drawWrappedText("Hội là nhóm người chơi cùng nhau: có chat riêng, danh sách thành viên online và điểm hội — mỗi trận "
                  "bạn chơi được +1 điểm, thắng +3. Hội trưởng có thể phong hội phó để cùng duyệt đơn, đuổi thành viên.",
                  x + 230, y + 120, 300, 12, kGuildPale, 18, 6);
  const json& applied = guildState.guildApplied;
  if (applied.is_object()) {
    gfx.text("Đang chờ duyệt đơn vào hội: " + jsonnum::str(applied, "name", ""), x + 380, y + 240, 12, kGuildBlue, false, 1,
             316, true);
    if (spriteButton("V/MyInfo/MP_Btwaitcancel", x + 408, y + 250)) {
      json msg = json::object();
      // The application is not removed here, so its text stays until onGuild stores a new state.
      guildSend("cancel", msg);
    }
  }
  if (spriteButton("V/MyInfo/MP_BtGuildentry", x + 295, y + 311)) guildSearch();
  if (spriteButton("V/MyInfo/MP_BtGuildMake", x + 295, y + 407)) guildMakeOpen();
  gfx.text("Phí tạo hội: " + fmtThousands(kGuildFee) + " vàng", x + 380, y + 440, 11, kGuildBlue, false, 1, 0, true);
}

// Empty text is ignored without a notice. The sent line is not added to the log here; onGuildChat
// appends lines as the server delivers them.
void sendChat() {
  if (guildChatField.text.empty()) return;
  // A line the link did not take stays in the field to be sent again.
  if (!net.send({{"t", "gchat"}, {"text", guildChatField.text}})) return showNotice("Chưa kết nối máy chủ.");
  guildChatField.text.clear();
  // Focus goes back to the field, so the player can type the next line at once, even after
  // clicking the send button.
  setFocus(&guildChatField);
}

void chatTab(int x, int y) {
  const SDL_Rect box{x + 220, y + 82, 320, 270};
  gfx.round(box, 5, {4, 34, 88, 255});
  const auto& lines = guildState.chat;
  if (lines.empty()) {
    gfx.text("Chưa có tin nhắn hội. Ở sảnh gõ /h <tin> cũng được.", x + 380, y + 202, 11, kGuildBlue, false, 1, 310,
             true);
  } else {
    // The clip belongs to this block only, as the input box below lies outside the log's rectangle
    // and would otherwise be cut away.
    SavedRenderState clip(gfx.renderer);
    clip.replaceClip(box);
    int ly = box.y + box.h - 20;
    // Lines are drawn from the newest at the bottom upwards. The test compares i before lowering
    // it, so index 0 is still drawn and the unsigned counter ends the loop without being used
    // after wrapping.
    for (size_t i = lines.size(); i-- > 0; ly -= 18) {
      const ChatLine& l = lines[i];
      gfx.text(l.sender + ": " + l.text, x + 228, ly, 12, l.mine ? Color{143, 240, 176, 255} : kGuildGold, false, 0,
               304, true);
      // The check follows the drawing, so the topmost line may be partly cut by the clip. From y +
      // 332 in steps of 18, the fifteenth line lands at y + 80, above the box's top at y + 82, and
      // ends the loop.
      if (ly <= box.y) break;
    }
  }
  const bool enter =
      textInputBox(guildChatField, {x + 220, y + 360, 260, 28}, "Nhắn cho cả hội…", true, kWhite, kGuildInk);
  // The button is tested before Enter so that it is drawn on each pass, including the one where
  // Enter sends the line.
  if (textButton({x + 484, y + 360, 56, 28}, "GỬI", 0, 12, true, true) || enter) sendChat();
}

// The labels of the tabs this player's role sees.
std::vector<std::string> tabLabels(const json& g) {
  std::vector<std::string> tabs = {"Thành viên", "Thông báo", "Chat hội"};
  if (isGuildStaff()) {
    const json& apply = jsonnum::at(g, "apply");
    const size_t n = apply.is_array() ? apply.size() : 0;
    // The count makes this label vary, which is why guildView does not compare against it but
    // reaches the applications page through its final else.
    tabs.push_back(n == 0 ? "Đơn xin" : "Đơn xin (" + std::to_string(n) + ")");
  }
  if (isGuildMaster()) tabs.push_back("Quản lý");
  return tabs;
}

// A master with at least one other member gets no leave button, while a master alone in the guild
// does. A missing member count reads as 0 and so does not hide it.
void leaveButton(int x, int y, const json& g) {
  if (isGuildMaster() && jsonnum::numI64(jsonnum::at(g, "members"), 0) >= 2) return;
  if (!spriteButton("V/MyInfo/MP_BtMembersecede", x + 436, y + 418)) return;
  askConfirm(
      "RỜI HỘI", "Bạn muốn rời khỏi hội?", "RỜI",
      [] {
        json msg = json::object();
        guildSend("leave", msg);
      },
      [] {});
}

void guildView(int x, int y) {
  const json& g = guildState.myGuild;
  // The tabs; only those the player's rank opens.
  const std::vector<std::string> tabs = tabLabels(g);
  // There are at least three tabs, so the division cannot be by zero. Three tabs are 112 pixels
  // wide, four 84, and five 67 with one pixel left over.
  const int n = static_cast<int>(tabs.size()), w = 336 / n;
  for (int i = 0; i < n; ++i) {
    // Five tabs leave little room: a label shrinks (in the button) rather
    // than lose its count.
    if (textButton({x + 212 + i * w, y + 44, w - 3, 24}, tabs[i], guildState.guildTab == i ? 6 : 0, 11, true, true)) {
      guildState.guildTab = i;
      // A selection belongs to the member list, so changing the tab drops it.
      guildState.selected.clear();
    }
  }
  // The number of tabs can shrink when the player loses a rank: index 4 with only three tabs left
  // falls back to 0. This must run before the index is used below.
  if (guildState.guildTab >= n || guildState.guildTab < 0) guildState.guildTab = 0;
  // The chosen tab's page.
  gfx.round({x + 212, y + 74, 336, 326}, 6, {6, 52, 130, 255});
  // The labels double as keys, so a text changed in tabLabels must change in these comparisons
  // too. A new tab without its own branch would open the applications page.
  const std::string& shown = tabs[guildState.guildTab];
  if (shown == "Chat hội")
    chatTab(x, y);
  else if (shown == "Thành viên")
    guildMembersTab(x, y);
  else if (shown == "Thông báo")
    guildNoticeTab(x, y);
  else if (shown == "Quản lý")
    guildManageTab(x, y);
  else
    guildApplyTab(x, y);
  // The next visit of the management tab starts from the saved values.
  if (shown != "Quản lý") guildState.guildSettingsDraft = nullptr;
  leaveButton(x, y, g);
}

}  // namespace

// Everything is placed relative to x and y, so the same code serves the standalone panel and the
// embedded tab.
void drawGuild(int x, int y, bool embedded) {
  const json& g = guildState.myGuild;
  // Dim the screen unless embedded; frame, title and the search tab.
  if (!embedded) gfx.fill({0, 0, 800, 600}, {0, 8, 24, 150});
  gfx.drawPivot("V/MyInfo/MP_Back_Guild", 0, static_cast<float>(x), static_cast<float>(y));
  gfx.text(g.is_object() ? "HỘI · " + jsonnum::str(g, "name", "") : std::string("BANG HỘI"), x + 14, y + 7, 15, kWhite,
           true, 0, 400, true);
  searchTab(x, y);
  gfx.drawCentered("Guild/G_back00", 0, static_cast<float>(x + 107), static_cast<float>(y + 198));
  leftColumn(x, y);
  // Exit or Escape closes the panel.
  if (spriteButton("V/MyInfo/MP_BtExit", x + 34, y + 417) || (in.escape && modal == Dialog::None)) {
    // Escape is used up here so that code running later in the same pass does not react to it
    // again. While a dialog is open the condition above leaves the key alone.
    in.escape = false;
    closePanel();
    setFocus(nullptr);
    return;
  }
  if (g.is_object())
    guildView(x, y);
  else
    noGuildView(x, y);
}

void drawGuildPanel() { drawGuild(122, 73, false); }

void guildTabPass() { drawGuild(205, 89, true); }
