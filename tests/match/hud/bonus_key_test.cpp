// The bonus-key notice and the bonus-stage offer: what they show, what the
// offer sends, and when they wait.
#include <gtest/gtest.h>

#include "net/net.h"
#include "support/second_overlay_fixture.h"
#include "app/app.h"
#include "match/match.h"

namespace {

// Checks what drawBonusKey does with two globals: the notice, a text with the tick it came at, and
// bonusOffer, a JSON object while an offer is open and null once it is answered. Tests set these,
// draw a frame and read pixels, cached texts, the toast or the sent messages. Tests with a click
// or a key place it between nextFrame and drawBonusKey, so they call both themselves instead of
// frame().
class BonusKey : public zt::SecondOverlayTest {
 protected:
  void SetUp() override {
    SecondOverlayTest::SetUp();
    scene = Scene::Lobby;
    overlayOpen = false;
    bonusOffer = nullptr;
    bonusKeyMsg.clear();
    bonusKeyMsgAt = 0;
    toastText.clear();
    netSentLog.clear();
  }
  // Each picture has a flat colour of its own, so one pixel tells which sprite was drawn there.
  void withArt() {
    loadPack({{"V/Etc/Treasure_Event_ToolTip_Game", 40, 40, {0, 0, 255, 255}},
              {"V/Item/PinkKey", 10, 10, {255, 0, 255, 255}},
              {"V/Item/BonusMapKey", 10, 10, {0, 255, 0, 255}}});
  }
  void frame(uint32_t ms = 0) {
    nextFrame(ms);
    drawBonusKey();
  }
  // Compares whole messages: an extra or missing field fails, while the order of fields does not
  // matter.
  static bool sentEnter(const json& want) {
    for (const json& m : netSentLog)
      if (m == want) return true;
    return false;
  }
};

const Color kYellow{255, 255, 0, 255};
const Color kKeysLine{159, 196, 240, 255};

TEST_F(BonusKey, NoticeShowsFiveSecondsOverAnyScene) {
  withArt();
  scene = Scene::Match;
  bonusKeyMsg = "Nhận 1 chìa khoá!";
  bonusKeyMsgAt = nowTicks();
  frame();
  EXPECT_EQ(pixel(505, 30), rgb(0, 0, 255));    // the bubble at (500, 26)
  EXPECT_EQ(pixel(515, 95), rgb(255, 0, 255));  // the key at (511, 92)
  EXPECT_TRUE(zt::textCached("Nhận 1 chìa khoá!", 11, kYellow, true));
  // 4999 ms after the message it still shows; the next millisecond makes 5000 and it is gone.
  frame(4999);
  EXPECT_EQ(pixel(505, 30), rgb(0, 0, 255));
  frame(1);
  EXPECT_EQ(pixel(505, 30), rgb(0, 0, 0));
}

TEST_F(BonusKey, NoBubbleNoNoticeNotEvenItsText) {
  bonusKeyMsg = "Nhận 1 chìa khoá!";
  bonusKeyMsgAt = nowTicks();
  frame();
  EXPECT_FALSE(zt::textCached("Nhận 1 chìa khoá!", 11, kYellow, true));
}

TEST_F(BonusKey, OfferShowsTheKeysHeld) {
  withArt();
  bonusOffer = {{"t", "bonus_offer"}, {"keys", 2}, {"vmap", "Xmas03"}};
  frame();
  EXPECT_TRUE(zt::textCached("CHÌA KHOÁ BÁU VẬT", 14, {255, 225, 138, 255}, true));
  EXPECT_TRUE(zt::textCached("Vào bản đồ điểm thưởng ngay?", 12, {255, 255, 255, 255}, false));
  EXPECT_TRUE(zt::textCached("Đang có 2 chìa · vào trận tốn 1 chìa", 11, kKeysLine, false));
  EXPECT_EQ(pixel(250, 286), rgb(0, 255, 0));  // the key sprite at (248, 284)
  const uint32_t dim = pixel(20, 20);  // the dimmed canvas: (0, 8, 24) at 120 over black
  EXPECT_EQ(redOf(dim), 0);
  // Blending gives 8 x 120 / 255 = 3.8 for green and 24 x 120 / 255 = 11.3 for blue; the tolerance
  // of 1 covers rounding.
  EXPECT_NEAR(greenOf(dim), 4, 1);
  EXPECT_NEAR(blueOf(dim), 11, 1);
  bonusOffer.erase("keys");
  frame();
  EXPECT_TRUE(zt::textCached("Đang có 0 chìa · vào trận tốn 1 chìa", 11, kKeysLine, false));
}

TEST_F(BonusKey, OutOfRangeKeyCountsSaturate) {
  withArt();
  // 2^63 is one more than a signed 64-bit number holds, so it is shown as the largest one, while
  // INT32_MIN fits and is shown as it is.
  const std::pair<json, const char*> cases[] = {
      {1e300, "0"},  // a float is no count
      {-1e300, "0"},
      {json(uint64_t{1} << 63), "9223372036854775807"},
      {json(INT32_MIN), "-2147483648"},
  };
  for (const auto& [keys, shown] : cases) {
    bonusOffer = {{"t", "bonus_offer"}, {"keys", keys}, {"vmap", "Xmas03"}};
    frame();
    // A long count cuts the line's end: its start is what counts here.
    bool seen = false;
    // The space after the number ends it, so "0" cannot match a longer count that starts with 0.
    for (const auto& [key, text] : gfx.textCache) seen = seen || key.find(std::string("Đang có ") + shown + " ") != std::string::npos;
    EXPECT_TRUE(seen) << keys;
  }
}

TEST_F(BonusKey, EnterNowSendsTheMapAndCloses) {
  for (json vmap : {json("Xmas03"), json(nullptr)}) {
    bonusOffer = {{"t", "bonus_offer"}, {"keys", 1}};
    // The null case leaves the field out altogether; the message must then carry an empty map
    // name.
    if (!vmap.is_null()) bonusOffer["vmap"] = vmap;
    overlayOpen = true;  // the buttons react over the dialog they are in
    nextFrame();
    in.x = 330;
    in.y = 330;
    in.click = true;
    drawBonusKey();
    EXPECT_TRUE(bonusOffer.is_null());
    // The log is not cleared between the two passes, but each looks for a different map name and
    // so finds only its own message.
    EXPECT_TRUE(sentEnter({{"t", "bonus_enter"}, {"vmap", vmap.is_null() ? "" : "Xmas03"}})) << vmap;
    EXPECT_TRUE(toastText.empty());
  }
}

TEST_F(BonusKey, LaterOrEscapeKeepsTheKeyAndSendsNothing) {
  for (int way = 0; way < 2; ++way) {
    bonusOffer = {{"t", "bonus_offer"}, {"keys", 1}, {"vmap", "Xmas03"}};
    // Cleared so that the Escape pass cannot succeed on the toast left by the click.
    toastText.clear();
    nextFrame();
    if (way == 0) {
      in.x = 470;
      in.y = 330;
      in.click = true;
    } else {
      in.escape = true;
    }
    drawBonusKey();
    EXPECT_TRUE(bonusOffer.is_null()) << way;
    EXPECT_EQ(toastText, "Chìa đã cất vào túi — vào lúc khác ở Đánh quái > Bonus.") << way;
    EXPECT_EQ(toastUntil, nowTicks() + 3200) << way;
    // Escape is used up here, so code that looks at it later in the same frame does not act on it
    // too.
    EXPECT_FALSE(in.escape) << way;
  }
  EXPECT_TRUE(netSentLog.empty());
}

TEST_F(BonusKey, OfferWaitsWhileTheMatchIsOnScreen) {
  bonusOffer = {{"t", "bonus_offer"}, {"keys", 3}, {"vmap", "Xmas03"}};
  scene = Scene::Match;
  nextFrame();
  // An Escape during the match must not dismiss the waiting offer: the same object is shown once
  // the scene is a room.
  in.escape = true;
  drawBonusKey();
  EXPECT_TRUE(bonusOffer.is_object());
  EXPECT_EQ(pixel(20, 20), rgb(0, 0, 0));
  EXPECT_FALSE(zt::textCached("Đang có 3 chìa · vào trận tốn 1 chìa", 11, kKeysLine, false));
  scene = Scene::Room;
  frame();
  EXPECT_TRUE(zt::textCached("Đang có 3 chìa · vào trận tốn 1 chìa", 11, kKeysLine, false));
}

}  // namespace
