// Over every screen the hostile sweep draws, and over the personal info
// screen's record pages with their heading strips, no label is cut while
// two sizes smaller would fit it whole. The sweep's own tests are watched as
// they run: the text layer notes each label asked at a size too wide for its
// box that two sizes smaller fits, and at the end of the run every such
// label is listed, whether it shrank ("whole"), kept its size by its own
// rule ("kept") or was cut all the same ("cut"). A cut label fails, and so
// does a kept one, unless it is one of the few that keep their size on
// purpose (below).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "community/community.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "match/figure_fixture.h"
#include "platform/platform.h"
#include "profile/profile.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

std::set<std::string> findings;

// The labels that keep their size: a number column, or a title the screen
// is built around. Each entry is the start of a finding.
struct KeptOnPurpose {
  const char* finding;
  const char* why;
};
const KeptOnPurpose kKeptOnPurpose[] = {
    {"kept 16|440|BẢNG XẾP HẠNG", "the rankings' title: its medals stand at its ends"},
    // The ladder record's values are fitted by their own rule: 12 when
    // narrower than the cell, else 11, cut there.
    {"kept 11|62|", "a ladder record value, fitted to a cell of 58"},
    {"kept 11|57|", "a ladder record value, fitted to a cell of 53"},
    {"kept 11|76|", "a ladder record value, fitted to a cell of 72"},
};

bool keptOnPurpose(const std::string& f) {
  for (const KeptOnPurpose& k : kKeptOnPurpose)
    if (f.rfind(k.finding, 0) == 0) return true;
  return false;
}

bool watched(const ::testing::TestInfo& t) {
  const std::string suite = t.test_suite_name();
  return suite.find("HostileNumbers") != std::string::npos || suite == "LabelFitWatch";
}

class WatchTheSweep : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& t) override { gfxCutWatch = watched(t) ? &findings : nullptr; }
  void OnTestEnd(const ::testing::TestInfo&) override { gfxCutWatch = nullptr; }
};

class ReportTheLabels : public ::testing::Environment {
  void TearDown() override {
    for (const std::string& f : findings) {
      std::printf("label %s\n", f.c_str());
      EXPECT_NE(f.rfind("cut ", 0), 0u) << "cut although two sizes smaller fit it whole: " << f;
      EXPECT_TRUE(f.rfind("kept ", 0) != 0 || keptOnPurpose(f))
          << "kept its size although it is a label that two sizes smaller fit whole: " << f;
    }
  }
};

const bool registered = [] {
  ::testing::AddGlobalTestEnvironment(new ReportTheLabels);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WatchTheSweep);
  return true;
}();

// The profile tab's record page and both ladder pages, drawn as a player
// opens them, with records whose values fill their cells.
class LabelFitWatch : public zt::FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    platform::setTestTicks(200000);
    loggedIn = true;
    myName = "Tester";
    const json lad = {{"g", 4}, {"wp", 300}, {"st", 3}, {"mx", 12}, {"rank", 41}, {"w", 9}, {"l", 4}};
    PROF = {{"username", "Tester"},
            {"level", 57},
            {"stats", {{"wins", 31}, {"played", 60}}},
            {"brank", {{"g", 1}, {"n", {0, 12}}}},
            {"arank", {{"g", 2}, {"n", {0, 0, 7}}}},
            {"lad", lad}};
    ladder.info = {{"ok", true}, {"lad", lad}, {"hist", {{{"s", 202608}, {"g", 5}, {"wp", 900}}}}};
    ladder.infoAt = nowTicks();
    ladder.top = {{"ok", true}, {"top", {{{"rk", 1}, {"name", "Tester"}, {"g", 4}, {"wp", 300}}}}, {"me", 1}};
    ladder.topAt = nowTicks();
    myInfoPage = "bio";
    openPanel(Panel::MyInfo);
    in = InputSnapshot{};
  }
  void TearDown() override {
    ladder.showTop = false;
    myInfoPage = "bio";
    FigureTest::TearDown();
  }
};

TEST_F(LabelFitWatch, HeadingStripsShrinkAndReadWhole) {
  findings.clear();
  infoPagePass();
  ladderMyInfo("lad");
  ladder.showTop = true;
  ladderMyInfo("lad");
  ladderMyInfo("lsn");
  // Too wide at 13, whole two sizes smaller: the strips' headings shrink.
  const Color strip{0, 69, 156, 255};
  for (const auto& [heading, width] : {std::pair<std::string, int>{"HẠNG BOSS", 78},
                                       {"HẠNG Đ.TRƯỜNG", 110},
                                       {"MÙA TRƯỚC", 78}}) {
    SCOPED_TRACE(heading);
    EXPECT_EQ(findings.count("whole 13|" + std::to_string(width) + "|" + heading), 1u);
    EXPECT_TRUE(zt::textCached(heading, 11, strip, true) || zt::textCached(heading, 12, strip, true));
    EXPECT_FALSE(zt::textCached(heading, 13, strip, true));
  }
  // Those that fit stay at 13.
  for (const char* heading : {"CẤP BẬC", "TỔNG MÙA"}) EXPECT_TRUE(zt::textCached(heading, 13, strip, true)) << heading;
}

}  // namespace
