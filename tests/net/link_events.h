// The events an I/O thread reports for its links, collected for a test that
// talks to a raw loopback server (ts::Server) without the protocol client.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "net/bio.h"

namespace zt {

struct LinkEvents {
  std::mutex mu;
  std::condition_variable cv;
  std::vector<BEvent> all;

  BIo::Sink sink() {
    return [this](BEvent&& e) {
      std::lock_guard<std::mutex> hold(mu);
      all.push_back(std::move(e));
      cv.notify_all();
    };
  }
  // Waits for at least `n` events; a copy of them all.
  std::vector<BEvent> wait(size_t n, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> hold(mu);
    cv.wait_for(hold, limit, [&] { return all.size() >= n; });
    return all;
  }
  // Waits until an event of `kind` arrived; a copy of every event so far.
  std::vector<BEvent> waitKind(int kind, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> hold(mu);
    cv.wait_for(hold, limit, [&] {
      for (const BEvent& e : all)
        if (e.kind == kind) return true;
      return false;
    });
    return all;
  }
  std::vector<BEvent> now() {
    std::lock_guard<std::mutex> hold(mu);
    return all;
  }
};

}  // namespace zt
