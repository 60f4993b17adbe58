// The match figure on foot: clones, jump and spin lift, emotes, the shield,
// the trap bubble, the season-2 facing and the sheet preload.
#include "match/match.h"

#include <cmath>

#include "records/records.h"
#include "match/figure_fixture.h"
#include "gfx/gfx.h"

namespace zt {
namespace {

const SDL_Color kBody{200, 100, 50, 255};
const SDL_Color kAnim{50, 200, 100, 255};

// Walk sheets 10 x 20 in every facing and a jump sheet of the same size.
std::vector<FigSheet> figureSheets() {
  std::vector<FigSheet> out;
  for (const char* f : {"Down", "Up", "Left", "Right"})
    out.push_back({std::string("Character/C00-Walk") + f + "LayerAdjust", 10, 20, {kBody, kBody}});
  out.push_back({"Character/C00-SlideJumpLayerAdjust", 10, 20, {kAnim, kAnim, kAnim, kAnim}});
  out.push_back({"Character/C00-DieLayerAdjust", 10, 20, {kAnim, kAnim}});
  return out;
}

class CharAnimTest : public FigureTest {
 protected:
  static Pl figure() {
    Pl p;
    p.id = "me";
    p.cid = "C00";
    p.drawX = 200, p.drawY = 200;  // anchor (200, 220): body x 195..204, y 200..219
    return p;
  }
  // The topmost row of column x holding colour c, -1 when none.
  int bottomOf(int x, SDL_Color c) {
    for (int y = 599; y >= 0; --y)
      if (is(x, y, c)) return y;
    return -1;
  }
  int topOf(int x, SDL_Color c) {
    for (int y = 0; y < 600; ++y)
      if (is(x, y, c)) return y;
    return -1;
  }
  bool near(int x, int y, int r, int g, int b) {
    const uint32_t p = pixel(x, y);
    return std::abs(int((p >> 16) & 255) - r) <= 2 && std::abs(int((p >> 8) & 255) - g) <= 2 &&
           std::abs(int(p & 255) - b) <= 2;
  }
};

TEST_F(CharAnimTest, SeasonTwoClonesAreFaintAndDoNotClone) {
  loadSheets(figureSheets());
  Pl p = figure();
  p.s2cl = 2;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, kBody));
  // Alpha 120: 40 px to the facing side (s2f 0: right), 40 px up and down.
  EXPECT_TRUE(near(240, 170, 94, 47, 24));
  EXPECT_TRUE(near(240, 250, 94, 47, 24));
  EXPECT_TRUE(near(280, 130, 0, 0, 0));  // no copies of copies
  EXPECT_TRUE(near(280, 290, 0, 0, 0));
  EXPECT_FALSE(cloneGuard);
  EXPECT_EQ(p.s2cl, 2);
}

TEST_F(CharAnimTest, JumpLiftFollowsItsLength) {
  loadSheets(figureSheets());
  struct Case {
    float jt, jump;
    int lift;
  } cases[] = {{0.35f, 0.175f, 39}, {0.6f, 0.3f, 49}, {0, 0.35f, 4}, {0.35f, 0, 0},
               // A server's endless or missing length: the default length; an
               // endless or NaN time into the jump: the jump done.
               {INFINITY, 0.175f, 39}, {0.35f, INFINITY, 4}, {0.35f, NAN, 4}};
  for (const Case& c : cases) {
    clear();
    Pl p = figure();
    p.jt = c.jt, p.jump = c.jump;
    drawCharacterAnim(p, 0, 0);
    EXPECT_EQ(topOf(200, c.jump > 0 ? kAnim : kBody), 200 - c.lift) << c.jt << " " << c.jump;
  }
}

