// The small settings files read at start-up and by the dialogs: keymap.txt,
// macro.txt, padmap.txt, macctrl.txt, hienthi.txt (beside volume.txt),
// window.txt, volume.txt, loa_tran.txt, hieuung_mua.txt and session.txt,
// each filled from the input in a folder of its own, read by the real
// loaders, then used the way the game uses them: key names and match keys
// of every binding, a press of every pad button, every macro key.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "common/common.h"

namespace {

std::string folder;

std::string path(const char* name) { return folder + name; }

void put(const char* name, FuzzedDataProvider& d) {
  std::string text = d.ConsumeRandomLengthString(400);
  // Now and then the file is missing.
  if (text == "-") {
    std::filesystem::remove(path(name));
    return;
  }
  // Written plainly: the game's own writer syncs to disk, far too slow here.
  FILE* f = std::fopen(path(name).c_str(), "wb");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

void useKeys() {
  for (const auto& row : keyMap)
    for (int32_t sc : row) {
      (void)keyDisplayName(sc);
      int32_t out = 0;
      (void)mapMatchKey(sc, sc, out, 0);
    }
}

void usePads() {
  for (int b = -1; b <= kPadButtonCount; ++b) {
    padButton(b, true);
    padButton(b, false);
  }
  padReleaseAll();
}

void useMacros() {
  const Scene oldScene = scene;
  scene = Scene::Lobby;
  for (int32_t k = '0'; k <= '9'; ++k) (void)runMacroKey(k, KMOD_LALT);
  chatField.text.clear();
  setFocus(nullptr);
  scene = oldScene;
}

// The saved token goes into request headers: it must be one line without
// trailing blanks.
void useToken() {
  std::string token = readSavedToken();
  if (token.find_first_of("\r\n") != std::string::npos) std::abort();
  if (!token.empty() && (token.back() == ' ' || token.back() == '\t')) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::path base =
      std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  folder = (base / ("zx_fuzz_settings_" + std::to_string(getpid()))).string() + "/";
  std::filesystem::create_directories(folder);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  keymapPath = path("keymap.txt");
  macroPath = path("macro.txt");
  padmapPath = path("padmap.txt");
  macCtrlPath = path("macctrl.txt");
  volumePath = path("volume.txt");
  windowPath = path("window.txt");
  loaTranPath = path("loa_tran.txt");
  seasonFxPath = path("hieuung_mua.txt");
  sessionPath = path("session.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider d(data, size);
  for (const char* name : {"keymap.txt", "macro.txt", "padmap.txt", "macctrl.txt", "hienthi.txt", "volume.txt",
                           "window.txt", "loa_tran.txt", "hieuung_mua.txt", "session.txt"})
    put(name, d);
  loadKeyMap();
  loadMacros();
  loadPadMap();
  loadMacCtrl();
  loadDisplayFlags();
  loadStartSettings();
  useKeys();
  usePads();
  useMacros();
  useToken();
  return 0;
}
