// Chat lines turned into coloured rows of the pixel font.
#include "match/field/chat_log.h"

#include "match/field/pixel_font.h"
#include "common/common.h"
#include "text_util.h"

namespace {

constexpr Color kChatYellow{255, 255, 0, 255};
constexpr Color kChatCyan{0, 255, 255, 255};
constexpr Color kChatSystemRed{255, 140, 140, 255};
constexpr Color kChatGuildViolet{235, 160, 255, 255};
constexpr int kChatRowW = 442;
const char* const kChatIndent = "      ";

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

void wrapChatLine(const std::vector<ChatSeg>& segs, const std::string& icon, std::vector<ChatLogRow>& out) {
  const int indentW = pixelTextW(kChatIndent);
  int x = icon.empty() ? 0 : 12;
  ChatLogRow row;
  row.icon = icon;
  std::string piece;
  for (const ChatSeg& seg : segs) {
    for (size_t i = 0; i < seg.text.size();) {
      const Utf8Char c = nextUtf8Char(seg.text, i);
      const bool feed = c.cp == '\n';
      const int w = feed ? 0 : pixelCharW(seg.text, c);
      if (feed || (x + w > kChatRowW && x > indentW)) {
        if (!piece.empty()) row.segs.push_back({piece, seg.colour});
        out.push_back(std::move(row));
        row = ChatLogRow();
        row.segs.push_back({kChatIndent, seg.colour});
        x = indentW;
        piece.clear();
        if (feed) continue;
      }
      piece.append(c.bad ? std::string("?") : seg.text.substr(c.at, c.len));
      x += w;
    }
    if (!piece.empty()) row.segs.push_back({piece, seg.colour});
    piece.clear();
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

void matchChatRows(uint32_t now, std::vector<ChatLogRow>& pinned, std::vector<ChatLogRow>& rows) {
  if (speakerLines) {
    std::vector<const ChatLine*> picked;
    for (auto it = chatRoom.rbegin(); it != chatRoom.rend() && picked.size() < 3; ++it)
      if (isSpeakerLine(*it) && now - it->ticks < 40000 && !chatIsBlocked(*it)) picked.push_back(&*it);
    for (auto it = picked.rbegin(); it != picked.rend(); ++it)
      wrapChatLine(chatLineSegments(**it), "V/Dialog/SpeakerIcon", pinned);
    if (pinned.size() > 3) pinned.erase(pinned.begin(), pinned.end() - 3);
  }
  for (const ChatLine& line : chatRoom) {
    if (isSpeakerLine(line) || now - line.ticks > 4999 || chatIsBlocked(line)) continue;
    wrapChatLine(chatLineSegments(line), "", rows);
  }
  const size_t keep = static_cast<size_t>(std::max(0, (65 - 13 * static_cast<int>(pinned.size())) / 13));
  if (rows.size() > keep) rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(keep));
}

std::string chatInputTail(std::string text, int maxW) {
  while (!text.empty() && pixelTextW(text) > maxW) {
    size_t i = 0;
    nextUtf8Char(text, i);  // one whole character, or one stray byte
    text.erase(0, i);
  }
  return text;
}
