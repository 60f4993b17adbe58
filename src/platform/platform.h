// The platform layer: the few operating-system facilities the client needs
// beyond SDL, plus the clock every timing rule reads.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/device.h"      // the machine's identity as the system reports it
#include "platform/display.h"     // display and output size queries
#include "platform/fonts.h"       // where the system keeps fallback fonts
#include "platform/frame_pace.h"  // pacing of the frame loop where presenting does not wait
#include "platform/keystate.h"    // the system keyboard calls the input layer uses where it has them

// The client's version ("2.9.5"), from the project's build files: the window
// title, the boot log, the user agent, the login record and both updaters
// read it here.
inline constexpr const char* kAppVersion = ZX_APP_VERSION;

// Milliseconds since the timer started (SDL_GetTicks), or the test clock.
uint32_t nowTicks();
// Calendar time in Unix seconds (time()), or the test value.
int64_t nowUnix();

namespace platform {

// Test hooks: while set, nowTicks/nowUnix return these instead of the real
// clocks. Tests advance them by hand to drive every timed rule.
void setTestTicks(uint32_t t);
void advanceTestTicks(uint32_t ms);
void setTestUnix(int64_t t);
void clearTestClock();
// Whether the test clock stands in for the real one.
bool testClockRunning();

// SDL's per-user preference folder for (org, app); empty when SDL has none.
std::string prefPath(const char* org, const char* app);

// A modal message box (error style when `error`); under tests the hook sees
// it instead, so fatal start-up paths can be checked without a display.
void showMessageBox(bool error, const std::string& title, const std::string& text);
void setMessageBoxHook(std::function<void(bool, const std::string&, const std::string&)> hook);

// Every path the client's file helpers are about to open, list, create,
// rename, delete or test passes here first. Tests install a hook to check
// where the client reaches on disk; without one this does nothing.
void noteFileAccess(const std::string& path);
void setFileAccessHook(std::function<void(const std::string&)> hook);

// Opens a web page in the player's browser (SDL_OpenURL); while a test hook
// is set, the hook gets the address instead.
void openUrl(const std::string& url);
void setOpenUrlHook(std::function<void(const std::string&)> hook);
// Runs a command line through the system shell (system()) and returns its
// result; while a test hook is set, the hook answers instead.
int runShellCommand(const std::string& command);
void setShellCommandHook(std::function<int(const std::string&)> hook);
// Whether the client can swap its own application bundle for a new build:
// only where the installer's disk-image and signing tools exist (macOS).
bool canReplaceAppBundle();

}  // namespace platform
