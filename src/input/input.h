// The input layer: the per-frame input snapshot, key bindings, chat macros,
// game controllers, the macOS keyboard workarounds and the small settings
// files of volumes and display switches.
#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "gfx/gfx.h"
#include "json.h"

// What an edit box holds and how it takes typing: all a copy of the box
// copies, as one record, so no part of it can be left out of a copy.
struct TextFieldContent {
  std::string text;
  bool password = false;
  bool noSpace = false;
  uint64_t maxLen = 30;  // code points typing may produce
  bool alnumOnly = false;
  bool userName = false;
  // What the box holds is no account's: a log-out leaves it.
  bool keptAtLogOut = false;
  std::string composed;
  std::string composedBase;

  bool operator==(const TextFieldContent&) const = default;
};

// The state of one edit box. Every box the program makes is on one list
// from its making to its end, so that a log-out can empty what each holds
// without a list of names that a new box could be missing from.
struct TextField : TextFieldContent {
  TextField();
  TextField(const TextField& o);
  TextField& operator=(const TextField& o);
  ~TextField();

 private:
  friend void forgetTypedText();
  void join();
  TextField* prevField_ = nullptr;
  TextField* nextField_ = nullptr;
};

// How much of a text from outside a box keeps: the value's own limit, what
// the messages that carry it or the record it belongs to allow, in
// characters and in bytes. The box's typing limit is no part of it.
struct TextLimit {
  size_t chars = SIZE_MAX;
  size_t bytes = SIZE_MAX;
};
// Puts a text from outside (a server's record, a saved value) into a box,
// held to whole characters within the value's own limit, so a box the
// player leaves as it is gives back what came; typing still stops at maxLen.
void setFieldText(TextField& f, std::string_view text, TextLimit own);

// The field with keyboard focus, or null. Read-only: setFocus changes it.
extern TextField* const& focusField;

// What becomes of the input method's unfinished composition when the focus
// moves: the player's own moves between boxes (a click, Tab) hand it to the
// box it was typed into; a change from outside (a dialog closing or
// opening, a scene or a round starting) drops it.
enum class Composing { Drop, Commit };
// The one place the keyboard focus changes. The composition is committed to
// the box that had the keyboard or dropped, SDL text input runs exactly
// while a box has the focus, and the next focused box hands its input-method
// rectangle again. While a layer without the keyboard is drawn nothing
// changes.
void setFocus(TextField* f, Composing c = Composing::Drop);
// Freezes the focus (a layer without the keyboard is being drawn) or thaws
// it; returns whether it was frozen, for the caller to put back.
bool freezeFocus(bool frozen);

// A dialog's field takes the keyboard once per opening of the dialog: the
// mark holds the opening it took it in, so a close from anywhere (a match
// start, the session's end) lets the next opening take it again.
struct FocusOnce {
  uint64_t opening = 0;  // the opening the field took the keyboard in; 0 = none
  // The field took the keyboard in the dialog's present opening.
  bool taken() const;
  void clear() { opening = 0; }
};
// The field takes the keyboard unless it did already in this opening.
void takeFocusOnce(TextField& f, FocusOnce& once);

// Empties every edit box but those kept at a log-out, and takes the focus
// away: what one account typed is not there for the next.
void forgetTypedText();

// ---- the pointer's drag -------------------------------------------------

