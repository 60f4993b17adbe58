// The legacy realtime link: JSON text messages over a WebSocket, one per
// frame, on a connection set up like an HTTPS request.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "net/http.h"

// One WebSocket connection.
struct TlsWs {
  TlsConn conn;
  std::mutex mu;       // every read and write of `conn` takes turns on it
  std::string rx;      // bytes not yet cut into frames
  std::string msg;     // payloads of an unfinished fragmented message
  uint32_t rng = 1;    // masking-key generator state, never zero
};

// Opens `path` on host:port and upgrades it to a WebSocket; null with the
// stage text in `error` (those of tlsConnect, "SEND", "HEAD", "UPGRADE " +
// the status line).
TlsWs* tlsWsOpen(const std::string& host, int port, bool tls, const std::string& path, const std::string& headers,
                 std::string& error);
// Sends one text frame; false when `ws` is null or the write failed.
bool tlsWsSend(TlsWs* ws, const std::string& text);
// 1 with one whole message in `out`; -1 when the connection closed, failed,
// sent something too large, or `stop` was seen (within about 20 ms).
int tlsWsRecv(TlsWs* ws, std::string& out, const std::atomic<bool>& stop);
// Sends a close frame with the status 1000; nothing when `ws` is null.
void tlsWsClose(TlsWs* ws);
// Ends the connection and frees it; nothing when null.
void tlsWsFree(TlsWs* ws);
