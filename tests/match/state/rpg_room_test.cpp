// The adventure room: which slots are closed, the stage's difficulty and
// level colours, slot opening by the host, bot names, F5, auto-ready and
// when the layout's art counts as installed.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "match/match.h"
#include "support/layouts_fixture.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/room/room.h"
#include "screens/room/room_layouts.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "support/fixture.h"

namespace {

using zt::greySheet;


// The name is always "Tên " plus the id, so a test can look for a drawn name knowing only the id.
// A player is not ready unless asked for, which the ready tests depend on.
json rpgPlayer(const std::string& id, bool host = false, bool bot = false, bool ready = false) {
  return {{"id", id}, {"name", "Tên " + id}, {"host", host}, {"bot", bot}, {"ready", ready}};
}

// The sheets and the background loaded here are enough for rpgRoomArtReady to return true. Taking
// one away can turn that test round as well as change what the drawing tests see.
class RpgRoom : public zt::LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    loadArt({greySheet("V/RPG/RPG_PRE_Bt_Slot-Close", 150, 150), greySheet("V/RPG/RPG_PRE_Bt_Slot-Open", 150, 150),
             greySheet("V/RPG/RPG_PRE_Img", 20, 20), greySheet("V/Prepare/PRE_Bt_Start", 100, 40),
             greySheet("V/Prepare/PRE_Bt_Ready", 100, 40), greySheet("V/Prepare/PRE_Bt_CheckBox", 20, 20, 5)},
            {"sprites/V/RPG/XKStagePrepare.jpg"});
    // The local player is p1 throughout. A test makes him host or guest by the host it passes to
    // rpgRoom.
    myPid = "p1";
  }
  // The entries of extra are merged over the defaults, so a test can replace one key, such as
  // "vmap", and keep the rest of a valid adventure room.
  void rpgRoom(const std::string& host, const json& players, json extra = json::object()) {
    json rec = {{"code", "R077"}, {"name", "Phiêu"}, {"host", host}, {"mode", "BOSS"}, {"vmap", "RPG01@0"}};
    rec.update(extra);
    setRoom(rec, players);
  }
};

// Bit i of the result stands for slot i, and a set bit means closed. The sent mask is used only
// when its clear bits among the four slots match the cap.
TEST_F(RpgRoom, ClosedSlotsFromCapAndClosed) {
  struct Case {
    int64_t cap, closed;
    int expect;
  };
  // Cap 2 leaves slots 0 and 1 open, giving 0b1100. Cap 4 with closed 5 (0b0101) has only two
  // clear bits, so the mask is dropped and nothing is closed. Cap 1 with 0b1011 has one clear bit
  // and is kept, although the open slot is not the first. Cap 9 closes nothing, like cap 4.
  const Case cases[] = {
      {2, 0, 0b1100},   // "closed" disagrees with the cap: derived from it
      {3, 2, 0b0010},   // three clear bits for cap 3: used as sent
      {4, 0, 0},        {4, 5, 0},      {1, 0, 0b1110}, {3, 0, 0b1000},
      {1, 0b1011, 0b1011},
      {0, 0, 0b0111},   // cap 0 counts as 1 open slot
      {-3, 0, 0b0111},  // a negative cap shifts by nothing
      {9, 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(rpgClosedSlots(c.cap, c.closed), c.expect) << c.cap << "/" << c.closed;
}

TEST_F(RpgRoom, StageKeyAndDifficultyName) {
  // The text before "@" is the stage, the number after it the difficulty. A missing, negative or
  // unreadable number falls back to "Thường", while 7 still gets a name, "Anh hùng".
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"RPG03@7", "RPG03", "Anh hùng"}, {"RPG02", "RPG02", "Thường"}, {"RPG01@1", "RPG01", "Vừa"},
      {"RPG01@2", "RPG01", "Khó"},      {"RPG05@-4", "RPG05", "Thường"}, {"RPG05@x", "RPG05", "Thường"},
      {"", "", "Thường"}};
  for (const auto& [vmap, stage, name] : cases) {
    RpgStageKey k = rpgStageKey(vmap);
    EXPECT_EQ(k.stage, stage) << vmap;
    EXPECT_STREQ(rpgDiffName(k.diff), name.c_str()) << vmap;
  }
}

