// The application update on the loopback update host: the announcement
// "/dl/mac.json" and a stand-in disk image it points at.
#include "json.h"
#include "net/tls.h"
#include "web/update_service.h"

namespace ts {

namespace {

// Bytes that stand in for a disk image: large enough for the progress bar.
std::string demoImage(const std::string& version) {
  std::string bytes = "ZINDRA DEMO IMAGE " + version + "\n";
  bytes.reserve(3u << 20);
  for (size_t i = bytes.size(); i < (3u << 20); ++i) bytes += static_cast<char>('a' + (i * 31 + i / 977) % 26);
  return bytes;
}

}  // namespace

void publishAppUpdate(WebServer& web, const UpdateOptions& o, const std::function<void(const std::string&)>& log) {
  std::string image = demoImage(o.appVersion);
  std::string path = "/dl/ZindraZedire-" + o.appVersion + ".dmg";
  json manifest = {{"version", o.appVersion},
                   {"url", web.url(path)},
                   {"sha256", tls::hex(tls::sha256(image))},
                   {"size", image.size()},
                   {"notes", "Bản thử nghiệm: sửa lỗi và chạy mượt hơn."},
                   {"force", o.appForce}};
  std::string text = manifest.dump();
  web.route("/dl/mac.json", [text, log](const WebRequest&) {
    log("web GET /dl/mac.json -> 200");
    return WebReply::make(200, text, "Content-Type: application/json\r\n");
  });
  int pauseMs = o.pauseMs;
  web.route(path, [image, path, pauseMs, log](const WebRequest&) {
    log("web GET " + path + " -> 200");
    WebReply r = WebReply::make(200, image);
    // Halfway through, a pause lets the progress be seen.
    if (pauseMs >= 0) {
      r.stallAfter = r.bytes.size() - image.size() / 2;
      r.resumeMs = pauseMs;
    }
    return r;
  });
}

}  // namespace ts
