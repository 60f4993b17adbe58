// Whole-file writes and the folder listing used by start-up's repair.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/platform.h"
#include "common/common.h"

static_assert(sizeof(FindRecord) == 1052, "FindRecord keeps its 1052-byte layout");

namespace {

struct Listing {
  DIR* dir;
  std::string suffix;
};

// Replaces a whole file so that a crash or a full disk mid-write never
// leaves it half written: the content goes to a temporary file beside it,
// which is renamed over the target only once every byte is on disk.
void replaceFile(const std::string& path, const std::string& content, mode_t mode, bool exactMode) {
  if (path.empty()) return;
  std::string target = wideToUtf8(widen(path).c_str());
  std::string temp = target + ".tmp";
  platform::noteFileAccess(target);
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return;
  // A temporary file left by a crash may have been created more open.
  bool ok = !exactMode || fchmod(fd, mode) == 0;
  for (size_t off = 0; ok && off < content.size();) {
    ssize_t n = write(fd, content.data() + off, content.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else off += static_cast<size_t>(n);
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), target.c_str()) != 0) unlink(temp.c_str());
}

}  // namespace

void writeFile(const std::string& path, const std::string& content) {
  replaceFile(path, content, 0666, false);
}

void writeSecretFile(const std::string& path, const std::string& content) {
  replaceFile(path, content, 0600, true);
}

FindHandle findFirstFile(const std::wstring& pattern, FindRecord& rec) {
  std::string p = wideToUtf8(pattern.c_str());
  std::string folder = ".", name = p;
  if (size_t cut = p.rfind('/'); cut != std::string::npos) {
    folder = p.substr(0, cut);
    name = p.substr(cut + 1);
  }
  platform::noteFileAccess(folder);
  DIR* d = opendir(folder.c_str());
  if (!d) return kFindInvalid;
  auto* l = new Listing{d, !name.empty() && name[0] == '*' ? name.substr(1) : name};
  auto h = reinterpret_cast<FindHandle>(l);
  if (!findNextFile(h, rec)) {
    findClose(h);
    return kFindInvalid;
  }
  return h;
}

bool findNextFile(FindHandle h, FindRecord& rec) {
  if (h == kFindInvalid) return false;
  auto* l = reinterpret_cast<Listing*>(h);
  while (dirent* e = readdir(l->dir)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    if (!l->suffix.empty() &&
        (n.size() < l->suffix.size() || n.substr(n.size() - l->suffix.size()) != l->suffix))
      continue;
    memset(&rec, 0, sizeof rec);
    std::wstring w = utf8ToWide(e->d_name);
    size_t count = std::min<size_t>(w.size(), 259);
    std::copy_n(w.begin(), count, rec.name);
    return true;
  }
  return false;
}

void findClose(FindHandle h) {
  if (h == kFindInvalid) return;
  auto* l = reinterpret_cast<Listing*>(h);
  closedir(l->dir);
  delete l;
}

std::wstring utf8ToWide(const char* s) { return widen(s ? s : ""); }

// The session token is the first line of session.txt without trailing
// blanks; the rest of the file is ignored.
std::string readSavedToken() {
  std::string content;
  if (!readWholeFile(sessionPath, content)) return {};
  std::string token = content.substr(0, content.find_first_of("\r\n"));
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
  return token;
}

int64_t fileSizeOf(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}
