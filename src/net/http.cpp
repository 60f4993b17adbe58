// HTTP/1.1 requests over TLS or plain TCP: connect, send, read the head and
// stream the body to the caller's sink, every wait bounded.
#include "net/http.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string_view>

#include "net/net.h"
#include "text_num.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kHeadRead = 4096;
constexpr size_t kHeadMax = 65536;
constexpr size_t kBodyRead = 65536;
// A chunk size line longer than this is not HTTP.
constexpr size_t kChunkLineMax = 4096;
// Slices of a wait, so that a cancelled download notices soon.
constexpr int kWaitSliceMs = 100;

enum class Got { Data, End, Fail };

// One read of up to `cap` bytes, waiting for data at most the read limit;
// End for the peer's close, Fail for an error, silence or cancellation.
Got readSome(TlsConn& c, std::string& into, size_t cap, const std::atomic<bool>* cancel,
             Clock::time_point by = Clock::time_point::max()) {
  auto deadline = std::min(Clock::now() + std::chrono::milliseconds(httpLimits().readMs.load()), by);
  char buf[kBodyRead];
  if (cap > sizeof buf) cap = sizeof buf;
  for (;;) {
    size_t n = 0;
    tls::Io r = connRead(c, buf, cap, n);
    if (r == tls::Io::Ok) {
      into.append(buf, n);
      return Got::Data;
    }
    if (r == tls::Io::Closed) return Got::End;
    if (r == tls::Io::Failed) return Got::Fail;
    if (cancel && cancel->load()) return Got::Fail;
    if (Clock::now() >= deadline) return Got::Fail;
    tls::waitFd(c.fd, r == tls::Io::WantWrite, kWaitSliceMs);
  }
}

std::string lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

// Hands at most `left` bytes of `piece` to the sink (bytes past the announced
// length are cut); false when the sink refused.
bool feed(const std::function<bool(const char*, size_t)>& sink, const std::string& piece, int64_t& left) {
  size_t n = piece.size();
  if (left >= 0 && static_cast<int64_t>(n) > left) n = static_cast<size_t>(left);
  if (left >= 0) left -= static_cast<int64_t>(n);
  return n == 0 || sink(piece.data(), n);
}

// Body with a known length, or up to the end of the stream.
bool readPlainBody(TlsConn& c, std::string first, int64_t length, const std::function<bool(const char*, size_t)>& sink,
                   const std::atomic<bool>* cancel, std::string& error) {
  int64_t left = length;
  std::string piece = std::move(first);
  for (;;) {
    if (!feed(sink, piece, left)) {
      error = "SINK";
      return false;
    }
    if (left == 0) return true;
    piece.clear();
    Got g = readSome(c, piece, kBodyRead, cancel);
    // Without a length the close ends the body; a failed or silent
    // connection does not, or a cut-off body would pass for whole.
    if (g == Got::End && length < 0) return true;
    if (g != Got::Data) {
      error = "SHORT";
      return false;
    }
  }
}

// A chunked body; each chunk's data is streamed as it arrives.
bool readChunks(TlsConn& c, std::string buf, const std::function<bool(const char*, size_t)>& sink,
                const std::atomic<bool>* cancel, bool& refused) {
  for (;;) {
    size_t eol;
    while ((eol = buf.find("\r\n")) == std::string::npos) {
      if (buf.size() > kChunkLineMax || readSome(c, buf, kBodyRead, cancel) != Got::Data) return false;
    }
    errno = 0;
    char* end = nullptr;
    long long size = std::strtoll(buf.c_str(), &end, 16);
    if (end == buf.c_str() || size < 0 || errno == ERANGE) return false;
    buf.erase(0, eol + 2);
    if (size == 0) return true;  // trailer lines are not read
    int64_t left = size;
    while (left > 0) {
      if (buf.empty() && readSome(c, buf, kBodyRead, cancel) != Got::Data) return false;
      size_t n = buf.size() < static_cast<uint64_t>(left) ? buf.size() : static_cast<size_t>(left);
      if (!sink(buf.data(), n)) {
        refused = true;
        return false;
      }
      buf.erase(0, n);
      left -= static_cast<int64_t>(n);
    }
    // The two bytes that end the chunk's data are not examined.
    while (buf.size() < 2)
      if (readSome(c, buf, kBodyRead, cancel) != Got::Data) return false;
    buf.erase(0, 2);
  }
}

