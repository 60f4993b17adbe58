// Keys that work everywhere outside login and the updater: F7/F8 mute,
// F1 guide, F9 macro editor, Enter into the room chat, and the display
// toggles F2, F3 and F4.
#include "gfx/gfx.h"
#include "screens/lobby/lobby.h"
#include "input/input.h"
#include "app/app.h"
#include "common/common.h"
#include "records/records.h"

int32_t lastSfxVol = 100, lastMusicVol = 100;

namespace {

bool pressed(int32_t key) { return std::find(in.keys.begin(), in.keys.end(), key) != in.keys.end(); }

const char* onOff(bool on) { return on ? "Bật" : "Tắt"; }

// Mutes the music or the effects, or gives back the volume they had
// before muting.
void toggleVolume(bool music) {
  int volume = music ? gfx.musicVol : gfx.sfxVol;
  int32_t& last = music ? lastMusicVol : lastSfxVol;
  if (volume > 0) last = volume;
  int next = volume > 0 ? 0 : last;
  if (music)
    gfx.setMusicVol(next);
  else
    gfx.setSfxVol(next);
  saveVolumes();
}

void toggleDisplay(bool& flag, const char* shown, const char* hidden) {
  flag = !flag;
  saveDisplayFlags();
  showSystemLine(flag ? shown : hidden);
}

}  // namespace

void functionKeys() {
  if (!displayFlagsLoaded) loadDisplayFlags();
  if (scene == Scene::Login || scene == Scene::Update) return;
  bool a = scene == Scene::Channel || scene == Scene::Lobby || scene == Scene::Room || scene == Scene::Shop;
  // The scene's own keys: nothing over it has the keyboard.
  bool free = !overlayOpen && !focusField && modal == Dialog::None && inputOwner(InputAspect::Keys) == LayerId::Scene;
  if (pressed(SDLK_F7) && a && !focusField) {
    toggleVolume(false);
    showSystemLine(std::string("Âm thanh hiệu ứng: ").append(onOff(gfx.sfxVol > 0)).append(" (F7)"));
  }
  if (pressed(SDLK_F8) && a && !focusField) {
    toggleVolume(true);
    showSystemLine(std::string("Nhạc nền: ").append(onOff(gfx.musicVol > 0)).append(" (F8)"));
  }
  if (pressed(SDLK_F1) && a && free) openDialog(Dialog::PlayHelp);
  if (pressed(SDLK_F9) && (scene == Scene::Lobby || scene == Scene::Room) && free) {
    openDialog(Dialog::Macros);
    macroEditOpen();
  }
  if (scene == Scene::Room && free && in.enter) {
    in.enter = false;
    setFocus(&chatField);
  }
  // Focus and dialog are read again: the steps above may have opened
  // one this frame.
  bool quiet = !focusField && modal == Dialog::None;
  if (pressed(SDLK_F4) && (scene == Scene::Lobby || scene == Scene::Room || scene == Scene::Match) && quiet &&
      !(in.mod & KMOD_ALT))
    toggleDisplay(showDeco, "Đã hiện biểu tượng hội và trang trí trên đầu nhân vật (F4).",
                  "Đã ẩn biểu tượng hội và trang trí trên đầu nhân vật (F4).");
  if (scene != Scene::Match || !quiet) return;
  if (pressed(SDLK_F2))
    toggleDisplay(showNames, "Đã hiện tên người chơi khác (F2).", "Đã ẩn tên người chơi khác (F2).");
  if (pressed(SDLK_F3))
    toggleDisplay(showMyName, "Đã hiện tên và mũi tên nhân vật của mình (F3).",
                  "Đã ẩn tên và mũi tên nhân vật của mình (F3).");
}
