// From a bare process to the first frame, and back down at the end.
#include <SDL2/SDL_image.h>
#include <sys/stat.h>

#include <cstdlib>
#include <exception>

#include "app/app.h"
#include "gfx/gfx.h"
#include "match/match.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "input/input.h"
#include "common/common.h"
#include "screens/maps/maps.h"

// Files of older installs that must not linger beside the packs.
static const char* const kObsoleteFiles[] = {
    "taffo2x.dat",    "avatar2x.dat",   "extra2x.dat",    "SDL2.dll",
    "SDL2_image.dll", "SDL2_ttf.dll",   "SDL2_mixer.dll", "libwinpthread-1.dll",
};

namespace {

const char* kTitle = "Zindra Zedire";

// Empty without a data folder: every settings path is then empty, and the
// file helpers neither read nor write an empty path, so nothing lands in
// the root or the working folder.
std::wstring settingsFolder() {
  std::wstring data = dataFolder();
  return data.empty() ? std::wstring() : data + L"\\Korvane";
}

// Paths are built from a folder taken once per start-up step: asking SDL
// for the data folder creates it again each time, a dozen calls at start.
std::string settingsFile(const std::wstring& dir, const wchar_t* name) {
  return dir.empty() ? std::string() : wideToUtf8((dir + L"\\" + name).c_str());
}

void makeSettingsFolder(const std::wstring& dir) {
  if (!dir.empty()) makeFolder(wideToUtf8(dir.c_str()), 0700);
}

std::string sdlError() { return SDL_GetError(); }

}  // namespace

int startUp() {
  installApp();
  std::set_terminate(onTerminate);
  setupLogs();
  bootLog(std::string("start ") + kAppVersion);
  bootLog("dpi 96");

  SDL_SetHint("SDL_MAC_CTRL_CLICK_EMULATE_RIGHT_CLICK", "1");
  SDL_SetHint("SDL_IME_SHOW_UI", "1");
  SDL_SetHint("SDL_IME_SUPPORT_EXTENDED_TEXT", "1");

  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0) {
    std::string err = sdlError();
    bootLog("SDL_Init FAIL: " + err);
    platform::showMessageBox(true, kTitle, err);
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    bootLog("tay cầm: SDL_INIT_GAMECONTROLLER lỗi: " + sdlError());
  bootLog("sdl ok");

  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  TTF_Init();
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(32);

  const std::wstring settings = settingsFolder();
  makeSettingsFolder(settings);
  windowPath = settingsFile(settings, L"window.txt");
  macroPath = settingsFile(settings, L"macro.txt");
  loadMacros();
  padmapPath = settingsFile(settings, L"padmap.txt");
  loadPadMap();
  keymapPath = settingsFile(settings, L"keymap.txt");
  loadKeyMap();
  macCtrlPath = settingsFile(settings, L"macctrl.txt");
  loadMacCtrl();
  volumePath = settingsFile(settings, L"volume.txt");

  loaTranPath = settingsFile(settings, L"loa_tran.txt");
  seasonFxPath = settingsFile(settings, L"hieuung_mua.txt");
  loadStartSettings();

  window = SDL_CreateWindow(std::string("Zindra Zedire ").append(kAppVersion).c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  std::string windowState = window ? "ok" : sdlError();
  std::string rendererState;
  if (window) {
    renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  rendererState = renderer ? "ok" : sdlError();
  bootLog("window " + windowState + " renderer " + rendererState + " winMode " +
          std::to_string(winMode));
  if (!window || !renderer) {
    messageBox(nullptr,
               L"Không mở được cửa sổ vẽ (card màn hình / driver). Hãy cập nhật driver rồi thử lại.",
               widen(kTitle), 0x10);
    return 1;
  }

  resetRenderScale(renderer);
  if (winMode != 0) applyWindowMode(renderer, false);

  // Without a data folder packDir stays empty: no pack is looked for
  // and nothing is repaired or deleted, least of all in the root folder.
  std::wstring data = dataFolder();
  packDir = data.empty() ? std::string() : narrow(data) + "/";
  const bool haveData = !packDir.empty();
  bootLog("pack " + packDir);
  if (haveData) recoverInterruptedUpdate();
  bool marker = haveData && fileExists(packDir + "BAN_THU.txt");  // an install the updater finished

  if (!gfx.init(renderer, haveData ? packDir + "taffo.dat" : std::string())) {
    bootLog(std::string("pack FAIL taffo.dat ") +
            (haveData && fileExists(packDir + "taffo.dat") ? "(hỏng)" : "(thiếu)"));
    mainPackOk = false;
    if (marker) {
      // The pack lives in the data folder: say where, so the player can put
      // it there.
      messageBox(nullptr, widen("Không đọc được taffo.dat (đặt vào thư mục " + packDir + ")."),
                 widen(kTitle), 0x10);
      return 1;
    }
  }

  for (const std::string& fail : gfx.packFails) {
    if (!packErrors.empty()) packErrors += ", ";
    packErrors += fail;
  }

  Sheet* revive = gfx.sheet("V/Item/ResurrectionItemAIBattle");  // older packs lack this one
  if (!revive || revive->frames.empty()) setItemSprite("revive_aib", "V/Item/ResurrectionItem");

  resetRenderScale(renderer);

  char scaleText[32];
  snprintf(scaleText, sizeof scaleText, "%.6f", gfx.uiScale);
  bootLog("gói nét cao: " +
          (gfx.hdPacks.empty() ? std::string("không có") : std::to_string(gfx.hdPacks.size()) + " gói") +
          " · hệ số vẽ " + scaleText);
  if (!packErrors.empty()) bootLog("pack phụ lỗi: " + packErrors);

  const std::wstring settingsAgain = settingsFolder();
  makeSettingsFolder(settingsAgain);
  sessionPath = settingsFile(settingsAgain, L"session.txt");
  std::string token = readSavedToken();

  if (!token.empty() && nowUnix() >= kServerOpensAt) {  // a saved session logs in by itself
    net.token = token;
    autoLoginJob = net.request("GET", "/api/profile", nullptr);
  }

  bootLog(std::string("init ok ") + kAppVersion);

  for (const char* name : kObsoleteFiles)
    if (haveData && fileExists(packDir + name)) deleteFile(widen(packDir + name));

  if (!marker) {
    enterUpdater();
    bootLog("vào màn cập nhật");
  } else {
    gfx.bgm("StageLogin");
    reportPackError();
    bootLog("vào màn đăng nhập (không tự cập nhật)");
  }

  loginPwField.password = true;
  chatField.maxLen = 120;
  roomNameField.maxLen = 30;
  roomPwField.maxLen = 8;
  loginUserField.userName = true;
  return -1;
}

int shutDown() {
  net.wsClose();
  Mix_CloseAudio();
  gfx.closeFonts();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}

int zindraMain(int, char**) {
  int rc = startUp();
  if (rc >= 0) return rc;
  startFrameLoop();
  while (framePass()) {
  }
  return shutDown();
}
