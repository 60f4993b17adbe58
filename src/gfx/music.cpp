// Background music: one stream at a time, read from the packs into memory.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "gfx/gfx.h"
#include "gfx/gfx_internal.h"

// The file bytes of the current stream; the mixer reads them while it
// plays, so they are replaced only after the stream is freed.
static std::vector<uint8_t> musicBytes;

static std::vector<uint8_t> musicFile(const std::string& n, const std::string& l) {
  std::vector<uint8_t> b = gfx.qelPack.get("qel/bgm/" + l + ".ogg");
  if (!b.empty()) return b;
  b = gfx.mainPack.get("audio/bgm/" + n + ".mp3");
  if (!b.empty()) return b;
  std::string ogg = "audio/bgm/" + n + ".ogg";
  if (Pack* p = gfx.findPack(ogg)) return p->get(ogg);
  return {};
}

void Gfx::bgm(const std::string& name) {
  // Asking again for the current name never searches the packs again.
  if (name == musicName) return;
  musicName = name;
  if (music) {
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
  }
  // The menu plays the channel music; a Christmas track is one of four carols, at random.
  std::string n = name == "Menu" ? "stagechannel" : name;
  std::string l = n;
  for (char& c : l) c = (char)std::tolower((unsigned char)c);
  if (l.find("xmas") != std::string::npos) {
    char carol[16];
    std::snprintf(carol, sizeof carol, "carol%02d", std::rand() % 4);
    l = carol;
  }
  // No file, no music.
  musicBytes = musicFile(n, l);
  if (musicBytes.empty()) return;
  // Load and play it at the music volume.
  SDL_RWops* rw = memReader(musicBytes);
  music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music) return;
  Mix_VolumeMusic(musicVol * 48 / 100);
  if (musicOn) Mix_PlayMusic(music, -1);
}

// Halting keeps the stream, so switching on again restarts it.
static void followMusicSwitch() {
  if (!gfx.music) return;
  if (!gfx.musicOn)
    Mix_HaltMusic();
  else if (!Mix_PlayingMusic())
    Mix_PlayMusic(gfx.music, -1);
}

void Gfx::setMusic(bool on) {
  musicOn = on;
  followMusicSwitch();
}

void Gfx::setMusicVol(int v) {
  v = std::clamp(v, 0, 100);
  musicVol = v;
  Mix_VolumeMusic(v * 48 / 100);
  bool on = v > 0;
  if (on == musicOn) return;
  musicOn = on;
  followMusicSwitch();
}
