// Comma lists of integers as the server writes them in text fields.
#include <cctype>
#include <climits>

#include "ui/ui.h"

namespace {

// The decimal value at the start of a field: leading blanks, a sign, then
// digits up to the first other character; 0 without digits. Values beyond
// int's range stop at its ends rather than wrapping.
int fieldValue(const std::string& text, size_t pos, size_t end) {
  while (pos < end && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  long long v = 0;
  for (; pos < end && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos)
    if (v <= INT_MAX) v = v * 10 + (text[pos] - '0');
  if (negative) v = -v;
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace

std::vector<int> parseIntList(const std::string& text, size_t start) {
  std::vector<int> out;
  size_t pos = start;
  while (pos <= text.size()) {
    const size_t comma = text.find(',', pos);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    out.push_back(fieldValue(text, pos, end));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  return out;
}
