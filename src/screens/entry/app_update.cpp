// The application update check: once per run, after the data updater, ask
// the update host for "mac.json" and decide whether and how to offer it.
#include <unistd.h>

#include <SDL2/SDL.h>

#include "json_num.h"
#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "text_util.h"

int appUpdState = 0;
bool appUpdRequested = false;
std::shared_ptr<HttpJob> appUpdCheckJob;
std::string appUpdVersion, appUpdUrl, appUpdSha256, appUpdNotes;
int64_t appUpdSize = 0;
bool appUpdForce = false;
std::string appUpdAppPath;
bool appUpdCanInstall = false;
std::string appUpdMessage;
std::shared_ptr<DlJob> appUpdDlJob;
std::string appUpdDir, appUpdDmg;
std::string appUpdRunDir;

namespace {

std::string runningBundle() {
  char* base = SDL_GetBasePath();
  std::string path = appBundlePathOf(base);
  SDL_free(base);
  return path;
}

// "size" as a byte count: any number, a float truncated; anything else or a
// value out of range counts as 0.
int64_t appSizeOf(const json& size) { return jsonnum::byteCount(size); }

}  // namespace

bool appVersionSafe(const std::string& v) {
  int groups = 0;
  size_t i = 0;
  while (i <= v.size()) {
    size_t start = i;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') ++i;
    if (i == start) return false;  // an empty group, a leading or doubled "."
    ++groups;
    if (i == v.size()) return groups <= 4;
    if (v[i] != '.') return false;
    ++i;
  }
  return false;
}

std::string appBundlePathOf(const char* basePath) {
  if (!basePath) return "";
  std::string p = basePath;
  const std::string inside = "/Contents/Resources/";
  if (p.size() < 21 || !txt::endsWith(p, inside)) return "";
  p.resize(p.size() - inside.size());
  return p.size() > 4 && txt::endsWith(p, ".app") ? p : "";
}

bool appUpdInstallable(const std::string& sha256, const std::string& appPath, const std::string& version) {
  if (sha256.size() != 64 || appPath.empty()) return false;
  // A translocated or mounted copy is not the player's installed app.
  if (appPath.find("/AppTranslocation/") != std::string::npos) return false;
  if (appPath.compare(0, 9, "/Volumes/") == 0) return false;
  size_t slash = appPath.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  if (access(appPath.substr(0, slash).c_str(), W_OK) != 0) return false;
  if (access(appPath.c_str(), W_OK) != 0) return false;
  // The version becomes part of the image's file name.
  return appVersionSafe(version);
}

bool appUpdTakeManifest(const json& m) {
  if (!m.is_object()) return false;
  std::string version = jsonnum::str(m, "version", ""), url = jsonnum::str(m, "url", "");
  if (version.empty() || versionCmp(version, kAppVersion) <= 0) return false;
  if (url.size() < 8 || url.compare(0, 8, "https://") != 0) return false;
  appUpdVersion = version;
  appUpdUrl = url;
  appUpdSha256 = jsonnum::str(m, "sha256", "");
  appUpdNotes = jsonnum::str(m, "notes", "");
  appUpdSize = m.contains("size") ? appSizeOf(m["size"]) : 0;
  appUpdForce = m.contains("force") && m["force"].is_boolean() && m["force"].get<bool>();
  appUpdAppPath = runningBundle();  // the bundle an install would replace
  appUpdCanInstall =                // offered only where the bundle may be written
      platform::canReplaceAppBundle() && appUpdInstallable(appUpdSha256, appUpdAppPath, appUpdVersion);
  appUpdState = 1;  // the panel offers it
  return true;
}

bool appUpdPanelShown() { return appUpdState != 0 && scene != Scene::Match && scene != Scene::Update; }

void appUpdTick() {
  if (!appUpdRequested && scene != Scene::Update) {  // asked once per run, never from the updater
    appUpdRequested = true;
    appUpdCheckJob = net.request("GET", updateHostUrl("/dl/mac.json"), json());
  }
  if (appUpdCheckJob && appUpdCheckJob->done) {
    json result = appUpdCheckJob->result;
    appUpdCheckJob.reset();
    appUpdTakeManifest(result);
  }
  if (appUpdState == 2 && appUpdDlJob && appUpdDlJob->done) appUpdDownloadDone();
}
