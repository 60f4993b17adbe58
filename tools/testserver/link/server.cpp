// The loopback test server: key and certificate made at start, one thread
// that accepts, handshakes, cuts frames and runs the script hooks.
#include "link/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "bnet/codec/bnet.h"
#include "link/certs.h"
#include "net/tls.h"

namespace ts {

// Runs a TLS 1.3 server on one thread that polls a wake pipe, the listener and the live
// connections. Each round runs posted steps, accepts at most one client, reads from ready peers
// and cuts the bytes into frames for the hooks, then frees the connections marked as closing.
// Other threads reach it through post(), which queues a step and writes to the pipe, and through
// waitFor() and the getters, which read frames and counters guarded by mu. The peer map belongs to
// the server thread until halt() has joined it.
struct PeerState {
  int id = 0;
  int fd = -1;
  SSL* ssl = nullptr;
  std::string in;
  // Set by Peer's methods and by serve(). The SSL object and socket stay valid until loop() frees
  // them at the end of the round, so a hook can go on using its Peer.
  bool closing = false;
  std::function<void(const std::string&)> note;
};

int Peer::id() const { return s.id; }

// A failed write marks the peer as closing, which turns later sends in the same hook into no-ops.
void Peer::sendRaw(std::string_view bytes) {
  if (s.closing) return;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t put = 0;
    if (SSL_write_ex(s.ssl, bytes.data() + at, bytes.size() - at, &put) != 1) {
      s.note("peer " + std::to_string(s.id) + " write failed");
      ERR_clear_error();
      s.closing = true;
      return;
    }
    at += put;
  }
}

void Peer::send(uint16_t opcode, std::string_view payload) {
  char head[64];
  std::snprintf(head, sizeof head, "peer %d sent 0x%04X len %zu ", s.id, opcode, payload.size());
  s.note(head + hexDump(payload));
  sendRaw(bnet::make_frame(opcode, payload));
}

void Peer::close() {
  if (s.closing) return;
  SSL_shutdown(s.ssl);
  ERR_clear_error();
  s.closing = true;
}

void Peer::reset() {
  if (s.closing) return;
  // Linger on with zero seconds makes the later ::close in loop() discard unsent data and send RST
  // instead of FIN.
  linger hard{1, 0};
  setsockopt(s.fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  s.closing = true;
}

std::string hexDump(std::string_view bytes, size_t max) {
  static const char d[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size() && i < max; ++i) {
    if (i) out += ' ';
    // Plain char may be signed; without the cast a byte such as 0xAB could give a negative index
    // into the digit table.
    auto c = static_cast<unsigned char>(bytes[i]);
    out += d[c >> 4];
    out += d[c & 15];
  }
  if (bytes.size() > max) out += " …";
  return out;
}

namespace {

[[noreturn]] void die(const char* what) {
  ERR_print_errors_fp(stderr);
  throw std::runtime_error(std::string("testserver: ") + what);
}

// A fresh P-256 key and a self-signed certificate for localhost and the
// address 127.0.0.1 that can also serve as its own trusted authority.
SSL_CTX* makeContext(std::string& pin, std::string& pem, bool badCert) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!key) die("key");
  X509* cert = newCert(key, "localhost", nullptr, nullptr,
                       {{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"},
                        {NID_basic_constraints, "critical,CA:TRUE"},
                        {NID_key_usage, "critical,digitalSignature,keyCertSign"}});

  // The first call just measures the DER. The second writes it and advances p, which is why p is
  // separate from the string's own pointer.
  int n = i2d_PUBKEY(key, nullptr);
  std::string der(static_cast<size_t>(n), '\0');
  auto* p = reinterpret_cast<unsigned char*>(der.data());
  i2d_PUBKEY(key, &p);
  pin = tls::spkiPin(der);

  BIO* mem = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(mem, cert);
  char* text = nullptr;
  long len = BIO_get_mem_data(mem, &text);
  // text points into the BIO's own buffer, so it has to be copied before BIO_free.
  pem.assign(text, static_cast<size_t>(len));
  BIO_free(mem);

  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || !SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION) || !SSL_CTX_use_certificate(ctx, cert) ||
      !SSL_CTX_use_PrivateKey(ctx, key))
    die("context");
  SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
  if (badCert) {
    // The loaded certificate is given a stranger's key and signed again, so
    // that it is sent re-encoded while the handshake is still signed with
    // the first key.
    X509* sent = SSL_CTX_get0_certificate(ctx);
    // The pin and PEM were taken above, so pin() and certPem() still describe the first key while
    // clients receive the changed certificate.
    EVP_PKEY* other = EVP_EC_gen("P-256");
    if (!other || !X509_set_pubkey(sent, other) || !X509_sign(sent, key, EVP_sha256())) die("bad certificate");
    EVP_PKEY_free(other);
  }
  // The context holds its own references to both, so these calls release just the local ones.
  X509_free(cert);
  EVP_PKEY_free(key);
  return ctx;
}

