// The waiting room's frame: leaving for the lobby without a room, starting
// and getting ready (also by F5), auto-ready, the loudspeaker option, both
// looks, and the host's controls on the slots.
#include <gtest/gtest.h>

#include "match/match.h"
#include "records/records.h"
#include "net/net.h"
#include "platform/platform.h"
#include "support/room_scene_fixture.h"
#include "screens/room/room.h"
#include "screens/room/room_scene_internal.h"
#include "input/input.h"
#include "common/common.h"

namespace {

class RoomScene : public zt::RoomSceneTest {
 protected:
  void press(int32_t key) {
    nextFrame();
    in.keys.push_back(key);
    frame();
  }
};

TEST_F(RoomScene, WithoutARoomTheSceneGoesToTheLobby) {
  room = nullptr;
  frame();
  EXPECT_EQ(scene, Scene::Lobby);
}

TEST_F(RoomScene, F5StartsForTheHostAndTogglesReadyForAGuest) {
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  press(SDLK_F5);
  EXPECT_EQ(sent("room_start").size(), 1u);
  EXPECT_TRUE(sent("room_ready").empty());

  netSentLog.clear();
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")}, false);
  press(SDLK_F5);
  ASSERT_EQ(sent("room_ready").size(), 1u);
  EXPECT_EQ(sent("room_ready")[0]["ready"], true);
  room["players"][0]["ready"] = true;
  press(SDLK_F5);
  ASSERT_EQ(sent("room_ready").size(), 2u);
  EXPECT_EQ(sent("room_ready")[1]["ready"], false);
  EXPECT_TRUE(sent("room_start").empty());
}

TEST_F(RoomScene, F5DoesNothingUnderAnOverlayOrWhileAFieldHasFocus) {
  for (bool art : {false, true}) {
    if (art) loadRoomArt();
    room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
    TextField field;
    setFocus(&field);
    press(SDLK_F5);
    setFocus(nullptr);
    overlayOpen = true;
    press(SDLK_F5);
    overlayOpen = false;
    EXPECT_TRUE(sent("room_start").empty()) << "art " << art;
    press(SDLK_F4);
    EXPECT_TRUE(sent("room_start").empty());
  }
}

TEST_F(RoomScene, ArtStartButtonClickSendsTheStart) {
  loadRoomArt();
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  nextFrame();
  click(520, 500);
  EXPECT_EQ(sent("room_start").size(), 1u);
  EXPECT_EQ(clickSoundOverride, nullptr);  // only set around the button
}

TEST_F(RoomScene, AutoReadyResendsAfterMoreThanOneAndAHalfSecondsButNeverForTheHost) {
  loadRoomArt();
  autoReady = true;
  autoReadyAt = 0;
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  nextFrame();
  frame();
  EXPECT_TRUE(sent("room_ready").empty());  // the host

  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")}, false);
  nextFrame();
  frame();
  ASSERT_EQ(sent("room_ready").size(), 1u);
  EXPECT_EQ(sent("room_ready")[0]["ready"], true);
  EXPECT_EQ(autoReadyAt, nowTicks());
  platform::advanceTestTicks(1500);
  nextFrame();
  frame();
  EXPECT_EQ(sent("room_ready").size(), 1u);
  platform::advanceTestTicks(1);
  nextFrame();
  frame();
  EXPECT_EQ(sent("room_ready").size(), 2u);
  // Once the server shows the player ready nothing more goes out.
  room["players"][0]["ready"] = true;
  platform::advanceTestTicks(5000);
  nextFrame();
  frame();
  EXPECT_EQ(sent("room_ready").size(), 2u);
}

TEST_F(RoomScene, AutoReadyBoxTogglesOnClick) {
  loadRoomArt();
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  nextFrame();
  click(722, 528);
  EXPECT_TRUE(autoReady);
  EXPECT_TRUE(clickTaken);
  nextFrame();
  click(722, 528);
  EXPECT_FALSE(autoReady);
}

TEST_F(RoomScene, LoudspeakerOptionWritesTheSettingsFile) {
  loadRoomArt();
  loaTranPath = (settingsDir() / "loa_tran.txt").string();
  std::filesystem::create_directories(settingsDir());
  speakerLines = false;
  room = zt::roomWith("FFA", 4, {});
  nextFrame();
  click(303, 390);
  EXPECT_TRUE(speakerLines);
  EXPECT_EQ(zt::readText(loaTranPath), "1");
  nextFrame();
  click(303, 390);
  EXPECT_FALSE(speakerLines);
  EXPECT_EQ(zt::readText(loaTranPath), "0");
  // A monster room has the option higher up.
  room = zt::roomWith("BOSS", 4, {});
  nextFrame();
  click(303, 286);
  EXPECT_TRUE(speakerLines);
}

TEST_F(RoomScene, FallbackLookDrawsTextAndBlocks) {
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn", false, 0, true)}, false);
  nextFrame();
  frame();
  // Fallback: the ready count on its blue block, the status under each name.
  EXPECT_EQ(pixel(716, 545), 0xFF0B3A85u);
  EXPECT_TRUE(drawn("1/2", 13, {143, 240, 176, 255}, true));
  EXPECT_TRUE(drawn("Chủ phòng", 11, {255, 196, 107, 255}, true));
  EXPECT_TRUE(drawn("Đang chờ…", 11, {255, 217, 138, 255}, true));
  EXPECT_TRUE(drawn("X", 26, {43, 99, 184, 160}, true));  // slots 4-7 closed
  EXPECT_TRUE(drawn("Trống", 12, {234, 252, 255, 140}, true));

}

TEST_F(RoomScene, ArtLookDrawsTheSheets) {
  loadRoomArt();
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn", false, 0, true)}, false);
  nextFrame();
  frame();
  // Art: the ready button (green) and the count above the box.
  EXPECT_EQ(pixel(520, 500), 0xFF14C83Cu);
  EXPECT_TRUE(drawn("1/2", 10, {143, 240, 176, 255}, true));
  // The host's slot has no frame; the guest sees his own in the plain frame 2.
  EXPECT_EQ(pixel(30, 96), 0xFF5A5A5Au);
  EXPECT_EQ(pixel(140, 96), 0xFF000000u);
  // Closed slot 4 shows the open-slot art.
  EXPECT_EQ(pixel(30, 241), 0xFF5A5A5Au);
}

TEST_F(RoomScene, RightClickAddsABotOnlyForTheHostOutsideMonsterRooms) {
  loadRoomArt();
  room = zt::roomWith("FFA", 4, {});
  nextFrame();
  mouse(180, 140);
  in.rightClick = true;
  frame();
  EXPECT_EQ(sent("room_add_bot").size(), 1u);
  EXPECT_FALSE(in.rightClick);

  room = zt::roomWith("BOSS", 4, {});
  nextFrame();
  mouse(180, 160);
  in.rightClick = true;
  frame();
  EXPECT_EQ(sent("room_add_bot").size(), 1u);

  room = zt::roomWith("FFA", 4, {}, false);
  room["room"]["host"] = "other";
  room["players"][0]["host"] = false;
  nextFrame();
  mouse(180, 140);
  in.rightClick = true;
  frame();
  EXPECT_EQ(sent("room_add_bot").size(), 1u);
}

TEST_F(RoomScene, RightClickOnPlayersFollowsWhoMayOpenThePopup) {
  loadRoomArt();
  // A guest: his own slot and a bot take no right click, a person does.
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn"), zt::player("b1", "MÁY 1", true)}, false);
  struct Case {
    int x, y;
    bool consumed;
  } guestCases[] = {{60, 140, false}, {180, 140, true}, {280, 140, false}};
  for (const Case& c : guestCases) {
    nextFrame();
    mouse(c.x, c.y);
    in.rightClick = true;
    frame();
    EXPECT_EQ(!in.rightClick, c.consumed) << c.x;
  }
  // The host may open it on a bot too, never on himself.
  room = zt::roomWith("FFA", 4, {zt::player("b1", "MÁY 1", true)});
  for (const Case& c : {Case{60, 140, false}, Case{180, 140, true}}) {
    nextFrame();
    mouse(c.x, c.y);
    in.rightClick = true;
    frame();
    EXPECT_EQ(!in.rightClick, c.consumed) << c.x;
  }
  EXPECT_TRUE(sent("room_add_bot").empty());
}

TEST_F(RoomScene, TeamChipOfABotMovesItForTheHostOnly) {
  loadRoomArt();
  room = zt::roomWith("TEAM", 4, {zt::player("b1", "MÁY 1", true, 1), zt::player("p2", "Bạn", false, 0)});
  // Slot 1 (x 137): the bot's chip at (187, 103).
  nextFrame();
  click(193, 110);
  ASSERT_EQ(sent("room_bot_team").size(), 1u);
  EXPECT_EQ(sent("room_bot_team")[0]["pid"], "b1");
  EXPECT_EQ(pixel(193, 105), 0xFFFF5368u);  // team 1's colour
  // Slot 2 (x 243): a person's chip does nothing, nor opens the profile.
  nextFrame();
  click(299, 110);
  EXPECT_EQ(sent("room_bot_team").size(), 1u);
  // A guest clicking a bot's chip moves nothing.
  room = zt::roomWith("TEAM", 4, {zt::player("p2", "Bạn"), zt::player("b1", "MÁY 1", true, 1)}, false);
  nextFrame();
  click(299, 110);
  EXPECT_EQ(sent("room_bot_team").size(), 1u);
}

TEST_F(RoomScene, AWrongTypedRecordThrowsOutOfTheFrame) {
  room = zt::roomWith("FFA", 4, {});
  room["room"]["cap"] = "four";
  EXPECT_THROW(frame(), json::type_error);
  room = zt::roomWith("FFA", 4, {});
  room["players"] = {42};
  EXPECT_THROW(frame(), json::type_error);
}

}  // namespace

