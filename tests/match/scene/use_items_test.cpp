// The use-item choice: what the automatic proposal offers as the local
// player's situation changes, the server's announcement and the history of
// chosen kinds; the use message with its mount, "gof" and revive rules, the
// item the use key takes, the item panel's cells and the spectator's digits.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/match_support.h"

namespace {

// Follows an item from the automatic proposal to the message that uses it. pickUseItem() compares
// the player's situation with the one it saw on the call before, so many tests call it once to
// record a starting state, change something, and call it again. The choices sit in globals:
// itemPick for the proposal, itemPick2 for the announcement, itemPick3 for the pin and itemSlots
// for the history. currentUseItem() ranks these, and sendUseItem() leaves its messages in
// netSentLog, where the tests read them.
class UseItems : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Pl me;
    me.id = "me";
    W.players = {me};
  }
  // Fetches the record anew on each call, because adding to or replacing W.players may move it.
  // The list must not be empty.
  static Pl& me() { return W.players.front(); }
  static std::string picked() { return itemPick < 0 ? "" : ITEM_KEYS[itemPick]; }
};

TEST_F(UseItems, TrappedProposesTheFirstNeedleKindOnceAndFreedClearsIt) {
  struct Case {
    const char* counts;
    const char* want;
  };
  const Case cases[] = {{R"({"needle":0,"needleplus":2,"oxygen":1})", "needleplus"},
                        {R"({"oxygen":1})", "oxygen"},
                        {R"({"potion":3})", "potion"}};  // nothing to propose: the old choice stays
  for (const Case& c : cases) {
    loadout = json::parse(c.counts);
    me().trapped = false;
    // Records the free state. Without this call the trap left from the case before would look like
    // the same stay, and nothing new would be proposed.
    pickUseItem();
    itemPick = itemKindOf("potion");
    me().trapped = true;
    EXPECT_EQ(pickUseItem(), itemPick);
    EXPECT_EQ(picked(), c.want) << c.counts;
  }
  // A hand choice while still trapped is not overridden on later frames.
  loadout = {{"needle", 1}, {"shield", 1}};
  me().trapped = false;
  pickUseItem();
  me().trapped = true;
  pickUseItem();
  EXPECT_EQ(picked(), "needle");
  // Clearing the choice by hand while still trapped stands as well: the needle is proposed when
  // the trap begins, not on each call.
  itemPick = -1;
  EXPECT_EQ(pickUseItem(), -1);
  // Freed alive: the proposal is dropped.
  me().trapped = true;
  itemPick = itemKindOf("needle");
  me().trapped = false;
  EXPECT_EQ(pickUseItem(), -1);
}

TEST_F(UseItems, DeathClearsAndARevivingOfferIsProposedEveryCall) {
  loadout = {{"revive", 1}, {"revive_aib", 2}, {"potion", 1}};
  itemPick = itemKindOf("potion");
  // Seen alive once, so that the next call notices the death and drops the potion.
  pickUseItem();
  me().alive = false;
  EXPECT_EQ(pickUseItem(), -1);  // the moment of death
  reviveOffered = true;
  // Kind 2 stands for revive_aib and kind 1 for revive; owning both does not make the choice
  // ambiguous.
  reviveKind = 2;
  for (int i = 0; i < 3; ++i) {
    // The choice is wiped before each call and still comes back, unlike a trap's proposal, which
    // is made once.
    itemPick = -1;
    pickUseItem();
    EXPECT_EQ(picked(), "revive_aib");
  }
  reviveKind = 1;
  pickUseItem();
  EXPECT_EQ(picked(), "revive");
}

TEST_F(UseItems, VehiclesProposeOnChangeAndASpannerIsWithdrawn) {
  loadout = {{"can", 1}, {"spanner", 1}};
  me().ride = "octopus";
  pickUseItem();
  EXPECT_EQ(picked(), "can");
  itemPick = -1;
  pickUseItem();
  EXPECT_EQ(itemPick, -1);  // once per change
  // Going from one ride to another counts as a change even though both lead to the can.
  me().ride = "turtle";
  pickUseItem();
  EXPECT_EQ(picked(), "can");
  me().ride = "s2tank";
  // With s2tk set the spanner is proposed although a can is owned too.
  me().s2tk = 1;
  pickUseItem();
  EXPECT_EQ(picked(), "spanner");
  // The ride stays the same; s2tk falling back to 0 is enough to withdraw the spanner.
  me().s2tk = 0;
  pickUseItem();
  EXPECT_EQ(itemPick, -1);
}

TEST_F(UseItems, ATrappedPartnerProposesTheCoupleNeedle) {
  loadout = {{"cneedle", 1}, {"needle", 1}};
  Pl partner;
  partner.id = "p2";
  W.players.push_back(partner);
  // Equal ring colours make p2 my partner.
  W.ringColor = {{"me", 3}, {"p2", 3}};
  // Records the partner as free, so that the trap set next is seen as a change.
  pickUseItem();
  W.players[1].trapped = true;
  pickUseItem();
  EXPECT_EQ(picked(), "cneedle");
  W.players[1].trapped = false;
  pickUseItem();
  EXPECT_EQ(itemPick, -1);
  // Trapped together: my own needle, not the couple's.
  me().trapped = true;
  W.players[1].trapped = true;
  pickUseItem();
  EXPECT_EQ(picked(), "needle");
}

