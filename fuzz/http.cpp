// HTTP responses as the client reads them: the head, its status line and
// Content-Length, a plain or chunked body streamed to a sink that may
// refuse it part way, the Content-Range of a resumed download, and the
// reply's JSON as a full-URL request's job keeps it. The bytes come from
// the other end of a socket pair, so the real reads run, up to the close.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "net/http.h"
#include "net/net.h"

namespace {

// Writes all of `bytes` into the peer's buffer, then closes it: the reader
// sees the data, then the end of the stream, and never waits.
bool fill(int fd, const char* bytes, size_t n) {
  while (n > 0) {
    ssize_t put = ::send(fd, bytes, n, MSG_NOSIGNAL);
    if (put <= 0) return false;
    bytes += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A socket pair holds the whole input: the inputs stay below its buffer.
  httpLimits().readMs = 1000;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first 10 bytes: the offset a resumed download asks from, whether
  // the sink refuses after `limit` bytes, and that limit.
  if (size < 10 || size > 100000) return 0;
  int64_t offset = 0;
  std::memcpy(&offset, data, 8);
  offset &= 0xFFFFFF;
  bool refuse = data[8] & 1;
  size_t limit = data[9] * 37u;
  const char* stream = reinterpret_cast<const char*>(data) + 10;
  size_t n = size - 10;

  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
  int buf = 1 << 18;
  setsockopt(fds[0], SOL_SOCKET, SO_RCVBUF, &buf, sizeof buf);
  setsockopt(fds[1], SOL_SOCKET, SO_SNDBUF, &buf, sizeof buf);
  bool filled = fill(fds[1], stream, n);
  ::close(fds[1]);
  if (!filled) {
    ::close(fds[0]);
    return 0;
  }
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);

  TlsConn c;
  c.fd = fds[0];
  int status = 0;
  int64_t length = -1;
  std::string head, body, error;
  HttpExtras extras{&head, nullptr};
  bool ok = httpReadResponse(c, status, &length,
                             [&](const char* d, size_t k) {
                               if (refuse && body.size() + k > limit) return false;
                               body.append(d, k);
                               return true;
                             },
                             error, extras);
  // The body never runs past an announced length.
  if (ok && length >= 0 && httpHeaderValue(head, "Transfer-Encoding").empty() &&
      body.size() > static_cast<uint64_t>(length))
    __builtin_trap();
  (void)httpRangeStartsAt(head, offset);
  (void)httpReplyResult(ok, status, body, error).dump(-1, ' ', false, json::error_handler_t::replace);
  return 0;
}