namespace {

class RoomSceneMore : public zt::RoomSceneTest {};

TEST_F(RoomSceneMore, FanfareReplacesTheDecorationsForEightSecondsAndSoundsOnce) {
  const SDL_Color grey{90, 90, 90, 255}, pink{250, 100, 200, 255}, gold{230, 190, 30, 255};
  loadSheets({{"V/Prepare/PRE_Bt_Ready", 120, 40, {grey, grey, grey, grey}},
              {"V/Prepare/PRE_Img", 20, 10, {grey, grey, grey, grey, grey, grey, grey, grey, grey, grey, gold}},
              {"V/Fan/SfanAb", 94, 94, {pink, pink, pink}}});
  room = zt::roomWith("FFA", 4, {zt::player("p2", "Bạn")});
  room["players"][1]["slot"] = {{"sfan", "V/Fan/SfanAb"}};
  roomArrivalAt["Bạn"] = nowTicks() - 100;  // frame 1 of three, 90 ms each
  nextFrame();
  frame();
  // Slot 1's fanfare covers its box; its default flag (gold) is left out.
  EXPECT_EQ(pixel(140, 100), 0xFFFA64C8u);
  EXPECT_NE(pixel(137 - 4 + 57 + 2, 98 - 4 + 46 + 2), 0xFFE6BE1Eu);
  EXPECT_EQ(roomArrivalShown.count("Bạn"), 1u);
  // Past its three frames the fanfare is over: the flag is back.
  platform::advanceTestTicks(1000);
  nextFrame();
  frame();
  EXPECT_NE(pixel(140, 100), 0xFFFA64C8u);
  EXPECT_EQ(pixel(137 - 4 + 57 + 2, 98 - 4 + 46 + 2), 0xFFE6BE1Eu);
  // The own flag of slot 0 was there all along.
  EXPECT_EQ(pixel(31 - 4 + 57 + 2, 98 - 4 + 46 + 2), 0xFFE6BE1Eu);
}

// The plain look's invitation button and the emote button lie side by side:
// a click on either does its own thing only.
TEST_F(RoomSceneMore, FallbackInvitationButtonSaysTheCodeWasCopied) {
  room = zt::roomWith("FFA", 4, {});
  nextFrame();
  click(329, 72);  // the emote button's middle
  EXPECT_TRUE(emoteBar);
  EXPECT_EQ(toastText, "") << "the emote button copied the invitation too";
  emoteBar = false;
  for (const int x : {343, 453}) {
    toastText.clear();
    click(x, 70);
    EXPECT_EQ(toastText, "Đã sao chép lời mời (mã 123)") << x;
    EXPECT_FALSE(emoteBar) << x;
  }
  EXPECT_EQ(inviteText("123"),
            "Vào chơi Zindra với mình nhé! Mở " + inviteWebAddress +
                " hoặc app Zindra Zedire → \"Vào bằng mã\" → 123");
}

TEST_F(RoomSceneMore, EmoteButtonTogglesThePanelAndEscapeClosesIt) {
  room = zt::roomWith("FFA", 4, {});
  nextFrame();
  click(325, 70);
  EXPECT_TRUE(emoteBar);
  nextFrame();
  in.escape = true;
  frame();
  EXPECT_FALSE(emoteBar);
  emoteBar = true;
  overlayOpen = true;
  nextFrame();
  in.escape = true;
  frame();
  EXPECT_TRUE(emoteBar);  // an overlay has the keys
}

}  // namespace