TEST_F(RpgRoom, StageColourFollowsTheHeroLevelAgainstTheRange) {
  // The level range is found by stage and then by the difficulty as a text key: "RPG02@1" leads to
  // [10,20] under "rpgs". The "level" of 8 in the catalogue entry is not what is drawn as the
  // range.
  towerInfo = json::parse(R"({"rpg":[{"id":"RPG02","name":"Rừng sâu","level":8}],
    "ul":{"rpgo":{"RPG02":[0,1]},"rpgs":{"RPG02":{"1":[10,20]}}}})");
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}), {{"vmap", "RPG02@1"}});
  // Against 10 to 20, level 30 is above and draws grey, 5 is below and draws red, and 15 is inside
  // and draws yellow. The colours differ, so a text cached by one case cannot satisfy another.
  const std::vector<std::pair<int, Color>> cases = {
      {30, {196, 196, 196, 255}}, {5, {255, 60, 80, 255}}, {15, {255, 207, 30, 255}}};
  for (const auto& [level, colour] : cases) {
    rqState.rpg = {{"hero_lv", level}};
    drawRoomRpg();
    EXPECT_TRUE(zt::textCached("Rừng sâu", 11, colour, true)) << level;
    EXPECT_TRUE(zt::textCached("(Vừa)", 11, colour, true)) << level;
  }
  EXPECT_TRUE(zt::textCached("10 ~ 20", 11, Color{15, 255, 245, 255}, true));
  // A stage the catalogue does not list keeps the defaults.
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}), {{"vmap", "RPG09@7"}});
  drawRoomRpg();
  // With no range to compare against, the name takes the same yellow as a level inside one. The
  // difficulty still comes from the key, so 7 reads "(Anh hùng)".
  EXPECT_TRUE(zt::textCached("(Anh hùng)", 11, Color{255, 207, 30, 255}, true));
  EXPECT_TRUE(zt::textCached("01", 11, Color{15, 255, 245, 255}, true));
}

TEST_F(RpgRoom, HostOpensAndClosesSlotsGuestsCannot) {
  // cap 2: slots 2 and 3 closed; slot 1 open and empty.
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}), {{"cap", 2}});
  // Slots are 189 px apart, so this presses at x = 438, inside slot 2. The draw call handles the
  // click, which is why each click is followed by its own draw.
  clickAt(189 * 2 + 60, 150);
  drawRoomRpg();
  clickAt(189 * 1 + 60, 150);
  drawRoomRpg();
  const std::vector<json> slots = sent("room_slot");
  ASSERT_EQ(slots.size(), 2u);
  // Opening slot 2 and closing slot 1 send the same message: it carries the slot but not the
  // wanted state. Comparing the whole object also catches an added field.
  EXPECT_EQ(slots[0], (json{{"t", "room_slot"}, {"slot", 2}}));
  EXPECT_EQ(slots[1], (json{{"t", "room_slot"}, {"slot", 1}}));

  // The host's two messages must go from the log first, or the check for an empty list would find
  // them.
  netSentLog.clear();
  rpgRoom("p2", json::array({rpgPlayer("p2", true), rpgPlayer("p1")}), {{"cap", 2}});
  clickAt(189 * 2 + 60, 150);
  drawRoomRpg();
  clickAt(189 * 3 + 60, 150);
  drawRoomRpg();
  EXPECT_TRUE(sent("room_slot").empty());
}

// "Người" is wider than its 36 px at 11 in the client's font: it shrinks.
TEST_F(RpgRoom, TheStageBoxLabelsShrinkToStayWhole) {
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}));
  drawRoomRpg();
  for (const char* label : {"Người", "Cấp", "Khó"}) EXPECT_TRUE(zt::drawnWholeAt(label, {9, 10, 11})) << label;
}

TEST_F(RpgRoom, BotNamesCarryTheTag) {
  rpgRoom("p1", json::array({rpgPlayer("p1", true), rpgPlayer("b7", false, true)}));
  drawRoomRpg();
  EXPECT_TRUE(zt::textCached("[Máy] Tên b7", 11, kWhite, true));
  // Here p1 is both the host and the local player, and his name is drawn in gold without a tag.
  EXPECT_TRUE(zt::textCached("Tên p1", 11, Color{255, 214, 107, 255}, true));
}

