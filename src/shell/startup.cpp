// From a bare process to the first frame, and back down at the end.
#include <sys/stat.h>

#include <cstdlib>
#include <exception>

#include "gfx/gfx.h"
#include "match/match.h"
#include "modals/modals.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "screens/lobby/lobby.h"
#include "screens/room/room.h"
#include "shell/input/input.h"
#include "shell/shell.h"

// Files of older installs that must not linger beside the packs.
static const char* const kObsoleteFiles[] = {
    "taffo2x.dat",    "avatar2x.dat",   "extra2x.dat",    "SDL2.dll",
    "SDL2_image.dll", "SDL2_ttf.dll",   "SDL2_mixer.dll", "libwinpthread-1.dll",
};

namespace {

const char* kTitle = "Zindra Zedire";

std::wstring settingsFolder() { return dataFolder() + L"\\Korvane"; }

// Builds the path only; makeSettingsFolder must have run before anything is written there.
std::string settingsFile(const wchar_t* name) {
  return wideToUtf8((settingsFolder() + L"\\" + name).c_str());
}

// The result is ignored because mkdir simply fails when the folder exists. It makes the last level
// only, open to its owner alone.
void makeSettingsFolder() { mkdir(wideToUtf8(settingsFolder().c_str()).c_str(), 0700); }

// Copies the text at once, since SDL keeps it in a buffer that later SDL calls may overwrite.
std::string sdlError() { return SDL_GetError(); }

// The session token is the first line of session.txt without trailing
// blanks; the rest of the file is ignored.
std::string readSavedToken() {
  std::string content;
  if (!readWholeFile(sessionPath, content)) return {};
  // Without a line break find_first_of gives npos and the whole content is taken; "abc \r\nxyz"
  // ends as "abc" after the trim below.
  std::string token = content.substr(0, content.find_first_of("\r\n"));
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
  return token;
}

}  // namespace

void enterUpdater() {
  updaterReset();
  scene = 6;
}

