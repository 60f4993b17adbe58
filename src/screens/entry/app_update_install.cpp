// The application update's download and installer: the image is fetched
// into a private folder (or a verified one reused), checked, and an
// installer script is started detached before the client quits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

#include "net/net.h"
#include "platform/platform.h"
#include "screens/entry/entry.h"
#include "common/common.h"
#include "text_util.h"

namespace {

void installFail(const std::string& text) {
  appUpdMessage = text;
  appUpdState = 3;
}

bool digestMatches(const std::string& path) {
  std::string want = txt::lowerAscii(appUpdSha256);
  return want.size() == 64 && sha256FileHex(path) == want;
}

bool regularFile(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A folder only this user can reach, made when missing. An existing one
// must be a real folder (no link) owned by the player; it is closed to
// everyone else.
bool privateFolder(const std::string& dir) {
  std::string bare = dir;
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  mkdir(bare.c_str(), 0700);  // an existing folder or an error shows below
  int fd = open(bare.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
  if (ok && (st.st_mode & 077) != 0) ok = fchmod(fd, 0700) == 0;
  close(fd);
  return ok;
}

// Creates `path` anew: whatever lay there (a leftover of an earlier try, or
// a planted link) is removed first, and a new name is never followed.
int createFresh(const std::string& path, mode_t mode) {
  unlink(path.c_str());
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes the installer into `script`; false when it cannot be created whole.
bool writeInstaller(const std::string& script) {
  int fd = createFresh(script, 0700);
  if (fd < 0) return false;
  bool ok = writeAll(fd, installerScript()) && fchmod(fd, 0755) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok) unlink(script.c_str());
  return ok;
}

}  // namespace

std::string appUpdFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : "/tmp";
  // TMPDIR often comes without a trailing "/".
  if (base.back() != '/') base += '/';
  std::string fixed = base + "ZindraUpd/";
  if (privateFolder(fixed)) return fixed;
  // Someone else holds the fixed name: a folder of this run's own, kept for
  // the whole run so that a verified image is still found by a retry.
  if (!appUpdRunDir.empty() && privateFolder(appUpdRunDir)) return appUpdRunDir;
  std::string pattern = base + "ZindraUpd.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) return "";
  appUpdRunDir = std::string(name.data()) + "/";
  return appUpdRunDir;
}

void prepareUpdatePackage() {
  releaseDownload(appUpdDlJob);
  appUpdDir = appUpdFolder();
  // The version becomes part of a file name: only digits and dots get there.
  if (appUpdDir.empty() || !appVersionSafe(appUpdVersion)) return installFail("Không ghi được tệp cài đặt tạm.");
  appUpdDmg = appUpdDir + "ZindraZedire-" + appUpdVersion + ".dmg";
  if (regularFile(appUpdDmg) && digestMatches(appUpdDmg)) {  // already here and whole: no download
    appUpdDlJob = std::make_shared<DlJob>();
    appUpdDlJob->ok = true;
    appUpdDlJob->done = true;
    appUpdState = 2;
    return;
  }
  int fd = createFresh(appUpdDmg, 0600);  // a fresh file, never one planted at that name
  if (fd < 0) return installFail("Không ghi được tệp cài đặt tạm.");
  close(fd);
  // The image may lie on any host: it gets neither the session token (no
  // download carries one) nor the cookie, which the request is built
  // without here, before the worker starts.
  std::string cookie = std::exchange(net.cookie, std::string());
  appUpdDlJob = net.download(appUpdUrl, appUpdDmg, 0);
  net.cookie = std::move(cookie);
  appUpdState = 2;
}

void appUpdCancelDownload() {
  releaseDownload(appUpdDlJob);
  installFail("Đã dừng tải bản mới. Bấm THỬ LẠI để tải lại từ đầu.");
}

void appUpdDownloadDone() {
  bool ok = appUpdDlJob->ok;
  releaseDownload(appUpdDlJob);
  if (!ok) return installFail("Tải bản mới bị lỗi. Kiểm tra mạng rồi thử lại.");
  if (!digestMatches(appUpdDmg)) {  // a damaged image is not kept
    unlink(appUpdDmg.c_str());
    return installFail("Tệp tải về bị hỏng. Hãy thử lại.");
  }
  startInstaller();
}

void startInstaller() {
  std::string script = appUpdDir + "install.sh", log = appUpdDir + "update.log";
  if (!writeInstaller(script)) return installFail("Không ghi được tệp cài đặt tạm.");
  // The log is appended to by the shell; only a plain file is kept.
  if (!regularFile(log)) unlink(log.c_str());
  // The script waits for this process to quit before it swaps the bundle.
  std::string command = installerCommand(script, static_cast<long>(getpid()), appUpdDmg, appUpdAppPath,
                                         appUpdVersion, txt::lowerAscii(appUpdSha256), log);
  if (platform::runShellCommand(command) != 0) return installFail("Không chạy được bước cài đặt.");
  quitForUpdate = true;  // the installer waits for this quit, then reopens the app
}
