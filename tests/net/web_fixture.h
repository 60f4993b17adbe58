// The loopback web server with its test authority trusted, a scratch
// folder, and shortened time limits restored afterwards.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "net/http.h"
#include "net/net.h"
#include "net/tls.h"
#include "support/fixture.h"
#include "web/web.h"

namespace zt {

class WebTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = makeTempDir("web"); }
  void TearDown() override {
    server.reset();
    HttpLimits& l = httpLimits();
    l.connectMs = 10000;
    l.handshakeMs = 15000;
    l.readMs = 30000;
    tls::setExtraCaFile("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Starts the server and trusts its authority.
  ts::WebServer& serve(bool tls = true) {
    ts::WebOptions o;
    o.tls = tls;
    server = std::make_unique<ts::WebServer>(o);
    if (tls) {
      std::string ca = (dir / "ca.pem").string();
      writeText(ca, server->caPem());
      tls::setExtraCaFile(ca);
    }
    return *server;
  }
  void shortLimits(int ms = 400) {
    HttpLimits& l = httpLimits();
    l.connectMs = ms;
    l.handshakeMs = ms;
    l.readMs = ms;
  }
  // Waits for a job's `done`.
  template <class Job>
  static bool finished(const std::shared_ptr<Job>& job, int ms = 8000) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!job->done) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::filesystem::path dir;
  std::unique_ptr<ts::WebServer> server;
};

}  // namespace zt
