// The team selector, the mode controls, the map label and the map button of
// the normal room layout.
#include <gtest/gtest.h>

#include "adventure/adventure.h"
#include "records/records.h"
#include "screens/maps/map_dialogs.h"
#include "modals/modals.h"
#include "support/room_map_fixture.h"
#include "screens/maps/room_map.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

// One colour per sheet frame, in the order normal, pressed, off, lit, so a single pixel read back
// from a button tells which frame was drawn. The expectations below read lit as the player's own
// team, normal as one he may pick and off as one not offered.
const SDL_Color kNormal{40, 90, 200, 255}, kPressed{20, 40, 90, 255}, kOff{90, 90, 90, 255}, kLit{250, 210, 60, 255};

// A test shapes the RoomFrame `f` over the shared `room` record, calls `frame` to place the mouse
// and draw once, then checks pixels, cached texts or the messages sent.
class TeamModeMap : public zt::RoomMapTest {
 protected:
  void SetUp() override {
    RoomMapTest::SetUp();
    myPid = "p1";
    // The two lists run in parallel: `mt` holds the team count of the map at the same index, so
    // Camp02 has 2 teams and Camp04 has 12.
    omapsCat = json::parse(R"([{"id":"Camp","maps":["Camp01","Camp02","Camp03","Camp04"],"mt":[4,2,1,12]}])");
  }
  // Builds sheets for the four-button, eight-button and Clover selectors plus the map button, so
  // one call serves any of the layouts. The optional last sheet is what makes the map button open
  // the map list instead of the older dialog.
  void loadButtons(bool renewDialog = false) {
    std::vector<zt::MapSheet> sheets;
    const std::vector<SDL_Color> frames = {kNormal, kPressed, kOff, kLit};
    for (int i = 0; i < 4; ++i) {
      char name[48];
      std::snprintf(name, sizeof name, "V/Prepare/PRE_SelTeam-4_%02d", i);
      sheets.push_back({name, 60, 40, frames});
    }
    for (int k = 0; k < 8; ++k) {
      char name[48];
      std::snprintf(name, sizeof name, "V/Prepare/PRE_SelTeam-Basic%02d", k);
      sheets.push_back({name, 30, 40, frames});
    }
    sheets.push_back({"V/Prepare/PRE_SelTeamClover_00", 60, 40, frames});
    sheets.push_back({"V/Prepare/PRE_SelTeamClover_01", 60, 40, frames});
    sheets.push_back({"V/Prepare/PRE_Bt_Selectmap", 100, 40, frames});
    if (renewDialog) sheets.push_back({"V/Prepare/Dlg_PRE-SelMap_Renew", 10, 10, {kNormal}});
    loadArt(sheets);
  }
  // The player p1 sits at index 0 and the host is p9, so `f` describes a guest until a test sets
  // `isHost`. The returned frame is a copy; changing it leaves `f` alone.
  RoomFrame teamRoom(const json& extra, int myTeam = 1, bool ready = false) {
    json rec = {{"mode", "TEAM"}, {"cap", 4}, {"host", "p9"}};
    // `update` overwrites keys already present, so an extra of mode SF replaces TEAM while cap and
    // host stay.
    rec.update(extra);
    f = frameOf(rec, {{{"id", "p1"}, {"team", myTeam}, {"ready", ready}}, {{"id", "p9"}, {"team", 0}}});
    // This points into the shared `room` record, so a kept copy of the frame must be used before
    // the next call rebuilds that record.
    f.me = &room["players"][0];
    f.art = true;
    return f;
  }
  // The frame drawn at each button's top-left corner.
  std::vector<uint32_t> buttonColours(const std::vector<int>& xs) {
    std::vector<uint32_t> out;
    for (int x : xs) out.push_back(pixel(x + 5, 285));
    return out;
  }
  // Without arguments the mouse rests at the corner, away from the buttons, which gives a plain
  // draw.
  void frame(int x = 0, int y = 0, bool click = false) {
    mouseAt(x, y, click);
    drawTeamModeMap(f);
  }
  RoomFrame f;
};

