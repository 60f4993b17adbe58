// Swapping downloaded files into the pack folder with a way back, and the
// start-up repair of a swap that was cut short.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "gfx/gfx.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "text_util.h"
#include "net/net.h"

namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool move(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

void rollBack(const std::vector<std::string>& moved) {
  for (const std::string& name : moved) move(packDir + name + ".old", packDir + name);
}

void failApply(const std::vector<std::string>& moved, const std::string& text) {
  rollBack(moved);
  updError = text;
  updState = 3;
}

// The names in packDir ending in `suffix`. Names are taken only as bare
// names of this folder: one holding a separator or a backslash (which
// another convention would read as one) is left out, so nothing outside
// the folder is ever renamed or deleted through it.
std::vector<std::string> packDirNames(const std::string& suffix) {
  std::vector<std::string> names;
  DIR* d = opendir(packDir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == ".." || !txt::endsWith(n, suffix)) continue;
    if (n.find_first_of("/\\") != std::string::npos) continue;
    names.push_back(n);
  }
  closedir(d);
  return names;
}

}  // namespace

void applyUpdate() {
  std::vector<std::string> moved;
  for (const UpdFile& e : updFiles) {  // each old file moves aside first, so a failure can be undone
    const std::string path = packDir + e.name;
    unlink((path + ".old").c_str());
    if (exists(path) && !move(path, path + ".old"))
      return failApply(moved, "Không ghi được vào thư mục app (" + e.name +
                                  "). Hãy giải nén app ra Desktop rồi chạy lại.");
    if (!move(path + ".part", path)) {
      move(path + ".old", path);
      return failApply(moved, "Không thay được file " + e.name + ".");
    }
    moved.push_back(e.name);
    unlink((path + ".part.sha").c_str());
  }
  if (!updRelative) writeUpdateMarker();  // the next start knows the update finished
  packErrors.clear();                     // the packs are loaded anew
  mainPackOk = gfx.init(renderer, packDir + "taffo.dat");
  for (const std::string& fail : gfx.packFails) {
    if (!packErrors.empty()) packErrors += ", ";
    packErrors += fail;
  }
  if (renderer) resetRenderScale(renderer);  // the canvas is built again after the reload
  finishUpdater();
}

int recoverInterruptedUpdate() {
  int restored = 0;
  if (packDir.empty()) return 0;  // no data folder: nothing of ours to repair
  for (const std::string& name : packDirNames(".old")) {  // put back what an interrupted update moved aside
    if (name.size() < 5) continue;
    const std::string target = packDir + name.substr(0, name.size() - 4);
    if (!exists(target) && move(packDir + name, target)) ++restored;
  }
  if (restored > 0) unlink((packDir + "update_ok.txt").c_str());  // restored files are checked again
  for (const std::string& name : packDirNames(".old")) unlink((packDir + name).c_str());
  for (const std::string& name : packDirNames(".part"))
    if (!exists(packDir + name + ".sha")) unlink((packDir + name).c_str());
  if (restored > 0)
    bootLog("cập nhật lần trước bị dở: đã khôi phục " + std::to_string(restored) + " file, sẽ kiểm lại");
  return restored;
}
