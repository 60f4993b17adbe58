// The TLS layer over OpenSSL: connections for the links and for HTTPS.
#include "net/tls.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "net/settings.h"

std::mutex& tlsGlobalMutex() {
  static std::mutex m;
  return m;
}

namespace tls {

struct Conn {
  SSL_CTX* ctx = nullptr;
  SSL* ssl = nullptr;
  int fd = -1;
  bool ownsFd = false;
};

void ConnFree::operator()(Conn* c) const {
  if (!c) return;
  SSL_free(c->ssl);
  SSL_CTX_free(c->ctx);
  if (c->ownsFd && c->fd >= 0) ::close(c->fd);
  delete c;
}

// OpenSSL frees its state at exit unless its first initialisation says
// otherwise, and a request or download still running on its detached worker
// would then work on freed state; the end of the process frees it anyway.
// Run before main, ahead of any first use.
__attribute__((constructor)) static void keepOpenSslToTheEnd() { OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr); }

void init() {
  static std::once_flag once;
  std::call_once(once, [] {
    OPENSSL_init_ssl(0, nullptr);
    signal(SIGPIPE, SIG_IGN);
  });
}

namespace {

// The library's text for the oldest queued error, or the system's for a
// failed socket call, or a fixed text when neither says anything.
std::string describe(int sslErr, size_t maxLen) {
  char buf[256] = {0};
  unsigned long e = ERR_get_error();
  if (e)
    ERR_error_string_n(e, buf, sizeof buf);
  else if (sslErr == SSL_ERROR_SYSCALL && errno)
    std::snprintf(buf, sizeof buf, "%s", std::strerror(errno));
  else if (sslErr == SSL_ERROR_SYSCALL)
    std::snprintf(buf, sizeof buf, "unexpected end of stream");
  else
    std::snprintf(buf, sizeof buf, "TLS error %d", sslErr);
  ERR_clear_error();
  std::string s = buf;
  if (s.size() > maxLen) s.resize(maxLen);
  return s;
}

Io classify(SSL* ssl, int ret, std::string& desc) {
  int err = SSL_get_error(ssl, ret);
  switch (err) {
    case SSL_ERROR_WANT_READ: return Io::WantRead;
    case SSL_ERROR_WANT_WRITE: return Io::WantWrite;
    case SSL_ERROR_ZERO_RETURN: return Io::Closed;
    default: desc = describe(err, 159); return Io::Failed;
  }
}

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Starts a non-blocking connect and waits for it until `deadline`.
bool connectBy(int fd, const addrinfo* a, Clock::time_point deadline) {
  if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS) return false;
  if (!waitFd(fd, true, msLeft(deadline))) return false;
  int err = 0;
  socklen_t len = sizeof err;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

bool isIpAddress(const std::string& host) {
  unsigned char buf[16];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

}  // namespace

int tcpConnect(const std::string& host, int port, std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* res = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &res) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = res; a && Clock::now() < deadline; a = a->ai_next) {
    fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
    if (fd < 0) continue;
    if (connectBy(fd, a, deadline)) break;
    ::close(fd);
    fd = -1;
  }
  freeaddrinfo(res);
  if (fd >= 0) {
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  }
  return fd;
}

bool waitFd(int fd, bool forWrite, int ms) {
  pollfd p{fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    int n = ::poll(&p, 1, msLeft(deadline));
    if (n > 0) return true;  // errors and hang-ups show in the next call on the socket
    if (n == 0 || errno != EINTR) return false;
  }
}

// ---- crypto ---------------------------------------------------------------

std::string sha256(std::string_view data) {
  unsigned char md[32];
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), md, &n, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<char*>(md), 32);
}

std::string hmacSha256(std::string_view key, std::string_view msg) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(msg.data()), msg.size(), md, &n) ||
      n != 32)
    return {};
  return std::string(reinterpret_cast<char*>(md), n);
}

std::string base64(std::string_view data) {
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  out.resize(n > 0 ? n : 0);
  return out;
}

bool randomBytes(void* out, size_t n) {
  return RAND_bytes(static_cast<unsigned char*>(out), static_cast<int>(n)) == 1;
}

void wipe(std::string& secret) {
  if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
  secret.clear();
}

std::string hex(std::string_view data) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (unsigned char c : data) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string spkiPin(std::string_view spkiDer) { return base64(sha256(spkiDer)); }

