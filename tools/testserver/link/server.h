// The loopback test server: the server side of the binary protocol over
// TLS 1.3 on 127.0.0.1, with a key made at start. Tests run it in-process
// on its own thread; zx_testserver wraps it as a program. Scripts hook
// into connections and frames; each protocol step adds its own responders.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bnet/codec/codec.h"

namespace ts {

// The server names every opcode as the client does, from the codec's table.
namespace op = bnet::op;

// One frame the server received, with the connection it came on.
struct Frame {
  int peer = 0;
  uint16_t opcode = 0;
  uint8_t flag = 0;
  std::string payload;
};

struct PeerState;

// One client connection as a script sees it. Valid only inside a hook or a
// posted step, on the server thread.
class Peer {
 public:
  explicit Peer(PeerState& s) : s(s) {}
  // The connection's number, counted from 1 in accept order.
  int id() const;
  // Sends one well-formed frame.
  void send(uint16_t opcode, std::string_view payload);
  // Sends exactly these bytes: frames cut anywhere, broken lengths.
  void sendRaw(std::string_view bytes);
  // Sends a close notification and drops the connection.
  void close();
  // Drops the connection with a TCP reset, without a close notification.
  void reset();

 private:
  PeerState& s;
};

enum class Mode {
  Tls,       // accept and speak TLS 1.3
  StallTcp,  // listen but never accept: a TCP connect never completes
  StallTls,  // accept TCP but never answer the TLS handshake
  BadCert,   // present a certificate whose key is not the one that signs the handshake
};

struct Options {
  Mode mode = Mode::Tls;
  int port = 0;  // 0: a free port
  // Loopback address to listen on; the certificate names 127.0.0.1 only.
  std::string address = "127.0.0.1";
  // Receives every log line (connections and frames), on the server thread.
  std::function<void(const std::string&)> log;
  // Hooks, on the server thread: a client finished its TLS handshake; a
  // frame arrived; a client went away.
  std::function<void(Peer&)> onConnect;
  std::function<void(Peer&, const Frame&)> onFrame;
  std::function<void(int peer)> onClose;
};

class Server {
 public:
  explicit Server(Options opts = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // The port it listens on (127.0.0.1).
  int port() const { return port_; }
  // Base64 of the SHA-256 of its key's SubjectPublicKeyInfo.
  const std::string& pin() const { return pin_; }
  // Its self-signed certificate (CA, localhost and 127.0.0.1) as PEM.
  const std::string& certPem() const { return certPem_; }

  // Stops the server thread and waits for it: no hook runs after. The
  // destructor does it too; an owner whose hooks reach this server through
  // the owner calls it first, while the server can still be reached.
  void halt();

  // Runs `step` on the server thread for every live connection.
  void post(std::function<void(Peer&)> step);
  // Every frame received so far, in arrival order.
  std::vector<Frame> frames();
  // Connections that completed the TLS handshake so far.
  int sessions();
  // Connections that have gone away so far.
  int closes();
  // Waits until `pred` holds, checking it at every change; false on timeout.
  bool waitFor(const std::function<bool()>& pred, int ms);

 private:
  void loop();
  void acceptOne();
  void serve(PeerState& p);
  void note(const std::string& line);

  Options opts;
  int listenFd = -1;
  int port_ = 0;
  std::string pin_, certPem_;
  void* ctx = nullptr;  // SSL_CTX
  std::vector<int> stallFds;
  int wake[2] = {-1, -1};

  std::mutex mu;
  std::condition_variable changed;
  std::vector<Frame> got;
  std::deque<std::function<void(Peer&)>> steps;
  int sessions_ = 0, closes_ = 0, nextId = 1;
  std::map<int, std::unique_ptr<PeerState>> peers;  // server thread only
  std::atomic<bool> stop{false};
  std::thread thread;
};

// Writes `bytes` as upper-case hexadecimal pairs separated by blanks.
std::string hexDump(std::string_view bytes, size_t max = 32);

}  // namespace ts