TEST_F(CharAnimTest, SpinHopPeaksAtAHundredPixels) {
  loadSheets(figureSheets());
  struct Case {
    int r, lift;
  } cases[] = {{1, 10}, {2, 19}, {3, 28}, {19, 100}, {22, 100}, {23, 99}};
  for (const Case& c : cases) {
    clear();
    Pl p = figure();
    spinAt["me"] = 100000 - 30 * c.r;
    drawCharacterAnim(p, 0, 0);
    EXPECT_EQ(topOf(200, kAnim), 200 - c.lift) << c.r;
  }
  clear();
  Pl p = figure();
  spinAt["me"] = 100000 - 30 * 41;  // over: on the ground, walking sheet
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(topOf(200, kBody), 200);
}

TEST_F(CharAnimTest, EmoteCutShortByMovingStaysCut) {
  auto sheets = figureSheets();
  const SDL_Color emo{10, 20, 250, 255};
  sheets.push_back({"Emotion/C00-EmotionE1LayerAdjust", 10, 20, {emo, emo}});
  sheets.push_back({"Emotion/C00-EmotionE1LayerStatic", 10, 20, {emo, emo}});
  loadSheets(sheets);
  Pl p = figure();
  emoteShow["me"] = {"E1", 100000, 0};
  emoteSfx["me"] = 3;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, emo));  // standing: the emote alone
  clear();
  p.moving = true;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, kBody));
  EXPECT_EQ(emoteSeen["me"], 100000u);
  EXPECT_FALSE(emoteSfx.count("me"));  // "st" 0: its sound stops
  clear();
  p.moving = false;
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, kBody));  // cut for good

  // Riding cuts too; an "st" above 0 keeps its sound.
  emoteSeen.clear();
  emoteShow["me"] = {"E1", 100000, 1};
  emoteSfx["me"] = 4;
  p.ride = "owl";
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(emoteSeen["me"], 100000u);
  EXPECT_EQ(emoteSfx["me"], 4);

  // After the end the emote stays while moving, and goes once trapped.
  emoteSeen.clear();
  W.over = true;
  p.ride.clear();
  p.moving = true;
  clear();
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, emo));
  p.trapped = true;
  drawCharacterAnim(p, 0, 0);
  EXPECT_FALSE(emoteShow.count("me"));
}

TEST_F(CharAnimTest, LongShieldFlashesFastThenGlowsSteadily) {
  auto sheets = figureSheets();
  const auto flash = ramp(4);
  const auto on = ramp(6);
  sheets.push_back({"V/Item/ShieldFlash", 4, 4, {flash[0]}});
  sheets.push_back({"V/Item/TeamShieldFlash", 4, 4, {flash[1], flash[2], flash[3]}});
  sheets.push_back({"V/Item/TeamShieldOn", 4, 4, {on[4], on[5]}});
  loadSheets(sheets);
  Pl p = figure();
  p.shield = true;
  longShieldIds.insert("me");
  // Shield pivot = figure pivot: frame 0 of the walk sheet with pivot (0, 0)
  // puts its top-left corner at (195, 200).
  auto shieldColour = [&](int32_t shT, uint32_t now) {
    at(now);
    p.shT = shT;
    clear();
    drawCharacterAnim(p, 0, 0);
    return pixel(196, 201) & 0xFFFFFF;
  };
  auto rgb = [](SDL_Color c, int a) {
    auto mix = [&](int v, int u) { return (v * a + u * (255 - a)) / 255; };
    return std::make_tuple(mix(c.r, kBody.r), mix(c.g, kBody.g), mix(c.b, kBody.b));
  };
  auto split = [](uint32_t v) { return std::make_tuple(int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255)); };
  auto close = [](std::tuple<int, int, int> a, std::tuple<int, int, int> b) {
    return std::abs(std::get<0>(a) - std::get<0>(b)) <= 2 && std::abs(std::get<1>(a) - std::get<1>(b)) <= 2 &&
           std::abs(std::get<2>(a) - std::get<2>(b)) <= 2;
  };
  // With 1,000 ms left: the team flash, a frame every 10 ms (100010 / 10 mod 3 = 2).
  EXPECT_TRUE(close(split(shieldColour(1000, 100010)), rgb(flash[3], 191)));
  EXPECT_TRUE(close(split(shieldColour(1000, 100020)), rgb(flash[1], 191)));
  // With 1,001 ms left: steady, a frame every 30 ms (100020 / 30 mod 2 = 0).
  EXPECT_TRUE(close(split(shieldColour(1001, 100020)), rgb(on[4], 191)));
}