// A held press (a drag, an arrow's or a track's repeat, a hold) has one
// owner. The widget whose press starts it names itself and says how the
// hold ends: `end` sets the widget's state back to nothing held, undoing
// what the hold would have done, and must do nothing to a state the widget
// already ended itself. A widget that holds marks itself drawn in every
// frame it draws (dragDrawn); a hold whose widget was not drawn in a frame
// (its window closed, whoever closed it) ends at the frame's end as a cancel,
// and so does one a focus loss cuts, its release never arriving. The
// release of the left button ends it too: its widget drops it in the same
// frame, then the frame's end runs `end`, so a widget that missed its
// release keeps nothing armed. A drag that is a pick and a place (two
// clicks) has no owner here.
void dragHold(const void* owner, void (*end)());
// The widget of `owner` is drawn in this frame, in the layer being drawn;
// it keeps the hold when it is the one holding.
void dragDrawn(const void* owner);
// The owner of the press held now; null for none.
const void* dragOwner();
// The left button was released: the hold ends as its widget drops it.
void dragLetGo();
// The release will not come: the hold ends as a cancel.
void dragCut();
// The frame's end, once every layer is drawn: a release's end runs, and a
// hold whose widget was not drawn in this frame is cut.
void dragFrameEnd();
// Forgets any hold without running its end (a run that starts afresh).
void dragForget();
// The field whose input-method rectangle was last handed to SDL; null
// makes the next focused widget hand it again.
extern TextField* imeRectOwner;
// The logical rectangle last handed over with imeRectOwner.
extern SDL_Rect imeRectPos;
// Keeps the input-method window beside f while f has the focus, r being
// where f is drawn on the canvas: handed again when the focus or the box
// moved; a resize alone does not move it.
void placeImeRect(const TextField& f, const SDL_Rect& r);

// Kind of the first UI sound of this frame, 0 = none yet; the frame loop
// resets it.
extern int32_t uiSoundLatch;
// While set, the sound UI sound kind 1 plays instead of "Click".
extern const char* clickSoundOverride;

// Plays one UI sound (1 click, 2 check, 3 cancel); the first request of a
// frame wins.
void uiSound(int kind);

constexpr int kScancodes = 512;

constexpr int kPadButtonCount = 23;  // SDL buttons 0-20, 21 left and 22 right trigger

// What the player did this frame, in canvas coordinates.
struct InputSnapshot {
  int x = 0, y = 0;  // mouse on the 800x600 canvas
  int wheel = 0;
  bool click = false;  // left button released this frame
  bool leftHeld = false;
  bool leftPressed = false;
  bool doubleClick = false;
  bool rightClick = false;
  bool enter = false;
  bool escape = false;
  std::string text;           // UTF-8 typed this frame, 0x08 = backspace
  std::vector<int32_t> keys;  // SDL key codes pressed this frame
  std::bitset<kScancodes> held;  // keys down by scancode, as the input step read them
  uint16_t mod = 0;              // modifier keys down (SDL KMOD_ bits)
  // The controller's directions held (left, right, up, down) and the touch
  // stick's direction, as the input step read them; they steer like held
  // keys, so a layer without the keyboard has none of them.
  std::array<bool, 4> padDir{};
  std::bitset<kPadButtonCount> padHeld;  // the controller's buttons down
  int32_t touchX = 0, touchY = 0;
  bool keysLive = true;          // this view carries the keyboard
  bool textLive = true;          // this view carries the typed text: its focused box types
};

// The input snapshot of the current frame.
extern InputSnapshot in;
// Whether the layer being drawn holds this key (SDL scancode) down; a layer
// without the keyboard holds none.
inline bool keyHeld(int32_t scancode) {
  return scancode >= 0 && scancode < kScancodes && in.held[static_cast<size_t>(scancode)];
}

// ---- who gets the input -----------------------------------------------------

// The layer being drawn, as the router numbers them; -1 outside its turns.
extern int32_t inputLayerNow;
// The layer each field's widget was last drawn in; a box leaves it when it
// goes (forgetFieldLayer).
extern std::map<const TextField*, int32_t> fieldLayers;
// A box that goes away belongs to no layer: a box made later where it was
// starts with none.
void forgetFieldLayer(const TextField* f);
// A field's widget was drawn: it belongs to the layer being drawn.
void noteFieldDrawn(const TextField* f);
// The layer a field was last drawn in; -1 when it never was.
int32_t fieldLayer(const TextField* f);

// Where the pointer rests while a layer without it is drawn: off the canvas.
inline constexpr int kParkedPointer = -10000;

// Canvas position and ticks of the last left press (-1, -1 before any),
// for telling drags from clicks.
extern int32_t pressX, pressY;
extern uint32_t pressAt;
// When the in-match quit warning was last shown (ticks, 0 = never).
extern uint32_t quitNoticeAt;

