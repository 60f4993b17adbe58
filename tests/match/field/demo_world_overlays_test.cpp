// The in-world overlays over a demo field: ground traps, a trapped bubble,
// name labels in team colours with a title, the zombie fog around me, and
// the chat log (ordinary, whisper, congratulation and loudspeaker lines)
// with the chat input open. With ZX_SHOT set to a file path the picture is
// saved there as a PNG, to look at.
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "match/figure_fixture.h"
#include "match/match.h"
#include "mkpack/mkpack.h"
#include "screens/lobby/lobby.h"
#include "common/common.h"
#include "ui/ui.h"

namespace zt {
namespace {

class DemoWorldOverlaysTest : public FigureTest {
 protected:
  void loadDemo() {
    ASSERT_TRUE(openDemoPack(dataDir(), renderer));
  }
};

Pl labelled(const std::string& id, const std::string& name, int col, int row, int team) {
  Pl p;
  p.id = id;
  p.name = name;
  p.cid = "C00";
  p.team = team;
  p.x = p.drawX = 40.f * col + 20;
  p.y = p.drawY = 40.f * row + 20;
  W.looks[id] = {};
  return p;
}

ChatLine logLine(const std::string& sender, const std::string& text, uint32_t ticks, bool special = false,
                 bool system = false) {
  ChatLine l;
  l.sender = sender;
  l.text = text;
  l.ticks = ticks;
  l.whisper = special;
  l.system = system;
  return l;
}

TEST_F(DemoWorldOverlaysTest, ChatLabelsAndFog) {
  loadDemo();
  myPid = "me";
  myName = "Tôi";
  W.mode = "ZOMBIE";
  gridW = 15, gridH = 13;
  matchCam.roundX = matchCam.roundY = 0;
  W.grid = std::vector<std::vector<int32_t>>(13, std::vector<int32_t>(15, 0));
  W.players = {labelled("me", "Tôi là Nguyễn", 3, 4, 0), labelled("b", "Bùi Thị Hằng", 6, 4, 1),
               labelled("c", "Đặng Quốc Việt", 9, 7, 0), labelled("d", "Phạm Ngọc Ánh", 12, 10, 1)};
  W.players[1].trapped = true, W.players[1].trapClock = 1.2f;
  room = json{{"players", json::array({{{"id", "c"}, {"slot", {{"rtl", "Vua Bong Bóng"}}}}})}};
  showNames = showMyName = showDeco = true;
  W.traps = {{2, 8, "net", "", ""}, {4, 8, "trap", "", "hit"}};
  bossZomb.active = true;
  bossZomb.since = 100000 - 3000;
  bossZomb.zs = {{"me", 1}};
  speakerLines = true;
  chatRoom = {logLine("[Loa] Minh", "Ai lập đội phó bản tối nay không? Mình cần thêm hai người, cấp trên 20.", 99000,
                      true),
              logLine("Lan", "Chào cả nhà, vào trận thôi!", 99500),
              logLine("[Riêng] Hoa", "Cẩn thận góc phải nhé", 99700, true),
              logLine("", "Chúc mừng Lan nhận được Khiên vàng!", 99800, false, true),
              logLine("Tôi", "Đã rõ, đi thôi ✓ ← → ①", 99900)};
  chatRoom.back().mine = true;
  setFocus(&chatField);
  chatField.text = "Gõ tiếng Việt: ế ậ ở ữ — thử một dòng dài";

  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c) {
      const uint8_t g = (r + c) % 2 ? 70 : 82;
      gfx.fill({20 + 40 * c, 41 + 40 * r, 40, 40}, Color{g, uint8_t(g + 50), g, 255});
    }
  for (Pl& p : W.players) drawCharacterAnim(p, 20, 41);
  matchWorldEffects(0);
  matchModeOverlays(0);
  matchWorldEffects(1);
  matchModeOverlays(1);
  drawNameLabels();
  matchWorldEffects(2);
  matchModeOverlays(2);
  SDL_RenderSetClipRect(renderer, nullptr);
  matchChat();
  if (const char* shot = std::getenv("ZX_SHOT")) IMG_SavePNG(surface, shot);

  // The fog darkens a far corner and leaves my cell clear; the log's first
  // row has its outline.
  EXPECT_TRUE(sightFog.active);
  const uint32_t far = pixel(20 + 40 * 14 + 20, 41 + 40 * 12 + 20) & 0xFFFFFF;
  const uint32_t near = pixel(20 + 40 * 3 + 30, 41 + 40 * 4 + 30) & 0xFFFFFF;
  EXPECT_NE(far, near);
  bool outline = false;
  for (int x = 37; x < 120 && !outline; ++x) outline = is(x, 463 + 4, {0, 0, 0, 255});
  EXPECT_TRUE(outline);
  setFocus(nullptr);
}

}  // namespace
}  // namespace zt
