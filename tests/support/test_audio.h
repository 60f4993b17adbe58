// Sound for the tests: silent WAV bytes and the mixer on the dummy driver.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gfx/gfx.h"

namespace zt {

// A mono 16-bit WAV of n silent samples; the mixer tells formats by their
// bytes, so it serves under the packs' ".ogg" and ".mp3" names too.
inline std::string silentWav(int n) {
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += char(v >> (8 * i));
    return s;
  };
  std::string data(size_t(n) * 2, '\0');
  return "RIFF" + le(36 + uint32_t(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(44100, 4) + le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(uint32_t(data.size()), 4) + data;
}

// Opens the audio subsystem and the mixer (44.1 kHz stereo) with `channels`
// channels; call through ASSERT_NO_FATAL_FAILURE.
inline void openTestMixer(int channels) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
  Mix_AllocateChannels(channels);
}

// Stops every channel, frees the effects `gfx` loaded and closes the mixer
// and the audio subsystem again.
inline void closeTestMixer() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : gfx.sfxCache)
    if (chunk) Mix_FreeChunk(chunk);
  gfx.sfxCache.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace zt
