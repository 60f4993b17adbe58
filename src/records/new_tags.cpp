// The file of seen item counts that tells the bags which items are new. One
// file per account, so that players sharing a computer keep their own marks.
#include <cstdlib>

#include "common/common.h"

std::map<std::string, int64_t> newTags;
std::map<std::string, int64_t> newTagsNow;
std::string newTagsUser;
bool newTagsOk = false;
int32_t newTagsGen = 0;

namespace {

constexpr const char* kTagHeader = "NT1|";

void dropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Decimal with leading blanks and a sign; stops at the first non-digit.
// Saturates instead of overflowing on a damaged file.
int64_t readCount(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint64_t value = 0;
  constexpr uint64_t kLimit = static_cast<uint64_t>(INT64_MAX);
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    if (value > kLimit) value = kLimit;
  }
  return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

}  // namespace

std::string newTagsPath() {
  const size_t cut = sessionPath.find_last_of("/\\");
  // Without a data folder the file would land in the working folder.
  if (sessionPath.empty() || newTagsUser.empty()) return {};
  std::string path = cut == std::string::npos ? std::string() : sessionPath.substr(0, cut + 1);
  path += "newtag_";
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char c : newTagsUser) {
    path += kHex[c >> 4];
    path += kHex[c & 15];
  }
  return path + ".txt";
}

bool newTagsLoad() {
  newTags.clear();
  const std::string path = newTagsPath();
  std::string content;
  if (path.empty() || !readWholeFile(path, content)) return false;
  size_t eol = content.find('\n');
  if (eol == std::string::npos) return false;
  std::string header = content.substr(0, eol);
  dropCarriageReturn(header);
  if (header != kTagHeader + newTagsUser) return false;
  while (eol < content.size()) {
    const size_t start = eol + 1;
    eol = content.find('\n', start);
    if (eol == std::string::npos) eol = content.size();
    std::string line = content.substr(start, eol - start);
    dropCarriageReturn(line);
    const size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    newTags[line.substr(0, tab)] = readCount(line.substr(tab + 1));
  }
  return true;
}

void newTagsSave() {
  std::string text = kTagHeader + newTagsUser + "\n";
  // A key holding the file's separators would end its line early and forge
  // another: it is not stored, and its item counts as never seen.
  for (const auto& [key, count] : newTags)
    if (key.find_first_of("\t\r\n") == std::string::npos) text += key + "\t" + std::to_string(count) + "\n";
  const std::string path = newTagsPath();
  if (!path.empty()) writeFile(path, text);
  ++newTagsGen;
}
