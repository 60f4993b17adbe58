// The data manifest: whether it calls for a check, which of its entries are
// taken, the marker of the last complete update, and the file check that
// runs on its own thread.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <thread>

#include "gfx/gfx.h"
#include "net/net.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "platform/platform.h"
#include "text_util.h"


namespace {

bool isHex(const std::string& s) {
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A bare file name of the pack folder: never a path, never hidden.
bool validName(const std::string& n) {
  if (n.empty() || n.size() > 64 || n[0] == '.' || n.find("..") != std::string::npos) return false;
  for (char c : n)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.' && c != '_') return false;
  return true;
}

// The digest names the download URL and is compared with a file's hash:
// only hex digits are let into either.
bool validDigest(const std::string& d) { return d.size() == 64 && isHex(d); }

// Entries the updater never writes: high-resolution packs nobody shows,
// the Windows program, settings and markers (".txt", in any letter case,
// for file systems that ignore case) and the settings folder.
bool skipped(const std::string& name, bool hd) {
  std::string low = txt::lowerAscii(name);
  if (name.compare(0, 3, "hd_") == 0 && !hd) return true;
  return name == "Korvane.exe" || low == "korvane" || low.find(".txt") != std::string::npos;
}

// No release has listed more than a few dozen packs: a manifest naming more
// files than this is not one the update host publishes, and hashing what it
// lists would keep the check busy for as long as its length.
constexpr size_t kManifestFilesMax = 1024;

int64_t sizeOf(const json& v) { return jsonnum::byteCount(v); }

void failManifest() {
  updError = "Danh sách cập nhật không hợp lệ.";
  updState = 3;
}

}  // namespace

std::string readUpdateMarker() {
  FILE* f = std::fopen((packDir + "update_ok.txt").c_str(), "rb");
  if (!f) return "";
  char buf[32] = {};
  size_t n = std::fread(buf, 1, 31, f);
  std::fclose(f);
  std::string text(buf, n);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

void writeUpdateMarker() {
  FILE* f = std::fopen((packDir + "update_ok.txt").c_str(), "wb");
  if (!f) return;
  std::fwrite(updNewVersion.data(), 1, updNewVersion.size(), f);
  std::fclose(f);
}

bool wantHdPacks() {
  if (!window) return false;
  int w = 0, h = 0;
  Uint32 flags = SDL_GetWindowFlags(window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) {
      w = mode.w;
      h = mode.h;
    }
  } else {
    SDL_GetWindowSize(window, &w, &h);
  }
  float scale = std::min(h / 600.0f, w / 800.0f);
  return scale >= 1.15f && scale < 2.5f;
}

bool updateCheckNeeded(const json& m) {
  std::string v = jsonnum::str(m, "version", "0");
  int c = versionCmp(v, kAppVersion);
  bool heldBack = c == 0 && readUpdateMarker() != kAppVersion;
  bool hdMissing = wantHdPacks() && gfx.hdPacks.empty();
  return c > 0 || !mainPackOk || heldBack || hdMissing || !packErrors.empty();
}

void takeManifest(const json& m) {
  updNewVersion = jsonnum::str(m, "version", "");
  updBase = jsonnum::str(m, "base", "/client/update/files/");
  updList.clear();
  std::vector<const json*> entries;
  for (const json& e : m.at("files")) entries.push_back(&e);
  if (const json& opt = jsonnum::at(m, "opt"); opt.is_array())
    for (const json& e : opt) entries.push_back(&e);
  const bool hd = wantHdPacks();
  // Each file is checked once: a name listed again (in any letter case, for
  // file systems that ignore it) adds nothing, and the first entry holds.
  std::set<std::string> listed;
  for (const json* e : entries) {
    UpdFile f{jsonnum::str(*e, "name", ""), jsonnum::str(*e, "sha256", ""), sizeOf(jsonnum::at(*e, "size"))};
    if (!validName(f.name) || !validDigest(f.sha256)) return failManifest();
    if (skipped(f.name, hd) || !listed.insert(txt::lowerAscii(f.name)).second) continue;
    if (updList.size() >= kManifestFilesMax) return failManifest();
    updList.push_back(std::move(f));
  }
  updState = 1;
  updCheckDone = false;
  updFiles.clear();
  auto check = std::make_shared<FileCheck>();
  check->list = updList;
  check->dir = packDir;
  updFileCheck = check;
  std::thread(fileCheckWorker, std::move(check)).detach();
}

void fileCheckWorker(const std::shared_ptr<FileCheck>& check) {
  for (const UpdFile& e : check->list)
    // Digests are published in either letter case; the file's is lower case.
    if (sha256FileHex(check->dir + e.name) != txt::lowerAscii(e.sha256)) check->stale.push_back(e);
  check->done.store(true);
}

void takeFileCheck() {
  if (!updFileCheck || !updFileCheck->done.load()) return;
  updFiles = std::move(updFileCheck->stale);
  updFileCheck.reset();
  updCheckDone = true;
}
