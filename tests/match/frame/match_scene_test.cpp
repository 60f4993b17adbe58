// The match frame: the stage background and view size, the clocks and the
// freeze, the ping, the watchdog and the return to the room or the lobby.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/adventure.h"
#include "match/match.h"
#include "match/match_support.h"
#include "input/input.h"
#include "mkpack/mkpack.h"

namespace {

// Runs whole match frames through sceneMatch, and the stage choice through matchBackground, then
// checks the globals, pixels and sent messages they leave behind. The fixture gives each test a
// fresh SDL video setup with a software renderer drawing into an 800x600 surface in memory, plus a
// match scene whose room is kept in `room`. A test sets the clock with at(), runs one frame and
// compares; time limits are tried at the exact limit and again 1 ms later. The background tests
// first write a pack of flat-coloured pictures and load it into gfx.
class MatchScene : public zt::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    gfx = Gfx();
    gfx.renderer = renderer;
    ::renderer = renderer;
    scene = Scene::Match;
    room = json{{"room", {{"code", "R1"}, {"vmap", ""}}}};
    W.mode = "FFA";
  }
  void TearDown() override {
    // SDL destroys a renderer's textures together with it, so gfx is replaced first and keeps no
    // pointer to one. The surface goes after the renderer because the software renderer draws into
    // it.
    gfx = Gfx();
    SDL_DestroyRenderer(renderer);
    ::renderer = nullptr;
    SDL_FreeSurface(surface);
    SDL_Quit();
    MatchTest::TearDown();
  }
  // A main pack holding these images, each a full-screen picture of `c`.
  void loadPack(const std::vector<std::string>& names, SDL_Color c) {
    SDL_Surface* img = mkpack::newSurface(800, 600);
    mkpack::fill(img, 0, 0, 800, 600, c.r, c.g, c.b, 255);
    const std::string png = mkpack::png(img);
    SDL_FreeSurface(img);
    std::vector<mkpack::Entry> entries = {{"sprites/manifest.json", "{}"}};
    // Each name gets the same PNG bytes, even one ending in .jpg. PNG is lossless, so tests can
    // compare the drawn colour exactly.
    for (const std::string& n : names) entries.push_back({n, png});
    std::filesystem::create_directories(dataDir());
    const std::string path = dataDir().string() + "/taffo.dat";
    ASSERT_TRUE(mkpack::writePack(path, entries));
    ASSERT_TRUE(gfx.init(renderer, path));
  }
  void vmap(const std::string& v) { room["room"]["vmap"] = v; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(MatchScene, TheStageDecidesBackgroundAndViewSize) {
  // The fields up to rpgArt are what a row sets up; w, h, rpg and s2 are what matchBackground must
  // make of it. For example, BOSS with "RPG_1@2" gives 20x12 with the art in the pack and falls
  // back to 15x13 without it.
  struct Case {
    const char* mode;
    const char* vmap;
    bool boss, bossRpg, bossS2, rpgArt;
    int w, h;
    bool rpg, s2;
  };
  const Case cases[] = {
      {"FFA", "", false, false, false, true, 15, 13, false, false},
      {"BOSS", "RPG_1@2", false, false, false, true, 20, 12, true, false},
      {"BOSS", "RPG_1@2", false, false, false, false, 15, 13, false, false},  // no adventure art
      {"BOSS", "RPG_12", false, false, false, true, 15, 13, false, false},    // no "@"
      {"BOSS", "RPG_1@2", true, false, false, true, 15, 13, false, false},    // boss map without rpg
      {"BOSS", "", true, true, false, true, 20, 12, true, false},
      {"BOSS", "MonS2_3", false, false, false, false, 20, 13, false, true},
      {"FFA", "MonS2_3", false, false, false, false, 15, 13, false, false},
      {"BOSS", "", true, false, true, false, 20, 13, false, true},
      {"BOSS", "MonS2_3", true, false, false, false, 20, 13, false, true},  // boss map without its flag
  };
  for (const Case& c : cases) {
    // A new Gfx for each row, so that art loaded by an earlier row cannot count for one that has
    // none.
    gfx = Gfx();
    gfx.renderer = renderer;
    std::vector<std::string> art;
    if (c.rpgArt) art.push_back("sprites/V/RPG/XKStage.jpg");
    loadPack(art, {200, 0, 0, 255});
    W.mode = c.mode;
    vmap(c.vmap);
    bossMap.active = c.boss;
    bossMap.rpg = c.bossRpg;
    bossMap.s2on = c.bossS2;
    // No row expects 99, so a matchBackground that left the size alone would fail.
    gridW = gridH = 99;
    matchBackground();
    EXPECT_EQ(gridW, c.w) << c.mode << " " << c.vmap;
    EXPECT_EQ(gridH, c.h) << c.mode << " " << c.vmap;
    EXPECT_EQ(rpgStage, c.rpg) << c.mode << " " << c.vmap;
    EXPECT_EQ(monS2Stage, c.s2) << c.mode << " " << c.vmap;
  }
}

TEST_F(MatchScene, TheAdventureBackgroundIsDrawnWhenThePackHoldsIt) {
  loadPack({"sprites/V/RPG/XKStage.jpg"}, {200, 0, 0, 255});
  W.mode = "BOSS";
  vmap("RPG_1@2");
  matchBackground();
  // The mask drops the alpha byte; red 200 is 0xC8.
  EXPECT_EQ(zt::readPixel(renderer, 400, 300) & 0xFFFFFF, 0xC80000u);
  // The default background is drawn without a test: absent, nothing shows.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Without this clear the red picture from above would still be on the surface.
  SDL_RenderClear(renderer);
  W.mode = "FFA";
  matchBackground();
  EXPECT_EQ(zt::readPixel(renderer, 400, 300) & 0xFFFFFF, 0u);
}

TEST_F(MatchScene, TheMatchClockStopsWhenOverButTheAnimationRunsOn) {
  sceneMatch(0.5f);
  EXPECT_DOUBLE_EQ(W.elapsed, 0.5);
  // The phase runs at 6 a second: half a second adds 3.
  EXPECT_DOUBLE_EQ(animPhase, 3.0);
  W.over = true;
  sceneMatch(0.5f);
  EXPECT_DOUBLE_EQ(W.elapsed, 0.5);
  EXPECT_DOUBLE_EQ(animPhase, 6.0);
  // The start countdown stops the clock and holds the player still.
  W.over = false;
  countdownEnd = 100000 + 1000;
  // A direction is already set when the countdown frame runs; the frame must zero it and report
  // that in an input message.
  inDx = 1;
  sceneMatch(0.5f);
  EXPECT_DOUBLE_EQ(W.elapsed, 0.5);
  EXPECT_EQ(inDx, 0);
  EXPECT_EQ(zt::sentOfType("input").size(), 1u);
}

TEST_F(MatchScene, APingGoesMoreThanASecondApart) {
  sceneMatch(0.016f);
  ASSERT_EQ(zt::sentOfType("ping").size(), 1u);
  EXPECT_EQ(zt::sentOfType("ping")[0]["c"], 100000);
  at(101000);
  // Exactly 1000 ms after the first ping is still too early; 1001 ms is enough.
  sceneMatch(0.016f);
  EXPECT_EQ(zt::sentOfType("ping").size(), 1u);
  at(101001);
  sceneMatch(0.016f);
  EXPECT_EQ(zt::sentOfType("ping").size(), 2u);
}

TEST_F(MatchScene, TwentySecondsWithoutAStateEndTheMatchHere) {
  // The clock stands at 100000, so the last state is 20000 ms old.
  lastStateAt = 80000;
  sceneMatch(0.016f);  // exactly 20000 ms: it stays
  EXPECT_EQ(matchLostAt, 0u);
  at(100001);
  sceneMatch(0.016f);
  EXPECT_EQ(matchLostAt, 100001u);
  // With no delay the return is due at once, but it needs a tick later than matchLostAt, so the
  // scene changes only in the next frame.
  EXPECT_EQ(leaveDelayMs, 0);
  EXPECT_EQ(scene, Scene::Match);
  at(100002);
  // Cleared so that the check below covers the returning frame alone.
  netSentLog.clear();
  sceneMatch(0.016f);
  EXPECT_EQ(scene, Scene::Room);  // the room is kept: back to it, nothing sent
  EXPECT_TRUE(netSentLog.empty());
  EXPECT_EQ(toastText, "Máy trận không phản hồi — trận đã dừng, bạn đã về phòng.");
  EXPECT_EQ(toastUntil, 100002u + 3200u);
  EXPECT_EQ(matchLostAt, 0u);
  EXPECT_EQ(lastStateAt, 0u);
  // The return puts the delay back to 12000, so the 0 set by the watchdog does not carry over to a
  // later match.
  EXPECT_EQ(leaveDelayMs, 12000);
  EXPECT_TRUE(matchLostMsg.empty());
}

TEST_F(MatchScene, TheReturnWaitsItsDelayAndGoesToTheRoomOrTheLobby) {
  // As a lost match link leaves it: 1500 ms, then back.
  matchLostAt = 100000;
  leaveDelayMs = 1500;
  W.bombs = {Bomb{}};
  W.blasts = {Blast{}};
  // 100000 + 1500 is the limit itself, and the scene stays; one tick later it changes.
  at(101500);
  sceneMatch(0.016f);
  EXPECT_EQ(scene, Scene::Match);
  tileFx.push_back({2, 3, "V/Bomb/Splash", 101500});
  at(101501);
  sceneMatch(0.016f);
  EXPECT_EQ(scene, Scene::Room);
  EXPECT_EQ(toastText, "Trận đã kết thúc.");
  EXPECT_TRUE(W.bombs.empty());
  EXPECT_TRUE(W.blasts.empty());
  EXPECT_TRUE(tileFx.empty()) << "no tile effect of this match plays on in the next";
  // To the lobby: the room is left.
  scene = Scene::Match;
  // This flag alone picks the lobby over the room, and the return clears it again so that it
  // serves once.
  leaveToLobby = true;
  matchLostAt = 101501;
  leaveDelayMs = 0;
  at(101502);
  netSentLog.clear();
  sceneMatch(0.016f);
  EXPECT_EQ(scene, Scene::Lobby);
  EXPECT_EQ(zt::sentOfType("room_leave").size(), 1u);
  EXPECT_TRUE(room.is_null());
  EXPECT_FALSE(leaveToLobby);
}

TEST_F(MatchScene, NothingLeavesWhileTheResultDialogIsOpen) {
  openDialog(Dialog::MatchResult);
  // Both times are 99999 ms old at this clock, so the open dialog is what holds back the return
  // and the watchdog.
  lastStateAt = 1;
  matchLostAt = 1;
  leaveDelayMs = 0;
  sceneMatch(0.016f);
  EXPECT_EQ(scene, Scene::Match);
  EXPECT_EQ(matchLostAt, 1u);
  matchLostAt = 0;
  sceneMatch(0.016f);
  EXPECT_EQ(matchLostAt, 0u);  // nor does the watchdog start one
}

TEST_F(MatchScene, OtherPlayersAreEasedOrTakenFromTheirHistory) {
  Pl other;
  other.id = "P2";
  other.x = 100;
  other.moving = true;
  W.players = {other};
  sceneMatch(0.02f);
  EXPECT_FLOAT_EQ(W.players[0].drawX, 36.0f);  // 18 x 0.02 of the way
  // While moving, walkClock gains 100/9 a second, about 0.222 in this frame.
  EXPECT_FLOAT_EQ(W.players[0].walkClock, 100.0f / 9.0f * 0.02f);
  // With a clock, a sample 100 ms in the past places it.
  interpOn = true;
  clockOffset = 0;
  const double t = perfSeconds() - 0.1;
  // The history is keyed by the player's id with a "p" in front.
  posHistPush("pP2", {t - 0.1, 200, 40, 0});
  posHistPush("pP2", {t + 0.1, 300, 40, 0});
  sceneMatch(0.02f);
  // The wanted time lies midway between samples at 200 and 300, hence 250. They are 0.2 s apart,
  // so x changes by 500 a second and the tolerance of 0.5 allows 1 ms of drift.
  EXPECT_NEAR(W.players[0].drawX, 250.0f, 0.5f);
  EXPECT_NEAR(W.players[0].drawY, 40.0f, 0.01f);
}

TEST_F(MatchScene, TheOwnPlayerWalksByThePredictionOnLiveFrames) {
  Pl me;
  me.id = "me";
  me.x = me.y = 20;
  W.players = {me};
  W.grid.assign(13, std::vector<int32_t>(15, 0));
  in.padDir[1] = true;
  sceneMatch(0.05f);
  EXPECT_TRUE(pred.active);
  EXPECT_GT(W.players[0].drawX, 20.0f);
  ASSERT_EQ(zt::sentOfType("input").size(), 1u);
  EXPECT_EQ(zt::sentOfType("pos").size(), 1u);
  // Frozen by a hold: the server position, no prediction.
  holdUntil = 100000 + 500;
  sceneMatch(0.05f);
  EXPECT_FALSE(pred.active);
  // The prediction moved only the drawn position; x is still 20, and the frozen frame goes back to
  // it.
  EXPECT_FLOAT_EQ(W.players[0].drawX, 20.0f);
  // `in` is a global, so the held direction is let go before the next test.
  in.padDir[1] = false;
}

}  // namespace