// Returns -1 to go on into the frame loop, or an exit code of 0 or more to stop. The order
// matters: logs before the first bootLog, paths before their loaders, the window before the packs.
int startUp() {
  std::set_terminate(onTerminate);  // 1
  setupLogs();                      // 2
  bootLog("start 2.9.5");           // 3
  bootLog("dpi 96");

  // Hints are set before SDL_Init so the video and input code finds them when it starts.
  SDL_SetHint("SDL_MAC_CTRL_CLICK_EMULATE_RIGHT_CLICK", "1");  // 4
  SDL_SetHint("SDL_IME_SHOW_UI", "1");
  SDL_SetHint("SDL_IME_SUPPORT_EXTENDED_TEXT", "1");

  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) != 0) {  // 5
    std::string err = sdlError();
    bootLog("SDL_Init FAIL: " + err);
    platform::showMessageBox(true, kTitle, err);
    return 1;
  }
  // Started apart from audio and video so that missing controller support is only logged and does
  // not end the start.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)  // 6
    bootLog("tay cầm: SDL_INIT_GAMECONTROLLER lỗi: " + sdlError());
  bootLog("sdl ok");  // 7

  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);  // 8
  TTF_Init();
  // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay; a larger one would make
  // sounds lag more.
  Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024);
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(32);

  makeSettingsFolder();  // 9
  windowPath = settingsFile(L"window.txt");
  macroPath = settingsFile(L"macro.txt");  // 10
  loadMacros();
  padmapPath = settingsFile(L"padmap.txt");  // 11
  loadPadMap();
  keymapPath = settingsFile(L"keymap.txt");  // 12
  loadKeyMap();
  macCtrlPath = settingsFile(L"macctrl.txt");  // 13
  loadMacCtrl();
  volumePath = settingsFile(L"volume.txt");  // 14

  std::string content;  // 15
  loaTranPath = settingsFile(L"loa_tran.txt");
  // Off unless the file can be read and begins with the number 1; the season effects below are the
  // opposite, on unless a file says 0.
  speakerLines = readWholeFile(loaTranPath, content) && atoi(content.c_str()) == 1;
  seasonFxPath = settingsFile(L"hieuung_mua.txt");
  // An empty file reads as 0 and so switches the effects off too.
  seasonFxOff = readWholeFile(seasonFxPath, content) && atoi(content.c_str()) == 0;

  int musicV, sfxV;  // 16
  // Both numbers must parse; a file holding only one leaves both volumes at their defaults.
  if (readWholeFile(volumePath, content) && sscanf(content.c_str(), "%d %d", &musicV, &sfxV) == 2) {
    gfx.setMusicVol(musicV);
    gfx.setSfxVol(sfxV);
  }

  if (readWholeFile(windowPath, content)) {  // 17
    int m = atoi(content.c_str());
    // A number outside 0 to 5 keeps the value winMode already had, while a missing file selects 5.
    // Text that is no number reads as 0.
    if (m >= 0 && m <= 5) winMode = m;
  } else {
    winMode = 5;
  }

  window = SDL_CreateWindow("Zindra Zedire 2.9.5", SDL_WINDOWPOS_CENTERED,  // 18
                            SDL_WINDOWPOS_CENTERED, 800, 600, 0);
  // Taken before the renderer is created, as that call could replace the error text.
  std::string windowState = window ? "ok" : sdlError();
  std::string rendererState;
  if (window) {  // 19
    renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  rendererState = renderer ? "ok" : sdlError();
  bootLog("window " + windowState + " renderer " + rendererState + " winMode " +  // 20
          std::to_string(winMode));
  if (!window || !renderer) {  // 21
    messageBox(nullptr,
               L"Không mở được cửa sổ vẽ (card màn hình / driver). Hãy cập nhật driver rồi thử lại.",
               widen(kTitle), 0x10);
    return 1;
  }

  resetRenderScale(renderer);  // 22
  if (winMode != 0) applyWindowMode(renderer, false);

  packDir = narrow(dataFolder()) + "/";  // 23
  bootLog("pack " + packDir);
  // Has to run before gfx.init opens taffo.dat, so an update cut short is dealt with before the
  // packs are read.
  recoverInterruptedUpdate();  // 24
  // The marker file has two effects: an unreadable main pack ends the start, and the updater is
  // skipped for the login screen.
  bool marker = fileExists(packDir + "BAN_THU.txt");  // 25

  // Without the marker a failure is not fatal: mainPackOk records it and the start goes on to the
  // updater scene.
  if (!gfx.init(renderer, packDir + "taffo.dat")) {  // 26
    bootLog(std::string("pack FAIL taffo.dat ") +
            (fileExists(packDir + "taffo.dat") ? "(hỏng)" : "(thiếu)"));
    mainPackOk = false;
    if (marker) {
      // The pack lives in the data folder: say where, so the player can put
      // it there.
      messageBox(nullptr, widen("Không đọc được taffo.dat (đặt vào thư mục " + packDir + ")."),
                 widen(kTitle), 0x10);
      return 1;
    }
  }

  for (const std::string& fail : gfx.packFails) {  // 27
    if (!packErrors.empty()) packErrors += ", ";
    packErrors += fail;
  }

  Sheet* revive = gfx.sheet("V/Item/ResurrectionItemAIBattle");  // 28
  // Covers both a missing sheet and one without frames, so the item still has a sprite to show.
  if (!revive || revive->frames.empty()) setItemSprite("revive_aib", "V/Item/ResurrectionItem");

  resetRenderScale(renderer);  // 29

  char scaleText[32];  // 30
  snprintf(scaleText, sizeof scaleText, "%.6f", gfx.uiScale);
  bootLog("gói nét cao: " +
          (gfx.hdPacks.empty() ? std::string("không có") : std::to_string(gfx.hdPacks.size()) + " gói") +
          " · hệ số vẽ " + scaleText);
  if (!packErrors.empty()) bootLog("pack phụ lỗi: " + packErrors);  // 31

  makeSettingsFolder();  // 32
  sessionPath = settingsFile(L"session.txt");
  std::string token = readSavedToken();

  // A saved token is tried only once the opening time has passed. The job is stored, not waited
  // for, so the first frame is not held up.
  if (!token.empty() && nowUnix() >= kServerOpensAt) {  // 33
    net.token = token;
    autoLoginJob = net.request("GET", "/api/profile", nullptr);
  }

  bootLog("init ok 2.9.5");  // 34

  for (const char* name : kObsoleteFiles)  // 35
    if (fileExists(packDir + name)) deleteFile(widen(packDir + name));

  if (!marker) {  // 36
    enterUpdater();
    bootLog("vào màn cập nhật");
  } else {
    gfx.bgm("StageLogin");
    reportPackError();
    bootLog("vào màn đăng nhập (không tự cập nhật)");
  }

  loginPwField.password = true;  // 37
  chatField.maxLen = 120;
  roomNameField.maxLen = 30;
  roomPwField.maxLen = 8;
  loginUserField.userName = true;
  // Negative, so zindraMain carries on instead of taking it as an exit code.
  return -1;
}

// Goes from the users of SDL down to SDL itself: the add-on libraries must close while SDL is
// still running.
int shutDown() {
  net.wsClose();
  Mix_CloseAudio();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}

int zindraMain(int, char**) {
  int rc = startUp();
  // A failed start leaves here without shutDown; its code becomes the program's result.
  if (rc >= 0) return rc;
  startFrameLoop();  // 38
  while (framePass()) {
  }
  return shutDown();
}
