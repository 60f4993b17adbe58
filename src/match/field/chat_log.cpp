// Chat lines turned into coloured rows of the pixel font.
#include "match/field/chat_log.h"

#include <algorithm>
#include <deque>
#include <string_view>

#include "match/field/pixel_font.h"
#include "common/common.h"
#include "ui/ui.h"
#include "text_util.h"

namespace {

constexpr Color kChatYellow{255, 255, 0, 255};
constexpr Color kChatCyan{0, 255, 255, 255};
constexpr Color kChatSystemRed{255, 140, 140, 255};
constexpr Color kChatGuildViolet{235, 160, 255, 255};
constexpr int kChatRowW = 442;
const char* const kChatIndent = "      ";
const char* const kEllipsis = "\xE2\x80\xA6";

}  // namespace

bool isSpeakerLine(const ChatLine& line) { return line.whisper && txt::startsWith(line.sender, "[Loa]"); }

bool chatIsBlocked(const ChatLine& line) {
  if (line.system || blockedNames.empty()) return false;
  return blockedNames.count(stripChatTag(line.sender)) > 0;
}

std::vector<ChatSeg> chatLineSegments(const ChatLine& line) {
  if (isSpeakerLine(line)) {
    const std::string name = line.sender.size() > 6 ? line.sender.substr(6) : std::string();
    return {{name.empty() ? line.text : name + " : " + line.text, kChatCyan}};
  }
  if (line.system) {
    const bool cheer = txt::startsWith(line.text, "Mọi người chúc mừng") ||
                       (txt::startsWith(line.text, "Chúc mừng ") && line.text.find(" nhận được ") != std::string::npos);
    return {{line.text, cheer ? kChatYellow : kChatSystemRed}};
  }
  if (line.whisper) {
    std::string name = line.sender;
    if (txt::startsWith(name, "[Riêng] ")) name = name.substr(std::string("[Riêng] ").size());
    const std::string toPrefix = "bạn → ";
    const std::string label = txt::startsWith(name, toPrefix) ? myName + " -> " + name.substr(toPrefix.size())
                                                               : name + " -> " + myName;
    return {{label + " : " + line.text, kChatYellow}};
  }
  if (line.guild) return {{line.sender + " : " + line.text, line.mine ? kChatYellow : kChatGuildViolet}};
  return {{line.sender + " : " + line.text, line.mine ? kChatYellow : kWhite}};
}

void wrapChatLine(const std::vector<ChatSeg>& segs, const std::string& icon, std::vector<ChatLogRow>& out,
                  size_t maxRows, bool more) {
  const size_t first = out.size();
  const int indentW = pixelTextW(kChatIndent);
  // No row holds more characters than a row of its width can show, marks
  // that take no room included.
  const size_t rowChars = lineHold(kChatRowW);
  int x = icon.empty() ? 0 : 12;
  ChatLogRow row;
  row.icon = icon;
  std::string piece;
  std::vector<std::pair<size_t, int>> marks;  // where each character of the piece starts, and its width
  // The last row kept ends in "…" inside the row: characters go from its
  // end until the ellipsis fits.
  auto endHeld = [&](const Color& colour) {
    const int ellW = pixelTextW(kEllipsis);
    while (!marks.empty() && x + ellW > kChatRowW) {
      x -= marks.back().second;
      piece.resize(marks.back().first);
      marks.pop_back();
    }
    row.segs.push_back({piece + kEllipsis, colour});
    out.push_back(std::move(row));
  };
  for (const ChatSeg& seg : segs) {
    for (size_t i = 0; i < seg.text.size();) {
      const Utf8Char c = nextUtf8Char(seg.text, i);
      const bool feed = c.cp == '\n';
      const int w = feed ? 0 : pixelCharW(seg.text, c);
      if (feed || (x + w > kChatRowW && x > indentW) || marks.size() >= rowChars) {
        if (maxRows > 0 && out.size() - first + 1 >= maxRows) return endHeld(seg.colour);
        if (!piece.empty()) row.segs.push_back({piece, seg.colour});
        out.push_back(std::move(row));
        row = ChatLogRow();
        row.segs.push_back({kChatIndent, seg.colour});
        x = indentW;
        piece.clear();
        marks.clear();
        if (feed) continue;
      }
      marks.emplace_back(piece.size(), w);
      piece.append(c.bad ? std::string("?") : seg.text.substr(c.at, c.len));
      x += w;
    }
    if (more && &seg == &segs.back()) return endHeld(seg.colour);
    if (!piece.empty()) row.segs.push_back({piece, seg.colour});
    piece.clear();
    marks.clear();
  }
  if (!row.icon.empty() || !row.segs.empty()) out.push_back(std::move(row));
}

void drawChatLine(const ChatLogRow& row, int y) {
  int x = 25;
  if (!row.icon.empty() && gfx.frames(row.icon) >= 1) {
    gfx.drawPivot(row.icon, 0, 25, static_cast<float>(y - 1), 255);
    x = 37;
  }
  for (const ChatSeg& seg : row.segs) x = drawPixelText(seg.text, x, y, seg.colour);
}

