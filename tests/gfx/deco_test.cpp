// The decoration manifest as read at start-up.
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;


class DecoManifest : public GfxTest {
 protected:
  // True tells only that init succeeded: a manifest that does not parse still gives true, so tests
  // must look at decoManifest itself.
  bool initDeco(const std::string& text) {
    return initWith(json::object(), {{"deco/manifest.json", text}});
  }
};

TEST_F(DecoManifest, ReadsOrderDirectionsAndStates) {
  ASSERT_TRUE(initDeco(R"({
    "A01": {"z": -1,
            "dirs": {"Down": [{"src": "hat", "f": [[1, 2, 3, 4, 5, 6, 99], [7.9, 8, 9, 10, 11, true]]},
                              {"src": "nof"}],
                     "*": []},
            "st": {"Down": {"u": 1, "s": [[2, 0], [3, 5]]}, "Up": {"s": []}, "Left": {"u": 1}}},
    "B02": {"dirs": {"Up": [{"src": "wing", "f": [[0, 0, 1, 1, 0, 0]]}]}, "st": 5}
  })"));
  const DecoEntry& a = gfx.decoManifest.at("A01");
  EXPECT_EQ(a.z, -1);
  ASSERT_EQ(a.dirs.at("Down").size(), 2u);
  const DecoPart& hat = a.dirs.at("Down")[0];
  EXPECT_EQ(hat.src, "hat");
  ASSERT_EQ(hat.frames.size(), 2u);
  EXPECT_EQ(hat.frames[0], (std::array<int, 6>{1, 2, 3, 4, 5, 6}));  // extra values ignored
  EXPECT_EQ(hat.frames[1], (std::array<int, 6>{7, 8, 9, 10, 11, 1}));  // floats cut, booleans 0/1
  EXPECT_TRUE(a.dirs.at("Down")[1].frames.empty());  // no "f": listed without frames
  EXPECT_TRUE(a.dirs.at("*").empty());
  ASSERT_EQ(a.st.size(), 1u);  // empty "s" and missing "s" are not stored
  const DecoState& down = a.st.at("Down");
  EXPECT_TRUE(down.u);
  // A length of 0 is raised to 1, so [2, 0] becomes {2, 1} and the total is 1 + 5 = 6.
  EXPECT_EQ(down.steps, (std::vector<std::pair<int, int>>{{2, 1}, {3, 5}}));
  EXPECT_EQ(down.total, 6);

  const DecoEntry& b = gfx.decoManifest.at("B02");
  EXPECT_EQ(b.z, 0);
  EXPECT_TRUE(b.st.empty());  // "st" that is not an object
}

TEST_F(DecoManifest, MalformedPiecesAreSkippedNotFatal) {
  ASSERT_TRUE(initDeco(R"({
    "notObject": 3,
    "C": {"z": "high",
          "dirs": {"Down": [{"src": 5}, "x", {"src": "ok", "f": [[1, 2, 3], "y", [1, 2, 3, 4, 5, "6"], [1, 2, 3, 4, 5, 6]]}],
                   "Up": 7},
          "st": {"Down": {"u": "yes", "s": [[1], "z", [4, 2]]}}}
  })"));
  // An entry that is no object is dropped whole, while C below loses only its bad members.
  EXPECT_FALSE(gfx.decoManifest.count("notObject"));
  const DecoEntry& c = gfx.decoManifest.at("C");
  EXPECT_EQ(c.z, 0);
  // The part with a numeric src and the bare string go; the third stays. Of its four frames only
  // the last has six numbers: the others are too short, no array, or hold a string.
  ASSERT_EQ(c.dirs.at("Down").size(), 1u);
  EXPECT_EQ(c.dirs.at("Down")[0].frames.size(), 1u);
  // A direction that is not a list is still stored, as an empty one; at() would throw if the key
  // were absent.
  EXPECT_TRUE(c.dirs.at("Up").empty());
  EXPECT_FALSE(c.st.at("Down").u);
  EXPECT_EQ(c.st.at("Down").steps, (std::vector<std::pair<int, int>>{{4, 2}}));
}

TEST_F(DecoManifest, UnusableManifestKeepsThePreviousOne) {
  ASSERT_TRUE(initDeco(R"({"Keep": {"z": 2}, "Swap": {"z": 1}})"));
  // decoManifest outlives a second init on the same gfx, unlike spriteManifest, which is rebuilt.
  ASSERT_TRUE(initDeco(R"({"Swap": {"z": 3}})"));
  EXPECT_EQ(gfx.decoManifest.at("Keep").z, 2);  // entries are replaced name by name
  EXPECT_EQ(gfx.decoManifest.at("Swap").z, 3);
  for (const char* bad : {"not json", "[1, 2]", ""}) {
    ASSERT_TRUE(initDeco(bad));
    EXPECT_EQ(gfx.decoManifest.size(), 2u) << bad;
  }
}

}  // namespace
