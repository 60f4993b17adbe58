#include "web/update_service.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "json.h"
#include "net/tls.h"

namespace ts {

namespace {

namespace fs = std::filesystem;

const char* const kFilesPath = "/client/update/files/";

std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The answer to one file request, following the options.
WebReply answerFile(const WebRequest& req, const std::string& content, const UpdateOptions& o) {
  std::string range = req.header("Range");
  size_t from = 0;
  bool ranged = o.rangeMode != "no-ranges" && range.compare(0, 6, "bytes=") == 0;
  std::string size = std::to_string(content.size());
  if (ranged) {
    from = std::strtoull(range.c_str() + 6, nullptr, 10);
    if (o.rangeMode == "416" || from >= content.size())
      return WebReply::make(416, "", "Content-Range: bytes */" + size + "\r\n");
  }
  std::string body = content.substr(from);
  WebReply r = ranged ? WebReply::make(206, body,
                                       "Content-Range: bytes " + std::to_string(from) + "-" +
                                           std::to_string(content.size() - 1) + "/" + size + "\r\n")
                      : WebReply::make(200, body);
  if (o.stall || o.pauseMs >= 0) {
    r.stallAfter = r.bytes.size() - body.size() + body.size() / 2;
    r.resumeMs = o.stall ? -1 : o.pauseMs;
  }
  return r;
}

}  // namespace

bool updateArg(int argc, char** argv, int& i, UpdateOptions& o, bool& wanted, std::string& caOut) {
  std::string a = argv[i];
  bool more = i + 1 < argc;
  if (a == "--update-dir" && more) {
    o.folder = argv[++i];
    wanted = true;
  } else if (a == "--update-version" && more) {
    o.version = argv[++i];
  } else if (a == "--update-ranges" && more) {
    o.rangeMode = argv[++i];
    if (o.rangeMode != "ranges" && o.rangeMode != "no-ranges" && o.rangeMode != "416") return false;
  } else if (a == "--update-stall") {
    o.stall = true;
  } else if (a == "--update-pause" && more) {
    o.pauseMs = std::atoi(argv[++i]);
  } else if (a == "--update-wrong-digest") {
    o.wrongDigest = true;
  } else if (a == "--app-version" && more) {
    o.appVersion = argv[++i];
  } else if (a == "--app-force") {
    o.appForce = true;
  } else if (a == "--ca-out" && more) {
    caOut = argv[++i];
  } else {
    return false;
  }
  return true;
}

bool publishUpdate(WebServer& web, const UpdateOptions& o, const std::function<void(const std::string&)>& log,
                   std::string& error) {
  std::error_code ec;
  std::vector<fs::path> paths;
  for (const auto& de : fs::directory_iterator(o.folder, ec))
    if (de.is_regular_file()) paths.push_back(de.path());
  if (ec) {
    error = "cannot read " + o.folder + ": " + ec.message();
    return false;
  }
  std::sort(paths.begin(), paths.end());
  json files = json::array(), lazy = json::array();
  for (const fs::path& p : paths) {
    std::string bytes = readAll(p);
    std::string digest = tls::hex(tls::sha256(bytes));
    json entry = {{"name", p.filename().string()}, {"sha256", digest}, {"size", bytes.size()}};
    // Packs fetched on first use stay out of the start-up update.
    (o.lazy.count(entry["name"].get<std::string>()) ? lazy : files).push_back(entry);
    if (o.wrongDigest && !bytes.empty()) bytes[0] = static_cast<char>(bytes[0] ^ 0x5A);
    std::string name = p.filename().string();
    web.route(kFilesPath + digest, [bytes, o, name, log](const WebRequest& req) {
      WebReply r = answerFile(req, bytes, o);
      std::string range = req.header("Range");
      log("web GET " + name + (range.empty() ? "" : " (" + range + ")") + " -> " + r.bytes.substr(9, 3));
      return r;
    });
  }
  std::string manifest = json{{"version", o.version}, {"base", kFilesPath}, {"files", files}, {"lazy", lazy}}.dump();
  web.route("/manifest.json", [manifest, log](const WebRequest&) {
    log("web GET /manifest.json -> 200");
    return WebReply::make(200, manifest, "Content-Type: application/json\r\n");
  });
  return true;
}

std::unique_ptr<WebServer> startUpdateHost(const UpdateOptions& o, const std::string& caOut,
                                           const std::function<void(const std::string&)>& log) {
  auto web = std::make_unique<WebServer>();
  std::string error;
  if (!publishUpdate(*web, o, log, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  if (!o.appVersion.empty()) publishAppUpdate(*web, o, log);
  if (!caOut.empty()) std::ofstream(caOut) << web->caPem();
  std::printf("WEB %d\n", web->port());
  return web;
}

}  // namespace ts