namespace {

class AiBattleRoom : public zt::RoomSceneTest {};

TEST_F(AiBattleRoom, BotsStandBelowAndTheHostSetsTheirLevel) {
  loadRoomArt();
  json bot = zt::player("b1", "MÁY 1", true);
  bot["ailv"] = 4;
  room = zt::roomWith("AIB", 8, {bot, zt::player("p2", "Bạn")});
  // The bot stands in slot 4 (31, 243); its arrows at (89, 261) and (89, 312).
  nextFrame();
  click(95, 265);
  ASSERT_EQ(sent("room_ailv").size(), 1u);
  EXPECT_EQ(sent("room_ailv")[0], (json{{"t", "room_ailv"}, {"pid", "b1"}, {"lv", 5}}));
  nextFrame();
  click(95, 316);
  ASSERT_EQ(sent("room_ailv").size(), 2u);
  EXPECT_EQ(sent("room_ailv")[1]["lv"], 3);
  // At the top level the up arrow is dead.
  room["players"][1]["ailv"] = 5;
  nextFrame();
  click(95, 265);
  EXPECT_EQ(sent("room_ailv").size(), 2u);
  // The person took slot 1, not a lower one: slot 5, still empty, adds a bot.
  nextFrame();
  click(137 + 20, 243 + 20);
  EXPECT_EQ(sent("room_add_bot").size(), 1u);
  EXPECT_TRUE(drawn("[Máy] MÁY 1", 11, {234, 252, 255, 255}, true));
  EXPECT_TRUE(drawn("Bạn", 11, {234, 252, 255, 255}, true));
}

}  // namespace
