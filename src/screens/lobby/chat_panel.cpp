// The chat box of the lobby and the waiting rooms: the filter tabs, the log
// of wrapped rows with their kind badges and clickable names, the scrollback,
// and the input line with its send or megaphone button.
#include <algorithm>
#include <cmath>

#include "community/community.h"
#include "records/records.h"
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"
#include "text_util.h"
#include "ui/ui.h"

std::map<const std::vector<ChatLine>*, ChatView> chatViews;

const ChatKindStyle chatKindStyles[5] = {
    {"Thường", {84, 98, 122, 240}, {125, 205, 255, 255}, {238, 242, 248, 255}},
    {"Hội", {0, 138, 100, 240}, {110, 238, 180, 255}, {175, 245, 212, 255}},
    {"Loa", {214, 118, 0, 240}, {255, 206, 96, 255}, {255, 190, 110, 255}},
    {"Mật", {168, 72, 138, 240}, {255, 150, 215, 255}, {255, 190, 232, 255}},
    {"Hệ thống", {0, 108, 190, 240}, {190, 235, 255, 255}, {190, 235, 255, 255}},
};

namespace {

constexpr int kTextSize = 11;
const Color kTabOn{51, 226, 255, 255}, kTabOff{16, 138, 233, 255};
const Color kMyName{255, 226, 64, 255};
bool inGuild() {
  if (!loggedIn || !PROF.is_object()) return false;
  const json& g = jsonnum::at(PROF, "guild");
  return g.is_string() && !g.get_ref<const std::string&>().empty();
}

ChatKind kindOf(const ChatLine& line) {
  if (line.system) return kChatSystem;
  if (line.whisper) return txt::startsWith(line.sender, "[Loa]") ? kChatMega : kChatWhisper;
  return line.guild ? kChatGuild : kChatNormal;
}

std::string displayName(const ChatLine& line) {
  if (line.system) return "";
  std::string name = line.sender;
  for (const char* tag : {"[Hội] ", "[Riêng] ", "[Loa] ", "[Loa]"})
    if (txt::startsWith(name, tag)) {
      name.erase(0, std::char_traits<char>::length(tag));
      break;
    }
  if (!name.empty() && line.guest) name += " (khách)";
  return name;
}

// The chat box takes 120 letters, which wrap to a few rows. A line sent
// longer stops at this many rows, the last one ending in "…": wrapping it
// costs what the log shows, not the length that came.
constexpr size_t kLineRowsMax = 8;

void appendLineRows(const ChatLine& line, int logW, std::vector<ChatRow>& rows) {
  const std::string name = displayName(line);
  const std::string label = name.empty() ? "" : name + ":";
  const int boldExtra = label.empty() ? 0 : gfx.textW(label, kTextSize, true) - gfx.textW(label, kTextSize, false);
  const int base = logW - (chatBadgeWidth() + 4) - 10;
  // The rows show no more characters than this, at four bytes each: no
  // more of the text is copied.
  const size_t most = 4 * kLineRowsMax * (lineHold(base) + 1);
  const std::string full = label.empty() ? line.text.substr(0, most) : label + " " + line.text.substr(0, most);
  // The first row is narrower by what the bold name takes more.
  WrapRule rule;
  rule.size = kTextSize;
  rule.maxW = base;
  rule.firstW = base - boldExtra;
  rule.maxLines = kLineRowsMax;
  rule.restOnLast = true;
  std::vector<std::string> cut = wrapLines(full, rule);
  // A line stopped at the last row carries its rest there: cut, it ends in
  // "…" inside the row (a row that fits stays as it is).
  if (cut.size() == kLineRowsMax)
    cut.back() = cutText(cut.back(), kTextSize, false, base);
  for (size_t i = 0; i < cut.size(); ++i) {
    ChatRow r;
    r.text = cut[i];
    r.kind = kindOf(line);
    r.first = i == 0;
    r.mine = line.mine;
    r.sender = line.sender;
    r.guest = line.guest;
    r.pid = line.pid;
    if (r.first && !label.empty()) r.nameLen = txt::startsWith(r.text, label.c_str()) ? label.size() : r.text.size();
    rows.push_back(std::move(r));
  }
}

int rowHeightOf(bool lobby) { return lobby ? 12 : 14; }

void selectTab(ChatView& v, int i) {
  uiSound(1);
  clickTaken = true;
  if (v.tab != i) {
    v.tab = i;
    v.scroll = 0;
  }
}

void drawTabLabel(const char* label, int x, bool on, int cut) {
  gfx.text(label, x, 408, 12, on ? kTabOn : kTabOff, true, 1, cut, on);
}

void drawTabs(ChatView& v) {
  const bool guild = inGuild();
  if (!guild && v.tab == 2) v.tab = 1;
  if (rpgChannel && gfx.frames("V/RPG/RPG_LB_CT_Tab-L") > 0 && gfx.frames("V/RPG/RPG_LB_CT_Tab-R") > 0) {
    if (v.tab > 1) v.tab = 1;
    gfx.drawPivot("V/RPG/RPG_LB_CT_Tab-L", v.tab == 0 ? 3 : 0, 210, 405);
    gfx.drawPivot("V/RPG/RPG_LB_CT_Tab-R", v.tab == 1 ? 3 : 0, 492, 405);
    drawTabLabel("Thông báo", 351, v.tab == 0, 260);
    drawTabLabel("Tất cả", 633, v.tab == 1, 260);
    if (in.leftPressed && in.y >= 405 && in.y < 427) {
      if (in.x >= 210 && in.x < 492) selectTab(v, 0);
      else if (in.x >= 492 && in.x < 774) selectTab(v, 1);
    }
    return;
  }
  static const char* const kSprites[3] = {"V/Lobby/LB_CT_Tab-L", "V/Lobby/LB_CT_Tab-C", "V/Lobby/LB_CT_Tab-R"};
  static const char* const kLabels[3] = {"Thông báo", "Tất cả", "Hội"};
  for (int i = 0; i < (guild ? 3 : 2); ++i) {
    gfx.drawPivot(kSprites[i], v.tab == i ? 3 : 0, 210 + 188 * i, 405);
    drawTabLabel(kLabels[i], 304 + 188 * i, v.tab == i, 180);
    if (in.leftPressed && in.x >= 210 + 188 * i && in.x < 398 + 188 * i && in.y >= 405 && in.y < 427) selectTab(v, i);
  }
}

void scrollRows(ChatView& v, const std::vector<ChatLine>& lines, const SDL_Rect& log, int rows, int rowH,
                bool lobby) {
  const int visible = std::max(1, log.h / rowH);
  const int maxScroll = std::max(0, rows - visible);
  if (mouseIn(log) && in.wheel != 0) v.scroll += lobby ? in.wheel : 2 * in.wheel;
  // A reader who scrolled back keeps roughly the same rows in view.
  if (lines.size() > v.seenLines && v.seenLines != 0 && v.scroll > 0)
    v.scroll += static_cast<int32_t>(lines.size() - v.seenLines);
  v.seenLines = lines.size();
  v.scroll = std::clamp(v.scroll, 0, maxScroll);
  if (!lobby) return;
  ScrollStyle style;
  style.upSheet = "V/Etc/VScroll_BtUp";
  style.downSheet = "V/Etc/VScroll_BtDown";
  style.thumbSheet = "V/Etc/VScroll_Ball";
  style.disabledFrame = 2;
  style.thumbColour = {90, 170, 240, 255};
  int pos = v.scroll;
  drawScrollbar(41, {747, 429, 19, 18}, {747, 499, 19, 18}, &pos, {747, 447, 19, 52}, maxScroll, visible, &style,
                false, true);
  v.scroll = pos;
}

std::string chatScope(const std::string& sender) {
  if (txt::startsWith(sender, "[Riêng] ")) return "pm";
  if (txt::startsWith(sender, "[Hội] ")) return "guild";
  return scene == Scene::Room || scene == Scene::Match ? "room" : "lobby";
}

void takeNameClick() {
  in.click = false;
  uiSound(1);
}

void nameClick(const ChatRow& row, const SDL_Rect& box) {
  if (box.w <= 0 || box.h <= 0 || !mouseIn(box)) return;
  if (!blockRepOn) {
    if (row.kind != kChatMega || row.guest || row.sender.size() < 7) return;
    const std::string name = row.sender.substr(txt::startsWith(row.sender, "[Loa] ") ? 6 : 5);
    if (name.empty() || name == myName) return;
    if (overlayOpen || !(in.leftPressed || in.click)) return;
    if (in.leftPressed) clickTaken = true;
    takeNameClick();
    showPlayer(name);
    return;
  }
  if (row.kind == kChatSystem || row.mine) return;
  const std::string name = stripChatTag(row.sender);
  if (name.empty() || name == myName || txt::startsWith(name, "bạn → ") || name == "HỆ THỐNG") return;
  if (overlayOpen || !in.click) return;
  clickTaken = true;
  takeNameClick();
  openChatPlayerMenu(name, row.pid, row.guest, chatScope(row.sender));
}

void drawRow(const ChatRow& row, const SDL_Rect& log, int y, int rowH) {
  const int W = chatBadgeWidth();
  const ChatKindStyle& st = chatKindStyles[row.kind];
  if (row.first) {
    const int top = y + 9 - rowH / 2;
    gfx.round({log.x + 6, top, W, rowH}, 3, st.badge);
    gfx.fill({log.x + 8, top, W - 4, 1}, {255, 255, 255, 70});
    const int ly = y + 9 - static_cast<int>(std::lround(gfx.capMid(8, true)));
    gfx.text(st.label, log.x + 6 + W / 2, ly, 8, kWhite, true, 1);
  }
  const Color nameColour = row.mine && (row.kind == kChatNormal || row.kind == kChatGuild) ? kMyName : st.name;
  const int x = log.x + W + 10;
  if (!row.first || row.nameLen == 0) {
    gfx.text(row.text, x, y, kTextSize, st.text, false, 0, 0, true);
    return;
  }
  const std::string name = row.text.substr(0, row.nameLen);
  const int nameW = gfx.textW(name, kTextSize, true);
  gfx.text(name, x, y, kTextSize, nameColour, true, 0, 0, true);
  if (row.nameLen < row.text.size())
    gfx.text(row.text.substr(row.nameLen), x + nameW, y, kTextSize, st.text, false, 0, 0, true);
  const int y0 = std::max(log.y, y);
  nameClick(row, {x, y0, std::min(nameW, log.x + log.w - x), std::min(rowH, log.y + log.h - y0)});
}

void drawRows(const std::vector<ChatRow>& rows, const ChatView& v, const SDL_Rect& log, int rowH) {
  SavedRenderState clip(gfx.renderer);
  clip.replaceClip(log);
  int y = log.y + log.h - 15;
  for (int i = static_cast<int>(rows.size()) - 1 - v.scroll; i >= 0 && y > log.y - rowH; --i, y -= rowH)
    drawRow(rows[i], log, y, rowH);
}

void drawInput(std::vector<ChatLine>& lines, const SDL_Rect& caption, const SDL_Rect& input, const SDL_Rect& button,
               const std::string& captionText, bool lobby) {
  gfx.text(captionText, caption.x + caption.w / 2, caption.y + 4, 11, {207, 228, 255, 255}, true, 1, 0, true);
  bool submit =
      textInputBox(chatField, input, "Nhập tin nhắn rồi bấm Enter…", false, {8, 40, 96, 255}, kWhite);
  if (lobby && gfx.frames("V/Etc/BtSpeaker_Speaker") > 0) {
    if (sceneButton("V/Etc/BtSpeaker_Speaker", button.x, button.y)) {
      if (!txt::startsWith(chatField.text, "/loa ")) chatField.text = "/loa " + chatField.text;
      setFocus(&chatField);
    }
  } else if (textButton(button, ">", 0, 14, true, false)) {
    submit = true;
  }
  if (submit) chatSubmit(lines);
}

}  // namespace

