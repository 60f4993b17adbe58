// Over every screen the hostile sweep draws, no label is cut while two sizes
// smaller would fit it whole. The sweep's own tests are watched as they
// run: the text layer notes each label asked at a size too wide for its
// box that two sizes smaller fits, and at the end of the run every such
// label is listed, whether it shrank ("whole"), kept its size by its own
// rule ("kept") or was cut all the same ("cut", a failure).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "gfx/gfx.h"

namespace {

std::set<std::string> findings;

bool watched(const ::testing::TestInfo& t) {
  return std::string(t.test_suite_name()).find("HostileNumbers") != std::string::npos;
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
    }
  }
};

const bool registered = [] {
  ::testing::AddGlobalTestEnvironment(new ReportTheLabels);
  ::testing::UnitTest::GetInstance()->listeners().Append(new WatchTheSweep);
  return true;
}();

}  // namespace