// One key press of this frame as the keyboard gave it. The pump only
// collects them; the router decides who gets each, then hands the rest to
// queueKeyPress.
struct KeyPress {
  int32_t scancode = 0;
  int32_t code = 0;
  uint16_t mod = 0;
  bool repeat = false;
  size_t textAt = 0;     // how much of the frame's text had come before it
  bool composing = false;  // the input method was composing: Backspace is its own
};
extern std::vector<KeyPress> keyPresses;
// What every press does wherever it goes: Enter and Escape flags, Alt+Enter
// switching the window mode, and the code queued in `in.keys`. A Backspace
// goes into the text where it was typed; `textShift` counts those already
// put in before it this frame.
void queueKeyPress(const KeyPress& k, size_t& textShift);
// Whether the key settings dialog, when it has the keyboard, takes this
// press for the binding it waits for, and takes it if so.
bool keyCaptureTakes(const KeyPress& k);

// Clears the per-frame fields of `in` and of the input layer.
void inputFrameReset();
// Pumps all SDL events into `in` and the input handlers.
void pumpEvents();

// ---- on-screen touch controls ---------------------------------------------

// A finger went down on an on-screen control this frame.
extern bool touchTookFinger;
// The mouse press SDL made from that finger was dropped, and so are its
// motion and release until the release.
extern bool touchMouseSwallowed;
// The touch stick's directions (-1, 0, 1); at most one is non-zero.
extern int32_t touchDirX, touchDirY;
// A finger down, up or motion event.
void touchEvent(const SDL_Event& e);
// The stick walks nobody until its finger moves again, and this frame's
// snapshot holds no touch direction.
void touchStopDirection();
// Lets go of the stick and both buttons and of their direction: the fingers
// on them will send no release here (the window lost the focus).
void touchReleaseAll();

// One of the two round buttons; x, y, r in window pixels.
struct TouchButton {
  int32_t key;        // SDL key code it presses
  const char* label;  // drawn on the button
  float x = 0, y = 0, r = 0;
  int64_t finger = -1;  // the finger holding it; -1 = none
  uint32_t downAt = 0;  // ticks of the last press
};
// The bomb button (A) and the item button (B).
extern TouchButton touchButtons[2];
// A direct touch has been seen in this run; the controls show from then on.
extern bool touchSeen;
// Set every frame by the picture game while a stage is played.
extern bool pictureTouch;
// The stick: held, its finger (-1 = none), its centre and the knob, in
// window pixels.
extern bool touchStickOn;
extern int64_t touchStickFinger;
extern SDL_FPoint touchStickBase, touchStickPos;
// SDL's device type of a touch id; tests put a stand-in here.
using TouchTypeFn = SDL_TouchDeviceType (*)(SDL_TouchID);
extern TouchTypeFn touchDeviceType;

// Where the controls lie in a W x H window whose canvas is canvasW wide.
struct TouchLayout {
  float s, R;       // scale (H / 600) and the stick's radius
  bool wide;        // the side margins hold the controls
  float margin;     // width of one side margin
  SDL_FPoint a, b;  // the button centres
  float ra, rb;     // and radii
  SDL_FPoint stick;  // the stick's resting centre
};
TouchLayout touchLayout(int W, int H, int canvasW);
// The controls take fingers in this scene (a match, or the picture game
// while it asks for them) and no result dialog covers them.
bool touchControlsWanted();
// Switches the system hot keys off while a match has the keyboard, on
// otherwise; run once per frame.
void updateSystemHotKeys();

// ---- key bindings and keymap.txt ----------------------------------------

constexpr int kKeyRows = 16;
// Two SDL scancodes (primary, secondary) per game action; 0 = no key.
using KeyTable = std::array<std::array<int32_t, 2>, kKeyRows>;
extern KeyTable keyMap;
// The built-in bindings.
extern const KeyTable kDefaultKeyMap;
// The display name of each action row.
extern const char* const actionNames[kKeyRows];
// The key code the match sees for each action row.
extern const int32_t actionKeys[kKeyRows];
// The binding the key settings dialog waits for: row (-1 = none), slot.
extern int32_t keyCaptureRow, keyCaptureSlot;

