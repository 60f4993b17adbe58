// The ground every other folder stands on: the data folder,
// logs and files, notices, server error texts, the global records of the
// client (scene, dialog, panel, the player's names, the window and paths)
// and the calls up to the application.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "json.h"

// ---- data folder, logs and file helpers ---------------------------------

// SDL's per-user data folder without trailing separators, or empty.
std::wstring dataFolder();
// Creates the log folder, sets bootPath/crashPath and rotates old logs.
void setupLogs();
// Appends "ticks text" to boot.txt (nothing while the log is off).
void bootLog(const std::string& text);
// Appends "ticks scene N text" to crash.txt (nothing while the log is off).
void crashLog(const std::string& text);
// Crash-log line for a caught exception, once per distinct tag and text.
void logCaught(const char* tag, const std::exception& e);
// The terminate handler: writes the last crash line, then aborts.
[[noreturn]] void onTerminate();
// Wide path to UTF-8, every backslash turned into a slash.
std::string wideToUtf8(const wchar_t* w);
// fopen on a wide path and mode.
FILE* wfopen(const std::wstring& path, const std::wstring& mode);
// The saved session token: the first line of `sessionPath` without trailing
// blanks, or empty.
std::string readSavedToken();
// Reads a whole file; false (and `out` untouched) when it can't be opened.
bool readWholeFile(const std::string& path, std::string& out);
// rename(); an existing target is replaced. The flags word is ignored.
bool renamePath(const std::wstring& from, const std::wstring& to, unsigned flags = 0);
// unlink(); true on success.
bool deleteFile(const std::wstring& path);
// stat() succeeds (never for an empty path).
bool fileExists(const std::string& path);
// mkdir() with `mode`; true when the folder is there afterwards. An empty
// path creates nothing.
bool makeFolder(const std::string& path, unsigned mode);
// A modal message box; type bit 0x10 makes it an error box.
int messageBox(void* owner, const std::wstring& text, const std::wstring& caption, int type);

// Replaces a whole file with `content`; silent on failure.
void writeFile(const std::string& path, const std::string& content);
// writeFile for files holding secrets (the saved session): the file is
// created readable by its owner only.
void writeSecretFile(const std::string& path, const std::string& content);

// One entry found by findFirstFile/findNextFile.
struct FindRecord {
  unsigned char reserved[12];
  wchar_t name[260];
};
using FindHandle = intptr_t;
constexpr FindHandle kFindInvalid = -1;
// Lists a folder: pattern is folder + "\\*" + suffix (or folder + "\\" + name).
FindHandle findFirstFile(const std::wstring& pattern, FindRecord& rec);
bool findNextFile(FindHandle h, FindRecord& rec);
// Closes the folder and releases the handle.
void findClose(FindHandle h);
// UTF-8 to a wide string, U+FFFD for broken sequences.
std::wstring utf8ToWide(const char* s);
// UTF-8 to a wide string of code points, one element per code point, and
// back.
std::wstring widen(const std::string& s);
std::string narrow(const std::wstring& w);

// -1, 0 or 1 as version a is older than, equal to or newer than b; the
// "."-separated components compare as integers, a missing one as 0.
int versionCmp(const std::string& a, const std::string& b);
// SHA-256 of a file as 64 lower-case hex digits; "" when it can't be opened.
std::string sha256FileHex(const std::string& path);
// `s` in single quotes for a shell command line; each quote inside becomes
// '\'' (close, escaped quote, reopen).
std::string shellQuote(const std::string& s);

// ---- notices -----------------------------------------------------------

// The one-line notice: newest replaces older, shown 3200 ms.
void showNotice(const std::string& text);
// Tells the player (15 s) and the logs which secondary packs failed.
void reportPackError();

// The notice of the server's last reason for ending a session or a room (an
// error, a kick) and until when it shows. While it shows, the notices the
// end itself brings (the loss, a call the closing link failed) leave it on
// the notice line: they say less than the server did.
extern std::string endReasonText;
extern uint32_t endReasonUntil;
// The notice line as it stands, to tell afterwards whether something was
// shown on it.
struct NoticeMark {
  std::string text;
  uint32_t until = 0;
  bool changed() const;
};
NoticeMark noticeMark();
// Puts the end reason back on the notice line while it still shows; true
// when it did.
bool keepEndReason();
// A notice of the client's own that an end brings (the session given up,
// the link back): while the end reason shows, that reason keeps the line.
void showUnderEndReason(const std::string& text);
// An event that says why a session or a room ended was applied since
// `before`: what it showed is the end reason.
void takeEndReason(const NoticeMark& before);
// A call ended with the error `code`: when the closing link failed it
// ("NET_ERROR"), what was shown for it since `before` gives way to the end
// reason while that still shows. Every call's notice, whoever shows it,
// comes through here.
void callNoticeDone(const NoticeMark& before, const std::string& code);