TEST_F(RpgRoom, AnEmoteRestartsTheHerosIdleCycle) {
  rpgRoom("p1", json::array({rpgPlayer("p1", true), rpgPlayer("p2")}));
  // The sheet name contains the code "H009" that the emote record below carries; the two have to
  // agree.
  gfx.spriteManifest = {{"Emotion/C00-EmotionH009LayerStatic", json::object()}};
  idleAnims["p1"] = IdleAnimState{1, true, 4000};
  idleAnims["p2"] = IdleAnimState{1, true, 4000};
  emoteShow["p1"] = EmoteShow{"H009", nowTicks(), 0};
  drawRoomRpg();
  EXPECT_FALSE(idleAnims.count("p1")) << "the emoting hero's idle state is dropped";
  EXPECT_TRUE(idleAnims.count("p2")) << "the others keep theirs";
  // These maps are not local to the test, so its entries are taken out again.
  emoteShow.clear();
  idleAnims.clear();
}

TEST_F(RpgRoom, F5StartsOrTogglesReadyUnlessTypingOrCovered) {
  TextField typing;
  struct Case {
    std::string host;
    TextField* focus;
    bool overlay;
    std::string sends;
  };
  // F5 starts the match for the host and toggles ready for a guest. A focused text field or an
  // open overlay blocks it, shown once for each role.
  const Case cases[] = {{"p1", nullptr, false, "room_start"},
                        {"p2", nullptr, false, "room_ready"},
                        {"p1", &typing, false, ""},
                        {"p2", nullptr, true, ""}};
  for (const Case& c : cases) {
    netSentLog.clear();
    rpgRoom(c.host, json::array({rpgPlayer(c.host, true), rpgPlayer("p1", c.host == "p1")}));
    nextFrame();
    setFocus(c.focus);
    overlayOpen = c.overlay;
    // The key is added after nextFrame and before the draw, so it belongs to the frame being
    // drawn.
    in.keys.push_back(SDLK_F5);
    drawRoomRpg();
    if (c.sends.empty()) {
      EXPECT_TRUE(sent("room_start").empty() && sent("room_ready").empty()) << c.host;
    } else {
      ASSERT_EQ(sent(c.sends).size(), 1u) << c.host;
    }
    if (c.sends == "room_ready") {
      // The guest's record says not ready, so the toggle asks for true.
      EXPECT_EQ(sent("room_ready")[0]["ready"], true);
    }
  }
  // The focus is a pointer and `typing` is a local variable, so the focus must not outlast the
  // test.
  setFocus(nullptr);
  overlayOpen = false;
  EXPECT_EQ(clickSoundOverride, nullptr);
}

TEST_F(RpgRoom, AutoReadyGoesOutAtMostOncePer1501ms) {
  rpgRoom("p2", json::array({rpgPlayer("p2", true), rpgPlayer("p1")}));
  autoReady = true;
  // The first draw sends at once. At 1500 ms nothing more goes out, and 1 ms later the second
  // does. After a further 3000 ms only one is added: missed intervals are not made up. The room
  // record keeps p1 unready throughout, so there is a reason to send each time.
  const std::vector<std::pair<uint32_t, size_t>> steps = {{0, 1}, {1500, 1}, {1, 2}, {3000, 3}};
  for (const auto& [advance, total] : steps) {
    platform::advanceTestTicks(advance);
    nextFrame();
    drawRoomRpg();
    EXPECT_EQ(sent("room_ready").size(), total) << "after +" << advance;
  }
}

TEST_F(RpgRoom, ArtCountsAsReadyOnlyInAnAdventureRoomWithItsSheets) {
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}));
  EXPECT_TRUE(rpgRoomArtReady());
  // Mode "BOSS" alone is not enough: a map key without "@" is not taken as an adventure stage.
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}), {{"vmap", "RPG01"}});
  EXPECT_FALSE(rpgRoomArtReady());
  // The reverse case: the key is a valid stage, but the mode is wrong.
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}), {{"mode", "FFA"}});
  EXPECT_FALSE(rpgRoomArtReady());
  room = nullptr;
  EXPECT_FALSE(rpgRoomArtReady());
  // Nothing has been drawn yet, so no font is left behind by the fresh Gfx.
  gfx = Gfx();
  // The assignment above replaced the renderer along with the loaded art, so it is set again
  // before loadArt runs.
  gfx.renderer = renderer;
  loadArt({greySheet("V/RPG/RPG_PRE_Img", 20, 20)}, {"sprites/V/RPG/XKStagePrepare.jpg"});
  rpgRoom("p1", json::array({rpgPlayer("p1", true)}));
  EXPECT_FALSE(rpgRoomArtReady());
}

}  // namespace