// Puts the built-in bindings in place, then reads keymap.txt over them.
void loadKeyMap();
// Rewrites keymap.txt with the whole table.
void saveKeyMap();
// Ends a running key capture with this scancode.
void rebindKey(int32_t scancode);
// The Vietnamese name of a key.
std::string keyDisplayName(int32_t scancode);
// In a match: -1 drop the press, 0 keep the key code, 1 use `out` instead.
int32_t mapMatchKey(int32_t scancode, int32_t keyCode, int32_t& out, uint16_t mod);

// ---- chat macros and macro.txt ------------------------------------------

constexpr int kMacroCount = 10;
// The ten chat texts; Alt+1 selects the first, Alt+0 the last.
extern std::string macros[kMacroCount];
// The edit boxes of the macro dialog.
extern TextField macroFields[kMacroCount];

// Reads macro.txt, one macro per line.
void loadMacros();
// Alt+digit in lobby, room or match: appends a macro to the chat line.
// True when the key press was used.
bool runMacroKey(int32_t keyCode, uint16_t mod);
// Prepares the macro dialog's edit boxes and focuses the first.
void macroEditOpen();

// ---- game controllers and padmap.txt ------------------------------------

constexpr int kPadFunctions = 13;
constexpr int kPadOptions = 11;  // the options function
// Open controllers by joystick instance id.
extern std::map<int32_t, SDL_GameController*> pads;
// Controllers activated by a button press.
extern std::set<int32_t> padActive;
// Per controller: bit 1 the stick's x axis was seen centred, bit 2 its y.
extern std::map<int32_t, int32_t> padCentred;
// The controller whose event was last accepted; -1 = none.
extern int32_t lastPadId;
// The button of each pad function; -1 = none.
using PadTable = std::array<int32_t, kPadFunctions>;
extern PadTable padButtons;
// The built-in buttons.
extern const PadTable kDefaultPadButtons;
// 0 stick and D-pad move, 1 only the stick, 2 only the D-pad.
extern int32_t padLayout;
// Controllers switched off.
extern bool padOff;
// Last state of each button 0-22.
extern bool padBtnDown[kPadButtonCount];
// Indexed left, right, up, down: D-pad held, stick active, direction held.
extern bool padDpad[4], padStick[4], padDirHeld[4];
// Last accepted left-stick values.
extern int32_t padAxisX, padAxisY;
// -1 previous item, +1 next item, 0 none; cleared at every frame head.
extern int32_t padItemStep;
// The pad function waiting for a button; -1 = none.
extern int32_t padCaptureRow;
extern const char* const padFunctionNames[kPadFunctions];
extern const char* const padLayoutNames[3];
extern const char* const padButtonNames[kPadButtonCount];
// What a controller says of itself: its name ("" when it has none) and its
// SDL controller type. Tests put a stand-in here for controllers that are
// not there.
struct PadIdentity {
  std::string name;
  int type = 0;
};
using PadIdentityFn = PadIdentity (*)(SDL_GameController*);
extern PadIdentityFn padIdentity;
// The name of a button on a controller of this SDL type: the PS and Switch
// Pro pads name theirs in their own way; "—" for none, "?" for an unknown code.
std::string padButtonLabel(int32_t button, int type);