// ---- server error texts ------------------------------------------------

// The Vietnamese text for a server error code.
std::string errText(const std::string& code);
// Code -> text, filled before main.
extern std::map<std::string, std::string> errorTexts;

// ---- the state every floor reads: scene, dialog, panel, session ------------

// The scenes; the logs write their numbers.
enum class Scene : int32_t {
  Login = 0,    // account login
  Channel = 1,  // channel and mode select
  Lobby = 2,    // the channel's lobby
  Room = 3,     // a waiting room
  Match = 4,    // the scene of a running match
  Shop = 5,     // the shop
  Update = 6,   // the data updater
  Plaza = 7,    // the plaza
  Picture = 8,  // the picture game
};
constexpr int32_t kSceneCount = static_cast<int32_t>(Scene::Picture) + 1;  // how many scenes there are
extern Scene scene;  // current scene

// The modal dialogs, one open at a time; the logs write their numbers.
enum class Dialog : int32_t {
  None = 0,              // no dialog is open
  PlayerMenu = 1,        // a player's pop-up menu
  BlockList = 2,         // the block list
  Report = 3,            // report a player
  RoomInfo = 4,          // room information
  PracticeAsk = 5,       // the practice question
  SelectMap = 6,         // the room's map selection
  RoomCreate = 7,        // room creation
  RoomNumber = 8,        // join by room number
  RoomPassword = 9,      // the room password
  MatchResult = 10,      // the match result
  GlobalMenu = 11,       // the global menu
  PlayHelp = 12,         // play help
  TowerStages = 13,      // the tower stages
  QuickMatch = 14,       // the quick-match wait
  ChooseMap = 15,        // the base-map family chooser, or the terrain choosers
  Whisper = 16,          // private messages
  RoomInvite = 17,       // a room invitation
  GuildCreate = 18,      // guild creation
  GuildSearch = 19,      // guild search
  ChangePassword = 20,   // change password
  FindPlayer = 21,       // find a player
  QuitAsk = 22,          // the quit question
  Macros = 23,           // chat macros
  Confirm = 24,          // the yes/no question of askConfirm
  EggBasket = 25,        // the egg basket
  CouponShop = 26,       // the coupon shop
  GiftBuyAsk = 27,       // the buy question with the gift choice
  SendGift = 28,         // send a gift
  GiftConfirm = 29,      // the gift confirmation
  PresentReceived = 30,  // a received present
  Mail = 31,             // mail
  Options = 32,          // options
  ForgotPassword = 33,   // forgotten password
  NewAccount = 34,       // new account
  BombList = 35,         // the water-bomb list
  BearGame = 36,         // the bear game
  Lottery = 37,          // the lottery
  BigLuckBox = 38,       // the big luck box
  EmotionSlot = 39,      // an emotion slot
  RenameCharacter = 40,  // rename the character
  Birthday = 41,         // birthday
  PadSettings = 42,      // controller settings
  Couple = 43,           // the couple dialogs
  EventGame = 44,        // plant tree, pet care or marble board, by the event game in play
  GiftCode = 45,         // gift code
  KeySettings = 46,      // keyboard settings
  CtrlNotice = 47,       // the Control-key notice (Control + arrow in a match)
  GuildRename = 48,      // rename the guild
};
constexpr int32_t kDialogCount = static_cast<int32_t>(Dialog::GuildRename) + 1;  // ids 0 to the last

// The full-screen panels; the logs write their numbers.
enum class Panel : int32_t {
  None = 0,      // no panel is open
  MyInfo = 1,    // personal info
  Quests = 2,    // quests
  Profile = 3,   // another player's profile
  Guild = 4,     // the guild
  Rankings = 5,  // rankings
};
constexpr int32_t kPanelCount = static_cast<int32_t>(Panel::Rankings) + 1;  // ids 0 to the last

