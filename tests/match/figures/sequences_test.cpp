// Frame choice of animated sheets, the built-in slot sequences and the
// idle cycle of standing figures.
#include "match/match.h"

#include <cstring>
#include <set>
#include <string>
#include <tuple>

#include "match/figure_fixture.h"

namespace zt {
namespace {

// Times go in as seconds, while sequence delays count units of 30 ms. Only the tests that need
// loaded sheets use this fixture; the built-in slot table is tested without it.
class SequencesTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    // Each step is a frame and its delay: frame 0 for 3 units, then frame 1 for 3, 180 ms in all.
    const json twoSteps = {{"seq", {{0, 3}, {1, 3}}}};
    loadSheets({{"Test/Five", 4, 4, ramp(5)},
                {"Test/Seq", 4, 4, ramp(4), twoSteps},
                {"Test/BadSeq", 4, 4, ramp(4), {{"seq", {"x", {1}, {2, 3}, {1, "y"}, {3, 3}}}}},
                {"Character/C03-BlinkLayerAdjust", 4, 4, ramp(2), {{"seq", {{7, 2}, {1, 2}}}}},
                {"Character/C01-BlinkLayerAdjust", 4, 4, ramp(2), {{"seq", {{0, 2}, {1, 2}}}}},
                {"Pet/Dog_03_Blink", 4, 4, ramp(1)}});
  }
};

// 0.2 s x 12 = 2.4 gives frame 2, and 10 s is held at the last frame, 4, even when looping is
// asked for. A missing sheet acts like one with a single frame: frame 0, done after a twelfth of a
// second.
TEST_F(SequencesTest, WithoutASequenceTwelveFramesASecondHoldingTheLast) {
  EXPECT_EQ(animSeqFrame("Test/Five", false, 0.2f), 2);
  EXPECT_EQ(animSeqFrame("Test/Five", false, 10.f), 4);
  EXPECT_EQ(animSeqFrame("Test/Five", true, 10.f), 4);
  EXPECT_EQ(animSeqFrame("Nope/Missing", true, 10.f), 0);
  EXPECT_FALSE(animSeqDone("Test/Five", 0.4f));
  EXPECT_TRUE(animSeqDone("Test/Five", 5.f / 12));
  EXPECT_TRUE(animSeqDone("Nope/Missing", 1.f / 12));
}

// 0.185 s is 6 whole units, the full length of the sequence: looping is back at unit 0, while a
// one-shot stays on frame 1 and reports done. 0.1 s is 3 units, just past frame 0's share.
TEST_F(SequencesTest, LoopedOrOneShotSequences) {
  EXPECT_EQ(animSeqFrame("Test/Seq", true, 0.185f), 0);   // 6 units wrap
  EXPECT_EQ(animSeqFrame("Test/Seq", false, 0.185f), 1);  // held on the last step
  EXPECT_TRUE(animSeqDone("Test/Seq", 0.185f));
  EXPECT_EQ(animSeqFrame("Test/Seq", false, 0.1f), 1);    // 3 units
  EXPECT_FALSE(animSeqDone("Test/Seq", 0.1f));
}

// Only {2, 3} and {3, 3} survive, so frame 2 covers units 0 to 2 and frame 3 covers units 3 to 5.
TEST_F(SequencesTest, StepsThatAreNotTwoNumbersAreSkipped) {
  EXPECT_EQ(animSeqFrame("Test/BadSeq", true, 0.f), 2);
  EXPECT_EQ(animSeqFrame("Test/BadSeq", true, 0.1f), 3);
  EXPECT_TRUE(animSeqDone("Test/BadSeq", 0.2f));  // 6 units in all
}

TEST_F(SequencesTest, ComposedAvatarsUseTheBaseSequenceAndTheirOwnFrames) {
  // The composed, team-coloured sheet as the avatar composer leaves it: 3 frames.
  Sheet composed;
  // The texture is never painted, because only frame numbers are checked. Its 12 px hold three
  // frames of 4 px.
  composed.tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 12, 4);
  for (int i = 0; i < 3; ++i) composed.frames.push_back(Frame{4 * i, 0, 4 * i + 4, 4});
  // The sequence is found under the name without the "~X1+Y2" and "#c2" parts, but the frame count
  // comes from this cached sheet. Frame 7 therefore becomes 2; the base's two frames would have
  // given 1.
  gfx.sheetCache["Character/C03~X1+Y2-BlinkLayerAdjust#c2"] = composed;
  // Step frame 7 is clamped to the composed sheet's 3 frames, not the base's 2.
  EXPECT_EQ(animSeqFrame("Character/C03~X1+Y2-BlinkLayerAdjust#c2", true, 0.f), 2);
  EXPECT_EQ(animSeqFrame("Character/C03~X1+Y2-BlinkLayerAdjust#c2", true, 0.07f), 1);
}

// The level alone does not decide: "Cat" at level 5 keeps its plain name because no upgrade sheet
// is loaded for it.
TEST_F(SequencesTest, PetUpgradeSheetFromLevelThree) {
  EXPECT_EQ(petSheetOf("Dog", 3), "Dog_03");
  EXPECT_EQ(petSheetOf("Dog", 2), "Dog");
  EXPECT_EQ(petSheetOf("Cat", 5), "Cat");
}