// Puts the built-in pad settings in place, then reads padmap.txt over them.
void loadPadMap();
// Rewrites padmap.txt.
void savePadMap();
// One button change of the active controller. Movement is applied at once;
// a new press of any other button is only recorded in `padPresses`.
void padButton(int32_t button, bool down);
// The controller's new presses of this frame, in arrival order. The pump
// only collects them; the router decides who gets each.
extern std::vector<int32_t> padPresses;
// Whether the controller settings, when they have the keys, take this press
// for the function waiting for a button, and take it if so.
bool padCaptureTakes(int32_t button);
// Whether this press would open the options dialog: the options button in a
// match with nothing open and no field or picker to leave.
bool padOpensOptions(int32_t button);
// Every function of the button does its part with the keys of `in`; the
// options function only when it did not open the options dialog.
void padPressAct(int32_t button, bool optionsOpened);
// Recomputes the held directions and queues arrow keys for new ones.
void padArrowKeys();
// Releases every held direction, button and stick value.
void padReleaseAll();
// Controller events of the pump.
void padDeviceAdded(int32_t deviceIndex);
void padDeviceRemoved(int32_t instanceId);
void padButtonEvent(int32_t instanceId, int32_t button, bool down);
void padAxisEvent(int32_t instanceId, int32_t axis, int32_t value);

// ---- macOS keyboard state and system hot keys ---------------------------

// Treat the key as released although SDL reports it held.
extern bool keyForcedUp[kScancodes];
// The key went down while a Cmd key was held.
extern bool keyDownWithCmd[kScancodes];
// 0 the hardware key state is unproven, 1 confirmed, -1 switched off.
extern int32_t realKeyCheck;
// The hardware key-state call and whether it was looked up.
extern platform::CgKeyStateFn cgKeyFn;
extern bool cgKeyTried;
// SDL scancode of each Apple virtual key code 0-127; 0 = none.
extern const int32_t macKeyCodes[128];
// The hardware modifier-state call and whether it was looked up.
extern platform::CgFlagsStateFn cgFlagsFn;
extern bool cgFlagsTried;
// A Control-click outside a match waits for its release as a right click.
extern bool ctrlClickPending;
// Control + arrow in a match: when (0 = none), how often focus was lost
// after it, and the notice's state.
extern uint32_t ctrlArrowAt;
extern int32_t ctrlArrowLosses;
extern bool ctrlNoticeDue, ctrlNoticeShown, ctrlNoticeOff;
// -1 never set, 0 system hot keys enabled, 1 blocked.
extern int32_t hotKeyMode;
extern platform::CgsConnectionFn cgsConnFn;
extern platform::CgsHotKeyModeFn cgsHotKeyFn;
extern bool cgsTried;

// Records every key press and release for the stuck-key workaround.
void keyTrack(bool down, int32_t scancode, uint16_t mod, bool repeat);
// The hardware state of a key: 1 down, 0 up, -1 no answer.
int32_t cgKeyStateInit(int32_t scancode);
// Notes Control + arrow presses in a match.
void watchCtrlArrow(int32_t scancode, uint16_t mod);
// A left press while SDL reports Control: true when it becomes a pending
// right click, false when it is an ordinary left press.
bool ctrlClickCheck();
// First step of the pump's focus-lost handling: asks for the Control +
// arrow notice when the focus went right after such a press.
void ctrlArrowFocusLost();
// 1 blocks the system hot keys, 0 releases them.
void setSystemHotKeys(int32_t block);
// The exit handler: gives the hot keys back.
void restoreSystemHotKeys();
// Reads macctrl.txt.
void loadMacCtrl();

// ---- volume, display and effect settings files --------------------------

// Opens a whitespace-separated settings file at the token after its format
// word; false when the file is missing or of another format.
bool openSettingsFile(const std::string& path, const char* format, std::istringstream& tokens);
// hienthi.txt has been read in this run.
extern bool displayFlagsLoaded;

// Start-up's reading of loa_tran.txt, hieuung_mua.txt, volume.txt and
// window.txt from their paths into the switches, volumes and window mode.
void loadStartSettings();
// Rewrites volume.txt with the music and effect volumes.
void saveVolumes();
// The path of hienthi.txt, beside volume.txt.
std::string hienthiPath();
// Reads hienthi.txt into the three display switches (once per run).
void loadDisplayFlags();
// Rewrites hienthi.txt with the three display switches.
void saveDisplayFlags();

// ---- text input, input method and Vietnamese diacritics -----------------

