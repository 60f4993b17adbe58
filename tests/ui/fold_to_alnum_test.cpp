// Letters-and-digits folding of typed text.
#include <gtest/gtest.h>

#include "ui/ui.h"

namespace {

TEST(FoldToAlnum, KeepsLettersDigitsUnderscoreAndFoldsVietnameseLetters) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"Đặng_An-99 ☆", "Dang_An99"},
      {"Nguyễn Văn Tý", "NguyenVanTy"},
      {"ĐƯỜNG đời", "DUONGdoi"},
      {"日本 ß", ""},
      {"abc\xE1\xBA", "abc"},  // cut in the middle of a letter: the part before it
      {"a\x80" "b\xF8" "c", "abc"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(foldToAlnum(c.in), c.out) << c.in;
}

}  // namespace
