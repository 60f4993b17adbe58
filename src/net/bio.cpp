// The binary links' I/O thread: one pass takes the queued commands, serves
// every link (connect, handshake and pin check, write, read, cut frames),
// closes the links that failed, then waits at most 4 ms.
#include "net/bio.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <vector>

#include "bnet/codec/codec.h"
#include "net/settings.h"
#include "net/tls.h"

using Clock = std::chrono::steady_clock;

// The state of one link, private to the I/O thread.
struct BioConn {
  int fd = -1;
  tls::ConnPtr tls;
  std::string in, out;
  bool established = false;  // the pin check passed
  int phase = 0;             // 0 connecting, 1 TLS handshake, 2 open
  std::string pin;
  Clock::time_point deadline;
  uint32_t conn = 0;  // the number its events carry

  BioConn() = default;
  BioConn(const BioConn&) = delete;
  BioConn& operator=(const BioConn&) = delete;
  ~BioConn() {
    if (tls && established) tls::closeNotify(*tls);
    tls.reset();
    if (fd >= 0) ::close(fd);
  }
};

namespace {

constexpr size_t kBioReadChunk = 16384;
// Bytes one link may read in one pass: a peer that sends without pause
// must not keep the thread from the other link and from the commands.
constexpr size_t kPassRead = 256 * 1024;
constexpr int kIdleWaitMs = 4;

using ConnMap = std::map<int, std::unique_ptr<BioConn>>;

// Links to close at the end of a pass: first-marked order, last reason.
struct CloseMarks {
  std::vector<int> order;
  std::map<int, std::string> reason;
  void mark(int link, std::string why) {
    if (!reason.count(link)) order.push_back(link);
    reason[link] = std::move(why);
  }
  bool marked(int link) const { return reason.count(link) != 0; }
};

// Resolves and starts a non-blocking connect to the first address; null
// when any step fails at once.
std::unique_ptr<BioConn> startConnect(const BioCmd& cmd) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* res = nullptr;
  if (getaddrinfo(cmd.host.c_str(), std::to_string(cmd.port).c_str(), &hints, &res) != 0 || !res)
    return nullptr;
  auto c = std::make_unique<BioConn>();
  c->fd = ::socket(res->ai_family, res->ai_socktype | SOCK_CLOEXEC, res->ai_protocol);
  bool ok = c->fd >= 0;
  if (ok) {
    int one = 1;
    setsockopt(c->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ok = fcntl(c->fd, F_SETFL, fcntl(c->fd, F_GETFL) | O_NONBLOCK) == 0;
  }
  if (ok && ::connect(c->fd, res->ai_addr, res->ai_addrlen) != 0)
    ok = errno == EINPROGRESS || errno == EINTR;
  freeaddrinfo(res);
  return ok ? std::move(c) : nullptr;
}

// Phase 0: has the TCP connect finished? 1 yes, 0 not yet, -1 failed.
int connectState(int fd) {
  pollfd p{fd, POLLOUT, 0};
  int n = ::poll(&p, 1, 0);
  if (n < 0) return errno == EINTR ? 0 : -1;
  if (n == 0) return 0;
  int err = 0;
  socklen_t len = sizeof err;
  if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return -1;
  if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return -1;
  return (p.revents & POLLOUT) ? 1 : 0;
}

// Phases 0 and 1 of one link. Returns true when the link became
// established in this call.
bool advanceOpen(int link, BioConn& c, CloseMarks& marks, const BIo::Sink& sink) {
  if (Clock::now() >= c.deadline) {
    marks.mark(link, c.phase == 0 ? "CONNECT_TIMEOUT" : "TLS_TIMEOUT");
    return false;
  }
  if (c.phase == 0) {
    int st = connectState(c.fd);
    if (st < 0) marks.mark(link, "CONNECT");
    if (st <= 0) return false;
    std::string err;
    c.tls = tls::linkClient(c.fd, netSettings().serverName, err);
    if (!c.tls) {
      marks.mark(link, err);
      return false;
    }
    c.phase = 1;
  }
  std::string desc;
  tls::Io r;
  {
    // Never wait here for an HTTPS worker's handshake step: the step is
    // tried again on the next pass of the loop, within about 4 ms.
    std::unique_lock<std::mutex> hold(tlsGlobalMutex(), std::try_to_lock);
    if (!hold.owns_lock()) return false;
    r = tls::handshake(*c.tls, desc);
  }
  if (r == tls::Io::WantRead || r == tls::Io::WantWrite) return false;
  if (r != tls::Io::Ok) {
    marks.mark(link, "TLS " + (desc.empty() ? std::string("connection closed") : desc));
    return false;
  }
  bool hasCert = false;
  std::string digest = tls::peerPin(*c.tls, hasCert);
  if (!hasCert) {
    marks.mark(link, "NO_CERT");
    return false;
  }
  // An empty digest (the key could not be encoded) never matches: pins
  // are checked for their form when the link is opened.
  if (digest.empty() || digest != c.pin) {
    marks.mark(link, "PIN_MISMATCH " + digest);
    return false;
  }
  c.established = true;
  c.phase = 2;
  sink(BEvent{0, link, 0, {}, {}, c.conn});
  return true;
}

// Writes what the link holds; true when bytes went out.
bool writeOut(int link, BioConn& c, CloseMarks& marks) {
  bool moved = false;
  while (!c.out.empty()) {
    size_t put = 0;
    std::string desc;
    tls::Io r = tls::write(*c.tls, c.out.data(), c.out.size(), put, desc);
    if (put) {
      c.out.erase(0, put);
      moved = true;
    }
    if (r == tls::Io::Ok) continue;
    if (r == tls::Io::Failed || r == tls::Io::Closed)
      marks.mark(link, "WRITE " + (desc.empty() ? std::string("connection closed") : desc));
    break;
  }
  return moved;
}

// Delivers every whole frame at the front of the inbound buffer; false when
// the stream broke.
bool cutFrames(int link, BioConn& c, CloseMarks& marks, const BIo::Sink& sink) {
  size_t at = 0;
  bool ok = true;
  for (;;) {
    bnet::FrameView f;
    bnet::Cut cut = bnet::cut_frame(std::string_view(c.in).substr(at), f);
    if (cut == bnet::Cut::Need) break;
    if (cut == bnet::Cut::Bad) {
      marks.mark(link, "BAD_FRAME");
      ok = false;
      break;
    }
    sink(BEvent{1, link, f.opcode, std::string(f.payload), {}, c.conn});
    at += f.size;
  }
  c.in.erase(0, at);
  return ok;
}

// Reads at most kPassRead bytes, handing over the frames after every read,
// so that the buffer holds little more than one unfinished frame; a link
// whose buffer passes `cap` anyway is dropped. True when bytes came.
bool readIn(int link, BioConn& c, CloseMarks& marks, const BIo::Sink& sink, size_t cap) {
  bool moved = false;
  for (size_t taken = 0; taken < kPassRead;) {
    size_t old = c.in.size(), got = 0;
    c.in.resize(old + kBioReadChunk);
    std::string desc;
    tls::Io r = tls::read(*c.tls, c.in.data() + old, kBioReadChunk, got, desc);
    c.in.resize(old + got);
    taken += got;
    if (got) moved = true;
    if (!cutFrames(link, c, marks, sink)) break;
    if (c.in.size() > cap) {
      marks.mark(link, "OVERFLOW");
      break;
    }
    if (r == tls::Io::Ok && got) continue;
    if (r == tls::Io::WantRead || r == tls::Io::WantWrite) break;
    if (r == tls::Io::Failed)
      marks.mark(link, "READ " + desc);
    else
      marks.mark(link, "CLOSED");
    break;
  }
  return moved;
}

// Waits up to 4 ms for readability (handshaking and open links) or
// writability (connecting links).
void waitForSockets(const ConnMap& conns) {
  if (conns.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kIdleWaitMs));
    return;
  }
  std::vector<pollfd> fds;
  fds.reserve(conns.size());
  for (auto& [link, c] : conns) fds.push_back({c->fd, short(c->phase == 0 ? POLLOUT : POLLIN), 0});
  ::poll(fds.data(), fds.size(), kIdleWaitMs);
}

}  // namespace

