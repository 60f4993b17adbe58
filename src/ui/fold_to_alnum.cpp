// Letters-and-digits folding of typed text.
#include "input/input.h"
#include "ui/ui.h"

std::string foldToAlnum(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    int len = utf8SeqLen(static_cast<unsigned char>(s[i]));
    if (i + len > s.size()) break;  // a sequence cut off at the end
    if (char c = foldCharToAlnum(std::string_view(s).substr(i, len))) out += c;
    i += len;
  }
  return out;
}