TEST_F(UseItems, ACountOfZeroClearsAndAFinishedMatchChoosesNothing) {
  loadout = {{"potion", 1}};
  me().cur = "slow";
  pickUseItem();
  EXPECT_EQ(picked(), "potion");
  // A key with count 0 is treated as not owned, so its proposal goes.
  loadout = {{"potion", 0}};
  EXPECT_EQ(pickUseItem(), -1);
  loadout = {{"needle", 1}, {"potion", 1}};
  itemPick = itemKindOf("potion");
  // With the match over, a new trap and an owned needle change nothing: the potion chosen before
  // stays.
  W.over = true;
  me().trapped = true;
  EXPECT_EQ(pickUseItem(), itemKindOf("potion"));
}

TEST_F(UseItems, TheAnnouncedItemAndTheHistory) {
  loadout = {{"sginseng", 1}};
  selectItemSlot(7);
  selectItemSlot(7);
  EXPECT_EQ(itemSlots, std::vector<int32_t>{7});
  EXPECT_EQ(itemPick2, 7);
  EXPECT_EQ(itemPick3, 7);
  EXPECT_EQ(itemSel, 7);
  // Kind 7 is already in the history and moves to the end when chosen again. The list then grows
  // to 0..23, which is 24 entries, and the oldest, 0, drops out: 23 remain, from 1 to 23. Had 7
  // kept its old place, it would have dropped out and 0 would be in front.
  for (int32_t k = 0; k < 24; ++k) selectItemSlot(k);
  ASSERT_EQ(itemSlots.size(), 23u);
  EXPECT_EQ(itemSlots.front(), 1);
  EXPECT_EQ(itemSlots.back(), 23);
  // -1 withdraws the announcement only; the pin keeps the last kind, 23.
  selectItemSlot(-1);
  EXPECT_EQ(itemPick2, -1);
  EXPECT_EQ(itemPick3, 23);
}

// ---- using ---------------------------------------------------------------------

TEST_F(UseItems, ADeadPlayerSendsOnlyTheOfferedRevive) {
  me().facing = "Left";
  me().dead = true;
  reviveOffered = true;
  reviveKind = 2;
  // A revive is on offer, but kind 2 allows only revive_aib, so this one is refused.
  sendUseItem("revive");
  EXPECT_TRUE(zt::sentOfType("use").empty());
  sendUseItem("revive_aib");
  ASSERT_EQ(zt::sentOfType("use").size(), 1u);
  EXPECT_EQ(zt::sentOfType("use")[0], (json{{"t", "use"}, {"cid", "revive_aib"}, {"f", "Left"}}));
  // Once the offer is gone the same item is refused, and the count stays at 1.
  reviveOffered = false;
  sendUseItem("revive_aib");
  EXPECT_EQ(zt::sentOfType("use").size(), 1u);
}

TEST_F(UseItems, MountGraceAndGofBlockUnlessTrappedAlive) {
  struct Case {
    uint32_t mountedAgo;  // 0: not mounted
    bool gof, trapped;
    bool sent;
  };
  // 100 ms after mounting the use is held back, at 450 ms it goes out. Being trapped lifts both
  // the mount delay and the gof block.
  const Case cases[] = {{100, false, false, false}, {100, false, true, true}, {450, false, false, true},
                        {0, true, false, false},    {0, true, true, true},    {0, false, false, true}};
  for (const Case& c : cases) {
    netSentLog.clear();
    // mountTicks holds the moment of mounting, with 0 for no mount, so the age in the case is
    // turned back into a time.
    mountTicks = c.mountedAgo ? nowTicks() - c.mountedAgo : 0;
    me().gof = c.gof;
    me().trapped = c.trapped;
    sendUseItem("needle");
    EXPECT_EQ(zt::sentOfType("use").size(), c.sent ? 1u : 0u) << c.mountedAgo << c.gof << c.trapped;
  }
}

TEST_F(UseItems, APositionGoesFirstAndShieldsAndRemotesAreTimed) {
  pred.active = true;
  pred.x = pred.y = 60;
  // Set so that the check below can show that sending uses up the panel's choice.
  usePanelPicked = true;
  sendUseItem("shield");
  ASSERT_EQ(netSentLog.size(), 2u);
  EXPECT_EQ(netSentLog[0]["t"], "pos");
  EXPECT_EQ(netSentLog[1]["t"], "use");
  EXPECT_FALSE(usePanelPicked);
  EXPECT_EQ(shieldUseTicks, nowTicks());
  EXPECT_EQ(remoteUseTicks, 0u);
  sendUseItem("remote");
  EXPECT_EQ(remoteUseTicks, nowTicks());
  // No record of my own: sent without a facing.
  W.players.clear();
  netSentLog.clear();
  sendUseItem("dart");
  EXPECT_EQ(zt::sentOfType("use").at(0), (json{{"t", "use"}, {"cid", "dart"}}));
}

