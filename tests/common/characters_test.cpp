// The one reading of a UTF-8 character: lengths, counts and cuts agree on
// where each character ends, for text that is well-formed and text that is
// not.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text_util.h"

namespace {

// Where each character of s starts, walking forward.
std::vector<size_t> starts(const std::string& s) {
  std::vector<size_t> at;
  for (size_t i = 0; i < s.size(); i += txt::charLen(s, i)) at.push_back(i);
  return at;
}

TEST(Characters, EachIsAWholeSequenceOrOneBrokenStart) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<size_t> lengths;  // of each character, in order
    size_t wellFormed;            // how many of them are
  } cases[] = {
      {"ascii", "Lan 9", {1, 1, 1, 1, 1}, 5},
      {"two-byte letters", "\xC3\xA9\xC4\x91", {2, 2}, 2},                         // é đ
      {"three-byte letters", "\xE1\xBB\x87\xE1\xBA\xA5", {3, 3}, 2},                // ệ ấ
      {"four-byte letter", "a\xF0\x9F\x98\x80z", {1, 4, 1}, 3},                     // an emoji between
      {"stray continuation bytes", "\x80\xBF\x80", {1, 1, 1}, 0},                   // one each
      {"lead cut by the end", "a\xE1\xBB", {1, 2}, 1},                              // its start is one
      {"lead cut by a letter", "\xE1\xBB" "a", {2, 1}, 1},                          // the letter stays
      {"lead followed by nothing it takes", "\xC3" "A", {1, 1}, 1},
      {"overlong and surrogate forms", "\xC0\x80\xE0\x80\x80\xED\xA0\x80", {1, 1, 1, 1, 1, 1, 1, 1}, 0},
      {"past the last code point", "\xF4\x90\x80\x80\xF8", {1, 1, 1, 1, 1}, 0},
      {"letter after stray bytes", "\x80\x80\xE1\xBB\x87", {1, 1, 3}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<size_t> lengths, at = starts(c.text);
    size_t well = 0;
    for (size_t i : at) {
      lengths.push_back(txt::charLen(c.text, i));
      well += txt::wellFormedAt(c.text, i);
    }
    EXPECT_EQ(lengths, c.lengths);
    EXPECT_EQ(well, c.wellFormed);
    EXPECT_EQ(txt::charCount(c.text), c.lengths.size());
    // The last character found from the end is the one the walk ends on.
    ASSERT_FALSE(at.empty());
    EXPECT_EQ(txt::lastCharStart(c.text), at.back());
    // Every count of characters ends where the walk put that character's end.
    for (size_t n = 0; n <= at.size(); ++n)
      EXPECT_EQ(txt::charsEnd(c.text, n), n < at.size() ? at[n] : c.text.size()) << n;
  }
  EXPECT_EQ(txt::charCount(""), 0u);
  EXPECT_EQ(txt::codePointAt("\xE1\xBB\x87", 0), 0x1EC7u);
  EXPECT_EQ(txt::codePointAt("\xF0\x9F\x98\x80", 0), 0x1F600u);
  EXPECT_EQ(txt::codePointAt("\xE1\xBB", 0), 0xFFFDu);
}

TEST(Characters, CutsKeepWholeCharactersWithinBothLimits) {
  const std::string vi = "Vi\xE1\xBB\x87t Nam";  // Việt Nam: ệ is three bytes
  struct Case {
    std::string text;
    size_t chars, bytes;
    std::string kept;
  } cases[] = {
      {vi, 3, std::string::npos, "Vi\xE1\xBB\x87"},
      {vi, 100, 4, "Vi"},  // ệ would run to byte 5
      {vi, 100, 5, "Vi\xE1\xBB\x87"},
      {vi, 2, 5, "Vi"},
      {vi, 0, 100, ""},
      {std::string(20000, '\x80'), 30, std::string::npos, std::string(30, '\x80')},
      {std::string(20000, '\x80'), 100, 30, std::string(30, '\x80')},
      {"ab\xE1\xBB", 100, 3, "ab"},  // the broken start is two bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(txt::firstChars(c.text, c.chars, c.bytes), c.kept) << c.text.substr(0, 16) << " " << c.chars;
    if (c.chars >= txt::charCount(c.text)) {
      EXPECT_EQ(txt::fitBytes(c.text, c.bytes), c.kept);
    }
  }
}

}  // namespace
