// The macOS keyboard calls the input layer uses when the system has them:
// the hardware key and modifier state and the switch of the system-wide
// hot keys. Each is looked up at run time and may be missing; every caller
// has a fallback for a null result.
#pragma once
#include <cstdint>

namespace platform {

// SDL's keyboard as the window last saw it: whether the key with this
// scancode is down (false past SDL's table), and the modifier bits.
bool sdlKeyDown(int32_t scancode);
uint16_t sdlKeyMods();
// Overwrites SDL's modifier bits (to drop a Control it holds by mistake).
void setSdlKeyMods(uint16_t mods);

// CGEventSourceKeyState(state id, Apple virtual key code): key really down.
using CgKeyStateFn = bool (*)(int32_t stateId, uint16_t keyCode);
// CGEventSourceFlagsState(state id): the real modifier flags.
using CgFlagsStateFn = uint64_t (*)(int32_t stateId);
// _CGSDefaultConnection (or CGSMainConnectionID): the window-server link.
using CgsConnectionFn = int32_t (*)();
// CGSSetGlobalHotKeyOperatingMode(connection, mode): 0 on success.
using CgsHotKeyModeFn = int32_t (*)(int32_t connection, int32_t mode);

// CGEventSourceKeyState from CoreGraphics, else ApplicationServices; null
// where neither has it (always off macOS).
CgKeyStateFn findCgKeyState();
// CGEventSourceFlagsState, looked up the same way.
CgFlagsStateFn findCgFlagsState();
// _CGSDefaultConnection, falling back to CGSMainConnectionID.
CgsConnectionFn findCgsConnection();
// CGSSetGlobalHotKeyOperatingMode.
CgsHotKeyModeFn findCgsHotKeyMode();

// Test hook: while set, the finders return these functions instead, so the
// paths that need the real calls can run on any system. Null clears it.
struct MacKeyFns {
  CgKeyStateFn keyState = nullptr;
  CgFlagsStateFn flagsState = nullptr;
  CgsConnectionFn connection = nullptr;
  CgsHotKeyModeFn hotKeyMode = nullptr;
};
void setMacKeyFnsForTest(const MacKeyFns* fns);

}  // namespace platform
