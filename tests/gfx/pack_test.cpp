// The pack file format and its reader.
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "gfx/pack.h"
#include "gfx_fixture.h"

namespace {

using mkpack::Record;

class PackFile : public ::testing::Test {
 protected:
  void SetUp() override { folder = zt::makeTempDir("pack"); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Writes `bytes` as a pack file and loads it.
  bool load(const std::string& bytes) {
    path = (folder / "t.dat").string();
    mkpack::writeFile(path, bytes);
    return pack.load(path);
  }
  std::string text(const std::string& name) {
    std::vector<uint8_t> v = pack.get(name);
    return std::string(v.begin(), v.end());
  }
  std::filesystem::path folder;
  std::string path;
  Pack pack;
};

TEST_F(PackFile, EntriesReadBackAsStored) {
  ASSERT_TRUE(load(mkpack::build({{"a/b.txt", "hello"}, {"", "nameless"}, {"c", std::string(70000, 'x')}})));
  EXPECT_EQ(text("a/b.txt"), "hello");
  EXPECT_EQ(text(""), "nameless");
  EXPECT_EQ(text("c"), std::string(70000, 'x'));  // spans the keystream's wrap
  EXPECT_EQ(text("A/B.TXT"), "");                  // names match exactly
  EXPECT_EQ(pack.dataStart, 9u + (7 + 10) + (0 + 10) + (1 + 10));
  EXPECT_EQ(pack.dataSize, 5u + 8 + 70000);
}

// Small entries are read from the file and large ones copied out of its
// map; both must give the stored bytes, on either side of the switch.
TEST_F(PackFile, EntriesOfEverySizeReadBackAsStored) {
  const size_t sizes[] = {1, 17, 4095, 32767, 32768, 32769, 100000};
  std::vector<mkpack::Entry> entries;
  for (size_t n : sizes) {
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) bytes[i] = char((i * 131 + n) % 251);
    entries.push_back({"e" + std::to_string(n), bytes});
  }
  ASSERT_TRUE(load(mkpack::build(entries)));
  for (const mkpack::Entry& e : entries) EXPECT_EQ(text(e.name), e.bytes) << e.name;
}

// A read starts before the name is compared: a name sharing another's
// hash tag, length and first slot must still read its own bytes.
TEST_F(PackFile, NamesSharingHashTagAndSlotReadTheirOwnBytes) {
  std::unordered_map<uint64_t, std::string> seen;
  std::string first, second;
  for (uint32_t i = 0; second.empty(); ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "k%08x", i);
    const uint64_t h = packNameHash(name);
    // The tag and the first slot of a table of 16.
    const uint64_t key = (h >> 32) << 4 | (h & 15);
    auto [at, fresh] = seen.emplace(key, name);
    if (!fresh) first = at->second, second = name;
  }
  ASSERT_TRUE(load(mkpack::build({{first, "first bytes"}, {second, "second bytes"}})));
  EXPECT_EQ(text(first), "first bytes");
  EXPECT_EQ(text(second), "second bytes");
}

TEST_F(PackFile, HeaderAndIndexShapesThatFail) {
  std::string good = mkpack::build({{"a", "1"}});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"shorter than 9 bytes", good.substr(0, 8)},
      {"wrong magic", "KRPX" + good.substr(4)},
      {"version other than 1", "KRPK2" + good.substr(5)},
      {"count 1,000,001", mkpack::buildRaw(1000001, {}, "")},
      {"count 1 with the file ending after it", mkpack::buildRaw(1, {}, "")},
      {"index cut inside a name", good.substr(0, 11)},
      {"index cut inside the numbers", good.substr(0, 9 + 2 + 1 + 5)},
      {"second record missing", mkpack::buildRaw(2, {{"a", 0, 0}}, "")},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(load(c.bytes)) << c.what;
    EXPECT_TRUE(pack.index.empty()) << c.what;
    EXPECT_EQ(pack.file, nullptr) << c.what;
  }
}

TEST_F(PackFile, CountZeroIsAnEmptyPackWithDataAtNine) {
  ASSERT_TRUE(load(mkpack::buildRaw(0, {}, "")));
  EXPECT_TRUE(pack.index.empty());
  EXPECT_EQ(pack.dataStart, 9u);
  EXPECT_EQ(pack.dataSize, 0u);
  EXPECT_FALSE(load(mkpack::buildRaw(1000000, {}, "")));  // the largest count still needs its records
}