bool readChunkedBody(TlsConn& c, std::string buf, const std::function<bool(const char*, size_t)>& sink,
                     const std::atomic<bool>* cancel, std::string& error) {
  bool refused = false;
  if (readChunks(c, std::move(buf), sink, cancel, refused)) return true;
  error = refused ? "SINK" : "CHUNK";
  return false;
}

std::string buildRequest(const std::string& host, const std::string& method, const std::string& path,
                         const std::string& headers, const std::string& body) {
  std::string req = method + " " + path + " HTTP/1.1\r\nHost: " + host +
                    "\r\nConnection: close\r\nAccept-Encoding: identity\r\n" + headers;
  if (!body.empty() || method == "POST") req += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  req += "\r\n";
  req += body;
  return req;
}

}  // namespace

HttpLimits& httpLimits() {
  static HttpLimits limits;
  return limits;
}

TlsConn::~TlsConn() { tlsConnFree(*this); }

void tlsConnFree(TlsConn& c) {
  if (c.ssl) {
    tls::closeNotify(*c.ssl);
    c.ssl.reset();  // closes the socket it owns
  } else if (c.fd >= 0) {
    ::close(c.fd);
  }
  c.fd = -1;
}

bool tlsConnect(TlsConn& c, const std::string& host, int port, bool useTls, std::string& error) {
  tlsConnFree(c);
  c.useTls = useTls ? 1 : 0;
  HttpLimits& l = httpLimits();
  if (!useTls) {
    c.fd = tls::tcpConnect(host, port, std::chrono::milliseconds(l.connectMs.load()));
    if (c.fd < 0) error = "CONNECT";
    return c.fd >= 0;
  }
  tls::Limits limits{std::chrono::milliseconds(l.connectMs.load()), std::chrono::milliseconds(l.handshakeMs.load())};
  c.ssl = tls::connectVerified(host, port, error, limits);
  if (!c.ssl) return false;
  c.fd = tls::fd(*c.ssl);
  return true;
}

tls::Io connRead(TlsConn& c, char* buf, size_t cap, size_t& n) {
  n = 0;
  if (c.ssl) {
    std::string desc;
    return tls::read(*c.ssl, buf, cap, n, desc);
  }
  if (c.fd < 0) return tls::Io::Failed;
  ssize_t got = ::recv(c.fd, buf, cap, 0);
  if (got > 0) {
    n = static_cast<size_t>(got);
    return tls::Io::Ok;
  }
  if (got == 0) return tls::Io::Closed;
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? tls::Io::WantRead : tls::Io::Failed;
}

tls::Io connWrite(TlsConn& c, const char* data, size_t len, size_t& n) {
  n = 0;
  if (c.ssl) {
    std::string desc;
    return tls::write(*c.ssl, data, len, n, desc);
  }
  if (c.fd < 0) return tls::Io::Failed;
  ssize_t put = ::send(c.fd, data, len, MSG_NOSIGNAL);
  if (put >= 0) {
    n = static_cast<size_t>(put);
    return tls::Io::Ok;
  }
  return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? tls::Io::WantWrite : tls::Io::Failed;
}

bool connWriteAll(TlsConn& c, const std::string& data) {
  auto deadline = Clock::now() + std::chrono::milliseconds(httpLimits().readMs.load());
  size_t at = 0;
  while (at < data.size()) {
    size_t put = 0;
    tls::Io r = connWrite(c, data.data() + at, data.size() - at, put);
    at += put;
    if (r == tls::Io::Ok) continue;
    if (r != tls::Io::WantRead && r != tls::Io::WantWrite) return false;
    if (Clock::now() >= deadline) return false;
    tls::waitFd(c.fd, r == tls::Io::WantWrite, 50);
  }
  return true;
}

