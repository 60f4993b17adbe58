// The room panels drawn with the demo pack's art: every sheet they use is
// there, so ./run.sh shows them as the tests do.
//
// With ZX_PANELS_SHOT set to a file path prefix, each drawn panel is saved
// as prefix + name + ".png", to look at.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "records/records.h"
#include "match/match.h"
#include "panels_fixture.h"
#include "screens/room/room.h"
#include "screens/room/room_panels.h"
#include "input/input.h"
#include "common/common.h"
#include "shop/shop.h"

namespace {

using zt::argbOf;

class PanelsDemo : public zt::PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    loadDemo();
  }
  void shot(const char* name) {
    if (const char* prefix = std::getenv("ZX_PANELS_SHOT")) {
      EXPECT_EQ(IMG_SavePNG(surface, (std::string(prefix) + name + ".png").c_str()), 0);
    }
  }
};

TEST_F(PanelsDemo, EverySheetThePanelsDrawIsInTheDemoPack) {
  const char* sheets[] = {"V/Prepare/S_Selrandom", "V/Shop/S_SelChara05", "V/Shop/S_SelCharaBlank", "V/Prepare/PRE_Img",
                          "V/CharacterSelectAll/CharSetUpDlg_ScrollUp", "V/CharacterSelectAll/CharSetUpDlg_ScrollDown",
                          "V/CharacterSelectAll/CharSetUpDlg_ScrollBall", "V/Etc/ChaInfo_Random",
                          "V/Prepare/AlBattle_BtSelecCharDown", "V/Prepare/AIBattleSeason2_DlgSelecChar_L",
                          "V/Prepare/AIBattleSeason2_DlgSelecChar_R", "V/Prepare/AIBattleSeason2_SelectOver",
                          "V/Prepare/AIBattleSeason2_SelChara_Boy04", "V/Etc/Popup_Bg", "V/Etc/Popup_Over",
                          "V/Prepare/Dlg_PRE-NMRoominfo", "V/Prepare/Dlg_PRE-MMRoominfo", "V/Etc/BtCheckBox",
                          "V/Etc/BtClose"};
  for (const char* s : sheets) EXPECT_GT(gfx.frames(s), 0) << s;
  EXPECT_GE(gfx.frames("V/Etc/Popup_Bg"), 16);
  EXPECT_NE(gfx.findPack("sprites/V/LoginStage/XKStage.jpg"), nullptr);
}

TEST_F(PanelsDemo, TheChooserThePopupAndTheAiBoxDrawn) {
  loggedIn = true;
  PROF = {{"inventory", {{"char:C01", 1}, {"char:C02", 1}, {"char:C03", 1}, {"char:C04", 1}, {"char:C05", 1},
                         {"char:C06", 1}, {"char:C07", 1}, {"char:C08", 1}, {"char:C09", 1}, {"char:C10", 1},
                         {"char:C11", 1}, {"char:C13", 1}}},
          {"equipped", {{"character", "C05"}}}};
  charCatalog = json::object();
  for (const auto& [key, count] : PROF["inventory"].items()) charCatalog[key] = key.substr(5);
  charCatalog["char:C05"] = "Mít";
  charCatalog["char:C11"] = "Mây Công Chúa Sương Giá";
  charGridScroll = 1;
  mouse(487 + 72 * 0 + 10, 113 + 47 * 2 + 10);  // over C11, the second row down
  charGrid();
  EXPECT_EQ(hoverCharName, "Mây Công Chúa Sương Giá");
  charGrid();
  EXPECT_NE(pixel(700, 60), argbOf(0, 0, 0));  // the preview strip
  // The popup of a player, its first row hovered.
  json players = json::parse(R"([{"id":"p7","name":"Lan"}])");
  in.x = 120;
  in.y = 300;
  roomMenuOpen(players[0], true);
  mouse(roomMenuX + 40, roomMenuY + 12);
  roomMenuDraw(false, players);
  EXPECT_NE(pixel(roomMenuX + 6, roomMenuY + 3), argbOf(0, 0, 0));
  // The AI chooser over a bot slot.
  json bots = json::parse(R"([{"id":"b2","name":"[Máy] 2","bot":true,"cid":"N10"}])");
  RoomFrame f;
  f.players = &bots;
  f.isAIB = true;
  npcPickFor = "b2";
  npcPickX = 20;
  npcPickY = 330;
  mouse(20 + 20 + 68 * 2 + 5, 330 + 55 + 5);
  drawNpcChooser(f);
  EXPECT_NE(pixel(25, 335), argbOf(0, 0, 0));
  shot("room_panels");
}

TEST_F(PanelsDemo, TheRoomInformationPanelDrawn) {
  roomInfoShown = true;
  mouse(300, 500);
  drawRoomInfoPanel({{"mode", "TEAM"}, {"name", "Vào đây chơi nhé"}, {"code", "4821"}, {"way", 0}, {"locked", true}},
                    true, 8);
  EXPECT_NE(pixel(200, 300), argbOf(0, 0, 0));
  shot("room_info");
}

}  // namespace
