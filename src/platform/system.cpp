#include "platform/platform.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {
std::function<void(bool, const std::string&, const std::string&)>& messageBoxHook() {
  static std::function<void(bool, const std::string&, const std::string&)> hook;
  return hook;
}
std::function<void(const std::string&)>& fileAccessHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
}  // namespace

void noteFileAccess(const std::string& path) {
  if (fileAccessHook()) fileAccessHook()(path);
}

void setFileAccessHook(std::function<void(const std::string&)> hook) { fileAccessHook() = std::move(hook); }

std::string prefPath(const char* org, const char* app) {
  char* p = SDL_GetPrefPath(org, app);
  if (!p) return {};
  std::string s = p;
  SDL_free(p);
  return s;
}

void showMessageBox(bool error, const std::string& title, const std::string& text) {
  if (messageBoxHook()) {
    messageBoxHook()(error, title, text);
    return;
  }
  SDL_ShowSimpleMessageBox(error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                           text.c_str(), nullptr);
}

void setMessageBoxHook(std::function<void(bool, const std::string&, const std::string&)> hook) {
  messageBoxHook() = std::move(hook);
}

}  // namespace platform
