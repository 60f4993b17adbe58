// Version comparison, the file digest and shell quoting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/common.h"
#include "support/fixture.h"

namespace {

// Gives `home` to the tests that write files; the suites that compare plain text do without a
// fixture.
class VersionDigestTest : public zt::DataDirTest {};

// As text "2.10" would sort before "2.9.5"; as numbers 10 beats 9. A component counts by its
// leading digits, so "5b" is 5 and "x" is 0. The result is exactly -1, 0 or 1, not just a sign.
TEST(VersionCmp, ComponentsCompareAsNumbersAndMissingOnesAsZero) {
  struct Case {
    const char *a, *b;
    int want;
  } cases[] = {
      {"2.9.10", "2.9.5", 1},  {"2.9.5", "2.9.10", -1}, {"2.9", "2.9.0", 0},   {"3", "2.99.99", 1},
      {"", "0", 0},            {"2.9.5", "2.9.5", 0},   {"2.9.4", "2.9.5", -1}, {"2.10", "2.9.5", 1},
      {"2.9.5.1", "2.9.5", 1}, {"2.9.x", "2.9.0", 0},   {"2.9.", "2.9", 0},     {"", "", 0},
      {"10", "9", 1},          {"2.9.5b", "2.9.5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(versionCmp(c.a, c.b), c.want);
  }
}

TEST_F(VersionDigestTest, DigestOfFilesAndOfNone) {
  // The second name has a blank and a quote in it, so the digest must also cope with paths that a
  // shell would split or misread.
  std::string empty = (home / "empty.bin").string(), abc = (home / "a b'c.bin").string();
  zt::writeText(empty, "");
  zt::writeText(abc, "abc");
  EXPECT_EQ(sha256FileHex(empty), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256FileHex(abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A file that cannot be read gives an empty text, which no digest of 64 hex digits can equal.
  EXPECT_EQ(sha256FileHex((home / "missing.bin").string()), "");
}

TEST_F(VersionDigestTest, DigestSpansBlocksOfAMebibyte) {
  // 1 MiB + 3 bytes of "a" crosses the read block; its digest was taken with sha256sum.
  std::string p = (home / "big.bin").string();
  zt::writeText(p, std::string((1 << 20) + 3, 'a'));
  std::string cmd = "sha256sum '" + p + "' > '" + p + ".sum'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // sha256sum prints the file name after the digest, so the first 64 characters, 256 bits in hex,
  // are what is compared.
  EXPECT_EQ(sha256FileHex(p), zt::readText(p + ".sum").substr(0, 64));
}

// A single quote cannot stand inside single quotes. The text is closed, an escaped quote is added
// and the quoting opens again: it's becomes 'it'\''s'. An empty text must give '' or the argument
// would vanish from the command.
TEST(ShellQuote, WrapsAndEscapesSingleQuotes) {
  EXPECT_EQ(shellQuote("it's"), "'it'\\''s'");
  EXPECT_EQ(shellQuote(""), "''");
  EXPECT_EQ(shellQuote("a b $HOME `x` \"q\""), "'a b $HOME `x` \"q\"'");
  EXPECT_EQ(shellQuote("''"), "''\\'''\\'''");
}

TEST_F(VersionDigestTest, QuotedTextReachesTheShellUnchanged) {
  const std::string nasty = "it's a \"test\" $(touch pwned) `x` \\ ; & * ~";
  std::string out = (home / "out.txt").string();
  // The '%s' format makes printf copy its argument without reading escapes in it, so the file
  // holds just what the shell passed on.
  std::string cmd = "printf '%s' " + shellQuote(nasty) + " > " + shellQuote(out);
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(zt::readText(out), nasty);
  // Had the shell run the part in $( ), touch would have made this file in the working directory.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
