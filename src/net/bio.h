// BIo: the one I/O thread behind both binary links. Other threads queue
// open, close and send commands; the thread connects with a deadline, runs
// TLS 1.3 with the server key pinned, cuts the stream into frames and
// reports everything to one sink as BEvent values.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// What the I/O thread reports: a link came up, a frame arrived, a link closed.
struct BEvent {
  int kind = 0;  // 0 connected, 1 frame, 2 closed
  int link = 0;
  uint16_t opcode = 0;   // kind 1
  std::string payload;   // kind 1: the bytes after the 7-byte head
  std::string error;     // kind 2: why the link closed
  // The connection it came from: the number BIo::open returned. An owner
  // that has since reopened or closed the link drops events of older ones.
  uint32_t conn = 0;
};

// One queued command.
struct BioCmd {
  int kind = 0;  // 0 open, 1 close, 2 send
  int link = 0;
  std::string host;   // open
  std::string pin;    // open
  std::string bytes;  // send: complete frames
  int port = 0;       // open
  uint32_t conn = 0;  // open: the new connection's number
};

class BIo {
 public:
  using Sink = std::function<void(BEvent&&)>;
  // Time an open has for the TCP connect, the TLS handshake and the pin check.
  static constexpr std::chrono::milliseconds kOpenLimit{8000};
  // Inbound bytes one link may hold: the largest frame and one read. Frames
  // are cut after every read, so only a broken stream comes near it.
  static constexpr size_t kInboundCap = 8388608 + 4 + 16384;

  // Starts the I/O thread; every event goes to `sink` on that thread. Tests
  // pass a shorter `openLimit` and a smaller `inboundCap`.
  explicit BIo(Sink sink, std::chrono::milliseconds openLimit = kOpenLimit, size_t inboundCap = kInboundCap);
  // Stops and joins the thread; links still open get no event.
  ~BIo();
  BIo(const BIo&) = delete;
  BIo& operator=(const BIo&) = delete;

  // Queues opening `link` (replacing any connection it has, silently);
  // returns the new connection's number, which its events carry (never 0).
  uint32_t open(int link, const std::string& host, int port, const std::string& pin);
  // Queues closing `link`; no event follows.
  void close(int link);
  // Queues complete frames for `link`; held while it connects, dropped
  // when it has no connection.
  void send(int link, std::string bytes);

 private:
  void queue(BioCmd&& cmd);
  void loop();

  std::thread thread;
  std::mutex mutex;
  std::deque<BioCmd> commands;
  std::atomic<bool> stop{false};
  Sink sink;
  std::chrono::milliseconds openLimit;
  size_t inboundCap;
  std::atomic<uint32_t> lastConn{0};
};
