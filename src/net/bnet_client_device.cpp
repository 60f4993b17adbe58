// The device identity sent at login: salted digests of the platform serial
// number and UUID, and a short JSON description of the machine.
#include <cctype>
#include <mutex>
#include <new>

#include "net/bnet_client_frames.h"
#include "net/settings.h"
#include "net/tls.h"
#include "platform/platform.h"

namespace bnet {

std::string device_digest(std::string_view label, std::string_view data, size_t n) {
  std::string text = netSettings().digestPrefix;
  text.append(label);
  text += '|';
  text.append(data);
  return tls::hex(tls::sha256(text)).substr(0, n);
}

std::string clean_text(std::string_view text, size_t n) {
  std::string out;
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool blank = c < 0x20 || c > 0x7E || c == '\\' || c == '"' || c == ' ';
    if (blank) {
      if (out.empty() || out.back() == ' ') continue;
      out += ' ';
    } else {
      out += ch;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > n) out.resize(n);
  return out;
}

void append_json_field(std::string& out, const char* key, const std::string& value) {
  if (value.empty()) return;
  std::string piece = out == "{" ? "\"" : ",\"";
  piece += key;
  piece += "\":\"";
  piece += value;
  piece += '"';
  if (out.size() + piece.size() + 1 <= 190) out += piece;
}

std::string device_description(const std::string& model, const std::string& cpu, const std::string& osv) {
  std::string out = "{";
  append_json_field(out, "mdl", clean_text(model, 32));
  append_json_field(out, "cpu", clean_text(cpu, 48));
  append_json_field(out, "osv", clean_text(osv, 12));
  return out + "}";
}

std::string hello_device_id_of(const std::string& serial, const std::string& uuid) {
  std::string s;
  for (char c : serial)
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
      s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A serial of one repeated character is a firmware filler, not an identity.
  bool filler = s.find_first_not_of(s.empty() ? ' ' : s[0]) == std::string::npos;
  if (s.size() >= 4 && !filler) return "mch-" + device_digest("serial", s, 24);
  if (!uuid.empty()) return "mch-" + device_digest("uuid2", uuid, 24);
  return {};
}

std::string login_device_id_of(const std::string& uuid) {
  return uuid.empty() ? std::string() : "mac-" + device_digest("uuid", uuid, 32);
}

std::string platform_uuid() { return platform::deviceInfo().uuid; }

namespace {

// Never destroyed: the I/O thread may still greet a server while other
// statics are torn down at exit. In static storage, so that the test
// support can find the identity by its address and put it back whole.
alignas(DeviceIdentity) unsigned char identityStorage[sizeof(DeviceIdentity)];
alignas(std::mutex) unsigned char lockStorage[2][sizeof(std::mutex)];

}  // namespace

DeviceIdentity& device_identity() {
  static DeviceIdentity* k = new (identityStorage) DeviceIdentity;
  return *k;
}

std::mutex& device_login_mu() {
  static std::mutex* m = new (lockStorage[0]) std::mutex;
  return *m;
}

std::mutex& device_hello_mu() {
  static std::mutex* m = new (lockStorage[1]) std::mutex;
  return *m;
}

std::string login_device_id() {
  DeviceIdentity& k = device_identity();
  std::lock_guard<std::mutex> hold(device_login_mu());
  if (k.loginId.empty()) k.loginId = login_device_id_of(platform_uuid());
  return k.loginId;
}

void hello_identity(std::string& deviceId, std::string& description) {
  DeviceIdentity& k = device_identity();
  std::lock_guard<std::mutex> hold(device_hello_mu());
  if (!k.helloKnown) {
    platform::DeviceInfo d = platform::deviceInfo();
    k.helloId = hello_device_id_of(d.serial, d.uuid);
    k.description = device_description(d.model, d.cpu, d.osVersion);
    k.helloKnown = true;
  }
  deviceId = k.helloId;
  description = k.description;
}

void forget_device_identity() {
  std::scoped_lock hold(device_login_mu(), device_hello_mu());
  device_identity() = DeviceIdentity{};
}

}  // namespace bnet
