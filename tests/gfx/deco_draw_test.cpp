// Decorations around a character: pass, order, frame choice, head offsets.
#include "gfx/avatar_internal.h"
#include "gfx_fixture.h"

namespace {

using zt::GfxTest;

class DecoDraw : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    auto piece = [](const char* src, int dy) {
      return json{{"dirs", {{"Down", json::array({{{"src", src}, {"f", {{0, 0, 2, 2, 0, dy}}}}})}}}};
    };
    // The colours tell the items apart: B1 is green, A2 blue, B0 red and A1 white. Z and U list no
    // parts, so they serve only to test the choice of pass.
    json manifest = {{"B1", piece("c1", 0)}, {"A2", piece("c2", 0)}, {"B0", piece("c0", 0)}, {"A1", piece("c3", 0)},
                     {"Z", {{"z", -1}, {"dirs", {{"*", json::array()}}}}},
                     {"U", {{"dirs", {{"*", json::array()}}}, {"st", {{"*", {{"u", 1}, {"s", {{0, 1}}}}}}}}}};
    ASSERT_TRUE(initWith(json::object(), {{"deco/manifest.json", manifest.dump()},
                                          {"deco/c0.png", zt::solidPng(2, 2, {255, 0, 0, 255})},
                                          {"deco/c1.png", zt::solidPng(2, 2, {0, 255, 0, 255})},
                                          {"deco/c2.png", zt::solidPng(2, 2, {0, 0, 255, 255})},
                                          {"deco/c3.png", zt::solidPng(2, 2, {255, 255, 255, 255})}}));
  }
};

TEST_F(DecoDraw, ItemsDrawInOrderOfTheirFirstLetter) {
  // A2, A1, B1, B0: the last one drawn, B0, is on top.
  gfx.drawDeco({"B1", "A2", "B0", "A1"}, 1, "Down", 0, 10, 10, 255, 0, 0);
  // Sorting by whole name would leave B1's green here; items sharing a letter keep their order in
  // the list.
  EXPECT_EQ(pixel(10, 10), 0xFFFF0000u);
  clear();
  gfx.drawDeco({"A2", "A1"}, 1, "Down", 0, 10, 10, 255, 0, 0);
  EXPECT_EQ(pixel(10, 10), 0xFFFFFFFFu);
  // The pass behind draws none of them; the head offset lifts A and B items.
  clear();
  gfx.drawDeco({"A1"}, 0, "Down", 0, 10, 10, 255, 0, 0);
  EXPECT_EQ(pixel(10, 10), 0xFF000000u);
  // No clear is needed before this, as the pass above drew nothing. The offset of -5 moves y from
  // 10 to 5.
  gfx.drawDeco({"A1"}, 1, "Down", 0, 10, 10, 255, -5, 0);
  EXPECT_EQ(pixel(10, 5), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(10, 10), 0xFF000000u);
}

TEST_F(DecoDraw, BehindOrInFrontByDepthOrState) {
  struct Case {
    const char* id;
    const char* dir;
    bool back;
  } cases[] = {{"Z", "Down", true}, {"Z", "Up", false}, {"U", "Up", true}, {"U", "Left", true}, {"A1", "Down", false},
               {"none", "Down", false}};
  // Z's negative depth puts it behind for Down but not for Up. U's state is stored under "*", so
  // it answers for both Up and Left. A name the manifest lacks gives false.
  for (const Case& c : cases) EXPECT_EQ(gfx.decoBack(c.id, c.dir), c.back) << c.id << " " << c.dir;
}

TEST_F(DecoDraw, StateStepsPickTheFrame) {
  DecoState st;
  // Each pair is a frame and its length in ticks, and total is the sum of the lengths. Tick 3 is
  // past frame 0's two ticks, so it falls in frame 1.
  st.steps = {{0, 2}, {1, 3}};
  st.total = 5;
  EXPECT_EQ(decoFrameIndex(&st, 0.2), 0);  // tick 6, r = 1
  EXPECT_EQ(decoFrameIndex(&st, 0.1), 1);  // tick 3
  EXPECT_EQ(decoFrameIndex(nullptr, 0.1), -1);
}

TEST_F(DecoDraw, HeadOffsetsOfCharacterIds) {
  EXPECT_EQ(gfx.headDy("N07~A07_10_0001"), -38.0f);
  EXPECT_EQ(gfx.headDy("C16"), -21.0f);
  EXPECT_EQ(gfx.headDy("C01"), 0.0f);
}

}  // namespace
