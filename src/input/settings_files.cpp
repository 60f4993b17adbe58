// The small settings files of volumes and display switches, and the system
// line that tells the player what a toggle changed.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "gfx/gfx.h"
#include "input/input.h"
#include "common/common.h"
#include "text_num.h"

bool displayFlagsLoaded = false;

bool openSettingsFile(const std::string& path, const char* format, std::istringstream& tokens) {
  std::string content;
  if (!readWholeFile(path, content)) return false;
  tokens.str(std::move(content));
  std::string word;
  return tokens >> word && word == format;
}

void loadStartSettings() {
  std::string content;
  speakerLines = readWholeFile(loaTranPath, content) && textnum::atoI(content) == 1;
  // An empty file reads as 0 and so switches the effects off too.
  seasonFxOff = readWholeFile(seasonFxPath, content) && textnum::atoI(content) == 0;

  int32_t volumes[2];
  if (readWholeFile(volumePath, content) && textnum::scanI(content, 2, volumes) == 2) {
    gfx.setMusicVol(volumes[0]);
    gfx.setSfxVol(volumes[1]);
  }

  if (readWholeFile(windowPath, content)) {
    const int m = textnum::atoI(content);
    if (m >= 0 && m <= 5) winMode = m;
  } else {
    winMode = 5;
  }
}

void saveVolumes() {
  if (volumePath.empty()) return;
  writeFile(volumePath, std::to_string(gfx.musicVol) + " " + std::to_string(gfx.sfxVol) + "\n");
}

std::string hienthiPath() {
  if (volumePath.empty()) return {};  // no data folder: the flags are not kept
  size_t cut = volumePath.find_last_of("\\/");
  if (cut == std::string::npos) return "hienthi.txt";
  return volumePath.substr(0, cut + 1) + "hienthi.txt";
}

void loadDisplayFlags() {
  displayFlagsLoaded = true;
  std::string content;
  if (!readWholeFile(hienthiPath(), content)) return;
  int32_t v[3] = {1, 1, 1};
  // Two numbers are enough: a file from before the third switch keeps
  // decorations on.
  if (textnum::scanI(content, 3, v) < 2) return;
  showNames = v[0] != 0;
  showMyName = v[1] != 0;
  showDeco = v[2] != 0;
}

void saveDisplayFlags() {
  writeFile(hienthiPath(), std::to_string(showNames ? 1 : 0) + " " + std::to_string(showMyName ? 1 : 0) +
                               " " + std::to_string(showDeco ? 1 : 0) + "\n");
}

