// Machine identity from the usual Linux sources. Each read is bounded and a
// failure only empties its own value.
#include "platform/device.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <string_view>

namespace platform {

namespace {

std::mutex g_rootMu;
std::string g_root;

std::string rootPath(const char* path) {
  std::lock_guard<std::mutex> hold(g_rootMu);
  return g_root.empty() ? std::string(path) : g_root + path;
}

// At most `cap` bytes of a file; empty when it cannot be read (the DMI serial
// and UUID are readable by root only on most systems).
std::string readHead(const char* path, size_t cap) {
  std::FILE* f = std::fopen(rootPath(path).c_str(), "rb");
  if (!f) return {};
  std::string out(cap, '\0');
  size_t n = std::fread(out.data(), 1, cap, f);
  std::fclose(f);
  out.resize(n);
  return out;
}

std::string trim(std::string s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
  while (!s.empty() && blank(s.back())) s.pop_back();
  size_t i = 0;
  while (i < s.size() && blank(s[i])) ++i;
  return s.substr(i);
}

// The first line of a small file, trimmed.
std::string firstLine(const char* path, size_t cap) {
  std::string s = readHead(path, cap);
  return trim(s.substr(0, s.find('\n')));
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Firmware fills unset DMI fields with stock texts that many machines
// share; such a text identifies nothing.
bool placeholder(const std::string& v) {
  static const char* const kStock[] = {"none", "not specified", "not applicable", "to be filled by o.e.m.",
                                       "default string", "system serial number", "0123456789", "n/a"};
  std::string l = lower(v);
  return std::any_of(std::begin(kStock), std::end(kStock), [&](const char* s) { return l == s; });
}

std::string dmi(const char* path) {
  std::string v = firstLine(path, 128);
  return placeholder(v) ? std::string() : v;
}

// The value of the first line "key <sep> value" of `text` (blanks around
// the separator allowed), trimmed and without surrounding quotes.
std::string keyedValue(const std::string& text, std::string_view key, char sep) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = trim(text.substr(at, end - at));
    at = end + 1;
    if (line.rfind(key, 0) != 0) continue;
    std::string rest = trim(line.substr(key.size()));
    if (rest.empty() || rest[0] != sep) continue;
    std::string v = trim(rest.substr(1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    return v;
  }
  return {};
}

}  // namespace

DeviceInfo deviceInfo() {
  DeviceInfo d;
  d.serial = dmi("/sys/class/dmi/id/product_serial");
  d.uuid = dmi("/sys/class/dmi/id/product_uuid");
  if (d.uuid.empty()) d.uuid = firstLine("/etc/machine-id", 128);
  d.model = dmi("/sys/class/dmi/id/product_name");
  d.cpu = keyedValue(readHead("/proc/cpuinfo", 65536), "model name", ':');
  d.osVersion = keyedValue(readHead("/etc/os-release", 8192), "VERSION_ID", '=');
  return d;
}

void setDeviceRoot(const std::string& root) {
  std::lock_guard<std::mutex> hold(g_rootMu);
  g_root = root;
}

}  // namespace platform