int listenOn(const std::string& address, int port, int backlog, int& bound) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) die("socket");
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &a.sin_addr) != 1) die("address");
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0) die("bind");
  socklen_t len = sizeof a;
  // With port 0 the kernel picks the port at bind; reading the address back is how the caller
  // learns it.
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  bound = ntohs(a.sin_port);
  return fd;
}

// Fills the accept queue of a listener that never accepts, so that the
// kernel drops every further connection attempt and the client's connect
// hangs until it gives up.
void fillBacklog(const std::string& address, int port, std::vector<int>& fds) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, address.c_str(), &a.sin_addr);
  for (int i = 0; i < 2; ++i) {
    // Non-blocking, because a connect that finds the queue full would otherwise hang here too. The
    // sockets stay open in fds to keep the queue full.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    fds.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void setTimeouts(int fd, int ms) {
  // Splits milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 us.
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

}  // namespace

// The thread starts last, since loop() uses the context, listener and pipe at once. A failure
// before that throws to the caller with no thread running.
Server::Server(Options o) : opts(std::move(o)) {
  tls::init();
  ctx = makeContext(pin_, certPem_, opts.mode == Mode::BadCert);
  listenFd = listenOn(opts.address, opts.port, opts.mode == Mode::StallTcp ? 0 : 16, port_);
  if (opts.mode == Mode::StallTcp) fillBacklog(opts.address, port_, stallFds);
  // Non-blocking at both ends: loop() drains the pipe until a read fails, and a writer facing a
  // full pipe can give up because a wake-up is already pending.
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) die("pipe");
  thread = std::thread(&Server::loop, this);
}

// stop is set before the write so that the woken loop sees it. A second call finds the thread no
// longer joinable and skips the join. It must not be called from a hook, where the thread would
// join itself.
void Server::halt() {
  stop = true;
  (void)!::write(wake[1], "x", 1);
  if (thread.joinable()) thread.join();
}

// After the join no lock is needed. Peers still connected are freed here without onClose and
// without being counted in closes().
Server::~Server() {
  halt();
  for (auto& [id, p] : peers) {
    SSL_free(p->ssl);
    ::close(p->fd);
  }
  for (int fd : stallFds) ::close(fd);
  ::close(listenFd);
  ::close(wake[0]);
  ::close(wake[1]);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx));
}

// Called without mu held, so a log callback may itself use frames() or the counters.
void Server::note(const std::string& line) {
  if (opts.log) opts.log(line);
}

void Server::post(std::function<void(Peer&)> step) {
  {
    std::lock_guard<std::mutex> hold(mu);
    steps.push_back(std::move(step));
  }
  (void)!::write(wake[1], "x", 1);
}

std::vector<Frame> Server::frames() {
  std::lock_guard<std::mutex> hold(mu);
  return got;
}

int Server::sessions() {
  std::lock_guard<std::mutex> hold(mu);
  return sessions_;
}

int Server::closes() {
  std::lock_guard<std::mutex> hold(mu);
  return closes_;
}

// pred runs without mu, because it may call frames(), sessions() or closes(), which lock it. It is
// checked at least once, even with ms of 0, and once more after the deadline.
bool Server::waitFor(const std::function<bool()>& pred, int ms) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (pred()) return true;
    std::unique_lock<std::mutex> hold(mu);
    // Woken by any change; the short cap covers a change made between the
    // check above and this wait.
    if (changed.wait_until(hold, std::min(until, std::chrono::steady_clock::now() + std::chrono::milliseconds(5))) ==
            std::cv_status::timeout &&
        std::chrono::steady_clock::now() >= until) {
      hold.unlock();
      return pred();
    }
  }
}

void Server::acceptOne() {
  int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  if (opts.mode == Mode::StallTls) {
    stallFds.push_back(fd);  // held open, never answered
    note("tcp accepted, stalling TLS");
    return;
  }
  // Blocking with time limits: a script may write megabytes at once, and
  // a client that stops answering must not hang the server for good.
  setTimeouts(fd, 5000);
  // Small writes go out at once, so that what a script sends before it
  // drops a connection is on the wire before the drop.
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx));
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) != 1) {
    note("handshake failed");
    // Errors left in the thread's queue could mislead SSL_get_error for another peer.
    ERR_clear_error();
    SSL_free(ssl);
    ::close(fd);
    return;
  }
  auto p = std::make_unique<PeerState>();
  p->fd = fd;
  p->ssl = ssl;
  p->note = opts.log;
  // Peer calls note unchecked, and calling an empty std::function throws.
  if (!p->note) p->note = [](const std::string&) {};
  {
    std::lock_guard<std::mutex> hold(mu);
    // Numbers are given after the handshake, so a failed one uses none up.
    p->id = nextId++;
    ++sessions_;
  }
  changed.notify_all();
  note("peer " + std::to_string(p->id) + " connected");
  // Taken before the move empties p; the PeerState itself stays at the same address inside the
  // map.
  PeerState& ps = *p;
  peers[ps.id] = std::move(p);
  if (opts.onConnect) {
    Peer peer(ps);
    opts.onConnect(peer);
  }
}

