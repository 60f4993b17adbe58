// Entry, update and tutorial screens.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/ui/ui.h"

struct Sheet;
struct HttpJob;

extern TextField loginUserField, loginPwField;

// Frame i of a sheet stretched into (x, y, w, h) at alpha 245; nothing for
// a null sheet or a missing frame.
void drawSlice(Sheet* sheet, int frame, float x, float y, float w, float h);

// Scene 0: the login screen.
void sceneLogin();
// Scene 1: channel and mode selection.
void sceneChannel();
// ---- the data updater (scene 6) ------------------------------------------

// Scene 6: the data updater.
void sceneUpdate();
// The updater's state back to its first step (step, jobs, texts, files,
// position and counters).
void updaterReset();
// Leaves the updater for the login screen, or shows the failure panel when
// the main pack still does not load.
void finishUpdater();

// One file of the data manifest.
struct UpdFile {
  std::string name;    // bare file name inside packDir
  std::string sha256;  // 64 hex digits as published
  int64_t size = 0;
};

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
extern std::shared_ptr<DlJob> updDlJob;
extern size_t updIndex;  // the file of updFiles being downloaded
extern int64_t updTotal, updDone;
extern int updRetries;
extern uint32_t updRetryAt;  // ticks a waiting retry starts, 0 = none

// The application version the data manifest is compared with.
extern const char* const kAppVersion;
// The update host's URL of `path` (the configured web host over HTTPS).
std::string updateHostUrl(const std::string& path);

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
// The body of the file-check thread: hashes every entry of updList.
void fileCheckWorker();

// Size of a file, -1 when stat fails.
int64_t fileSizeOf(const std::string& path);
// The offset to resume `e` from; leaves its ".part.sha" naming its digest.
int64_t partResumeOffset(const UpdFile& e);
// Deletes the ".part" and ".part.sha" of `e`.
void clearPartFiles(const UpdFile& e);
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

// ---- login and channel select ---------------------------------------------

// The login request in flight, its one retry, or the new-account dialog's
// registration; empty when idle.
extern std::shared_ptr<HttpJob> loginJob;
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
