// The info and items pages' saves against the loopback test server: a bio,
// the ladder grade's visibility and an emote slot come back in the next
// profile.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile_server.h"
#include "input/input.h"
#include "common/common.h"
#include "support/fixture.h"

namespace {

// Starts a loopback profile server for each test on that test's settings folder, then saves
// through the info page and through direct calls. Requests finish only when zt::settleCalls()
// runs, so each save is settled before its effect is read. A last fresh profile request separates
// what the server kept from what the client changed locally.
class InfoPagesLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    ladder = LadderState();
    toastText.clear();
    closeDialog();
  }
  void TearDown() override {
    server.stop();
    setFocus(nullptr);
    DataDirTest::TearDown();
  }
  // PROF is emptied before the request, so what is returned came with this reply and not from
  // values the page had set earlier.
  static json serverProfile() {
    PROF = json::object();
    apiRequest("GET", "/api/profile", nullptr, {});
    EXPECT_TRUE(zt::settleCalls());
    return PROF;
  }
  zt::ProfileServer server;
};

TEST_F(InfoPagesLink, BioRevealAndEmoteSlotComeBackFromTheServer) {
  myInfoPage = "bio";
  setFocus(&bioField);
  bioField.text = "Mê thả diều";
  in = InputSnapshot();
  in.enter = true;
  infoPagePass();
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Đã lưu giới thiệu");

  ladderReveal(false);  // shown now: hide it
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(PROF["lad"]["hide"], true);
  EXPECT_EQ(ladder.info["ok"], true);

  // PROF is changed on the client side only here; the request that follows is what reaches the
  // server.
  PROF["emotes"] = json::array({"Z1"});
  apiRequest("POST", "/api/emoslot", json{{"st", 1}, {"code", ""}, {"words", ""}},
             [](const json& r) { emoSlotReply(1, r); });
  ASSERT_TRUE(zt::settleCalls());
  EXPECT_EQ(toastText, "Đã đăng ký biểu cảm ô Thua.");

  const json p = serverProfile();
  EXPECT_EQ(p["bio"], "Mê thả diều");
  EXPECT_EQ(p["lad"]["hide"], true);
  ASSERT_TRUE(p["emoSlots"].is_array());
  EXPECT_EQ(p["emoSlots"].size(), 8u);
}

}  // namespace