void Server::serve(PeerState& p) {
  char buf[16384];
  size_t n = 0;
  int ret = SSL_read_ex(p.ssl, buf, sizeof buf, &n);
  if (ret != 1) {
    // SSL_get_error inspects the error queue, so it has to come before the clear.
    int err = SSL_get_error(p.ssl, ret);
    ERR_clear_error();
    // The read timed out or the record held no application data; the connection is kept.
    if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return;
    note("peer " + std::to_string(p.id) + " went away");
    p.closing = true;
    return;
  }
  p.in.append(buf, n);
  // at counts the bytes consumed. If p.in holds frames of 10 and 20 bytes plus 5 bytes of a third,
  // at ends at 30 and the 5 bytes wait for the next read.
  size_t at = 0;
  for (;;) {
    bnet::FrameView f;
    bnet::Cut cut = bnet::cut_frame(std::string_view(p.in).substr(at), f);
    if (cut == bnet::Cut::Need) break;
    if (cut == bnet::Cut::Bad) {
      note("peer " + std::to_string(p.id) + " sent a bad frame length; dropping it");
      p.closing = true;
      break;
    }
    Frame fr{p.id, f.opcode, static_cast<uint8_t>(p.in[at + 6]), std::string(f.payload)};
    at += f.size;
    char head[64];
    std::snprintf(head, sizeof head, "peer %d frame 0x%04X flag %u len %zu ", p.id, fr.opcode, fr.flag,
                  fr.payload.size());
    // A password change carries the old and the new password in the clear.
    note(head + (fr.opcode == op::Password ? std::string("(hidden)") : hexDump(fr.payload)));
    {
      // Recorded before the hook runs, and the lock is released first, so onFrame can call
      // frames() and find this frame there.
      std::lock_guard<std::mutex> hold(mu);
      got.push_back(fr);
    }
    changed.notify_all();
    if (opts.onFrame) {
      Peer peer(p);
      opts.onFrame(peer, fr);
    }
    // A hook that closed the peer ends the cutting; frames behind this one are not delivered.
    if (p.closing) break;
  }
  p.in.erase(0, at);
}

void Server::loop() {
  while (!stop) {
    // Slot 0 is the wake pipe, slot 1 the listener except under StallTcp, and the rest are peers
    // in the order of ids.
    std::vector<pollfd> fds{{wake[0], POLLIN, 0}};
    if (opts.mode != Mode::StallTcp) fds.push_back({listenFd, POLLIN, 0});
    std::vector<int> ids;
    for (auto& [id, p] : peers) {
      // Bytes the TLS layer already decrypted will not show on the socket.
      fds.push_back({p->fd, POLLIN, 0});
      ids.push_back(id);
    }
    bool buffered = false;
    for (auto& [id, p] : peers) buffered |= SSL_pending(p->ssl) > 0;
    ::poll(fds.data(), fds.size(), buffered ? 0 : 50);
    if (stop) break;
    char drain[64];
    while (::read(wake[0], drain, sizeof drain) > 0) {
    }

    std::deque<std::function<void(Peer&)>> todo;
    {
      std::lock_guard<std::mutex> hold(mu);
      // Swapping lets the steps run without mu; one that posts again queues for the next round.
      todo.swap(steps);
    }
    // Steps run for the peers present now. With no client connected, a step is dropped, not kept
    // for a later one.
    for (auto& step : todo)
      for (auto& [id, p] : peers) {
        Peer peer(*p);
        step(peer);
      }

    size_t first = 1;
    if (opts.mode != Mode::StallTcp) {
      if (fds[1].revents & POLLIN) acceptOne();
      first = 2;
    }
    for (size_t i = first; i < fds.size(); ++i) {
      // acceptOne() may have just added a peer that has no slot in fds, so slots are matched
      // through ids: with a listener, fds[2] belongs to ids[0].
      auto it = peers.find(ids[i - first]);
      if (it == peers.end()) continue;
      if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) || SSL_pending(it->second->ssl) > 0) serve(*it->second);
    }

    // Peers are erased here, after the hooks and steps have returned, so no Peer or map iterator
    // in use above is left dangling.
    for (auto it = peers.begin(); it != peers.end();) {
      if (!it->second->closing) {
        ++it;
        continue;
      }
      // Copied because the erase destroys the entry before the id is logged and passed to onClose.
      int id = it->first;
      SSL_free(it->second->ssl);
      ::close(it->second->fd);
      it = peers.erase(it);
      {
        std::lock_guard<std::mutex> hold(mu);
        ++closes_;
      }
      changed.notify_all();
      note("peer " + std::to_string(id) + " closed");
      if (opts.onClose) opts.onClose(id);
    }
  }
}

}  // namespace ts
