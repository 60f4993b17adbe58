// The application, the top floor: start-up and shutdown, the frame loop and
// the order of its passes, the scene table, the network step with the
// routing of server events to the features, and the order in which the
// panels, dialogs and overlays of every scene are drawn. Nothing includes
// this header but the program's entry point and the tests.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "json.h"
#include "common/common.h"
#include "input/input.h"

struct MegaLine;

// ---- start-up, frame loop, shutdown -------------------------------------

// The whole program: start-up, the frame loop until the window closes, and
// shutdown. Returns the process exit code.
int zindraMain(int argc, char** argv);
// Start-up up to the first frame. Returns -1 to go on into the frame loop,
// or the exit code of a fatal start-up failure.
int startUp();
// Fills the calls up to the application (appHooks) and the other tables
// the lower floors read; start-up does it first, the tests before each test.
void installApp();
// The frame of each scene by its number, called once per pass with the
// frame time.
using SceneFrame = void (*)(float dt);
extern SceneFrame sceneFrames[kSceneCount];
// Remembers the previous frame's time before the first pass.
void startFrameLoop();
// One pass of the frame loop; false when the loop must end.
bool framePass();
// Closes the links and the media libraries after the loop has ended.
int shutDown();

// ---- scenes and the session -------------------------------------------------

// What goScene does: the leave actions of the old scene, the dialogs that
// belong to it, focus, and what entering the new one asks for.
void sceneSwitch(int32_t s);
// What leaveServerScene does: the plaza is left, a running picture-game
// stage is quit.
void serverSceneLeave(int32_t old);
// What endSession does.
void sessionEnd();

// ---- network servicing ----------------------------------------------------

// Once per frame: greets the server when the lobby link comes up, brings a
// lost link back with growing delays, applies up to 400 server events and
// completes the finished REST calls.
void networkStep();
// Runs the callbacks of the finished REST calls, oldest first; a reply's
// "profile" becomes the player's while logged in.
void finishCalls();
extern uint32_t linkUpAt;    // ticks of the last greeting; 0 after a loss
extern bool reconnecting;    // the link was lost and is being brought back
extern uint32_t retryAt;     // ticks of the next connect attempt; 0 = none
extern int32_t retryCount;   // attempts since the link was last stable

// Applies one server event {"t": …} to the client's state: chooses the
// handler of its type in a fixed order. Called by the frame loop only,
// inside its "handle" guard: a member of the wrong type throws, and what was
// applied before the throw stays applied.
void handle(const json& event);
// Empties what belongs to the logged-in account: profile, quests, guild,
// couple, mail, whispers, invitation, presents, friends and blocks.
void forgetAccountRecords();

// ---- panels and dialogs ------------------------------------------------------

// The topmost open layer of the frame, the only one that gets the mouse
// and the keys: the update panel, then the adventure windows, the dialog,
// the panel, the scene.
InputLayer inputTopLayer();
// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
// Draws the dialog of the current `modal` id; a new dialog gets a row in
// its switch (app/dialogs.cpp).
void modalDraw();
// The full-screen panels 1 to 5 by number (index 0 is panel 1); an empty
// entry draws nothing.
using PanelDraw = void (*)();
extern PanelDraw panelDraws[5];

// ---- overlays over every scene -------------------------------------------------

// The first overlay group: modals and the dialogs over every scene.
void drawFirstOverlays();
// Volume keys, macro editor key and the display toggles.
void functionKeys();
// The volumes before F7 and F8 muted them.
extern int32_t lastSfxVol, lastMusicVol;
// The notice line (toastText until toastUntil), one or two lines.
void drawNoticeLine();
// The reconnect banner's text at `now`; empty when no banner is shown.
std::string reconnectBannerText(uint32_t now);
void drawReconnectBanner();
// Closing fade while quitting, otherwise the mouse pointer.
void drawFadeOrPointer();
// Copies the canvas into the window's letterbox rectangle.
void presentCanvas();
// The pointer art: -1 not looked up, 0 none, 1 drawn (system pointer hidden).
extern int32_t cursorState;
// The canvas mouse position at the last movement and the time of it.
extern SDL_Point cursorLastPos;
extern uint32_t mouseStillSince;
void drawTouchControls();