TEST_F(TeamModeMap, TeamCountsByFamilyModeAndWay) {
  struct Case {
    json extra;
    int count;
  };
  // Camp02 gives 2 straight from the catalogue, Camp04's 12 is cut to 8, and an unknown map or
  // family falls back to 8. With way 2 Camp02 drops from 2 to 1, yet a Clover room still has 2.
  const Case cases[] = {
      {json::object(), 8},
      {{{"ofam", "Camp"}, {"omap", "Camp02"}}, 2},
      {{{"ofam", "Camp"}, {"omap", "Camp01"}}, 4},
      {{{"ofam", "Camp"}, {"omap", "Camp03"}}, 8},   // one team is no limit
      {{{"ofam", "Camp"}, {"omap", "Camp04"}}, 8},   // capped at eight
      {{{"ofam", "Camp"}, {"omap", "Camp05"}}, 8},   // not in the family
      {{{"ofam", "Nope"}, {"omap", "Camp02"}}, 8},
      {{{"ofam", "Camp"}, {"omap", "*"}}, 8},
      {{{"ofam", "Camp"}, {"omap", "Camp02"}, {"way", 2}}, 1},
      {{{"ofam", "Clover"}, {"way", 2}}, 2},
      {{{"mode", "SF"}, {"way", 2}}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(teamCountOf(teamRoom(c.extra)), c.count) << c.extra.dump();
  // A catalogue that is a string rather than a list must yield the default of eight, not an
  // exception.
  omapsCat = "not yet";
  EXPECT_EQ(teamCountOf(teamRoom({{"ofam", "Camp"}, {"omap", "Camp02"}})), 8);
}

TEST_F(TeamModeMap, WhoMayChangeTeams) {
  EXPECT_TRUE(canChangeTeam(teamRoom(json::object())));
  EXPECT_FALSE(canChangeTeam(teamRoom({{"way", 2}})));
  EXPECT_FALSE(canChangeTeam(teamRoom(json::object(), 1, true)));
  // The same ready player who was just refused is let through once he is the host: the ready lock
  // binds guests.
  RoomFrame host = teamRoom(json::object(), 1, true);
  host.isHost = true;
  EXPECT_TRUE(canChangeTeam(host));
  RoomFrame noTeams = teamRoom(json::object());
  noTeams.teamUi = false;
  EXPECT_FALSE(canChangeTeam(noTeams));
  RoomFrame watcher = teamRoom(json::object());
  // Without an own record there is no ready flag to lock the choice, so a null `me` must be
  // accepted and not dereferenced.
  watcher.me = nullptr;
  EXPECT_TRUE(canChangeTeam(watcher));
}

// The buttons stand 72 pixels apart and do not run in team order: the first is team 1, the second
// team 4, the third team 0. With two teams on Camp02 the first two are live.
TEST_F(TeamModeMap, FourButtonsFollowTheMapsTeamCount) {
  loadButtons();
  teamRoom({{"ofam", "Camp"}, {"omap", "Camp02"}});
  frame();
  EXPECT_EQ(buttonColours({486, 558, 630, 702}),
            (std::vector<uint32_t>{zt::argbOf(kLit), zt::argbOf(kNormal), zt::argbOf(kOff), zt::argbOf(kOff)}));
  frame(640, 290, true);  // team 0: not offered on this map
  frame(495, 290, true);  // already my team
  EXPECT_TRUE(sent("room_team").empty());
  frame(570, 290, true);
  ASSERT_EQ(sent("room_team").size(), 1u);
  EXPECT_EQ(sent("room_team")[0]["team"], 4);
}

// A team past the int range is no team a button shows, not the one its low
// bits name.
TEST_F(TeamModeMap, ATeamPastTheIntRangeIsNoneOfTheButtons) {
  loadButtons();
  teamRoom({{"ofam", "Camp"}, {"omap", "Camp02"}});
  // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and light the first button, so both
  // must stay normal.
  room["players"][0]["team"] = int64_t{4294967297};
  f.me = &room["players"][0];
  frame();
  EXPECT_EQ(buttonColours({486, 558}), (std::vector<uint32_t>{zt::argbOf(kNormal), zt::argbOf(kNormal)}));
}

// The two live buttons are not neighbours here: teams 1 and 0 are offered, with the second and
// fourth buttons off.
TEST_F(TeamModeMap, ASuperFighterRoomOffersTheFirstAndThirdTeams) {
  loadButtons();
  teamRoom({{"mode", "SF"}});
  f.teamUi = true;
  frame();
  EXPECT_EQ(buttonColours({486, 558, 630, 702}),
            (std::vector<uint32_t>{zt::argbOf(kLit), zt::argbOf(kOff), zt::argbOf(kNormal), zt::argbOf(kOff)}));
  frame(640, 290, true);
  ASSERT_EQ(sent("room_team").size(), 1u);
  EXPECT_EQ(sent("room_team")[0]["team"], 0);
}

TEST_F(TeamModeMap, EightButtonsAndTheReadyLock) {
  loadButtons();
  teamRoom(json::object(), 3);
  frame();
  EXPECT_EQ(pixel(486 + 36 * 2 + 5, 285), zt::argbOf(kLit));  // team 3 is the third button
  // Eight buttons stand 36 pixels apart, so index 5 is hit at x 671, and that sixth button carries
  // team 0.
  frame(486 + 36 * 5 + 5, 290, true);
  ASSERT_EQ(sent("room_team").size(), 1u);
  EXPECT_EQ(sent("room_team")[0]["team"], 0);

  teamRoom(json::object(), 3, true);  // ready and not the host
  // The count stays at the one message from before, which shows that the locked click sent
  // nothing.
  frame(486 + 36 * 7 + 5, 290, true);
  EXPECT_EQ(sent("room_team").size(), 1u);
}

TEST_F(TeamModeMap, CloverRoomsHaveTwoTeams) {
  loadButtons();
  // The player is in team 0, which is the second button here, so the lit one is at 558 and a click
  // on the first asks for team 1.
  teamRoom({{"ofam", "Clover"}, {"mode", "FFA"}}, 0);
  f.teamUi = true;
  frame();
  EXPECT_EQ(buttonColours({486, 558}), (std::vector<uint32_t>{zt::argbOf(kNormal), zt::argbOf(kLit)}));
  frame(490, 290, true);
  ASSERT_EQ(sent("room_team").size(), 1u);
  EXPECT_EQ(sent("room_team")[0]["team"], 1);
}

TEST_F(TeamModeMap, TheHostPicksTheModeInTheFallbackLook) {
  f = frameOf({{"mode", "FFA"}, {"cap", 6}}, {{{"id", "p1"}}});
  f.isHost = true;
  // The mode cells are 59 pixels wide from x 487: this click at 556 falls in the second, the last
  // one at 733 in the fifth. Sending changes nothing in `f`, so the room still counts as FFA for
  // the click in between.
  frame(487 + 59 + 10, 285, true);  // "2vs2"
  frame(487 + 10, 285, true);       // "Tự do" is the current row
  frame(487 + 59 * 4 + 10, 285, true);
  const std::vector<json> modes = sent("room_mode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0], json({{"t", "room_mode"}, {"mode", "TEAM"}, {"cap", 4}}));
  EXPECT_EQ(modes[1], json({{"t", "room_mode"}, {"mode", "SEAL"}, {"cap", 6}}));
  EXPECT_TRUE(zt::textCached("Ai cũng đánh nhau · 6 người", 12, {207, 228, 255, 255}, true));
  EXPECT_TRUE(zt::textCached("Tự do", 11, {216, 234, 255, 255}, false));
  EXPECT_TRUE(zt::textCached("1/6 người", 11, {216, 234, 255, 255}, false));
}

TEST_F(TeamModeMap, OthersReadTheModeAndPickTeamsByColour) {
  f = frameOf({{"mode", "TEAM"}, {"cap", 6}},
              {{{"id", "p1"}, {"team", 1}}, {{"id", "p2"}, {"team", 0}}, {{"id", "p3"}, {"team", 2}}});
  frame(500, 310, true);
  // The player is already in team 1, yet this look sends the request again, unlike the art
  // buttons, which ignore a click on the own team.
  frame(650, 310, true);
  const std::vector<json> teams = sent("room_team");
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0]["team"], 0);
  EXPECT_EQ(teams[1]["team"], 1);
  EXPECT_TRUE(zt::textCached("Chế độ: Đấu đội 3vs3", 12, {255, 225, 138, 255}, true));
  EXPECT_TRUE(zt::textCached("Chủ phòng chọn bản đồ", 11, {159, 196, 240, 255}, false));
  EXPECT_TRUE(sent("room_mode").empty());
}

TEST_F(TeamModeMap, MapLabels) {
  struct Case {
    json rec;
    std::string label;
  };
  // The layout counts from 0, so 2 reads as 3; -1 or no layout reads as random, and an unknown map
  // takes the village's name. In a monster room `vlabel` goes before the bare `vmap` id.
  const Case cases[] = {
      {{{"mode", "FFA"}, {"map", "desert"}, {"layout", 2}}, "Sa mạc 3"},
      {{{"mode", "FFA"}, {"map", "desert"}, {"layout", -1}}, "Sa mạc · ngẫu nhiên"},
      {{{"mode", "FFA"}, {"map", "nowhere"}}, "Làng · ngẫu nhiên"},
      {{{"mode", "SEAL"}, {"olabel", "Tôi là Boss 2"}}, "Tôi là Boss 2"},
      {{{"mode", "FFA"}, {"ofam", "Camp"}, {"omap", "Camp01"}, {"olabel", "Trại 1"}}, "Trại 1"},
      {{{"mode", "FFA"}, {"ofam", "*"}, {"olabel", "Ngẫu nhiên"}}, "Ngẫu nhiên"},
      {{{"mode", "BOSS"}, {"vmap", "MonX"}, {"vlabel", "Quái X"}}, "Quái X"},
      {{{"mode", "BOSS"}, {"vmap", "MonX"}}, "MonX"},
      {{{"mode", "BOSS"}, {"stageLabel", "Màn 3"}}, "Màn 3"},
      {{{"mode", "BOSS"}, {"ofam", "Camp"}, {"omap", "Camp01"}, {"olabel", "Trại 1"}}, "Trại 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(roomMapLabel(frameOf(c.rec)), c.label) << c.rec.dump();
}

TEST_F(TeamModeMap, PreselectionKeys) {
  struct Case {
    json rec;
    std::string key;
  };
  // The prefix tells the kind of choice: a stage, a random or single monster map, an adventure map
  // with its @ part, a single map or a whole family. Missing fields still give a usable key, such
  // as S:0 without a stage.
  const Case cases[] = {
      {{{"mode", "SEAL"}}, "SEAL:*"},
      {{{"mode", "SEAL"}, {"vmap", "IamBoss04"}}, "SEAL:IamBoss04"},
      {{{"mode", "BOSS"}, {"stage", 7}}, "S:7"},
      {{{"mode", "BOSS"}}, "S:0"},
      {{{"mode", "BOSS"}, {"vmap", "MonPen*"}, {"vrand", "MonPen"}}, "MR:MonPen:*"},
      {{{"mode", "BOSS"}, {"vmap", "MonPen13"}}, "MM:MonPen13"},
      {{{"mode", "BOSS"}, {"vmap", "RPG01@2"}}, "R:RPG01@2"},
      {{{"mode", "FFA"}, {"ofam", "Camp"}, {"omap", "Camp01"}}, "M:Camp01"},
      {{{"mode", "FFA"}, {"ofam", "Camp"}}, "F:Camp:*"},
      {{{"mode", "FFA"}, {"ofam", "*"}}, "*"},
      {{{"mode", "TEAM"}}, "*"},
  };
  for (const Case& c : cases) EXPECT_EQ(selMapKeyOf(frameOf(c.rec)), c.key) << c.rec.dump();
}

TEST_F(TeamModeMap, TheMapButtonOpensADialogForTheHostOnly) {
  loadButtons();
  teamRoom({{"ofam", "Camp"}, {"omap", "Camp02"}});
  frame(660, 440, true);
  EXPECT_EQ(modal, Dialog::None);
  f.isHost = true;
  frame(660, 440, true);
  EXPECT_EQ(modal, Dialog::ChooseMap);
  // Camp is the sole family in the catalogue, so the dialog opens on index 0, the room's current
  // family.
  EXPECT_EQ(omapFamSel, 0);

  closeDialog();
  // `f` is edited directly, so the flag and the mode are set together to keep the frame
  // consistent.
  f.isBoss = true;
  f.mode = "BOSS";
  frame(660, 440, true);
  EXPECT_EQ(modal, Dialog::RoomCreate);
  EXPECT_EQ(createKind, 1);
  EXPECT_EQ(requested().back(), "/api/tower");
  answer({{"ok", true}, {"chapters", json::array()}});
  EXPECT_TRUE(towerInfo.contains("chapters"));
}

TEST_F(TeamModeMap, WithTheRenewedDialogTheButtonOpensTheMapList) {
  loadButtons(true);
  teamRoom({{"ofam", "Camp"}, {"omap", "Camp02"}});
  f.isHost = true;
  frame(660, 440, true);
  EXPECT_EQ(modal, Dialog::SelectMap);
  EXPECT_FALSE(selMapMon);
  EXPECT_EQ(selMapKey, "M:Camp02");
  // The family row holding the current map is already unfolded when the list opens.
  EXPECT_EQ(selMapOpen.count("F:Camp"), 1u);
}

TEST_F(TeamModeMap, AdventureRoomsLoadTheItemCatalogueInsteadOfTheModeLines) {
  f = frameOf({{"mode", "BOSS"}, {"vmap", "RPG01@0"}}, {{{"id", "p1"}}});
  // Counts matching requests in the whole log, so the second check also proves that the draw
  // before login asked for nothing.
  auto catalogueAsks = [this] {
    int n = 0;
    for (const std::string& u : requested()) n += u == "/api/rpgeq";
    return n;
  };
  frame();
  EXPECT_EQ(catalogueAsks(), 0);
  loggedIn = true;
  frame();
  EXPECT_EQ(catalogueAsks(), 1);
  EXPECT_FALSE(zt::textCached("Đánh quái", 11, {216, 234, 255, 255}, false));
}

}  // namespace
