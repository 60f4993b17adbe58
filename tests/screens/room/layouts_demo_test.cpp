// The three screens drawn with the demo pack's art: each fills the canvas
// with its own picture and shows its texts. With ZX_LAYOUT_SHOT set to a
// folder, the frames are saved there as PNGs to look at.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "adventure/adventure.h"
#include "community/community.h"
#include "records/records.h"
#include "support/layouts_fixture.h"
#include "mkpack/mkpack.h"
#include "support/canvas.h"
#include "support/picture_misses.h"
#include "modals/modals.h"
#include "platform/platform.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "screens/room/room_layouts.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

namespace {

class LayoutsDemo : public zt::LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    // Set after the base SetUp, which assigns a new Gfx and would drop the flag.
    gfx.missed.findBlank = true;
    // Needs the renderer that the base SetUp creates.
    ASSERT_TRUE(zt::openDemoPack(dataDir(), renderer));
    myPid = "p1";
    PROF = {{"level", 12}, {"lad", {{"g", 103}, {"wp", 240}}}};
  }
  // The picture check runs first, because the base TearDown replaces gfx and the misses recorded
  // in it. The two text fields are globals, so they are emptied here to keep typed text out of the
  // next test.
  void TearDown() override {
    zt::expectNoPictureMisses();
    roomNameField = TextField{};
    roomPwField = TextField{};
    LayoutTest::TearDown();
  }
  // Does nothing unless the variable is set. The folder has to exist already: IMG_SavePNG returns
  // 0 on success, and any other result fails the test.
  void shot(const char* name) {
    if (const char* dir = std::getenv("ZX_LAYOUT_SHOT")) {
      EXPECT_EQ(IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str()), 0);
    }
  }
  json member(const std::string& id, const std::string& name, bool host, bool ready, bool bot = false) {
    return {{"id", id}, {"name", name}, {"host", host}, {"ready", ready}, {"bot", bot}, {"level", 14}};
  }
};

TEST_F(LayoutsDemo, LadderRoomAndItsSearch) {
  setRoom({{"code", "109"}, {"name", "Leo hạng cùng Vy"}, {"host", "p1"}, {"cap", 3}, {"lad", 1}, {"lmask", 3}},
           json::array({member("p1", "An", true, false), member("L1", "Vy", false, true)}));
  drawRoomLadder();
  // The base SetUp clears the canvas to opaque black, so any other colour here shows that the
  // background was drawn.
  EXPECT_NE(pixel(600, 20), 0xFF000000u);
  // Two members over a cap of 3.
  EXPECT_TRUE(zt::textCached("2 / 3", 13, Color{255, 230, 90, 255}, true));
  shot("ladder_room");
  // Changes the room record in place, as a server update would, and keeps members and mask for the
  // second picture.
  room["room"]["lstate"] = 1;
  // Puts the start of the search 14000 ms back, which the overlay shows as 14 whole seconds.
  ladder.waitSince = nowTicks() - 14000;
  drawRoomLadder();
  EXPECT_TRUE(zt::textCached("14 giây · ESC: huỷ tìm", 12, Color{255, 255, 255, 255}, true));
  shot("ladder_search");
}

TEST_F(LayoutsDemo, AdventureRoom) {
  towerInfo = json::parse(R"({"rpg":[{"id":"RPG02","name":"Rừng sâu","level":8}],
    "ul":{"rpgo":{"RPG02":[0,1]},"rpgs":{"RPG02":{"1":[10,20]}}}})");
  rqState.rpg = {{"hero_lv", 12}};
  // "closed" is a bit mask over the slots: 8 is 1 << 3, the fourth slot. The three members fill
  // the other three, which matches the cap of 3.
  setRoom({{"code", "108"}, {"name", "Săn rồng trong rừng sâu"}, {"host", "p1"}, {"mode", "BOSS"},
           {"vmap", "RPG02@1"}, {"cap", 3}, {"closed", 8}},
          json::array({member("p1", "An", true, false), member("H1", "Hoa", false, true),
                       member("B1", "MÁY 1", false, true, true)}));
  // Stops here if the art is incomplete, since the checks below would then judge a different look.
  ASSERT_TRUE(rpgRoomArtReady());
  drawRoomRpg();
  EXPECT_NE(pixel(600, 20), 0xFF000000u);
  EXPECT_TRUE(zt::textCached("[Máy] MÁY 1", 11, Color{255, 255, 255, 255}, true));
  shot("rpg_room");
}

TEST_F(LayoutsDemo, CreateDialogBothPages) {
  openDialog(Dialog::RoomCreate);
  createDlgKind = 4;
  specialIdx = 1;
  createVillage = 1;
  roomCreateSfDraw();
  EXPECT_TRUE(zt::textCached("Con nhím", 11, Color{10, 40, 90, 255}, true));
  shot("create_dialog");
  // Switches the same open dialog to its second page. No text is checked there; a picture that
  // cannot be found still fails the test in TearDown.
  sfView = true;
  sfSpecial = true;
  roomCreateSfDraw();
  shot("create_dialog_sf");
}

}  // namespace
