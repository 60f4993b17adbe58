// Breaking texts into lines by pixel width, measured with the client's own
// font metrics. The lines are worked out on every frame they are drawn;
// only the measured widths are cached (by the text layer).
#include <cstdint>

#include "ui/ui.h"
#include "ui/ui_internal.h"

namespace {

// The notice dialogs' text area: 7 lines of 16 px centred on x 387, 240 px
// wide; wrapping at 236 leaves a 2-px margin each side.
constexpr int kNoticeLines = 7, kNoticeTop = 249, kNoticeStep = 16, kNoticeX = 387, kNoticeWrap = 236,
              kNoticeCut = 240;

}  // namespace

std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

std::vector<PlacedLine> wrappedTextLayout(const std::string& text, int x, int y, int maxW, int size, Color colour,
                                          int lineH, int maxLines) {
  // Only what the lines can show is looked at: with a limit, no more
  // characters than its lines hold, and no word longer than one line, which
  // the text layer cuts past there anyway. Runs of spaces give no empty words.
  const size_t hold = 4 * (lineHold(maxW) + 1);  // bytes of more characters than a line shows
  const size_t most = maxLines > 0 ? (size_t)maxLines * hold : text.size();
  std::vector<std::string> words;
  size_t taken = 0;
  for (size_t at = 0; at < text.size() && taken < most;) {
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) {
      words.push_back(text.substr(at, std::min(end - at, hold)));
      taken += words.back().size();
    }
    at = end + 1;
  }
  std::vector<PlacedLine> out;
  std::string line;
  int row = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string candidate = line.empty() ? words[i] : line + " " + words[i];
    if (!line.empty() && gfx.textW(candidate, size, false) > maxW) {
      if (row == maxLines - 1) {
        // The last allowed line carries the rest, up to more than it can
        // show; the text layer cuts it.
        for (size_t k = i; k < words.size() && line.size() <= hold; ++k) line += " " + words[k];
        out.push_back({line, x, y + lineH * row, colour});
        return out;
      }
      out.push_back({line, x, y + lineH * row, colour});
      ++row;
      line = words[i];
    } else {
      line = std::move(candidate);
    }
  }
  if (!line.empty()) out.push_back({line, x, y + lineH * row, colour});
  return out;
}

void drawWrappedText(const std::string& text, int x, int y, int maxW, int size, Color colour, int lineH,
                     int maxLines) {
  // Every line of a paragraph keeps its size, the cut last one too.
  for (const PlacedLine& l : wrappedTextLayout(text, x, y, maxW, size, colour, lineH, maxLines))
    gfx.text(l.text, l.x, l.y, size, l.colour, false, 0, maxW, false, TextFit::Keep);
}

namespace {

// The lines of wrapText, at most `most` of them, each word held to `cap`
// bytes (a line shows fewer: the text layer cuts the rest anyway).
std::vector<std::string> wrapLines(const std::string& text, int size, int maxW, size_t most, size_t cap) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : splitAt(text, '\n')) {
    if (lines.size() >= most) break;
    std::string line;
    for (std::string& token : splitAt(paragraph, ' ')) {
      if (token.size() > cap) token.resize(cap);
      std::string candidate = line.empty() ? token : line + " " + token;
      // Measured bold although most callers draw plain: lines wrap a
      // little early rather than overflow.
      if (!line.empty() && gfx.textW(candidate, size, true) > maxW) {
        lines.push_back(std::move(line));
        if (lines.size() >= most) return lines;
        line = std::move(token);
      } else {
        line = std::move(candidate);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int size, int maxW) {
  return wrapLines(text, size, maxW, SIZE_MAX, SIZE_MAX);
}

void drawTextWrapped(const std::string& text, int x, int y, int maxW, int maxLines, Color colour, int size) {
  if (maxLines <= 0) return;
  const std::vector<std::string> lines =
      wrapLines(text, size, maxW, static_cast<size_t>(maxLines), 4 * (lineHold(maxW) + 1));
  for (size_t i = 0; i < lines.size(); ++i)
    gfx.text(lines[i], x, y + static_cast<int>(i) * (size + 4), size, colour, false, 0, maxW, true, TextFit::Keep);
}

std::vector<PlacedLine> noticeLinesLayout(const NoticeLine* first, const NoticeLine* last) {
  std::vector<PlacedLine> out;
  // The area shows 7 lines: a text is wrapped no further than they reach.
  for (const NoticeLine* p = first; p != last && out.size() < kNoticeLines; ++p)
    for (std::string& line : wrapLines(p->text, 12, kNoticeWrap, kNoticeLines - out.size(), 4 * (lineHold(kNoticeCut) + 1)))
      out.push_back({std::move(line), kNoticeX, 0, p->colour});
  const int n = static_cast<int>(out.size());
  const int top = kNoticeTop + kNoticeStep * ((kNoticeLines - n) / 2);  // fewer lines sit centred
  for (int i = 0; i < n; ++i) out[i].y = top + kNoticeStep * i;
  return out;
}

void buildNoticeLines(const NoticeLine* first, const NoticeLine* last) {
  for (const PlacedLine& l : noticeLinesLayout(first, last))
    gfx.text(l.text, l.x, l.y, 12, l.colour, true, 1, kNoticeCut, true);
}