BIo::BIo(Sink s, std::chrono::milliseconds limit, size_t cap) : sink(std::move(s)), openLimit(limit), inboundCap(cap) {
  tls::init();
  thread = std::thread(&BIo::loop, this);
}

BIo::~BIo() {
  stop = true;
  if (thread.joinable()) thread.join();
}

void BIo::queue(BioCmd&& cmd) {
  std::lock_guard<std::mutex> hold(mutex);
  commands.push_back(std::move(cmd));
}

uint32_t BIo::open(int link, const std::string& host, int port, const std::string& pin) {
  BioCmd cmd;
  cmd.conn = ++lastConn;
  if (cmd.conn == 0) cmd.conn = ++lastConn;  // 0 is nobody's number
  uint32_t conn = cmd.conn;
  cmd.kind = 0;
  cmd.link = link;
  cmd.host = host;
  cmd.pin = pin;
  cmd.port = port;
  queue(std::move(cmd));
  return conn;
}

void BIo::close(int link) {
  BioCmd cmd;
  cmd.kind = 1;
  cmd.link = link;
  queue(std::move(cmd));
}

void BIo::send(int link, std::string bytes) {
  BioCmd cmd;
  cmd.kind = 2;
  cmd.link = link;
  cmd.bytes = std::move(bytes);
  queue(std::move(cmd));
}

