// The loudspeaker line: where each scene shows it, when it goes, its box
// colours, and the click on the sender's name.
#include <gtest/gtest.h>

#include "community/community.h"
#include "records/records.h"
#include "match/match.h"
#include "support/second_overlay_fixture.h"
#include "app/app.h"

namespace {

const SDL_Color kIconRed{255, 0, 0, 255};

class SpeakerLine : public zt::SecondOverlayTest {
 protected:
  void SetUp() override {
    SecondOverlayTest::SetUp();
    megaQueue.clear();
    scene = Scene::Lobby;
    closePanel();
    overlayOpen = false;
    myName = "Tôi";
  }
  static void queue(const std::string& sender, const std::string& text, int style = 0) {
    MegaLine l;
    l.sender = sender;
    l.text = text;
    l.style = style;
    megaQueue.push_back(l);
  }
  // A frame of the overlay `ms` after the last one.
  void frame(uint32_t ms = 0) {
    nextFrame(ms);
    drawSpeakerLine();
  }
  void withIcon(std::vector<mkpack::Entry> extra = {}) {
    loadPack({{"V/Dialog/SpeakerIcon_all", 15, 15, kIconRed}}, std::move(extra));
  }
};

TEST_F(SpeakerLine, WidthWithoutIconCountsTheTag) {
  MegaLine l;
  l.sender = "An";
  l.text = "chào cả nhà";
  loadPack({});
  EXPECT_EQ(speakerLineWidth(l, 12), gfx.textW("[Loa] ", 12, true) + gfx.textW("An: chào cả nhà", 12, true));
}

TEST_F(SpeakerLine, WidthWithTheIconCounts17) {
  MegaLine l;
  l.sender = "An";
  l.text = "chào cả nhà";
  withIcon();
  EXPECT_EQ(speakerLineWidth(l, 12), 17 + gfx.textW("An: chào cả nhà", 12, true));
  l.sender.clear();
  EXPECT_EQ(speakerLineWidth(l, 13), 17 + gfx.textW("chào cả nhà", 13, true));
}

TEST_F(SpeakerLine, LobbyTickerScrollsInFromTheRightAndGoesPastTheLeftEdge) {
  withIcon();
  queue("An", "Bán nhà, ai mua không?");
  frame();
  const uint32_t shown = megaQueue.front().shownAt;
  EXPECT_EQ(shown, nowTicks());
  // x 766: the icon lies right of the strip, cut away.
  EXPECT_EQ(pixel(767, 10), rgb(0, 0, 0));
  frame(150);  // x 756
  EXPECT_EQ(pixel(757, 10), rgb(255, 0, 0));
  EXPECT_EQ(pixel(767, 10), rgb(0, 0, 0));
  const int w = speakerLineWidth(megaQueue.front(), 12);
  // Removed on the first frame x + width falls below 218.
  const uint32_t lastShown = static_cast<uint32_t>(766 + w - 218) * 15 + 14;
  platform::setTestTicks(shown + lastShown);
  frame();
  ASSERT_EQ(megaQueue.size(), 1u);
  frame(1);
  EXPECT_TRUE(megaQueue.empty());
}

TEST_F(SpeakerLine, ShopAndWaitingRoomStrips) {
  withIcon({picture("sprites/V/Prepare/XKStage_1.jpg", 8, 8, {1, 2, 3, 255})});
  scene = Scene::Shop;
  queue("An", "một");
  frame();
  frame(150);  // x 474 in the shop
  EXPECT_EQ(pixel(475, 10), rgb(255, 0, 0));
  EXPECT_EQ(pixel(485, 10), rgb(0, 0, 0));
  megaQueue.clear();
  scene = Scene::Room;  // the room's stage art is there: {32, 4, 400, 21}
  queue("An", "hai");
  frame();
  frame(150);  // x 422
  EXPECT_EQ(pixel(423, 8), rgb(255, 0, 0));
  EXPECT_EQ(pixel(433, 8), rgb(0, 0, 0));
}

TEST_F(SpeakerLine, ALobbyPanelHidesTheLineWithoutStoppingItsClock) {
  withIcon();
  queue("An", "một");
  queue("", "hai");
  openPanel(Panel::Guild);
  frame(1000);
  EXPECT_EQ(megaQueue.front().shownAt, 0u);  // waits until it is laid out
  closePanel();
  frame(1000);
  const uint32_t shown = megaQueue.front().shownAt;
  EXPECT_EQ(shown, nowTicks());
  openPanel(Panel::Guild);
  frame(60000);  // the scroll time passes under the panel
  EXPECT_EQ(megaQueue.size(), 2u);
  EXPECT_EQ(pixel(700, 10), rgb(0, 0, 0));
  closePanel();
  frame(16);
  ASSERT_EQ(megaQueue.size(), 1u);
  EXPECT_EQ(megaQueue.front().shownAt, 0u);  // the next one starts on the next frame
  frame(16);
  EXPECT_EQ(megaQueue.front().shownAt, nowTicks());
}

TEST_F(SpeakerLine, BoxOnOtherScreensInTheColourOfItsStyle) {
  struct Case {
    int style;
    int r, g, b;
  };
  const Case cases[] = {{0, 214, 40, 60}, {7, 245, 140, 20}, {-1, 210, 60, 150}, {-6, 214, 40, 60}, {3, 40, 110, 220}};
  scene = Scene::Plaza;
  for (const Case& c : cases) {
    megaQueue.clear();
    queue("Bé", "xin chào", c.style);
    frame();
    const int b = speakerLineWidth(megaQueue.front(), 13);
    const int left = 400 - (b + 40) / 2;
    const uint32_t p = pixel(left + 5, 43);
    // 240/255 of the style's colour over black.
    EXPECT_NEAR(redOf(p), c.r * 240 / 255, 2) << c.style;
    EXPECT_NEAR(greenOf(p), c.g * 240 / 255, 2) << c.style;
    EXPECT_NEAR(blueOf(p), c.b * 240 / 255, 2) << c.style;
    EXPECT_EQ(pixel(left, 43), rgb(255, 240, 160)) << c.style;
  }
  // Shown for just over seven seconds.
  frame(7000);
  EXPECT_EQ(megaQueue.size(), 1u);
  frame(1);
  EXPECT_TRUE(megaQueue.empty());
}

TEST_F(SpeakerLine, LoginAndChannelScreensEmptyTheQueue) {
  for (Scene s : {Scene::Login, Scene::Channel}) {
    scene = s;
    queue("An", "một");
    queue("", "hai");
    frame();
    EXPECT_TRUE(megaQueue.empty()) << static_cast<int>(s);
  }
}

TEST_F(SpeakerLine, MatchDropsPlayersLinesAndScrollsAnnouncementsTopRight) {
  scene = Scene::Match;
  queue("An", "một");
  queue("", "Máy chủ bảo trì lúc 23:00");
  queue("Bình", "ba");
  frame();
  ASSERT_EQ(megaQueue.size(), 2u);
  EXPECT_EQ(megaQueue.front().text, "Máy chủ bảo trì lúc 23:00");
  // Without the stage art a dark blue strip stands behind the ticker.
  EXPECT_EQ(pixel(700, 44), rgb(0, 40, 105));
  EXPECT_TRUE(zt::textCached("[Loa] ", 12, {255, 255, 255, 255}, true));
  // The player's line behind it goes on the frame it reaches the front.
  megaQueue.front().shownAt = 1;
  frame();
  ASSERT_EQ(megaQueue.size(), 1u);
  frame();
  EXPECT_TRUE(megaQueue.empty());
}

TEST_F(SpeakerLine, MatchLayoutsByStageKind) {
  withIcon({picture("game/bg/Game/XKStage.jpg", 800, 600, {0, 200, 0, 255})});
  scene = Scene::Match;
  queue("", "thông báo");
  frame();
  EXPECT_EQ(pixel(700, 44), rgb(0, 200, 0));  // the stage art's part
  EXPECT_EQ(pixel(700, 80), rgb(0, 0, 0));
  frame(150);  // x 781 in {645, 35, 146, 18}
  EXPECT_EQ(pixel(782, 40), rgb(255, 0, 0));
  openPanel(Panel::Quests);  // hidden under a panel
  frame();
  EXPECT_EQ(pixel(782, 40), rgb(0, 0, 0));
  closePanel();
  rpgStage = true;  // adventure stage: {143, 5, 569, 18} from x 712
  frame();
  EXPECT_EQ(pixel(782, 40), rgb(0, 0, 0));
  EXPECT_EQ(pixel(703, 7), rgb(255, 0, 0));  // 150 ms in: x 702
  rpgStage = false;
  monS2Stage = true;  // a centred box, even under a panel
  openPanel(Panel::Quests);
  frame();
  EXPECT_EQ(pixel(400, 30), rgb(255, 240, 160));
}

TEST_F(SpeakerLine, TheSendersNameOpensTheProfile) {
  queue("Mèo", "bán đồ giá rẻ");
  frame();
  // Let the line scroll into full view: x 316.
  platform::setTestTicks(megaQueue.front().shownAt + 450 * 15);
  const int x = 316;
  const int tag = gfx.textW("[Loa] ", 12, true);
  const int name = gfx.textW("Mèo:", 12, true);
  struct Case {
    int mx;
    bool left, right;
    bool opens;
  };
  const Case cases[] = {
      {x + 2, true, false, false},                 // the tag
      {x + tag + 1, true, false, true},            // the name's first pixel
      {x + tag + name - 1, false, true, true},     // the colon, right button
      {x + tag + name + 4, true, false, false},    // the message
  };
  for (const Case& c : cases) {
    closePanel();
    userView = UserView{};
    nextFrame();
    in.x = c.mx;
    in.y = 12;
    in.click = c.left;
    in.rightClick = c.right;
    drawSpeakerLine();
    EXPECT_EQ(panel == Panel::Profile && userView.name == "Mèo", c.opens) << c.mx;
    EXPECT_EQ(clickTaken, c.opens && c.left) << c.mx;
    if (c.opens) {
      EXPECT_FALSE(in.rightClick);
    }
  }
  // Not for one's own line, nor under a dialog.
  for (int k = 0; k < 2; ++k) {
    closePanel();
    userView = UserView{};
    megaQueue.front().sender = k == 0 ? "Tôi" : "Mèo";
    overlayOpen = k == 1;
    nextFrame();
    in.x = x + tag + 1;
    in.y = 12;
    in.click = true;
    drawSpeakerLine();
    EXPECT_EQ(panel, Panel::None) << k;
  }
  EXPECT_EQ(megaQueue.size(), 1u);
}

}  // namespace
