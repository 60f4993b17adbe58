// Entry, update and tutorial screens.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/ui.h"
#include "net/net.h"
#include "screens/entry/tutorial.h"  // the novice course: its record and the pages drawn over the channel screen

struct Sheet;
struct HttpJob;

extern TextField loginUserField, loginPwField;
// Takes the keyboard from the focused field the way a field does when the
// focus leaves it, so nothing typed is lost, and gives it to `to`.
void moveFocus(TextField* to);


// The login scene (Scene::Login).
void sceneLogin();
// The channel scene (Scene::Channel): channel and mode selection.
void sceneChannel();
// ---- the data updater ----------------------------------------------------

// The data updater scene (Scene::Update).
void sceneUpdate();
// Puts the data updater back to its first step and switches to its scene.
void enterUpdater();
// The updater's state back to its first step (step, jobs, texts, files,
// position and counters).
void updaterReset();
// Leaves the updater for the login screen, or shows the failure panel when
// the main pack still does not load.
void finishUpdater();


struct HttpJob;
struct DlJob;

// 0 fetching the manifest, 1 file check, 2 downloading, 3 failed.
extern int updState;
extern std::shared_ptr<HttpJob> updManifestJob;
extern bool updRelative;  // second try: the manifest through the game link
extern uint32_t updStartTick;
extern std::string updNewVersion, updBase, updError, updStatus;
extern std::vector<UpdFile> updList;   // entries taken from the manifest
extern std::vector<UpdFile> updFiles;  // entries that failed the check
extern std::atomic<bool> updCheckDone;
// The file check's own list, folder and result: the detached thread touches
// nothing else, so a client quitting mid-check destroys nothing it uses.
struct FileCheck {
  std::vector<UpdFile> list;
  std::string dir;
  std::vector<UpdFile> stale;  // read only once done is true
  std::atomic<bool> done{false};
};
extern std::shared_ptr<FileCheck> updFileCheck;  // null when no check runs
extern std::shared_ptr<DlJob> updDlJob;
// The digest check of a whole ".part" on its own worker: hashing a large
// pack inside the frame would freeze the screen.
struct PartCheck {
  std::atomic<bool> done{false};
  std::atomic<bool> match{false};
};
extern std::shared_ptr<PartCheck> updPartCheck;  // null when no check runs
extern size_t updIndex;  // the file of updFiles being downloaded
extern int64_t updTotal, updDone;
extern int updRetries;
extern uint32_t updRetryAt;  // ticks a waiting retry starts, 0 = none

// The data version of the last complete update ("update_ok.txt"), or "".
std::string readUpdateMarker();
// Writes updNewVersion into the marker.
void writeUpdateMarker();
// The window is in the scale range that uses the high-resolution packs.
bool wantHdPacks();
// True when a usable manifest still calls for a file check.
bool updateCheckNeeded(const json& manifest);
// Validates the manifest into updList and starts the file check (state 1),
// or fails the update (state 3) on the first entry that breaks the rules.
void takeManifest(const json& manifest);
// The body of the file-check thread: hashes every entry of the check's list.
void fileCheckWorker(const std::shared_ptr<FileCheck>& check);
// Takes a finished file check's result into updFiles and sets updCheckDone.
void takeFileCheck();

// Arms a retry of the current file in 2 s; false when its 8 are used up.
bool scheduleRetry(uint32_t now, const UpdFile& e, bool wipe);
// One frame of downloading the file at updIndex.
void updDownloadStep(uint32_t now);

// Moves the downloaded files into place, reloads the packs and leaves.
void applyUpdate();
// Start-up's repair of a swap cut short: puts back ".old" files whose
// new file is missing and clears leftovers; returns how many came back.
int recoverInterruptedUpdate();
// The novice course drawn over the scene.
void tutorialOverlay();
// The course is up; its page takes the whole input (else only the skip
// button of the lessons, in tutorialSkipRect, is its own).
bool tutorialOpen();
bool tutorialTakesInput();
SDL_Rect tutorialSkipRect();

// ---- login and channel select ---------------------------------------------

// The login request in flight, its one retry, or the new-account dialog's
// registration; empty when idle.
extern std::shared_ptr<HttpJob> loginJob;
// The saved session's login, started at start-up and answered on the login
// screen; empty when there was none or its answer was taken.
extern std::shared_ptr<HttpJob> autoLoginJob;
// The other spelling of the password, tried once after a credentials error.
extern std::string loginAltPassword;
// The user name as it was when the last login was sent.
extern std::string loginSentUser;

