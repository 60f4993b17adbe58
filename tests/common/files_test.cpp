// Whole-file writes and the folder listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "net/net.h"
#include "common/common.h"
#include "support/fixture.h"

namespace fs = std::filesystem;

namespace {

// The empty body gives the suite its name; `home`, the folder in which the tests build their
// paths, is inherited.
class FilesTest : public zt::DataDirTest {};

// Collects the names that match a pattern, sorted because a folder is listed in no fixed order and
// the tests compare with fixed lists. No match and a missing folder both end as an empty vector,
// by the early return, which has no handle to close.
std::vector<std::string> listAll(const std::wstring& pattern) {
  std::vector<std::string> names;
  FindRecord rec;
  FindHandle h = findFirstFile(pattern, rec);
  if (h == kFindInvalid) return names;
  // The first name is already in `rec` when findFirstFile returns, so it is stored before
  // findNextFile overwrites the record.
  do names.push_back(narrow(rec.name));
  while (findNextFile(h, rec));
  findClose(h);
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FilesTest, WriteFileReplacesWholeContent) {
  std::string p = (home / "w.txt").string();
  writeFile(p, "a long first content");
  writeFile(p, "short");
  EXPECT_EQ(zt::readText(p), "short");
  writeFile("", "ignored");  // an empty path does nothing
}

TEST_F(FilesTest, SecretFileIsOwnerOnly) {
  std::string p = (home / "session.txt").string();
  zt::writeText(p, "old");
  // The old file is opened to everybody first, so the mode check below proves that writing over an
  // existing file also narrows its rights.
  fs::permissions(p, fs::perms::all);
  writeSecretFile(p, "token");
  EXPECT_EQ(zt::readText(p), "token");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, ListingMatchesNameSuffix) {
  // "x.old.bak" has ".old" inside but not at its end, so a plain substring match would wrongly
  // list it.
  for (const char* n : {"taffo.dat.old", "a.part", "x.old.bak"}) zt::writeText(home / n, "");
  std::wstring dir = widen(home.string());
  EXPECT_EQ(listAll(dir + L"\\*.old"), std::vector<std::string>{"taffo.dat.old"});
  EXPECT_EQ(listAll(dir + L"\\*"), (std::vector<std::string>{"a.part", "taffo.dat.old", "x.old.bak"}));
  // Without "*" the whole name pattern is the suffix.
  EXPECT_EQ(listAll(dir + L"\\part"), std::vector<std::string>{"a.part"});
  EXPECT_TRUE(listAll(dir + L"\\*.zip").empty());
  EXPECT_TRUE(listAll(dir + L"\\nowhere\\*").empty());
}

TEST_F(FilesTest, ListedNamesAreWide) {
  zt::writeText(home / "bản đồ.old", "");
  auto names = listAll(widen(home.string()) + L"\\*.old");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "bản đồ.old");
}

TEST(Utf8ToWide, BrokenSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(utf8ToWide(""), L"");
  // C3 opens a two-byte sequence that the end of the text cuts off. In the next check 80 is a
  // continuation byte with no lead, and the "z" after it must survive.
  EXPECT_EQ(utf8ToWide("A\xC3"), std::wstring(L"A") + wchar_t(0xFFFD));
  EXPECT_EQ(utf8ToWide("\x80z"), std::wstring(1, wchar_t(0xFFFD)) + L"z");
  EXPECT_EQ(utf8ToWide("\xE1\xBA\xA5"), std::wstring(1, wchar_t(0x1EA5)));
}

}  // namespace
