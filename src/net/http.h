// HTTP/1.1 over TLS or plain TCP, one request per connection: the connection
// set-up shared with the WebSocket link, the response head reader and the
// time limits of both.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "json.h"
#include "net/tls.h"

// Time limits of HTTPS requests and WebSocket opens, in milliseconds; tests
// shorten them.
struct HttpLimits {
  std::atomic<int> connectMs{10000};    // TCP connect, all addresses together
  std::atomic<int> handshakeMs{15000};  // the whole TLS handshake
  std::atomic<int> readMs{30000};       // longest silence while data is awaited
};
// The limits in force.
HttpLimits& httpLimits();

// One connection: a non-blocking socket, with TLS over it when `useTls`.
struct TlsConn {
  TlsConn() = default;
  ~TlsConn();
  TlsConn(const TlsConn&) = delete;
  TlsConn& operator=(const TlsConn&) = delete;

  int fd = -1;      // owned when plain; the TLS state owns it otherwise
  tls::ConnPtr ssl;
  int useTls = 0;
};

// Sends a TLS close notification (when TLS is used), closes the socket and
// frees the TLS state; the connection can be opened again afterwards.
void tlsConnFree(TlsConn& c);
// Connects (and for TLS verifies the server) within httpLimits(); false with
// the stage text in `error` ("CONNECT", "CA", "RNG", "CONF", "SETUP",
// "TLS " + description, "CERT").
bool tlsConnect(TlsConn& c, const std::string& host, int port, bool tls, std::string& error);
// One non-blocking read or write: Ok with `n` bytes moved, WantRead or
// WantWrite when the socket is not ready, Closed at the end of the stream.
tls::Io connRead(TlsConn& c, char* buf, size_t cap, size_t& n);
tls::Io connWrite(TlsConn& c, const char* data, size_t len, size_t& n);
// Writes all of `data`, waiting up to 50 ms at a time for the socket and at
// most the read limit in all; false when the connection failed.
bool connWriteAll(TlsConn& c, const std::string& data);
// Reads until the buffer holds the blank line that ends a response head (at
// most 65,536 bytes before it); `head` gets the head with that line, `rest`
// what followed. False when the connection ended, failed or fell silent
// first, or the head grew too long; also when `cancel` is set or `by` has
// passed before the head is whole.
bool httpReadHead(TlsConn& c, std::string& head, std::string& rest, const std::atomic<bool>* cancel = nullptr,
                  std::chrono::steady_clock::time_point by = std::chrono::steady_clock::time_point::max());
struct HttpExtras;
// Reads the response to a request sent on `c`: the status, the announced
// Content-Length (-1 without one) and the body, handed to `sink` as it
// arrives, plain or chunked. False with the stage text in `error` ("HEAD",
// "SHORT", "CHUNK", "SINK").
bool httpReadResponse(TlsConn& c, int& status, int64_t* contentLength,
                      const std::function<bool(const char*, size_t)>& sink, std::string& error,
                      const HttpExtras& extras);
// A 206 answer's Content-Range starts at `offset`: the range a resumed
// download may be appended from.
bool httpRangeStartsAt(const std::string& head, int64_t offset);
// The result of a full-URL request's job: the reply's JSON, or an error
// object when the transfer failed (`error` its stage) or the reply is not JSON.
json httpReplyResult(bool ok, int status, const std::string& response, const std::string& error);
// The value of header `name` (any letter case) in `head`, leading spaces
// removed; empty when absent.
std::string httpHeaderValue(const std::string& head, const std::string& name);