// One channel tab: its key in the channel list, the suffix of its sprites
// and the line that describes it.
struct ChannelTab {
  const char* key;
  const char* suffix;
  const char* description;
};
// The five tabs in order; the hero tab replaces the first one when shown.
extern const ChannelTab channelTabs[5];
extern const ChannelTab heroTab;
extern bool hcMode;                          // the carousel shows the picture game
extern uint32_t modeSwitchAt;                // ticks of the last mode switch, 0 = never
extern uint32_t channelListAt;               // ticks of the last channel-list request
extern std::map<std::string, int> channelPage;  // page shown per tab key

// ---- the application update -------------------------------------------------

// 0 nothing shown, 1 offer, 2 downloading, 3 failed.
extern int appUpdState;
extern bool appUpdRequested;                   // the "mac.json" check went out in this run
extern std::shared_ptr<HttpJob> appUpdCheckJob;
// "version", "url", "sha256", "notes", "size" and "force" of the accepted
// announcement.
extern std::string appUpdVersion, appUpdUrl, appUpdSha256, appUpdNotes;
extern int64_t appUpdSize;
extern bool appUpdForce;
extern std::string appUpdAppPath;   // the running ".app" bundle, or empty
extern bool appUpdCanInstall;       // the update can be installed in place
extern std::string appUpdMessage;   // the failure text of state 3
extern std::shared_ptr<DlJob> appUpdDlJob;
// The private download folder (ends in "/") and the image inside it.
extern std::string appUpdDir, appUpdDmg;
// The folder made for this run when the fixed one cannot be trusted.
extern std::string appUpdRunDir;

// Once per frame after the network step: sends the check on the first frame
// outside the data updater, reads its answer, and finishes a download.
void appUpdTick();
// The panel and its buttons while appUpdState is not 0 (not in a match or
// the data updater).
void drawAppUpdateBanner();
// The panel is on screen this frame: it owns the mouse press and Enter/Escape.
bool appUpdPanelShown();
// Takes an answer of "mac.json"; false (nothing stored) when it offers no
// newer build over HTTPS.
bool appUpdTakeManifest(const json& manifest);
// The ".app" bundle holding a base path ".../X.app/Contents/Resources/";
// empty for any other path or null.
std::string appBundlePathOf(const char* basePath);
// The in-place update is possible for this digest, bundle and version.
bool appUpdInstallable(const std::string& sha256, const std::string& appPath, const std::string& version);
// A version fit to be part of a file name: digits in one to four groups.
bool appVersionSafe(const std::string& version);

// Starts (or restarts) the image download, reusing a verified image; state 2.
void prepareUpdatePackage();
// The download finished: checks the image and starts the installer.
void appUpdDownloadDone();
// The player stopped the download: state 3.
void appUpdCancelDownload();
// Writes and launches the installer; sets quitForUpdate once it runs.
void startInstaller();
// The update folder of this run: TMPDIR (or "/tmp") + "/ZindraUpd/" when
// that is a private folder of this user, else a folder made for the run;
// empty when neither can be had.
std::string appUpdFolder();
// Where the installer finds the system's tools.
struct InstallerTools {
  std::string hdiutil = "/usr/bin/hdiutil";
  std::string ditto = "/usr/bin/ditto";
  std::string plistBuddy = "/usr/libexec/PlistBuddy";
  std::string codesign = "/usr/bin/codesign";
  std::string xattr = "/usr/bin/xattr";
  std::string open = "/usr/bin/open";
  std::string shasum = "/usr/bin/shasum";
};
// The installer's bash text (arguments PID DMG APP VERSION SHA256).
std::string installerScript(const InstallerTools& tools = {});
// The detached command that runs `script` with its arguments, output
// appended to `log`.
std::string installerCommand(const std::string& script, long pid, const std::string& dmg, const std::string& app,
                             const std::string& version, const std::string& sha256, const std::string& log);

// ---- the new-account dialog and the forgotten-password note ---------------------

extern TextField regUserField, regPwField, regPw2Field;
extern std::string regMsg;      // the message line, "" = none
extern Color regMsgColor;
inline constexpr Color kRegProblem{255, 138, 138, 255};
inline constexpr Color kRegFree{143, 240, 176, 255};
extern std::string regCheckedName;         // the name of the last availability check
extern std::shared_ptr<HttpJob> nameCheckJob;
// The login screen's new-account button: fills the name from the login
// field and opens the dialog.
void newAccountOpen(const std::string& loginName);
// The registration (sent as the login screen's request) was refused.
void newAccountRefused(const std::string& code);
// The dialog is left: the check dropped, the password copies emptied.
void newAccountForget();
// A user name of 3 to 16 ASCII letters, digits and "_".
bool regNameValid(const std::string& name);
void newAccountDraw();
void forgotPwDraw();
