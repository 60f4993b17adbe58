// Breaking texts into lines by pixel width, measured with the client's own
// font metrics. The lines are worked out on every frame they are drawn;
// only the measured widths are cached (by the text layer).
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "ui/ui.h"
#include "ui/ui_internal.h"
#include "text_util.h"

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

namespace {

constexpr int kCanvasW = 800, kCanvasH = 600;

// Bytes of more characters than a line of maxW shows, at four bytes each; a
// line without a width is the canvas's.
size_t lineBytes(int maxW) { return 4 * (lineHold(maxW > 0 ? std::min(maxW, kCanvasW) : kCanvasW) + 1); }

// The start of t to at most `most` bytes, never ending inside a character.
std::string_view heldStart(std::string_view t, size_t most) {
  if (t.size() <= most) return t;
  return txt::firstChars(t, std::string_view::npos, most);
}

using txt::charsEnd;

class Wrapper {
 public:
  explicit Wrapper(const WrapRule& r) : r_(r) {}

  std::vector<std::string> run(std::string_view text) {
    if (r_.maxLines == 0) return {};
    // The lines show no more than this: each one line of its width.
    const size_t perLine = lineBytes(r_.maxW);
    const std::string_view t =
        r_.maxLines < text.size() / perLine ? heldStart(text, (r_.maxLines + 1) * perLine) : text;
    for (size_t pos = 0; !done_;) {
      size_t end = pos;
      while (end < t.size() && t[end] != ' ' && !(r_.newlines && t[end] == '\n')) ++end;
      add(wordOf(t.substr(pos, end - pos)));
      if (done_ || end >= t.size()) break;
      if (t[end] == '\n') emit(std::exchange(line_, std::string()));
      pos = end + 1;
    }
    if (!done_ && (!line_.empty() || r_.emptyLast)) emit(std::move(line_));
    return std::move(lines_);
  }

 private:
  // A word as the lines take it: without "\r" when the rule drops it, and
  // with more characters than a line shows only by one (the text layer cuts
  // such a word where it is drawn, and the line's width is all of it); a
  // word cut into pieces fills as many lines as the text is held to.
  std::string wordOf(std::string_view w) const {
    const size_t most = r_.breakWords ? w.size() : lineHold(r_.maxW > 0 ? r_.maxW : kCanvasW) + 1;
    std::string word;
    if (!r_.dropCR) {
      word.assign(w.substr(0, charsEnd(w, most)));
      return word;
    }
    for (char c : w.substr(0, charsEnd(w, 2 * most)))
      if (c != '\r') word += c;
    word.resize(charsEnd(word, most));
    return word;
  }

  // A text of more characters than a line shows never fits, and is not
  // measured.
  bool fits(std::string_view s) const {
    if (r_.maxW <= 0) return true;
    const int w = lines_.empty() && r_.firstW > 0 ? r_.firstW : r_.maxW;
    return charsEnd(s, lineHold(w) + 1) == s.size() && gfx.textW(std::string(s), r_.size, r_.bold) <= w;
  }

  void emit(std::string l) {
    lines_.push_back(std::move(l));
    if (lines_.size() >= r_.maxLines) done_ = true;
  }

  void add(std::string word) {
    if (word.empty() && !r_.keepSpaces) return;
    if (carrying_) {
      // The last line takes the rest until it is longer than it can show.
      line_ += " " + word;
      if (line_.size() > lineBytes(r_.maxW)) emit(std::move(line_));
      return;
    }
    std::string candidate = line_.empty() ? word : line_ + " " + word;
    if ((line_.empty() && !r_.breakWords) || fits(candidate)) {
      line_ = std::move(candidate);
      return;
    }
    if (r_.restOnLast && lines_.size() + 1 == r_.maxLines) {
      carrying_ = true;
      line_ = std::move(candidate);
      if (line_.size() > lineBytes(r_.maxW)) emit(std::move(line_));
      return;
    }
    if (!line_.empty()) {
      emit(std::exchange(line_, std::string()));
      if (done_) return;
    }
    line_ = r_.breakWords ? breakWord(word) : std::move(word);
  }