// One row of composeTable: base letter + combining mark = composed letter.
struct ComposeRow {
  uint16_t base, mark, composed;
};
constexpr int kComposeRows = 160;
constexpr int kFoldRows = 14;
// Every Vietnamese vowel letter + mark pair that composes into another one.
extern const ComposeRow composeTable[kComposeRows];
// An ASCII letter followed by its Vietnamese variants, per string.
extern const char* const foldTable[kFoldRows];

// Keys typed for a word (raw) and the word the input method composed.
struct TextSwap {
  std::string raw, composed;
};

extern std::string imeText;  // the composition the input method shows
// The plain keys typed since the composition began; valid while they
// mirror every key of it.
extern std::string keyEcho;
extern bool keyEchoValid;
// A key press reached a focused box since the last text or editing event.
extern bool keySinceText;
// keyChar of that press, and whether it was Backspace.
extern char lastKeyChar;
extern bool lastKeyBackspace;
// Raw/composed pairs of this frame, for the composed form of filtered boxes.
extern std::vector<TextSwap> textSwaps;
// Text commitPendingText applied, dropped once if it arrives again before
// dropTextUntil.
extern std::string dropText;
extern uint32_t dropTextUntil;
extern bool imeNoticeShown;  // the input-method notice was shown this run
extern TextField* lastFocus;  // the focused box as the text pump last saw it
// Restart bookkeeping of SDL text input.
extern int32_t textRestarts, textMisses;
extern std::string missedText;
extern bool textOffLogged;
// Values of one frame's event drain: characters of the key presses, those
// typed while text input was off, how many text keys, and whether any text
// or editing event came.
extern std::string pumpKeyText, pumpFallbackText;
extern int32_t pumpKeyCount;
extern bool pumpTextSeen;

// Frame head: empties textSwaps and the drain values.
void textFrameReset();
// The ASCII character a key press gives with these modifiers, or 0.
char keyChar(int32_t keyCode, uint16_t mod);
// Key press while a box has focus.
void textKeyNote(int32_t keyCode, uint16_t mod);
// SDL's text editing, extended text editing and text input events.
void textEvent(const SDL_Event& e);
// The window got focus back or was shown while a box has focus.
void textFocusGained();
// After the event queue is empty: restarts lost text input. The router
// runs textPump once it knows whether the focused field has the keys.
void textInputUpkeep();
// Applies this frame's text to the focused box.
void textPump();
// Applies a pending composition to the box now (before Enter is acted on,
// before focus moves, before a screen reads the box).
void commitPendingText(TextField* box);
// Drops the composition, here and in the input method: the focused box lies
// under a window that has the keyboard, so what is composed is not its.
void dropComposition();
// Edits `target` (box.text or box.composed) by typed input: backspaces,
// mark composition, the box's filters and length.
void insertText(const TextField& box, std::string& target, const std::string& input);
// The string with base letter + combining mark pairs composed.
std::string composeDiacritics(std::string_view s);
// The composed letter of a base and a combining mark, or 0.
uint32_t composeLetter(uint32_t base, uint32_t mark);
// One UTF-8 character to its ASCII letter, digit or "_", or 0.
char foldCharToAlnum(std::string_view ch);
// A byte of 0x80 or more.
bool hasNonAscii(std::string_view s);
// The UTF-8 bytes of a code point.
std::string utf8Encode(uint32_t cp);
// The code point of one UTF-8 sequence (no validation).
uint32_t utf8Decode(std::string_view seq);
// U+0300-U+036F.
bool isCombiningMark(uint32_t cp);
// When quitting began (SDL ticks, 0 = not quitting) and whether the long
// fade applies; the event pump sets them, the closing fade reads them.
extern uint32_t quitAt;
extern bool quitSlowFade;

// ---- what the match and the chat share with the input -------------------

// The chat input of the lobby, the rooms and the match; the macros type
// into it.
extern TextField chatField;
// The match's slot panel is open: Escape, Enter and the controller's keys
// go to it.
extern bool itemPanelOpen;
// The movement direction the match last sent in {"t":"input"}; 0 when
// standing. Losing the keyboard sends the stop.
extern int32_t inDx, inDy;