void BIo::loop() {
  ConnMap conns;
  while (!stop) {
    // Take the commands.
    std::deque<BioCmd> cmds;
    {
      std::lock_guard<std::mutex> hold(mutex);
      cmds.swap(commands);
    }
    // Apply them in order.
    for (BioCmd& cmd : cmds) {
      auto it = conns.find(cmd.link);
      if (cmd.kind == 1) {
        if (it != conns.end()) conns.erase(it);
      } else if (cmd.kind == 2) {
        if (it != conns.end()) it->second->out += cmd.bytes;
      } else {
        if (it != conns.end()) conns.erase(it);
        // A pin of the wrong form could only ever match by accident (an
        // empty one would match a key that fails to encode): refuse it.
        if (!tls::isPin(cmd.pin)) {
          sink(BEvent{2, cmd.link, 0, {}, "PIN_MISMATCH", cmd.conn});
          continue;
        }
        auto c = startConnect(cmd);
        if (!c) {
          sink(BEvent{2, cmd.link, 0, {}, "CONNECT", cmd.conn});
          continue;
        }
        c->pin = cmd.pin;
        c->conn = cmd.conn;
        c->deadline = Clock::now() + openLimit;
        conns[cmd.link] = std::move(c);
      }
    }
    // Serve every link in ascending order.
    CloseMarks marks;
    bool busy = false;
    for (auto& [link, cp] : conns) {
      BioConn& c = *cp;
      if (!c.established) {
        if (!advanceOpen(link, c, marks, sink)) continue;
        busy = true;
      }
      busy |= writeOut(link, c, marks);
      busy |= readIn(link, c, marks, sink, inboundCap);
    }
    // Close the links that failed, in the order they were marked.
    for (int link : marks.order) {
      auto it = conns.find(link);
      if (it == conns.end()) continue;
      uint32_t conn = it->second->conn;
      conns.erase(it);
      sink(BEvent{2, link, 0, {}, marks.reason[link], conn});
    }
    // Go on at once while there is traffic, else wait.
    if (!busy) waitForSockets(conns);
  }
}
