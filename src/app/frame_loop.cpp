// One pass of the frame loop: input, network, scene, overlays, present.
#include "app/app.h"

#include "adventure/adventure.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "platform/platform.h"
#include "plaza/plaza.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "ui/ui.h"
#include "shop/shop.h"
#include "community/community.h"
#include "events/events.h"
#include "profile/profile.h"

uint32_t framePrevTicks = 0;
platform::FramePace loopPace;

namespace {


bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w; }

// Runs `body` under a guard: exceptions of the standard family are logged
// once per distinct text and the pass goes on. False when one was caught.
template <class F>
bool guarded(const char* tag, F&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    logCaught(tag, e);
    return false;
  }
}

// The match, the plaza and the picture game have guards of their own: when
// they throw, the pass still draws the first overlay group. The others throw
// into "draw".
const char* ownGuard(Scene s) {
  switch (s) {
    case Scene::Match:
      return "match";
    case Scene::Plaza:
      return "square";
    case Scene::Picture:
      return "hcatch";
    default:
      return nullptr;
  }
}

void runScene(float dt) {
  const int32_t id = static_cast<int32_t>(scene);
  if (id < 0 || id >= kSceneCount) return;
  SceneFrame frame = sceneFrameOf(scene);
  const Scene drawn = scene;
  auto body = [&] {
    {
      // Under a panel, a dialog or a window over them the scene is drawn as
      // it is but reacts only to what the router leaves it.
      LayerTurn turn(LayerId::Scene);
      frame(dt);
    }
    // The plaza's, the waiting room's and the shop's own windows lie over
    // them, each in its turn.
    if (drawn == Scene::Plaza) plazaDialogLayers();
    if (drawn == Scene::Room) roomWindowLayers();
    if (drawn == Scene::Shop) {
      LayerTurn turn(LayerId::ShopDialog);
      shopDialogs();
    }
  };
  if (const char* tag = ownGuard(drawn))
    guarded(tag, body);
  else
    body();
}

}  // namespace

// In the order of the scenes.
SceneFrame sceneFrames[kSceneCount] = {
    [](float) { sceneLogin(); },             // Scene::Login
    [](float) { sceneChannel(); },           // Scene::Channel
    [](float) { sceneLobby(); },             // Scene::Lobby
    [](float) {                              // Scene::Room
      sceneRoom();
      roomExtras();
    },
    [](float dt) { sceneMatch(dt); },        // Scene::Match
    [](float) { sceneShop(); },              // Scene::Shop
    [](float) { sceneUpdate(); },            // Scene::Update
    [](float dt) { scenePlaza(dt); },        // Scene::Plaza
    [](float dt) { pictureGameFrame(dt); },  // Scene::Picture
};

SceneFrame& sceneFrameOf(Scene s) { return sceneFrames[static_cast<size_t>(s)]; }

void startFrameLoop() {
  framePrevTicks = nowTicks();
  loopPace = platform::framePaceFor(renderer, window);
}

bool framePass() {
  // Hover sound when the pointer reaches a new control; a new frame may
  // play its own UI sound.
  uiSoundLatch = 0;
  if (hoverRect.w != 0 && !sameRect(hoverRect, hoverRectPrev) && !in.leftHeld) gfx.play("Hover");
  hoverRectPrev = hoverRect;
  hoverRect = SDL_Rect{};
  // Dialog sound; the result dialog has its own.
  if (modal != lastModal && modal != Dialog::None && modal != Dialog::MatchResult) gfx.play("Pop");
  lastModal = modal;
  inputFrameReset();
  // The renderer learns whether a match is on screen and counts the frame.
  gfx.inMatch = scene == Scene::Match;
  gfx.frameTick();
  // Read this frame's events; a quit event clears the running flag.
  running = true;
  endClosedCaptures();
  pumpEvents();
  updateSystemHotKeys();
  // While a field has focus, typing never triggers shortcuts.
  textInputUpkeep();
  routeInput();
  // The unsigned difference survives the tick counter wrapping.
  uint32_t now = nowTicks();
  float dt = std::min(static_cast<uint32_t>(now - framePrevTicks) / 1000.0f, 0.05f);
  // Read and send network traffic before anything draws.
  networkStep();
  // Whether an overlay covers the scene this frame.
  overlayOpen = sceneCovered();
  // Draw into the canvas at the interface scale, from a cleared background.
  SDL_SetRenderTarget(renderer, canvasTex);
  SDL_RenderSetScale(renderer, gfx.uiScale, gfx.uiScale);
  gfx.thumbsThisFrame = 0;
  SDL_SetRenderDrawColor(renderer, 6, 15, 34, 255);
  SDL_RenderClear(renderer);
  appUpdTick();
  friendWindowUpkeep();
  // The scene and the first overlays, under one guard; a scene that throws skips to the
  // loudspeaker line.
  if (!guarded("draw", [&] {
        tutorialAutoStart();
        functionKeys();
        runScene(dt);
        drawFirstOverlays();
        seasonFeed();
        seasonParticles();
      }))
    SDL_RenderSetClipRect(renderer, nullptr);
  // The loudspeaker line answers only where the scene has the pointer.
  {
    LayerTurn turn(LayerId::Scene);
    drawSpeakerLine();
    drawPetLookTip();
  }
  {
    LayerTurn turn(LayerId::UpdatePanel);
    drawAppUpdateBanner();
  }
  {
    LayerTurn turn(LayerId::Notices);
    drawNoticeLine();
    drawReconnectBanner();
  }
  {
    LayerTurn turn(LayerId::BonusOffer);
    drawBonusKey();
  }
  // Every layer is drawn: a held press whose widget was not ends here.
  dragFrameEnd();
  bool endAfterPass = quitForUpdate;
  drawFadeOrPointer();
  presentCanvas();
  drawTouchControls();
  SDL_RenderPresent(renderer);
  platform::paceFrame(loopPace);
  // The next frame measures its time from here.
  framePrevTicks = now;
  return running && !endAfterPass;
}
