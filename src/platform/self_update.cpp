// What the application update needs of the system: the browser, a detached
// shell command, and whether a bundle can be replaced at all.
#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/platform.h"

namespace platform {

namespace {
std::function<void(const std::string&)>& openUrlHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
std::function<int(const std::string&)>& shellCommandHook() {
  static std::function<int(const std::string&)> hook;
  return hook;
}
}  // namespace

void openUrl(const std::string& url) {
  if (openUrlHook()) return openUrlHook()(url);
  SDL_OpenURL(url.c_str());
}

void setOpenUrlHook(std::function<void(const std::string&)> hook) { openUrlHook() = std::move(hook); }

int runShellCommand(const std::string& command) {
  if (shellCommandHook()) return shellCommandHook()(command);
  return std::system(command.c_str());
}

void setShellCommandHook(std::function<int(const std::string&)> hook) { shellCommandHook() = std::move(hook); }

bool canReplaceAppBundle() {
#ifdef __APPLE__
  return true;
#else
  // No application bundle to swap here: the player gets the download page.
  return false;
#endif
}

}  // namespace platform