bool isPin(std::string_view s) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (s.size() != 44 || s[43] != '=') return false;
  for (size_t i = 0; i < 43; ++i)
    if (!std::memchr(alphabet, s[i], 64)) return false;
  return true;
}

// ---- connections ----------------------------------------------------------

ConnPtr linkClient(int fd, const std::string& serverName, std::string& err) {
  init();
  ERR_clear_error();
  if (RAND_status() != 1) {
    err = "RNG";
    return nullptr;
  }
  ConnPtr c(new Conn);
  c->fd = fd;
  c->ctx = SSL_CTX_new(TLS_client_method());
  if (!c->ctx || !SSL_CTX_set_min_proto_version(c->ctx, TLS1_3_VERSION) ||
      !SSL_CTX_set_max_proto_version(c->ctx, TLS1_3_VERSION)) {
    err = "CONF";
    ERR_clear_error();
    return nullptr;
  }
  // The chain is not verified: the pin on the server's key takes its place.
  SSL_CTX_set_verify(c->ctx, SSL_VERIFY_NONE, nullptr);
  // A peer that drops the connection without a close notification is an
  // ordinary close here, not a protocol error.
  SSL_CTX_set_options(c->ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
  // The outbound buffer may grow between retries of one write.
  SSL_CTX_set_mode(c->ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  c->ssl = SSL_new(c->ctx);
  if (!c->ssl || !SSL_set_tlsext_host_name(c->ssl, serverName.c_str()) || !SSL_set_fd(c->ssl, fd)) {
    err = "SETUP";
    ERR_clear_error();
    return nullptr;
  }
  SSL_set_connect_state(c->ssl);
  return c;
}

namespace {

// Never destroyed: an HTTPS worker may still connect while the process
// exits. In static storage, so that the test support can find the choice by
// its address and put it back whole.
alignas(ExtraCaChoice) unsigned char choiceStorage[sizeof(ExtraCaChoice)];
alignas(std::mutex) unsigned char choiceLockStorage[sizeof(std::mutex)];

// The built-in roots, parsed once per process; certificates that fail to
// parse are skipped. Empty when none parsed.
// Kept for the life of the process (workers may still be verifying while it
// exits), so never freed.
const std::vector<X509*>& rootCerts() {
  static const std::vector<X509*>* certs = [] {
    auto* out = new std::vector<X509*>;
    BIO* mem = BIO_new_mem_buf(kRootBundle, -1);
    while (mem) {
      X509* x = PEM_read_bio_X509(mem, nullptr, nullptr, nullptr);
      if (!x) break;
      out->push_back(x);
    }
    BIO_free(mem);
    ERR_clear_error();
    return out;
  }();
  return *certs;
}

// Trusts the built-in roots and the extra authority's file.
bool loadAuthorities(SSL_CTX* ctx, const std::string& extraCa) {
  const auto& roots = rootCerts();
  if (roots.empty()) return false;
  X509_STORE* store = SSL_CTX_get_cert_store(ctx);
  for (X509* x : roots)
    if (X509_STORE_add_cert(store, x) != 1) return false;
  return extraCa.empty() || SSL_CTX_load_verify_locations(ctx, extraCa.c_str(), nullptr) == 1;
}

}  // namespace

ExtraCaChoice& extraCaChoice() {
  static ExtraCaChoice* e = new (choiceStorage) ExtraCaChoice;
  return *e;
}

std::mutex& extraCaMu() {
  static std::mutex* m = new (choiceLockStorage) std::mutex;
  return *m;
}

std::string extraCaFile() {
  std::lock_guard<std::mutex> hold(extraCaMu());
  const ExtraCaChoice& e = extraCaChoice();
  return e.set ? e.path : netSettings().caFile;
}

void setExtraCaFile(const std::string& path) {
  std::lock_guard<std::mutex> hold(extraCaMu());
  extraCaChoice() = ExtraCaChoice{path, true};
}

ConnPtr connectVerified(const std::string& host, int port, std::string& err, const Limits& limits) {
  return connectVerified(host, port, err, extraCaFile(), limits);
}

ConnPtr connectVerified(const std::string& host, int port, std::string& err, const std::string& extraCa,
                        const Limits& limits) {
  init();
  ERR_clear_error();
  int fd = tcpConnect(host, port, limits.connect);
  if (fd < 0) {
    err = "CONNECT";
    return nullptr;
  }
  ConnPtr c(new Conn);
  c->fd = fd;
  c->ownsFd = true;
  c->ctx = SSL_CTX_new(TLS_client_method());
  if (!c->ctx || !loadAuthorities(c->ctx, extraCa)) {
    err = c->ctx ? "CA" : "CONF";
    ERR_clear_error();
    return nullptr;
  }
  if (RAND_status() != 1) {
    err = "RNG";
    return nullptr;
  }
  if (!SSL_CTX_set_min_proto_version(c->ctx, TLS1_2_VERSION)) {
    err = "CONF";
    ERR_clear_error();
    return nullptr;
  }
  SSL_CTX_set_verify(c->ctx, SSL_VERIFY_PEER, nullptr);
  // No SSL_OP_IGNORE_UNEXPECTED_EOF: a body that runs to the close must end
  // with the server's close notification, or a cut-off reply would pass for
  // whole; a bare TCP close reads as a failure.
  SSL_CTX_set_mode(c->ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  c->ssl = SSL_new(c->ctx);
  bool named = c->ssl && SSL_set_fd(c->ssl, fd);
  if (named && isIpAddress(host)) {
    named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(c->ssl), host.c_str()) == 1;
  } else if (named) {
    named = SSL_set_tlsext_host_name(c->ssl, host.c_str()) && SSL_set1_host(c->ssl, host.c_str());
  }
  if (!named) {
    err = "SETUP";
    ERR_clear_error();
    return nullptr;
  }
  SSL_set_connect_state(c->ssl);
  // The mutex is held for one step at a time, never while waiting for the
  // peer, so a slow server cannot hold up the links' handshakes.
  auto deadline = Clock::now() + limits.handshake;
  std::string desc;
  Io r;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(tlsGlobalMutex());
      r = handshake(*c, desc);
    }
    if (r != Io::WantRead && r != Io::WantWrite) break;
    if (!waitFd(fd, r == Io::WantWrite, msLeft(deadline))) {
      err = "TLS handshake timed out";
      return nullptr;
    }
  }
  if (r != Io::Ok) {
    if (desc.empty()) desc = "connection closed";
    err = "TLS " + desc.substr(0, 119);
    return nullptr;
  }
  if (SSL_get_verify_result(c->ssl) != X509_V_OK) {
    err = "CERT";
    return nullptr;
  }
  return c;
}