  // Emits the pieces of a word too wide for a line, each the longest start
  // that fits with "-" after it (one character at the least, never the
  // whole rest); returns the rest, which fits or is one character.
  std::string breakWord(std::string_view rest) {
    while (!done_ && txt::charLen(rest, 0) < rest.size() && !fits(rest)) {
      std::vector<size_t> ends;  // the ends of the starts a line may show
      for (size_t i = 0; ends.size() <= lineHold(r_.maxW);) {
        i += txt::charLen(rest, i);
        if (i >= rest.size()) break;
        ends.push_back(i);
      }
      // Doubling first, then halving: a piece costs measures of about its
      // own length, not of the most a line could hold.
      auto pieceFits = [&](size_t k) { return fits(std::string(rest.substr(0, ends[k - 1])) + "-"); };
      size_t lo = 1, hi = 2;
      while (hi <= ends.size() && pieceFits(hi)) {
        lo = hi;
        hi *= 2;
      }
      hi = std::min(hi, ends.size() + 1);
      while (hi - lo > 1) {
        const size_t mid = lo + (hi - lo) / 2;
        if (pieceFits(mid))
          lo = mid;
        else
          hi = mid;
      }
      emit(std::string(rest.substr(0, ends[lo - 1])) + "-");
      rest.remove_prefix(ends[lo - 1]);
    }
    return std::string(rest);
  }

  const WrapRule& r_;
  std::vector<std::string> lines_;
  std::string line_;
  bool done_ = false, carrying_ = false;
};

}  // namespace

std::vector<std::string> wrapLines(std::string_view text, const WrapRule& rule) { return Wrapper(rule).run(text); }

size_t canvasLines(int lineH) { return static_cast<size_t>(kCanvasH / std::max(lineH, 1) + 1); }

std::vector<PlacedLine> wrappedTextLayout(const std::string& text, int x, int y, int maxW, int size, Color colour,
                                          int lineH, int maxLines) {
  WrapRule rule;
  rule.size = size;
  rule.maxW = maxW;
  rule.maxLines = maxLines > 0 ? static_cast<size_t>(maxLines) : canvasLines(lineH);
  // The last allowed line carries the rest, up to more than it can show;
  // the text layer cuts it.
  rule.restOnLast = maxLines > 0;
  std::vector<PlacedLine> out;
  int row = 0;
  for (std::string& line : wrapLines(text, rule)) out.push_back({std::move(line), x, y + lineH * row++, colour});
  return out;
}

void drawWrappedText(const std::string& text, int x, int y, int maxW, int size, Color colour, int lineH,
                     int maxLines) {
  // Every line of a paragraph keeps its size, the cut last one too.
  for (const PlacedLine& l : wrappedTextLayout(text, x, y, maxW, size, colour, lineH, maxLines))
    gfx.text(l.text, l.x, l.y, size, l.colour, false, 0, maxW, false, TextFit::Keep);
}

namespace {

// The lines of wrapText, at most `most` of them: newlines honoured, runs of
// spaces kept inside a line. Measured bold although most callers draw
// plain: lines wrap a little early rather than overflow.
std::vector<std::string> paragraphLines(const std::string& text, int size, int maxW, size_t most) {
  WrapRule rule;
  rule.size = size;
  rule.bold = true;
  rule.maxW = maxW;
  rule.maxLines = most;
  rule.newlines = rule.keepSpaces = rule.emptyLast = true;
  return wrapLines(text, rule);
}

}  // namespace

std::vector<std::string> wrapText(const std::string& text, int size, int maxW) {
  // No caller shows more lines than the canvas holds.
  return paragraphLines(text, size, maxW, canvasLines(size));
}

void drawTextWrapped(const std::string& text, int x, int y, int maxW, int maxLines, Color colour, int size) {
  if (maxLines <= 0) return;
  const std::vector<std::string> lines = paragraphLines(text, size, maxW, static_cast<size_t>(maxLines));
  for (size_t i = 0; i < lines.size(); ++i)
    gfx.text(lines[i], x, y + static_cast<int>(i) * (size + 4), size, colour, false, 0, maxW, true, TextFit::Keep);
}

std::vector<PlacedLine> noticeLinesLayout(const NoticeLine* first, const NoticeLine* last) {
  std::vector<PlacedLine> out;
  // The area shows 7 lines: a text is wrapped no further than they reach.
  for (const NoticeLine* p = first; p != last && out.size() < kNoticeLines; ++p)
    for (std::string& line : paragraphLines(p->text, 12, kNoticeWrap, kNoticeLines - out.size()))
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
