// BIo: the one I/O thread behind both binary links. Other threads queue
// open, close and send commands; the thread connects with a deadline, runs
// TLS 1.3 with the server key pinned, cuts the stream into frames and
// reports everything to one sink as BEvent values.
#pragma once
#include <atomic>
#include <chrono>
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
};

// One queued command.
struct BioCmd {
  int kind = 0;  // 0 open, 1 close, 2 send
  int link = 0;
  std::string host;   // open
  std::string pin;    // open
  std::string bytes;  // send: complete frames
  int port = 0;       // open
};

class BIo {
 public:
  using Sink = std::function<void(BEvent&&)>;
  // Time an open has for the TCP connect, the TLS handshake and the pin check.
  static constexpr std::chrono::milliseconds kOpenLimit{8000};

  // Starts the I/O thread; every event goes to `sink` on that thread. Tests
  // pass a shorter `openLimit`.
  explicit BIo(Sink sink, std::chrono::milliseconds openLimit = kOpenLimit);
  // Stops and joins the thread; links still open get no event.
  ~BIo();
  BIo(const BIo&) = delete;
  BIo& operator=(const BIo&) = delete;

  // Queues opening `link` (replacing any connection it has, silently).
  void open(int link, const std::string& host, int port, const std::string& pin);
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
};