TEST_F(UseItems, TheUseKeyTakesTheProposalTheAnnouncementThePinOrTheHistory) {
  loadout = {{"needle", 1}, {"shield", 2}, {"dart", 0}, {"banana", 1}};
  itemPick2 = itemKindOf("shield");
  itemPick3 = itemKindOf("banana");
  EXPECT_EQ(currentUseItem(), itemKindOf("shield"));
  usePanelPicked = true;  // the panel's choice wins over the announcement
  EXPECT_EQ(currentUseItem(), itemKindOf("banana"));
  // currentUseItem() notices the trap by itself: no pickUseItem() call comes between.
  me().trapped = true;
  EXPECT_EQ(currentUseItem(), itemKindOf("needle"));
  // A pin run out falls back on the oldest history entry still owned.
  me().trapped = false;
  // Notices the release and drops the needle, which would otherwise still outrank the pin.
  pickUseItem();
  itemPick = -1;
  itemPick2 = -1;
  itemPick3 = itemKindOf("dart");
  // The dart has count 0 and is removed, the shield is the next oldest and is taken, and being
  // used it moves behind the banana.
  itemSlots = {itemKindOf("dart"), itemKindOf("shield"), itemKindOf("banana")};
  EXPECT_EQ(currentUseItem(), itemKindOf("shield"));
  EXPECT_EQ(itemSel, itemKindOf("shield"));
  EXPECT_EQ(itemSlots, (std::vector<int32_t>{itemKindOf("banana"), itemKindOf("shield")}));
  // With nothing owned even the pin is cleared.
  loadout = json::object();
  EXPECT_EQ(currentUseItem(), -1);
  EXPECT_EQ(itemPick3, -1);
}

TEST_F(UseItems, PanelCellsMapToSlots) {
  struct Case {
    int32_t x, y, slot;
  };
  // The offsets are from the centre cell. Slots are not numbered row by row: the centre's
  // neighbour (0, -1) is slot 0, while the corner (-2, -2) is slot 11.
  const Case cases[] = {{0, -1, 0}, {2, 0, 7}, {-1, -1, 8}, {2, -1, 13}, {-1, 2, 18}, {2, 2, 23}, {-2, -2, 11}};
  for (const Case& c : cases) EXPECT_EQ(itemPanelSlot(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST_F(UseItems, CommittingThePanelPinsAnItemOrOnlyCloses) {
  loadout = {{"shield", 1}};
  slotKeys = {"shield"};
  itemPanelOpen = true;
  // This cell is slot 0, the one slot that has a key here.
  itemPanelCell = {0, -1};
  commitItemPanel();
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_EQ(itemPick3, itemKindOf("shield"));
  EXPECT_TRUE(usePanelPicked);
  // Beyond the slots: closes and nothing else.
  itemPanelOpen = true;
  // Slot 23, with a single key in slotKeys; the pin of 5 must survive.
  itemPanelCell = {2, 2};
  itemPick3 = 5;
  commitItemPanel();
  EXPECT_FALSE(itemPanelOpen);
  EXPECT_EQ(itemPick3, 5);
  // The centre: back to the automatic choice.
  itemPanelOpen = true;
  itemPanelCell = {0, 0};
  commitItemPanel();
  EXPECT_EQ(itemPick3, -1);
  // None of the three commits sent a message: the panel chooses and does not use.
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(UseItems, SpectatorDigitsSkipTheDeadMeAndTheTargeted) {
  Pl a, b, c, d;
  a.id = "a";
  a.dead = true;
  b.id = "b";
  b.tg = true;
  c.id = "c";
  d.id = "d";
  // Digits count this list from 1: '1' is me, '2' the dead a, '3' the targeted b, '4' c and '5' d,
  // while '9' lies past the end.
  W.players = {me(), a, b, c, d};
  matchCam.mode = 2;
  for (int32_t key : {'1', '2', '3', '9'}) spectateKey(key);
  EXPECT_EQ(matchCam.mode, 2);
  EXPECT_FALSE(matchCam.catchUp);
  spectateKey(SDLK_KP_4);
  EXPECT_EQ(matchCam.followId, "c");
  EXPECT_EQ(matchCam.mode, 1);
  EXPECT_TRUE(matchCam.catchUp);
  // Reset by hand, so that the next key press shows whether it starts a new catch-up.
  matchCam.catchUp = false;
  spectateKey('4');
  EXPECT_FALSE(matchCam.catchUp);  // the same player
  spectateKey(SDLK_UP);
  EXPECT_EQ(matchCam.mode, 2);
  spectateKey('4');
  EXPECT_EQ(matchCam.mode, 1);
  EXPECT_TRUE(matchCam.catchUp) << "back from the free camera to the same player";
  // alive and dead are separate flags: d is not marked dead, yet is skipped.
  W.players[4].alive = false;
  spectateKey('5');
  EXPECT_EQ(matchCam.followId, "c") << "a player who is not alive is skipped";
  W.players[4].alive = true;
  matchCam.mode = 0;  // not spectating
  spectateKey('5');
  EXPECT_EQ(matchCam.followId, "c");
  EXPECT_EQ(matchCam.mode, 0);
}

}  // namespace