namespace {

// A chat line is shown in no more rows than this, the last ending in "…",
// and no more of it than those rows can hold is looked at: a line sent
// longer costs what the log shows, not what came.
constexpr size_t kLineRowsMax = 8;

// The bytes of a sender or a text that the rows can show: as many
// characters as the rows hold, at four bytes each.
size_t heldBytes() { return 4 * kLineRowsMax * (lineHold(kChatRowW) + 1); }

// The start of s to `most` bytes, never ending inside a character.
std::string_view heldPart(const std::string& s, size_t most) {
  if (s.size() <= most) return s;
  return txt::firstChars(s, std::string_view::npos, most);
}

// The rows of one line as wrapped when it first showed, with what they
// were made from: a line is wrapped once, not every frame it shows.
struct HeldRows {
  ChatLine line;  // its sender and text held to what the rows show
  size_t senderSize = 0, textSize = 0;
  std::string icon, me;
  float scale = 0;
  uint32_t widthEpoch = 0;
  bool used = false;
  std::vector<ChatLogRow> rows;
};
// A deque: rows handed out stay where they are while new lines are wrapped.
std::deque<HeldRows> heldRows;

bool sameSource(const HeldRows& h, const ChatLine& l, const std::string& icon, size_t most) {
  return h.line.ticks == l.ticks && h.line.system == l.system && h.line.mine == l.mine &&
         h.line.whisper == l.whisper && h.line.guild == l.guild && h.senderSize == l.sender.size() &&
         h.textSize == l.text.size() && h.icon == icon && h.me == myName && h.scale == gfx.uiScale &&
         h.widthEpoch == gfx.widthEpoch && h.line.sender == heldPart(l.sender, most) &&
         h.line.text == heldPart(l.text, most);
}

const std::vector<ChatLogRow>& rowsOf(const ChatLine& l, const std::string& icon) {
  const size_t most = heldBytes();
  for (HeldRows& h : heldRows)
    if (sameSource(h, l, icon, most)) {
      h.used = true;
      return h.rows;
    }
  HeldRows h;
  h.line.ticks = l.ticks;
  h.line.system = l.system, h.line.mine = l.mine, h.line.whisper = l.whisper, h.line.guild = l.guild;
  h.line.sender = heldPart(l.sender, most);
  h.line.text = heldPart(l.text, most);
  h.senderSize = l.sender.size(), h.textSize = l.text.size();
  h.icon = icon, h.me = myName;
  h.scale = gfx.uiScale, h.widthEpoch = gfx.widthEpoch;
  h.used = true;
  const bool more = h.line.text.size() < l.text.size() || h.line.sender.size() < l.sender.size();
  wrapChatLine(chatLineSegments(h.line), icon, h.rows, kLineRowsMax, more);
  heldRows.push_back(std::move(h));
  return heldRows.back().rows;
}

// Appends the last `keep` rows of the lines, oldest first; only the lines
// those rows come from are wrapped or looked up.
void lastRows(const std::vector<const ChatLine*>& lines, const std::string& icon, size_t keep,
              std::vector<ChatLogRow>& out) {
  std::vector<const std::vector<ChatLogRow>*> taken;
  size_t n = 0;
  for (auto it = lines.rbegin(); it != lines.rend() && n < keep; ++it) {
    taken.push_back(&rowsOf(**it, icon));
    n += taken.back()->size();
  }
  size_t skip = n > keep ? n - keep : 0;
  for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    for (const ChatLogRow& r : **it) {
      if (skip > 0) {
        --skip;
        continue;
      }
      out.push_back(r);
    }
}

}  // namespace

void matchChatRows(uint32_t now, std::vector<ChatLogRow>& pinned, std::vector<ChatLogRow>& rows) {
  for (HeldRows& h : heldRows) h.used = false;
  if (speakerLines) {
    std::vector<const ChatLine*> picked;
    for (auto it = chatRoom.rbegin(); it != chatRoom.rend() && picked.size() < 3; ++it)
      if (isSpeakerLine(*it) && now - it->ticks < 40000 && !chatIsBlocked(*it)) picked.push_back(&*it);
    std::reverse(picked.begin(), picked.end());
    lastRows(picked, "V/Dialog/SpeakerIcon", 3, pinned);
  }
  std::vector<const ChatLine*> shown;
  for (const ChatLine& line : chatRoom)
    if (!isSpeakerLine(line) && now - line.ticks <= 4999 && !chatIsBlocked(line)) shown.push_back(&line);
  const size_t keep = static_cast<size_t>(std::max(0, (65 - 13 * static_cast<int>(pinned.size())) / 13));
  lastRows(shown, "", keep, rows);
  // Lines no longer shown are forgotten.
  std::erase_if(heldRows, [](const HeldRows& h) { return !h.used; });
}

std::string chatInputTail(std::string text, int maxW) {
  text.erase(0, shownStart(text, maxW, 1, pixelTextW));
  return text;
}