TEST_F(PackFile, EntriesMustLieInsideTheDataArea) {
  const std::string data(100, 'd');
  struct Case {
    uint32_t offset, size;
    bool loads;
  } cases[] = {
      {0, 100, true},                   // ends exactly at the data's end
      {100, 0, true},                   // empty, at the very end
      {1, 100, false},                  // one byte past
      {0, 101, false},
      {101, 0, false},
      {0xFFFFFFFFu, 0xFFFFFFFFu, false},  // 64-bit sum, no wrap
      {0xFFFFFFFFu, 1, false},
      {1, 0xFFFFFFFFu, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load(mkpack::buildRaw(2, {{"ok", 0, 10}, {"e", c.offset, c.size}}, data)), c.loads)
        << c.offset << "+" << c.size;
  }
}

TEST_F(PackFile, LaterRecordOfANameWins) {
  ASSERT_TRUE(load(mkpack::build({{"x", "first"}, {"y", "other"}, {"x", "second"}})));
  EXPECT_EQ(pack.index.size(), 2u);
  EXPECT_EQ(text("x"), "second");
}

TEST_F(PackFile, EmptyEntryReadsLikeAMissingOne) {
  ASSERT_TRUE(load(mkpack::build({{"empty", ""}, {"full", "z"}})));
  EXPECT_TRUE(pack.index.count("empty"));
  EXPECT_TRUE(pack.get("empty").empty());
  EXPECT_TRUE(pack.get("missing").empty());
}

TEST_F(PackFile, LongNamesGrowTheIndexBuffer) {
  // 40 names of 40,000 bytes: far beyond the first chunk of 40 * 300 + 4096.
  std::vector<mkpack::Entry> entries;
  for (int i = 0; i < 40; ++i) entries.push_back({std::string(40000, char('a' + i % 26)) + std::to_string(i), std::to_string(i)});
  ASSERT_TRUE(load(mkpack::build(entries)));
  EXPECT_EQ(pack.index.size(), 40u);
  EXPECT_EQ(text(entries[39].name), "39");
  // The same index cut one byte short fails.
  std::string bytes = mkpack::build(entries);
  EXPECT_FALSE(load(bytes.substr(0, pack.dataStart - 1)));
}

TEST_F(PackFile, BackslashesAreSeparators) {
  std::filesystem::create_directories(folder / "sub");
  mkpack::writeFile((folder / "sub" / "p.dat").string(), mkpack::build({{"n", "v"}}));
  EXPECT_TRUE(pack.load(folder.string() + "\\sub\\p.dat"));
}

TEST_F(PackFile, FailedReloadLeavesAClosedEmptyPack) {
  ASSERT_TRUE(load(mkpack::build({{"n", "v"}})));
  EXPECT_FALSE(pack.load((folder / "missing.dat").string()));
  EXPECT_TRUE(pack.index.empty());
  EXPECT_TRUE(pack.get("n").empty());
}

TEST_F(PackFile, CopiesShareTheOpenFile) {
  ASSERT_TRUE(load(mkpack::build({{"n", "value"}})));
  Pack copy = pack;
  pack = Pack();
  std::filesystem::remove(path);  // the descriptor outlives the name
  std::vector<uint8_t> v = copy.get("n");
  EXPECT_EQ(std::string(v.begin(), v.end()), "value");
}

TEST_F(PackFile, ReadFailureGivesEmpty) {
  ASSERT_TRUE(load(mkpack::build({{"n", "value"}})));
  std::filesystem::resize_file(path, pack.dataStart + 2);  // the file shrank after opening
  EXPECT_TRUE(pack.get("n").empty());
}

TEST_F(PackFile, ShrinkingFileLosesOnlyTheEntriesPastItsNewEnd) {
  ASSERT_TRUE(load(mkpack::build({{"head", "front"}, {"tail", std::string(5000, 't')}})));
  std::filesystem::resize_file(path, pack.dataStart + 5 + 100);  // cuts into "tail"
  EXPECT_EQ(text("head"), "front");
  EXPECT_EQ(text("tail"), "");
  std::filesystem::resize_file(path, pack.dataStart + 5 + 5000);  // back, now zero bytes
  EXPECT_EQ(text("tail").size(), 5000u);
}