// The open dialog and panel. Only the calls below change them, so that
// opening and closing each have one place.
extern const Dialog& modal;
extern const Panel& panel;
// Opens dialog d in place of the open one.
void openDialog(Dialog d);
// Closes the open dialog.
void closeDialog();
// Opens d, or closes the open dialog when d is None: for a flow that hands
// back to the dialog it came from, or to none.
void switchDialog(Dialog d);
// Opens panel p in place of the open one.
void openPanel(Panel p);
// Closes the open panel.
void closePanel();
// Opens p, or closes the open panel when p is None.
void switchPanel(Panel p);
// A number that changes whenever the open dialog does, and never comes
// back: it tells one opening of a dialog from the next.
uint64_t dialogOpening();
extern bool overlayOpen;   // a dialog or panel lies over the scene
extern SDL_Rect hoverRect, hoverRectPrev;
extern Dialog lastModal;  // the dialog of the last frame
extern std::string toastText;  // the notice line
extern uint32_t toastUntil;
extern std::string eventMsg;  // tooltip text
extern bool loggedIn;         // a real account is logged in
extern std::string myName;    // the local player's display name
extern std::string myCid;     // the local player's character id
extern std::string myPid;     // the local player's id on the server, empty until known
extern int32_t winMode, lastWindowMode;
extern SDL_Rect canvasRect;  // where the canvas lies in the window
extern bool showNames, showMyName, showDeco;
extern std::unordered_map<std::string, int32_t> mapLevels;  // map -> level
extern std::unordered_map<std::string, int32_t> mapStars;   // map -> difficulty stars 1-5
// Fills mapStars from the built-in table; run once before main.
void initMapStars();
extern bool quitForUpdate;  // the self-update installer has been started
extern bool running;        // cleared to end the frame loop

// Start-up's results.
extern SDL_Window* window;
extern SDL_Renderer* renderer;
extern std::string crashPath, bootPath;
extern std::string windowPath, volumePath, loaTranPath, keymapPath, padmapPath, macroPath,
    macCtrlPath, seasonFxPath, sessionPath;
extern std::string packDir;     // data folder + "/": packs and update files
extern bool mainPackOk;         // false when taffo.dat failed to load
extern std::string packErrors;  // ", "-joined secondary packs that failed
extern bool speakerLines;       // loudspeaker lines in matches
extern bool seasonFxOff;        // seasonal decoration switched off

// The map level shown in the waiting room; 1 when unknown.
int mapLevelOf(const std::string& map);
// The server's opening time: a saved session is not resumed before it.
constexpr int64_t kServerOpensAt = 1795233600;

// ---- calls up to the application --------------------------------------------

// A few calls lead up to what lies above the caller: switching scenes (what
// leaving and entering a scene owes the server and the screens), ending the
// session, opening another feature's screen, the bar of buttons drawn inside
// the shop, the plaza and the channel screen. The application fills this
// table at start-up (app/install.cpp), each entry with the function of its
// name. Only a caller below the target calls up.X(); one standing at or
// above it calls X() through the target's door.

// What an entry does until the application fills it: nothing, except that
// the scene switch still sets the scene.
void sceneOnly(Scene s);
void upNothing();
void upNothing(int32_t);
void upNothing(Scene);
void upNothing(const std::string&);
bool upNoWindow();

struct UpCalls {
  // Switches to scene s with the leave and enter actions: plaza leave,
  // picture-game quit, dialogs of the old screen, focus, lists and music.
  void (*goScene)(Scene s) = sceneOnly;
  // What leaving the plaza or the picture game owes the server: the plaza
  // is left, a running stage is quit. Nothing for other scenes.
  void (*leaveServerScene)(Scene old) = upNothing;
  // Forgets the session (the saved token emptied, the link closed, the
  // account's records emptied) and goes back to the login screen; of the
  // scenes' leave actions only what the server is owed runs, before the
  // link closes.
  void (*endSession)() = upNothing;
  // Opens the personal-info screen on a tab (0 = first).
  void (*openMyInfo)(int tab) = upNothing;
  // Opens a player's profile: the personal-info screen for the player's own
  // name, the profile panel for anyone else.
  void (*showPlayer)(const std::string& name) = upNothing;
  // Opens event game n from outside the lobby's event menu.
  void (*openEventGame)(int game) = upNothing;
  // The bar of buttons along the bottom edge.
  void (*drawGlobalBar)() = upNothing;
  // Typing began in the match's chat line: the match stops predicting the
  // local player's walk.
  void (*chatTypingStarts)() = upNothing;
  // The adventure's quest board (0) or hero screen (1), as the bar of
  // buttons opens them in the adventure channel.
  void (*rqqEnter)(int32_t tab) = upNothing;
  // A window of another screen lies over the match and keeps its clicks:
  // the novice course or the friend window.
  bool (*windowOverMatch)() = upNoWindow;
  // A match starts: the windows of other screens that cannot stay over it
  // close (the shop's quantity dialog, the friend window and its menu).
  void (*closeWindowsForMatch)() = upNothing;
};
extern UpCalls up;

// The layout the full-screen panels draw in; the personal-info screen sets
// both every frame.
extern bool panelLayoutX, panelLayoutY;

// Size of a file, -1 when stat fails.
int64_t fileSizeOf(const std::string& path);
