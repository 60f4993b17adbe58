#include "platform/keystate.h"

#include <SDL2/SDL.h>

#if defined(__APPLE__)
#include <dlfcn.h>
#endif

namespace platform {

namespace {

const MacKeyFns* g_testFns = nullptr;

#if defined(__APPLE__)
// The frameworks stay loaded for the whole run: the functions found in
// them are called until exit.
void* findSymbol(const char* name) {
  static void* lib = [] {
    void* h = dlopen("/System/Library/Frameworks/CoreGraphics.framework/CoreGraphics",
                     RTLD_LAZY | RTLD_LOCAL);
    if (!h)
      h = dlopen("/System/Library/Frameworks/ApplicationServices.framework/ApplicationServices",
                 RTLD_LAZY | RTLD_LOCAL);
    return h;
  }();
  return lib ? dlsym(lib, name) : nullptr;
}
#else
// Outside macOS none of these calls exist.
void* findSymbol(const char*) { return nullptr; }
#endif

}  // namespace

CgKeyStateFn findCgKeyState() {
  if (g_testFns) return g_testFns->keyState;
  return reinterpret_cast<CgKeyStateFn>(findSymbol("CGEventSourceKeyState"));
}

CgFlagsStateFn findCgFlagsState() {
  if (g_testFns) return g_testFns->flagsState;
  return reinterpret_cast<CgFlagsStateFn>(findSymbol("CGEventSourceFlagsState"));
}

CgsConnectionFn findCgsConnection() {
  if (g_testFns) return g_testFns->connection;
  void* f = findSymbol("_CGSDefaultConnection");
  if (!f) f = findSymbol("CGSMainConnectionID");
  return reinterpret_cast<CgsConnectionFn>(f);
}

CgsHotKeyModeFn findCgsHotKeyMode() {
  if (g_testFns) return g_testFns->hotKeyMode;
  return reinterpret_cast<CgsHotKeyModeFn>(findSymbol("CGSSetGlobalHotKeyOperatingMode"));
}

void setMacKeyFnsForTest(const MacKeyFns* fns) { g_testFns = fns; }

bool sdlKeyDown(int32_t scancode) {
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  return keys && scancode >= 0 && scancode < count && keys[scancode] != 0;
}

uint16_t sdlKeyMods() { return static_cast<uint16_t>(SDL_GetModState()); }

void setSdlKeyMods(uint16_t mods) { SDL_SetModState(static_cast<SDL_Keymod>(mods)); }

}  // namespace platform
