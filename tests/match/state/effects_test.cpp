// Timed effects on players, the counters over them and the emote slots.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "match/match_support.h"

namespace {

using zt::MatchTest;

class Effects : public MatchTest {
 protected:
  void TearDown() override {
    sheets.clear();
    MatchTest::TearDown();
  }
  // A loaded sheet of that name, as the sprite cache keeps it.
  void haveSheet(const std::string& name) { sheets.have(name); }
  zt::CachedSheets sheets;
};

TEST_F(Effects, AnEffectNeedsItsSheet) {
  fxSpawn("a", "V/Game/Nope", 2);
  EXPECT_TRUE(fxList.empty());
  haveSheet("V/Game/LuckyEffectSuperMan");
  // A player whose "sup" turns on shows it; a new player does not.
  state({{"players", {{{"id", "a"}, {"sup", 1}}}}});
  EXPECT_TRUE(fxList.empty());
  state({{"players", {{{"id", "a"}}}}});
  at(100700);
  state({{"players", {{{"id", "a"}, {"sup", 1}}}}});
  ASSERT_EQ(fxList.size(), 1u);
  EXPECT_EQ(fxList[0].anchor, "a");
  EXPECT_EQ(fxList[0].sheet, "V/Game/LuckyEffectSuperMan");
  EXPECT_EQ(fxList[0].startAt, 100700u);
  EXPECT_EQ(fxList[0].frameTicks, 2);
  state({{"players", {{{"id", "a"}, {"sup", 1}}}}});
  EXPECT_EQ(fxList.size(), 1u);
}

TEST_F(Effects, TheEffectListKeepsTheNewest256) {
  haveSheet("V/Item/ShieldFlash");
  for (int i = 0; i < 300; ++i) fxSpawn(std::to_string(i), "V/Item/ShieldFlash", 2000000000);
  ASSERT_EQ(fxList.size(), 256u);
  EXPECT_EQ(fxList.front().anchor, "44");
  EXPECT_EQ(fxList.back().anchor, "299");
}

TEST_F(Effects, OneCounterPerPlayer) {
  comboSet("a", 3);
  comboSet("b", 12345);
  at(100900);
  comboSet("a", 4);
  ASSERT_EQ(comboList.size(), 2u);
  EXPECT_EQ(comboList[0].pid, "a");
  EXPECT_EQ(comboList[0].code, 4);
  EXPECT_EQ(comboList[0].at, 100900u);
  EXPECT_EQ(comboList[1].code, 12345);
}

TEST_F(Effects, AnEmoteSlotSendsItsEmoteWhenTheCharacterCanShowIt) {
  PROF = {{"emoSlots", {{{"code", "H001"}}, {{"code", "H777"}}, {{"code", ""}}, 5, {{"code", "H001"}}, {{"code", "H001"}},
                        {{"code", "H001"}}, {{"code", "H001"}}, {{"code", "H001"}}}},
          {"equipped", {{"character", "C01"}}}};  // a logged-in player wears the profile's character
  gfx.spriteManifest = {{"Emotion/C01-EmotionH001LayerStatic", json::object()}};
  myPid.clear();
  myCid = "C01";
  struct Case {
    bool logged;
    int slot;
    bool sent;
  };
  const Case cases[] = {{true, 0, true},  {true, 7, true},  {true, 8, false}, {true, -1, false},
                        {false, 0, false}, {true, 1, false}, {true, 2, false}, {true, 3, false}};
  for (const Case& c : cases) {
    netSentLog.clear();
    loggedIn = c.logged;
    emoteSlotSend(c.slot);
    auto sent = zt::sentOfType("emote");
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.slot << " " << c.logged;
    if (c.sent) {
      EXPECT_EQ(sent[0], json({{"t", "emote"}, {"code", "H001"}, {"st", c.slot + 1}}));
    }
  }
  // An emotion with only its generic icon can be shown by anyone.
  haveSheet("Emotion/icon_H777");
  netSentLog.clear();
  emoteSlotSend(1);
  EXPECT_EQ(zt::sentOfType("emote").size(), 1u);
  // In a match the character is the one the match lists for the player.
  loggedIn = true;
  myPid = "me";
  scene = Scene::Match;
  state({{"players", {{{"id", "me"}, {"cid", "C02"}}}}});
  netSentLog.clear();
  emoteSlotSend(0);
  EXPECT_TRUE(zt::sentOfType("emote").empty());
  state({{"players", {{{"id", "me"}, {"cid", "C01"}}}}});
  emoteSlotSend(0);
  EXPECT_EQ(zt::sentOfType("emote").size(), 1u);
}

}  // namespace
