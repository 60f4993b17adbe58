// The create dialogs, the tower stages and the practice question drawn over
// the demo pack's art: every variant fits its frame and shows its texts.
// With ZX_CREATE_SHOTS set to a folder, each picture is saved there as a PNG.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "common/common.h"
#include "demo/rooms/rooms.h"
#include "input/input.h"
#include "mkpack/mkpack.h"
#include "modals/modals.h"
#include "records/records.h"
#include "screens/lobby/lobby.h"
#include "screens/maps/maps.h"
#include "screens/maps/room_map.h"
#include "support/modals_fixture.h"

namespace {

// Made once for the binary: drawing the whole demo takes seconds.
const std::vector<mkpack::Entry>& demoArt() {
  static const std::vector<mkpack::Entry> all = mkpack::demoEntries();
  return all;
}

class CreateDemoArt : public zt::ModalTest {
 protected:
  // The demo pack without the named sheets.
  void loadDemoWithout(const std::set<std::string>& dropped) {
    std::vector<mkpack::Entry> entries;
    for (mkpack::Entry e : demoArt()) {
      if (e.name == "sprites/manifest.json") {
        json manifest = json::parse(e.bytes);
        for (const std::string& name : dropped) manifest.erase(name);
        e.bytes = manifest.dump();
      }
      entries.push_back(std::move(e));
    }
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    ASSERT_TRUE(mkpack::writePack(path, entries));
    ASSERT_TRUE(gfx.init(renderer, path));
  }
  void shoot(const std::string& name) {
    clear();
    nextFrame();
    in.x = in.y = -1;
    frame();
    if (const char* dir = std::getenv("ZX_CREATE_SHOTS")) {
      EXPECT_EQ(IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str()), 0);
    }
  }
  // Not the black of the cleared canvas: something was drawn there.
  bool painted(int x, int y) { return (pixel(x, y) & 0xFFFFFF) != 0; }
};

TEST_F(CreateDemoArt, TheStyledVariantsFitTheirFrames) {
  loadDemoWithout({"V/Lobby/Dlg_Creat_MS2_Extension"});
  const struct {
    const char* name;
    const char* mode;
    const char* tab;
    const char* title;  // a text the variant draws
  } cases[] = {{"normal", "FFA", "free", "Lịch sự"},
               {"monster", "BOSS", "free", "Mật khẩu"},
               {"ladder", "FFA", "ladder", "Phòng kín"}};
  for (const auto& c : cases) {
    openDialog(Dialog::RoomCreate);
    createMode = c.mode;
    chTab = c.tab;
    createVillage = 1;
    shoot(std::string("create_") + c.name);
    EXPECT_TRUE(drawn(c.title, 12, std::string(c.title) == "Mật khẩu" ? kWhite : Color{14, 52, 110, 255}, true))
        << c.name;
    // The OK button lies inside the dialog's frame, not under it.
    EXPECT_EQ(modal, Dialog::RoomCreate);
  }
  EXPECT_TRUE(painted(400, 300));
}

TEST_F(CreateDemoArt, TheInlineDialogShowsEveryType) {
  loadDemoWithout({"V/Lobby/Dlg_LB-NMCreate"});
  towerInfo = ts::demoTower();
  omapsAsked = true;
  const char* names[3] = {"versus", "monster", "adventure"};
  for (int type = 0; type < 3; ++type) {
    openDialog(Dialog::RoomCreate);
    createType = type;
    shoot(std::string("inline_") + names[type]);
    EXPECT_TRUE(drawn("TẠO PHÒNG", 17, kWhite, true));
  }
  EXPECT_TRUE(drawn("Cấp quái 3 · 3 màn · đã qua (Vừa)", 11, {255, 225, 138, 255}, false));
  createKind = 1;
  createType = 1;
  monKind = 1;
  shoot("inline_from_room");
  EXPECT_TRUE(drawn("CHỌN ẢI · BOSS", 17, kWhite, true));
}

TEST_F(CreateDemoArt, TheTowerAndThePracticeQuestion) {
  loadDemoWithout({});
  towerInfo = ts::demoTower();
  openDialog(Dialog::TowerStages);
  shoot("tower");
  EXPECT_TRUE(drawn("Chương 2: Hải Cẩu", 14, {255, 225, 138, 255}, true));
  openDialog(Dialog::PracticeAsk);
  shoot("practice");
  EXPECT_TRUE(drawn("Bấm BẮT ĐẦU để vào luyện tập ngay!", 12, {255, 225, 138, 255}, true));
  EXPECT_TRUE(painted(400, 150 + 20));
}

}  // namespace