Io handshake(Conn& c, std::string& desc) {
  ERR_clear_error();
  errno = 0;
  int ret = SSL_do_handshake(c.ssl);
  return ret == 1 ? Io::Ok : classify(c.ssl, ret, desc);
}

Io write(Conn& c, const char* data, size_t n, size_t& put, std::string& desc) {
  put = 0;
  if (n == 0) return Io::Ok;
  ERR_clear_error();
  errno = 0;
  int ret = SSL_write_ex(c.ssl, data, n, &put);
  return ret == 1 ? Io::Ok : classify(c.ssl, ret, desc);
}

Io read(Conn& c, char* buf, size_t cap, size_t& got, std::string& desc) {
  got = 0;
  ERR_clear_error();
  errno = 0;
  int ret = SSL_read_ex(c.ssl, buf, cap, &got);
  return ret == 1 ? Io::Ok : classify(c.ssl, ret, desc);
}

void closeNotify(Conn& c) {
  ERR_clear_error();
  SSL_shutdown(c.ssl);
  ERR_clear_error();
}

int fd(const Conn& c) { return c.fd; }

std::string peerPin(Conn& c, bool& hasCert) {
  X509* cert = SSL_get0_peer_certificate(c.ssl);
  hasCert = cert != nullptr;
  if (!cert) return {};
  EVP_PKEY* key = X509_get0_pubkey(cert);
  if (!key) return {};
  int n = i2d_PUBKEY(key, nullptr);
  // Keys whose DER does not fit the 2048-byte budget count as not encoded.
  if (n <= 0 || n > 2048) return {};
  std::string der(static_cast<size_t>(n), '\0');
  auto* p = reinterpret_cast<unsigned char*>(der.data());
  if (i2d_PUBKEY(key, &p) != n) return {};
  ERR_clear_error();
  return spkiPin(der);
}

}  // namespace tls