int chatBadgeWidth() {
  int widest = 0;
  for (const ChatKindStyle& st : chatKindStyles) widest = std::max(widest, gfx.textW(st.label, 8, true));
  return widest + 10;
}

std::vector<ChatRow> chatRows(const std::vector<ChatLine>& lines, int tab, int logW) {
  std::vector<ChatRow> rows;
  for (const ChatLine& line : lines) {
    if (tab == 0 && !line.system) continue;
    if (tab == 2 && !line.guild) continue;
    appendLineRows(line, logW, rows);
  }
  return rows;
}

void openChatPlayerMenu(const std::string& name, const std::string& pid, bool guest, const std::string& scope) {
  if (name.empty() || name == myName) return;
  brState.playerMenuName = name;
  brState.playerMenuPid = guest ? pid : "";
  brState.playerMenuScope = scope;
  brState.playerMenuGuest = guest;
  brState.playerMenuAtMouse = true;
  openDialog(Dialog::PlayerMenu);
  in.leftPressed = false;
}

namespace {

// The wrapped rows of one chat log as last drawn. Wrapping measures every
// word of every line, which costs more than drawing the rows, so it is
// redone only when the lines, the tab, the width or the fonts change.
struct ChatRowsMemo {
  std::vector<ChatLine> lines;
  int tab = -1, logW = -1;
  float scale = 0;
  uint32_t widthEpoch = 0;
  std::vector<ChatRow> rows;
};
std::map<const std::vector<ChatLine>*, ChatRowsMemo> chatRowsMemos;

// Every field the rows are made from (the stored time is not one of them).
bool sameRowsSource(const ChatLine& a, const ChatLine& b) {
  return a.sender == b.sender && a.text == b.text && a.system == b.system && a.mine == b.mine &&
         a.guest == b.guest && a.whisper == b.whisper && a.guild == b.guild && a.pid == b.pid;
}

const std::vector<ChatRow>& memoChatRows(const std::vector<ChatLine>& lines, int tab, int logW) {
  ChatRowsMemo& m = chatRowsMemos[&lines];
  const bool same = m.tab == tab && m.logW == logW && m.scale == gfx.uiScale && m.widthEpoch == gfx.widthEpoch &&
                    std::equal(lines.begin(), lines.end(), m.lines.begin(), m.lines.end(), sameRowsSource);
  if (!same) {
    m.rows = chatRows(lines, tab, logW);
    m.lines = lines;
    m.tab = tab, m.logW = logW;
    m.scale = gfx.uiScale;
    m.widthEpoch = gfx.widthEpoch;
  }
  return m.rows;
}

}  // namespace

void drawChatPanel(std::vector<ChatLine>& lines, SDL_Rect log, SDL_Rect caption, SDL_Rect input, SDL_Rect button,
                   const std::string& captionText, bool lobby) {
  ChatView& v = chatViews[&lines];                                  // each log keeps its own tab and scroll
  if (lobby) drawTabs(v);                                           // only the lobby's log has tabs
  const int rowH = rowHeightOf(lobby);
  const std::vector<ChatRow>& rows = memoChatRows(lines, v.tab, log.w);  // wrapped once per tab and width
  scrollRows(v, lines, log, static_cast<int>(rows.size()), rowH, lobby);  // new lines follow the bottom
  drawRows(rows, v, log, rowH);
  drawInput(lines, caption, input, button, captionText, lobby);
}