bool httpReadHead(TlsConn& c, std::string& head, std::string& rest, const std::atomic<bool>* cancel,
                  Clock::time_point by) {
  std::string buf;
  size_t end;
  while ((end = buf.find("\r\n\r\n")) == std::string::npos) {
    if (buf.size() > kHeadMax) return false;
    // Data that keeps coming a byte at a time never trips the silence limit.
    if ((cancel && cancel->load()) || Clock::now() >= by) return false;
    if (readSome(c, buf, kHeadRead, cancel, by) != Got::Data) return false;
  }
  head = buf.substr(0, end + 4);
  rest = buf.substr(end + 4);
  return true;
}

std::string httpHeaderValue(const std::string& head, const std::string& name) {
  std::string low = lower(head);
  size_t at = low.find("\r\n" + lower(name) + ":");
  if (at == std::string::npos) return {};
  size_t from = at + 3 + name.size();
  size_t to = head.find("\r\n", from);
  std::string v = head.substr(from, to == std::string::npos ? std::string::npos : to - from);
  size_t lead = v.find_first_not_of(' ');
  return lead == std::string::npos ? std::string() : v.substr(lead);
}

namespace {

// True when `text` holds no byte that ends a request line or a header.
bool requestLineSafe(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return b <= 0x20 || b == 0x7F;
  });
}

}  // namespace

bool tlsHttp(const std::string& host, int port, bool useTls, const std::string& method, const std::string& path,
             const std::string& headers, const std::string& body, int& status, int64_t* contentLength,
             const std::function<bool(const char*, size_t)>& sink, std::string& error, const HttpExtras& extras) {
  status = 0;
  if (contentLength) *contentLength = -1;
  // A line break, a space or a control byte in the target, the method or the
  // host (a path a server sent) would end the request line or a header early
  // and write lines of its own: such a request is not sent.
  if (!requestLineSafe(path) || !requestLineSafe(method) || !requestLineSafe(host)) {
    error = "TARGET";
    return false;
  }
  TlsConn c;
  if (!tlsConnect(c, host, port, useTls, error)) return false;
  if (!connWriteAll(c, buildRequest(host, method, path, headers, body))) {
    error = "SEND";
    return false;
  }
  return httpReadResponse(c, status, contentLength, sink, error, extras);
}

bool httpReadResponse(TlsConn& c, int& status, int64_t* contentLength,
                      const std::function<bool(const char*, size_t)>& sink, std::string& error,
                      const HttpExtras& extras) {
  std::string head, rest;
  if (!httpReadHead(c, head, rest, extras.cancel, extras.headBy)) {
    error = "HEAD";
    return false;
  }
  size_t sp = head.find(' ');
  // A status or a length whose digits do not fit its type is no answer a
  // server gives: the head is refused rather than read as some other number.
  const textnum::Lead code = sp == std::string::npos ? textnum::Lead{} : textnum::leadI64(head.c_str() + sp + 1);
  if (!code.fits || code.value > INT32_MAX || code.value < INT32_MIN) {
    status = 0;
    error = "HEAD";
    return false;
  }
  status = static_cast<int>(code.value);
  if (extras.head) *extras.head = head;
  std::string cl = httpHeaderValue(head, "Content-Length");
  const textnum::Lead len = cl.empty() ? textnum::Lead{-1, false, true} : textnum::leadI64(cl);
  if (!len.fits) {
    error = "HEAD";
    return false;
  }
  int64_t length = len.value;
  if (contentLength) *contentLength = length;
  if (lower(httpHeaderValue(head, "Transfer-Encoding")).find("chunked") != std::string::npos)
    return readChunkedBody(c, std::move(rest), sink, extras.cancel, error);
  // A negative length counts as none: the body runs to the close.
  return readPlainBody(c, std::move(rest), length < 0 ? -1 : length, sink, extras.cancel, error);
}
