// The data folder, the boot and crash logs, the guard logger and the small
// file helpers every part of the shell uses.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cwchar>
#include <set>

#include "platform/platform.h"
#include "common/common.h"

std::string crashPath, bootPath;

namespace {

// Lines the guard logger has written this run: a failure that repeats every
// frame must leave one line, not sixty a second.
std::set<std::string>& caughtLines() {
  static std::set<std::string> lines;
  return lines;
}

// Each line opens the file, goes out in one write and closes it again: no
// buffer of the C library stands between the line and the file, so a
// process that dies right after has still left it on disk.
void appendLine(const std::string& path, const std::string& line) {
  const std::string p = path.empty() ? std::string() : wideToUtf8(widen(path).c_str());
  if (p.empty()) return;
  platform::noteFileAccess(p);
  int fd = open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;  // this line is lost; the next one tries again
  const char* at = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += n;
    left -= static_cast<size_t>(n);
  }
  close(fd);
}

int64_t fileSize(const std::string& path) {
  platform::noteFileAccess(path);
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return -1;
  return st.st_size;
}

}  // namespace

std::wstring dataFolder() {
  std::wstring w = widen(platform::prefPath("Korvane", "data"));
  while (!w.empty() && (w.back() == L'/' || w.back() == L'\\')) w.pop_back();
  return w;
}

void setupLogs() {
  // Off until the folder has passed its test.
  crashPath.clear();
  bootPath.clear();
  std::wstring base = dataFolder();
  if (base.empty()) return;
  std::wstring dir = base + L"\\Korvane";
  std::string dirU = wideToUtf8(dir.c_str());
  // The folder also holds the saved session: only its owner may look in.
  makeFolder(dirU, 0700);
  platform::noteFileAccess(dirU);
  struct stat st;
  if (stat(dirU.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  std::wstring probe = dir + L"\\.wtest";
  FILE* f = wfopen(probe, L"wb");
  if (!f) return;
  fclose(f);
  deleteFile(probe);

  crashPath = wideToUtf8((dir + L"\\crash.txt").c_str());
  bootPath = wideToUtf8((dir + L"\\boot.txt").c_str());

  renamePath(dir + L"\\boot.txt", dir + L"\\boot_prev.txt");
  // The crash log spans runs until it passes 256 KiB.
  if (fileSize(crashPath) > 262144) renamePath(dir + L"\\crash.txt", dir + L"\\crash_old.txt");
}

void bootLog(const std::string& text) {
  if (bootPath.empty()) return;
  char head[32];
  snprintf(head, sizeof head, "%lu ", static_cast<unsigned long>(nowTicks()));
  appendLine(bootPath, head + text + "\r\n");
}

void crashLog(const std::string& text) {
  if (crashPath.empty()) return;
  char head[48];
  snprintf(head, sizeof head, "%lu scene %d ", static_cast<unsigned long>(nowTicks()), static_cast<int>(scene));
  appendLine(crashPath, head + text + "\r\n");
}

void logCaught(const char* tag, const std::exception& e) {
  std::string line = std::string(tag) + ": " + e.what();
  if (caughtLines().insert(line).second) crashLog("(đã bỏ qua) " + line);
}

void onTerminate() {
  std::string text = "terminate";
  if (std::exception_ptr ep = std::current_exception()) {
    try {
      std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      text += std::string(": ") + e.what();
    } catch (...) {
      text += ": unknown";
    }
  }
  crashLog(text);
  abort();
}

std::string wideToUtf8(const wchar_t* w) {
  std::string out = narrow(std::wstring(w, wcslen(w)));
  for (char& ch : out)
    if (ch == '\\') ch = '/';
  return out;
}

FILE* wfopen(const std::wstring& path, const std::wstring& mode) {
  const std::string p = wideToUtf8(path.c_str());
  if (p.empty()) return nullptr;
  platform::noteFileAccess(p);
  return fopen(p.c_str(), wideToUtf8(mode.c_str()).c_str());
}

bool readWholeFile(const std::string& path, std::string& out) {
  if (path.empty()) return false;
  FILE* f = wfopen(widen(path), L"rb");
  if (!f) return false;
  out.clear();
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, got);
  fclose(f);
  return true;
}

bool renamePath(const std::wstring& from, const std::wstring& to, unsigned) {
  const std::string a = wideToUtf8(from.c_str()), b = wideToUtf8(to.c_str());
  if (a.empty() || b.empty()) return false;
  platform::noteFileAccess(a);
  platform::noteFileAccess(b);
  return rename(a.c_str(), b.c_str()) == 0;
}

bool deleteFile(const std::wstring& path) {
  const std::string p = wideToUtf8(path.c_str());
  if (p.empty()) return false;
  platform::noteFileAccess(p);
  return unlink(p.c_str()) == 0;
}

bool fileExists(const std::string& path) {
  if (path.empty()) return false;
  platform::noteFileAccess(path);
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool makeFolder(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  platform::noteFileAccess(path);
  return mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0 || errno == EEXIST;
}

int messageBox(void*, const std::wstring& text, const std::wstring& caption, int type) {
  platform::showMessageBox((type & 0x10) != 0, narrow(caption), narrow(text));
  return 0;
}
