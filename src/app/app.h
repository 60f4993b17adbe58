// The application, the top floor: start-up and shutdown, the frame loop and
// the order of its passes, the scene table, the network step with the
// routing of server events to the features, and the order in which the
// panels, dialogs and overlays of every scene are drawn. Nothing includes
// this header but the program's entry point and the tests.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "json.h"
#include "common/common.h"
#include "input/input.h"
#include "platform/platform.h"

// ---- start-up, frame loop, shutdown -------------------------------------

// The whole program: start-up, the frame loop until the window closes, and
// shutdown. Returns the process exit code.
int zindraMain(int argc, char** argv);
// Start-up up to the first frame. Returns -1 to go on into the frame loop,
// or the exit code of a fatal start-up failure.
int startUp();
// Fills the calls up to the application (up) and the other tables
// the lower floors read; start-up does it first, the tests before each test.
void installApp();
// The frame of each scene, indexed by the scene, called once per pass with
// the frame time.
using SceneFrame = void (*)(float dt);
extern SceneFrame sceneFrames[kSceneCount];
// The entry of scene s, which must be one of the scenes.
SceneFrame& sceneFrameOf(Scene s);
// The previous pass's ticks (its frame time is the difference) and how the
// loop is paced: vsync, or its own wait where the renderer has none.
extern uint32_t framePrevTicks;
extern platform::FramePace loopPace;
// Remembers the previous frame's time before the first pass.
void startFrameLoop();
// One pass of the frame loop; false when the loop must end.
bool framePass();
// Closes the links and the media libraries after the loop has ended.
int shutDown();

// ---- scenes and the session -------------------------------------------------

// Switches to scene s: the leave actions of the old scene, the dialogs that
// belong to it, focus, and what entering the new one asks for.
void goScene(Scene s);
// What leaving scene `old` owes the server: the plaza is left, a running
// picture-game stage is quit.
void leaveServerScene(Scene old);
// Forgets the session (the saved token emptied, the link closed, the
// account's records emptied) and goes back to the login screen; of the
// scenes' leave actions only what the server is owed runs, before the link
// closes.
void endSession();
// A window of another screen lies over the match and keeps its clicks: the
// novice course or the friend window.
bool windowOverMatch();
// A match starts: the windows of other screens that cannot stay over it
// close (the shop's quantity dialog, the friend window and its menu).
void closeWindowsForMatch();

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

// ---- who gets the input ------------------------------------------------------

// Everything that can lie over the scene, in the order the frame draws it.
enum class LayerId : int32_t {
  Scene,           // the scene and what it draws itself
  PlazaWornItems,  // the plaza's dialogs over it, in the order of PlazaDialog
  PlazaSign,
  FishTools,
  FishCatch,
  FishRanks,
  FishBasket,
  RoomInfo,        // the waiting room's windows over it, in the order of RoomWindow
  RoomBotChooser,
  RoomMenu,
  ShopDialog,      // the shop's quantity dialog or gift form over it
  Panel,           // the open full-screen panel
  CharChooser,     // the character chooser of the personal info screen
  PetDialog,       // the pet question or pet skin dialog over the personal info screen
  Dialog,          // the open modal dialog
  DialogQuestion,  // a question or box the dialog opened over itself
  BuyQuestion,     // the shop's buy dialog over an event game
  Tutorial,        // the novice course
  LuckyCard,       // the lucky card dialog
  FriendWindow,    // the friend window of the lobby and the room
  FriendMenu,      // the popup menu on a friend
  InviteSent,      // the notice that a room invitation went out
  PlazaInvite,     // the question whether to follow into the plaza
  CharDialog,      // the character select dialog
  HeroScreen,      // the adventure hero screen
  HeroStrengthen,  // its strengthen dialog
  HeroSkillList,   // its all-skills dialog
  DeleteQuestion,  // the adventure item delete question
  RewardBoxes,     // the adventure reward boxes
  QuestBoard,      // the adventure quest board
  HeroIntro,       // the hero introduction
  HeroPick,        // the hero selection
  GearViewer,      // another player's adventure equipment
  UpdatePanel,     // the application update offer
  BonusOffer,      // the bonus-stage key offer
  Notices,         // the notice line and banners; they take nothing and are never listed
};
// One open layer. A modal layer takes every input; a window takes the
// pointer inside its rectangle and the keys while one of its fields has the
// focus, or all the time when it holds the keys.
struct Layer {
  LayerId id;
  bool modal;
  SDL_Rect rect;
  bool holdsKeys = false;
  bool holdsEscape = false;  // only Escape, the rest of the keys go on down
  // The pointer and the left button outside its rectangle go to the layers
  // under it first, and then, with what they left of the press, to it.
  bool seesOutside = false;
  // Typed text, the composition and the held keys go on down to the focused
  // field under it; the pointer, the presses and the keys are its own.
  bool leavesText = false;
};
// The layer that got the left press keeps the held button, the drag and
// the release; the frame's routing step sets them.
extern LayerId pressOwner;
extern bool pressOwned;
// The open layers of this moment, bottom to top.
std::vector<Layer> openLayers();
// The layer of a plaza dialog (a PlazaDialog value).
inline LayerId plazaLayer(int dialog) {
  return static_cast<LayerId>(static_cast<int32_t>(LayerId::PlazaWornItems) + dialog);
}
// The layer of a waiting-room window (a RoomWindow value).
inline LayerId roomLayer(int window) {
  return static_cast<LayerId>(static_cast<int32_t>(LayerId::RoomInfo) + window);
}
// Who gets what of the input: the pointer (hover, wheel), the left button
// (press, held, drag, release: the layer that got the press) and the keys
// (keys, Enter, Escape, typed text, held keys).
enum class InputAspect { Pointer, Buttons, Keys };
LayerId inputOwner(InputAspect a);
// The frame's input step after the pump: hands out the key presses (the
// binding the key settings wait for, the chat macros, the options key),
// notes which layer got the press and lets the typed text and the
// composition into the focused field only when its layer has the keys.
void routeInput();
// Before the pump: a binding the controller settings waited for is over
// once they are not the open dialog, however they closed (a match start
// closes every dialog), so the pad's buttons act again.
void endClosedCaptures();
// Whether something that takes the input lies over the scene.
bool sceneCovered();
// While one lives, `in` is what this layer gets of the frame's input; what
// the layer used of it is gone for the layers drawn after it.
class LayerTurn {
 public:
  explicit LayerTurn(LayerId id);
  ~LayerTurn();
  LayerTurn(const LayerTurn&) = delete;
  LayerTurn& operator=(const LayerTurn&) = delete;

 private:
  InputSnapshot saved_;
  bool overlay_;
  int32_t layer_;
  bool focusFrozen_ = false;  // whether the focus was frozen before this turn
  bool buttons_ = false, wheel_ = false, keys_ = false, text_ = false, escape_ = false, liveEnter_ = false;
};
// The hero screen with its dialogs and the dragged icon, each in its turn.
void heroScreenLayers();
// The plaza's dialogs over the plaza, each in its turn.
void plazaDialogLayers();
// The waiting room's windows over it, each in its turn.
void roomWindowLayers();

// Draws the open modal dialog and full-screen panel and handles their input.
void modals();
// Draws the open dialog; a new dialog gets a row in its table
// (app/dialogs.cpp).
void modalDraw();
// The full-screen panels' draw functions, indexed by the panel (the entry of
// Panel::None is empty); an empty entry draws nothing.
using PanelDraw = void (*)();
extern PanelDraw panelDraws[kPanelCount];
// The entry of panel p, which must be one of the panels.
PanelDraw& panelDrawOf(Panel p);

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