TEST_F(CharAnimTest, TrappedInABubbleAtEightyFivePercentThenWobbling) {
  auto sheets = figureSheets();
  sheets.push_back({"Character/C00-DieLayerStatic", 10, 20, {kAnim, kAnim}});
  loadSheets(sheets);
  Pl p = figure();
  p.trapped = true;
  p.trapClock = 0.1f;  // before 12 frames: still
  drawCharacterAnim(p, 0, 0);
  // 20 px at 85 %: 17 rows, standing 2 px above the anchor (220).
  const int top = topOf(200, kAnim), bottom = bottomOf(200, kAnim);
  EXPECT_NEAR(bottom - top + 1, 17, 1);
  EXPECT_LE(bottom, 218);
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  EXPECT_FLOAT_EQ(scaleX, 1);  // put back
  clear();
  p.trapClock = 0.36f + 0.18f;  // k = 18: w = 18, oy = 0
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(topOf(200, kAnim), top);
  clear();
  p.trapClock = 0.36f;  // k = 12: the wobble starts, oy = 12 / 5 - 3 = -1
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(topOf(200, kAnim), top - 1);
}

TEST_F(CharAnimTest, StartPoseSkipsBadSequenceSteps) {
  auto sheets = figureSheets();
  sheets.push_back({"Character/C00-StartLayerAdjust", 10, 20, {kAnim, kAnim},
                    {{"seq", json::array({json::array({0, 40}), "x", json::array({1}), json::array({1, 60})})}}});
  loadSheets(sheets);
  matchStartAt = 100000;
  at(102000);  // 66 units in, of 100
  Pl p = figure();
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, kAnim));
  clear();
  at(103000);  // past the sequence: walking
  drawCharacterAnim(p, 0, 0);
  EXPECT_TRUE(is(200, 210, kBody));
}

TEST_F(CharAnimTest, SeasonTwoFacingIsRestored) {
  loadSheets(figureSheets());
  Pl p = figure();
  p.s2hp = 2;
  p.s2f = 1;
  p.facing = "Up";
  p.team = 3;
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(p.facing, "Up");
  EXPECT_EQ(p.team, 3);
  p.dead = true;  // the death pose leaves the same way
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(p.facing, "Up");
}

TEST_F(CharAnimTest, OneQueuedSheetPerFifteenMs) {
  json manifest = json::object();
  std::vector<FigSheet> sheets = figureSheets();
  for (const char* a : {"WalkDown", "WalkLeft", "WalkRight", "WalkUp", "Die", "Hurrah"})
    sheets.push_back({std::string("Character/C00-") + a + "LayerStatic", 4, 4, {kBody}});
  loadSheets(sheets);
  W.mode = "TEAM";
  Pl p = figure();
  p.cid = "C00~A1";
  drawCharacterAnim(p, 0, 0);
  const size_t queued = layerPreloadQueue.size();
  EXPECT_GE(queued, 6u);
  at(100014);
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(layerPreloadQueue.size(), queued);  // 14 ms: wait
  at(100015);
  drawCharacterAnim(p, 0, 0);
  drawCharacterAnim(p, 0, 0);
  EXPECT_EQ(layerPreloadQueue.size(), queued - 1);
  Pl q = p;
  q.id = "other";
  drawCharacterAnim(q, 0, 0);  // the same key: nothing queued again
  EXPECT_EQ(layerPreloadQueue.size(), queued - 1);
}

}  // namespace
}  // namespace zt
