// Letters-and-digits folding of typed text.
#include "input/input.h"
#include "ui/ui.h"
#include "text_util.h"

std::string foldToAlnum(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    // A sequence cut off at the end, like any that is not well-formed,
    // folds to nothing.
    const size_t len = txt::charLen(s, i);
    if (char c = foldCharToAlnum(std::string_view(s).substr(i, len))) out += c;
    i += len;
  }
  return out;
}