// The index is a table of its own: lookups must survive growth, erasure
// and names that share a slot.
TEST(PackIndexTable, FindsEveryNameThroughGrowthAndErasure) {
  PackIndex idx;
  auto nameOf = [](int i) { return "sprites/V/Item/Item_" + std::to_string(i) + ".png"; };
  for (int i = 0; i < 5000; ++i) idx.insert_or_assign(nameOf(i), PackEntry{uint32_t(i), uint32_t(i * 3)});
  ASSERT_EQ(idx.size(), 5000u);
  for (int i = 0; i < 5000; i += 2) EXPECT_EQ(idx.erase(nameOf(i)), 1u);
  EXPECT_EQ(idx.erase(nameOf(0)), 0u);
  EXPECT_EQ(idx.size(), 2500u);
  for (int i = 0; i < 5000; ++i) {
    auto it = idx.find(nameOf(i));
    if (i % 2 == 0) {
      EXPECT_TRUE(it == idx.end()) << i;
      EXPECT_EQ(idx.count(nameOf(i)), 0u);
    } else {
      ASSERT_TRUE(it != idx.end()) << i;
      EXPECT_EQ(it->first, nameOf(i));
      EXPECT_EQ(it->second.offset, uint32_t(i));
      EXPECT_EQ(idx.at(nameOf(i)).size, uint32_t(i * 3));
    }
  }
  // Erased names come back; a present one is replaced, not doubled.
  for (int i = 0; i < 5000; i += 2) idx.insert_or_assign(nameOf(i), PackEntry{7, 7});
  idx.insert_or_assign(nameOf(1), PackEntry{9, 9});
  EXPECT_EQ(idx.size(), 5000u);
  EXPECT_EQ(idx.at(nameOf(1)).offset, 9u);
  EXPECT_EQ(idx.at(nameOf(4000)).size, 7u);
  EXPECT_THROW(idx.at("sprites/none"), std::out_of_range);
  EXPECT_FALSE(idx.contains(""));
  idx.insert_or_assign("", PackEntry{1, 2});
  EXPECT_TRUE(idx.contains(""));
}

TEST(PackIndexTable, IterationVisitsEachLiveNameOnce) {
  PackIndex idx;
  for (int i = 0; i < 300; ++i) idx.insert_or_assign("n" + std::to_string(i), PackEntry{uint32_t(i), 1});
  for (int i = 0; i < 300; i += 3) idx.erase("n" + std::to_string(i));
  std::set<std::string> seen;
  for (const auto& [name, e] : idx) {
    EXPECT_EQ("n" + std::to_string(e.offset), name);
    EXPECT_TRUE(seen.insert(std::string(name)).second) << name;
  }
  EXPECT_EQ(seen.size(), 200u);
  idx.clear();
  EXPECT_TRUE(idx.empty());
  EXPECT_TRUE(idx.begin() == idx.end());
  EXPECT_EQ(idx.count("n1"), 0u);
}

TEST(PackKeystream, ScramblingTwiceRestoresAndDependsOnPositionOnly) {
  std::vector<uint8_t> bytes(16);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> twice = bytes;
  packScramble(65530, twice.data(), twice.size());
  EXPECT_NE(twice, bytes);
  packScramble(65530, twice.data(), twice.size());
  EXPECT_EQ(twice, bytes);

  // Byte 6 of an entry at offset 65,530 sits at position 0 again.
  std::vector<uint8_t> zeros(8, 0);
  packScramble(65530, zeros.data(), zeros.size());
  EXPECT_EQ(zeros[6], packKeyByte(0));
  EXPECT_EQ(zeros[5], packKeyByte(65535));
  std::vector<uint8_t> atZero(1, 0);
  packScramble(0x10000, atZero.data(), 1);  // only the low 16 bits count
  EXPECT_EQ(atZero[0], packKeyByte(0));
}

// The keystream is applied in blocks; every length and starting position
// must still match the byte-by-byte definition, in place and while copying.
TEST(PackKeystream, BlockwiseRunsMatchTheBytewiseKeystream) {
  for (uint32_t offset : {0u, 7u, 65500u, 131071u})
    for (size_t n : {size_t(1), size_t(15), size_t(16), size_t(17), size_t(63), size_t(64), size_t(65),
                     size_t(200), size_t(70000)}) {
      std::vector<uint8_t> plain(n);
      for (size_t i = 0; i < n; ++i) plain[i] = static_cast<uint8_t>(i * 13 + 5);
      std::vector<uint8_t> want(n);
      for (size_t i = 0; i < n; ++i) want[i] = plain[i] ^ packKeyByte(static_cast<uint16_t>(offset + i));
      std::vector<uint8_t> inPlace = plain;
      packScramble(offset, inPlace.data(), n);
      EXPECT_EQ(inPlace, want) << offset << " " << n;
      std::vector<uint8_t> copied(n);
      packUnscrambleCopy(offset, plain.data(), copied.data(), n);
      EXPECT_EQ(copied, want) << offset << " " << n;
    }
}

}  // namespace
