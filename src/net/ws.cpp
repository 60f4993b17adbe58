// The legacy WebSocket link: upgrade, masked frames out, frames cut from the
// stream in, and the receive thread that feeds Net's event queue.
#include "net/ws.h"

#include <chrono>
#include <cstdlib>

#include "net/net.h"
#include "platform/platform.h"
#include "text_num.h"

namespace {

// Larger messages are not ours: the link is dropped rather than grown
// without bound on a peer's say-so.
constexpr uint64_t kMessageMax = 4u << 20;
constexpr size_t kReadChunk = 16384;

uint32_t nextKey(TlsWs& ws) {
  uint32_t x = ws.rng;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  ws.rng = x;
  return x;
}

std::string frame(TlsWs& ws, int opcode, const std::string& payload) {
  std::string f;
  f += static_cast<char>(0x80 | opcode);
  uint64_t n = payload.size();
  if (n <= 125) {
    f += static_cast<char>(0x80 | n);
  } else if (n <= 65535) {
    f += static_cast<char>(0x80 | 126);
    f += static_cast<char>(n >> 8);
    f += static_cast<char>(n & 0xFF);
  } else {
    f += static_cast<char>(0x80 | 127);
    for (int i = 7; i >= 0; --i) f += static_cast<char>((n >> (8 * i)) & 0xFF);
  }
  uint32_t key = nextKey(ws);
  char k[4] = {static_cast<char>(key & 0xFF), static_cast<char>((key >> 8) & 0xFF),
               static_cast<char>((key >> 16) & 0xFF), static_cast<char>(key >> 24)};
  f.append(k, 4);
  for (size_t i = 0; i < payload.size(); ++i) f += static_cast<char>(payload[i] ^ k[i % 4]);
  return f;
}

bool sendFrame(TlsWs& ws, int opcode, const std::string& payload) {
  std::lock_guard<std::mutex> hold(ws.mu);
  return connWriteAll(ws.conn, frame(ws, opcode, payload));
}

enum class Cut { None, Frame, TooBig };

// Cuts one whole frame from the front of `rx`.
Cut cutFrame(std::string& rx, bool& fin, int& opcode, std::string& payload) {
  if (rx.size() < 2) return Cut::None;
  auto b = [&](size_t i) { return static_cast<unsigned char>(rx[i]); };
  size_t at = 2;
  uint64_t len = b(1) & 0x7F;
  if (len == 126 || len == 127) {
    size_t width = len == 126 ? 2 : 8;
    if (rx.size() < at + width) return Cut::None;
    len = 0;
    for (size_t i = 0; i < width; ++i) len = (len << 8) | b(at + i);
    at += width;
  }
  if (len > kMessageMax) return Cut::TooBig;
  bool masked = b(1) & 0x80;
  size_t keyAt = at;
  if (masked) at += 4;
  if (rx.size() < at + len) return Cut::None;
  fin = b(0) & 0x80;
  opcode = b(0) & 0x0F;
  payload = rx.substr(at, len);
  if (masked)
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ rx[keyAt + i % 4]);
  rx.erase(0, at + len);
  return Cut::Frame;
}

// The status code of a response head's first line.
int headStatus(const std::string& head) {
  size_t sp = head.find(' ');
  return sp == std::string::npos ? 0 : textnum::atoI(head.c_str() + sp + 1);
}

}  // namespace

TlsWs* tlsWsOpen(const std::string& host, int port, bool tls, const std::string& path, const std::string& headers,
                 std::string& error) {
  auto ws = std::make_unique<TlsWs>();
  if (!tlsConnect(ws->conn, host, port, tls, error)) return nullptr;
  auto seed = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ws.get()) ^ (reinterpret_cast<uintptr_t>(ws.get()) >> 32));
  seed ^= nowTicks() * 2654435761u;
  ws->rng = seed ? seed : 0x9E3779B9u;
  std::string key;
  for (int i = 0; i < 4; ++i) {
    uint32_t v = nextKey(*ws);
    for (int k = 0; k < 4; ++k) key += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  std::string req = "GET " + path + " HTTP/1.1\r\nHost: " + host +
                    "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + tls::base64(key) +
                    "\r\nSec-WebSocket-Version: 13\r\n" + headers + "\r\n";
  if (!connWriteAll(ws->conn, req)) {
    error = "SEND";
    return nullptr;
  }
  std::string head;
  if (!httpReadHead(ws->conn, head, ws->rx)) {
    error = "HEAD";
    return nullptr;
  }
  // The status line decides, not a " 101" anywhere in the head.
  if (headStatus(head) != 101) {
    error = "UPGRADE " + head.substr(0, head.find("\r\n"));
    return nullptr;
  }
  return ws.release();
}

bool tlsWsSend(TlsWs* ws, const std::string& text) { return ws && sendFrame(*ws, 1, text); }

void tlsWsClose(TlsWs* ws) {
  if (ws) sendFrame(*ws, 8, std::string("\x03\xE8", 2));
}

void tlsWsFree(TlsWs* ws) { delete ws; }

int tlsWsRecv(TlsWs* ws, std::string& out, const std::atomic<bool>& stop) {
  if (!ws) return -1;
  for (;;) {
    bool fin = false;
    int opcode = 0;
    std::string payload;
    Cut cut = cutFrame(ws->rx, fin, opcode, payload);
    if (cut == Cut::TooBig) return -1;
    if (cut == Cut::Frame) {
      if (opcode == 8) return -1;
      if (opcode == 9) {
        sendFrame(*ws, 10, payload);
      } else if (opcode != 10) {
        if (ws->msg.size() + payload.size() > kMessageMax) return -1;
        ws->msg += payload;
        if (fin && opcode <= 2) {
          out = std::move(ws->msg);
          ws->msg.clear();
          return 1;
        }
      }
      continue;
    }
    if (stop) return -1;
    char buf[kReadChunk];
    size_t n = 0;
    tls::Io r;
    {
      std::lock_guard<std::mutex> hold(ws->mu);
      r = connRead(ws->conn, buf, sizeof buf, n);
    }
    if (r == tls::Io::Ok) {
      ws->rx.append(buf, n);
    } else if (r == tls::Io::WantRead || r == tls::Io::WantWrite) {
      tls::waitFd(ws->conn.fd, false, 20);
    } else {
      return -1;
    }
  }
}

void Net::wsRxThread() {
  std::string error;
  NetEndpoint ep = endpoint();
  TlsWs* conn = tlsWsOpen(narrow(ep.host), ep.port, ep.tls, "/ws", httpBaseHeaders(ep), error);
  if (!conn) {
    linkLost = true;
    return;
  }
  {
    std::lock_guard<std::mutex> hold(wsMutex);
    ws = conn;
  }
  connected = true;
  linkUp = true;
  std::string text;
  while (!stop && tlsWsRecv(conn, text, stop) == 1) {
    json msg = json::parse(text, nullptr, false);
    if (msg.is_discarded()) continue;
    std::lock_guard<std::mutex> hold(rxMutex);
    events.push_back(std::move(msg));
  }
  connected = false;
  {
    std::lock_guard<std::mutex> hold(wsMutex);
    ws = nullptr;
  }
  tlsWsFree(conn);
  linkLost = true;
}