TEST(SlotSeqTable, NamesAndStepsKeepTheirRules) {
  // The row count is pinned, so adding or removing a row means changing this number too.
  ASSERT_EQ(slotSeqRowCount(), 1219u);
  std::string previous;
  std::set<std::string> families;
  for (size_t i = 0; i < slotSeqRowCount(); ++i) {
    const auto [name, steps] = slotSeqRow(i);
    const std::string n = name;
    EXPECT_LT(previous, n) << "sorted and unique";
    previous = n;
    const bool fanfare = n.rfind("Fanfare", 0) == 0 && n.size() == 10;
    // The length is tested before n[5] and n[6] are read, so a short name fails the check instead
    // of being indexed past its end.
    const bool slot = n.size() == 11 && n.rfind("Slot0", 0) == 0 && n[6] == '_' && std::strchr("1467", n[5]);
    EXPECT_TRUE(fanfare || slot) << n;
    families.insert(n.substr(0, fanfare ? 7 : 7));
    // Decimal integers separated by single commas, frame and delay alternating.
    const std::string s = steps;
    EXPECT_EQ(s.find_first_not_of("0123456789,"), std::string::npos) << n;
    EXPECT_EQ(s.find(",,"), std::string::npos) << n;
    const SeqList* seq = slotDecoSeq(n);
    ASSERT_NE(seq, nullptr) << n;
    EXPECT_GE(seq->size(), 2u) << n;
    EXPECT_LE(seq->size(), 90u) << n;
    for (const auto& [frame, delay] : *seq) {
      EXPECT_GE(frame, 0) << n;
      EXPECT_GE(delay, 1) << n;
      EXPECT_LE(delay, 100) << n;
    }
  }
  EXPECT_EQ(families, (std::set<std::string>{"Fanfare", "Slot01_", "Slot04_", "Slot06_", "Slot07_"}));
}

TEST(SlotSeqTable, TellingRowsAndLookups) {
  const SeqList* f0 = slotDecoSeq("Fanfare000");
  ASSERT_NE(f0, nullptr);
  EXPECT_EQ(*f0, (SeqList{{0, 9}, {1, 8}, {2, 8}, {3, 25}}));
  EXPECT_EQ(*slotDecoSeq("Slot04_0432"), (SeqList{{0, 80}, {1, 6}}));
  EXPECT_EQ(*slotDecoSeq("Slot07_0152"), (SeqList{{0, 100}, {1, 6}, {2, 100}, {3, 6}}));
  const SeqList* f1 = slotDecoSeq("Fanfare001");
  ASSERT_NE(f1, nullptr);
  // The frames run 0, 1, 2, 3 and then alternate 2, 3 to the end: i = 4 gives 2 + 0 and i = 5
  // gives 2 + 1.
  for (size_t i = 0; i < f1->size(); ++i) {
    EXPECT_EQ((*f1)[i].second, 3);
    EXPECT_EQ((*f1)[i].first, i < 4 ? int(i) : int(2 + i % 2));
  }
  // A path and the bare base name find the same list; a gap finds none.
  EXPECT_EQ(slotDecoSeq("V/Slot/Slot01_0010"), slotDecoSeq("Slot01_0010"));
  // Without this check the comparison above would also pass if both lookups found nothing.
  EXPECT_NE(slotDecoSeq("Slot01_0010"), nullptr);
  EXPECT_EQ(slotDecoSeq("Slot01_0011"), nullptr);
  EXPECT_EQ(slotDecoSeq("V/Slot/"), nullptr);
}

// The state is kept per id between calls, so the clock may only move forward here. The standing
// spell starts at 200120, when the blink is found to be over, and ends exactly 3,042 ms later.
TEST_F(SequencesTest, IdleFigureBlinksThenStandsForARandomSpell) {
  idleRandom = [] { return 7042; };  // 1,000 + 2,042 ms standing
  at(200000);
  auto [anim, t] = idleAnimOf("p1", "Character/C01-BlinkLayerAdjust");
  EXPECT_EQ(anim, "Blink");
  EXPECT_EQ(t, 0.f);
  at(200060);
  EXPECT_EQ(idleAnimOf("p1", "Character/C01-BlinkLayerAdjust").first, "Blink");
  at(200120);  // the blink's 4 units are over
  EXPECT_EQ(idleAnimOf("p1", "Character/C01-BlinkLayerAdjust").first, "WalkDown");
  at(200120 + 3041);
  EXPECT_EQ(idleAnimOf("p1", "Character/C01-BlinkLayerAdjust").first, "WalkDown");
  at(200120 + 3042);
  std::tie(anim, t) = idleAnimOf("p1", "Character/C01-BlinkLayerAdjust");
  EXPECT_EQ(anim, "Blink");
  EXPECT_EQ(t, 0.f);
  // Dropped, a figure starts over with a blink.
  at(200120 + 3100);
  // The second blink is 58 ms old at this point, so a time of 0 can only come from the drop.
  idleAnimDrop("p1");
  std::tie(anim, t) = idleAnimOf("p1", "Character/C01-BlinkLayerAdjust");
  EXPECT_EQ(anim, "Blink");
  EXPECT_EQ(t, 0.f);
}

}  // namespace
}  // namespace zt
