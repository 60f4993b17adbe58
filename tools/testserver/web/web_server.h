// The loopback web server of the tests: HTTP/1.1 over TLS (a certificate
// from its own test authority, for localhost and 127.0.0.1) or plain TCP,
// one thread per connection. It serves static files with byte ranges,
// scripted replies (any bytes, slow or stalled), and a WebSocket endpoint
// "/ws"; it records every request and every WebSocket frame it gets.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ts {

// One request as the server read it.
struct WebRequest {
  std::string method, target;
  std::string head;  // request line and header lines as received
  std::string body;  // Content-Length bytes
  // A header's value (any letter case), leading blanks removed; "" if absent.
  std::string header(const std::string& name) const;
  bool has(const std::string& name) const;
};

// What the server sends back.
struct WebReply {
  std::string bytes;                 // sent exactly as given, then the connection closes
  int delayMs = 0;                   // silence before the first byte
  size_t stallAfter = SIZE_MAX;      // after this many bytes the server falls silent
                                     // and holds the connection until the client leaves
  int resumeMs = -1;                 // or, when 0 or more, sends the rest after this long
  int trickleMs = -1;                // or, when 0 or more, sends the rest one byte per
                                     // this long, until done or the client leaves
  bool bareClose = false;            // ends with a TCP close, no TLS close notification
  // A whole reply with Content-Length; `headers` are extra complete lines.
  static WebReply make(int status, const std::string& body, const std::string& headers = "");
};

using WebHandler = std::function<WebReply(const WebRequest&)>;

// One WebSocket frame the server received (payload unmasked).
struct WsFrame {
  int conn = 0;
  bool fin = true, masked = false;
  int opcode = 0;
  std::string payload;
};

struct WebOptions {
  bool tls = true;
  std::string address = "127.0.0.1";
};

class WebServer {
 public:
  explicit WebServer(WebOptions opts = {});
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  int port() const { return port_; }
  // The test authority's certificate (PEM), to trust as KORVANE_CA.
  const std::string& caPem() const { return caPem_; }
  // "https://127.0.0.1:PORT" (or http) followed by `path`.
  std::string url(const std::string& path) const;

  // Serves `content` at `path`; with `ranges`, "Range: bytes=N-" gets 206
  // (or 416 past the end), without it the whole file with 200.
  void file(const std::string& path, std::string content, bool ranges = true);
  // Answers `path` (the target up to "?") with `handler`.
  void route(const std::string& path, WebHandler handler);
  // Sends to every open WebSocket: a text message, or raw bytes as they are.
  void wsSendText(const std::string& text);
  void wsSendRaw(const std::string& bytes);
  // Called (on the connection's thread) for every WebSocket frame received.
  std::function<void(const WsFrame&)> onWsFrame;

  std::vector<WebRequest> requests();
  std::vector<WsFrame> wsFrames();
  int wsOpen();  // WebSocket connections open now
  int connections();  // TCP connections accepted so far
  // Waits until `pred` holds, checking at every change; false on timeout.
  bool waitFor(const std::function<bool()>& pred, int ms);

 private:
  struct Conn;
  void acceptLoop();
  void serve(std::shared_ptr<Conn> c);
  void serveWs(Conn& c, const WebRequest& req);
  WebReply answer(const WebRequest& req);
  void changedNow();

  WebOptions opts;
  int listenFd = -1, port_ = 0;
  int wake[2] = {-1, -1};
  std::string caPem_;
  void* ctx = nullptr;  // SSL_CTX

  std::mutex mu;
  std::condition_variable changed;
  std::map<std::string, std::pair<std::string, bool>> files;
  std::map<std::string, WebHandler> routes;
  std::vector<WebRequest> got;
  std::vector<WsFrame> frames;
  std::vector<std::string> wsOut;  // queued for every WebSocket, with a counter per conn
  std::vector<std::shared_ptr<Conn>> conns;
  std::vector<std::thread> threads;
  int accepted = 0;
  std::atomic<bool> stop{false};
  std::thread acceptThread;
};

}  // namespace ts
