// The loopback web server: a test authority and a server certificate made
// at start, an accept thread, and one thread per connection.
#include "web/web_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "link/link.h"
#include "net/http.h"
#include "net/tls.h"

namespace ts {

struct WebServer::Conn {
  int id = 0;
  int fd = -1;
  SSL* ssl = nullptr;
  std::string in;        // bytes read and not yet used
  size_t wsSent = 0;     // how many of the queued WebSocket sends went out
  bool ws = false;
};

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void webDie(const char* what) {
  ERR_print_errors_fp(stderr);
  throw std::runtime_error(std::string("web server: ") + what);
}

std::string lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

// A test authority and a server certificate it issued for localhost
// and the address 127.0.0.1; TLS 1.2 and 1.3 are offered.
SSL_CTX* makeContext(std::string& caPem) {
  EVP_PKEY* caKey = EVP_EC_gen("P-256");
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!caKey || !key) webDie("key");
  X509* ca = newCert(caKey, "Korvane Test Authority", nullptr, nullptr,
                     {{NID_basic_constraints, "critical,CA:TRUE"},
                      {NID_key_usage, "critical,keyCertSign,cRLSign"},
                      {NID_subject_key_identifier, "hash"}});
  X509* leaf = newCert(key, "localhost", ca, caKey,
                       {{NID_basic_constraints, "critical,CA:FALSE"},
                        {NID_ext_key_usage, "serverAuth"},
                        {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}});
  BIO* mem = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(mem, ca);
  char* text = nullptr;
  long len = BIO_get_mem_data(mem, &text);
  caPem.assign(text, static_cast<size_t>(len));
  BIO_free(mem);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx || !SSL_CTX_use_certificate(ctx, leaf) || !SSL_CTX_use_PrivateKey(ctx, key)) webDie("context");
  SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
  X509_free(ca);
  X509_free(leaf);
  EVP_PKEY_free(caKey);
  EVP_PKEY_free(key);
  return ctx;
}

// Waits for input in slices so that a stopping server is noticed; >0 bytes
// read, 0 nothing within `ms`, -1 closed or failed.
int readSome(SSL* ssl, int fd, std::string& into, int ms, const std::atomic<bool>& stop) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  while (!(ssl && SSL_pending(ssl) > 0)) {
    if (stop) return -1;
    pollfd p{fd, POLLIN, 0};
    int n = ::poll(&p, 1, 20);
    if (n > 0) break;
    if (n < 0 && errno != EINTR) return -1;
    if (Clock::now() >= until) return 0;
  }
  char buf[16384];
  if (ssl) {
    size_t got = 0;
    if (SSL_read_ex(ssl, buf, sizeof buf, &got) != 1) {
      int e = SSL_get_error(ssl, 0);
      ERR_clear_error();
      return e == SSL_ERROR_WANT_READ ? 0 : -1;
    }
    into.append(buf, got);
    return static_cast<int>(got);
  }
  ssize_t got = ::recv(fd, buf, sizeof buf, 0);
  if (got <= 0) return got < 0 && errno == EAGAIN ? 0 : -1;
  into.append(buf, static_cast<size_t>(got));
  return static_cast<int>(got);
}

bool writeAll(SSL* ssl, int fd, const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    if (ssl) {
      size_t put = 0;
      if (SSL_write_ex(ssl, bytes.data() + at, bytes.size() - at, &put) != 1) {
        ERR_clear_error();
        return false;
      }
      at += put;
    } else {
      ssize_t put = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (put <= 0) return false;
      at += static_cast<size_t>(put);
    }
  }
  return true;
}

std::string wsFrame(int opcode, const std::string& payload) {
  std::string f(1, static_cast<char>(0x80 | opcode));
  size_t n = payload.size();
  if (n <= 125) {
    f += static_cast<char>(n);
  } else if (n <= 65535) {
    f += static_cast<char>(126);
    f += static_cast<char>(n >> 8);
    f += static_cast<char>(n & 0xFF);
  } else {
    f += static_cast<char>(127);
    for (int i = 7; i >= 0; --i) f += static_cast<char>((static_cast<uint64_t>(n) >> (8 * i)) & 0xFF);
  }
  return f + payload;
}

// Cuts one client frame from `in`; false while it is incomplete.
bool cutWsFrame(std::string& in, WsFrame& f) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
  if (in.size() < 2) return false;
  size_t at = 2;
  uint64_t len = b(1) & 0x7F;
  if (len >= 126) {
    size_t w = len == 126 ? 2 : 8;
    if (in.size() < at + w) return false;
    len = 0;
    for (size_t i = 0; i < w; ++i) len = (len << 8) | b(at + i);
    at += w;
  }
  f.masked = b(1) & 0x80;
  size_t key = at;
  if (f.masked) at += 4;
  if (in.size() < at + len) return false;
  f.fin = b(0) & 0x80;
  f.opcode = b(0) & 0x0F;
  f.payload = in.substr(at, len);
  if (f.masked)
    for (size_t i = 0; i < f.payload.size(); ++i) f.payload[i] = static_cast<char>(f.payload[i] ^ in[key + i % 4]);
  in.erase(0, at + len);
  return true;
}

}  // namespace

std::string WebRequest::header(const std::string& name) const { return httpHeaderValue(head, name); }

bool WebRequest::has(const std::string& name) const {
  return lower(head).find("\r\n" + lower(name) + ":") != std::string::npos;
}

WebReply WebReply::make(int status, const std::string& body, const std::string& headers) {
  WebReply r;
  r.bytes = "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n" + headers + "\r\n" + body;
  return r;
}

WebServer::WebServer(WebOptions o) : opts(std::move(o)) {
  tls::init();
  if (opts.tls) ctx = makeContext(caPem_);
  listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  if (inet_pton(AF_INET, opts.address.c_str(), &a.sin_addr) != 1) webDie("address");
  if (::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listenFd, 32) != 0) webDie("bind");
  socklen_t len = sizeof a;
  getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) webDie("pipe");
  acceptThread = std::thread(&WebServer::acceptLoop, this);
}

WebServer::~WebServer() {
  stop = true;
  (void)!::write(wake[1], "x", 1);
  acceptThread.join();
  for (auto& t : threads) t.join();
  ::close(listenFd);
  ::close(wake[0]);
  ::close(wake[1]);
  SSL_CTX_free(static_cast<SSL_CTX*>(ctx));
}

std::string WebServer::url(const std::string& path) const {
  return std::string(opts.tls ? "https" : "http") + "://" + opts.address + ":" + std::to_string(port_) + path;
}

void WebServer::file(const std::string& path, std::string content, bool ranges) {
  std::lock_guard<std::mutex> hold(mu);
  files[path] = {std::move(content), ranges};
}

void WebServer::route(const std::string& path, WebHandler handler) {
  std::lock_guard<std::mutex> hold(mu);
  routes[path] = std::move(handler);
}

void WebServer::wsSendText(const std::string& text) { wsSendRaw(wsFrame(1, text)); }

void WebServer::wsSendRaw(const std::string& bytes) {
  std::lock_guard<std::mutex> hold(mu);
  wsOut.push_back(bytes);
}

std::vector<WebRequest> WebServer::requests() {
  std::lock_guard<std::mutex> hold(mu);
  return got;
}

std::vector<WsFrame> WebServer::wsFrames() {
  std::lock_guard<std::mutex> hold(mu);
  return frames;
}

int WebServer::wsOpen() {
  std::lock_guard<std::mutex> hold(mu);
  int n = 0;
  for (auto& c : conns) n += c->ws && c->fd >= 0;
  return n;
}

int WebServer::connections() {
  std::lock_guard<std::mutex> hold(mu);
  return accepted;
}

void WebServer::changedNow() { changed.notify_all(); }

bool WebServer::waitFor(const std::function<bool()>& pred, int ms) {
  auto until = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (pred()) return true;
    if (Clock::now() >= until) return pred();
    std::unique_lock<std::mutex> hold(mu);
    changed.wait_for(hold, std::chrono::milliseconds(5));
  }
}

void WebServer::acceptLoop() {
  while (!stop) {
    pollfd p[2] = {{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0 && errno != EINTR) return;
    if (stop) return;
    if (!(p[0].revents & POLLIN)) continue;
    int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    timeval tv{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    auto c = std::make_shared<Conn>();
    c->fd = fd;
    std::lock_guard<std::mutex> hold(mu);
    c->id = ++accepted;
    conns.push_back(c);
    threads.emplace_back(&WebServer::serve, this, c);
    changedNow();
  }
}

WebReply WebServer::answer(const WebRequest& req) {
  std::string path = req.target.substr(0, req.target.find('?'));
  std::unique_lock<std::mutex> hold(mu);
  if (auto r = routes.find(path); r != routes.end()) {
    WebHandler h = r->second;
    hold.unlock();
    return h(req);
  }
  auto f = files.find(path);
  if (f == files.end()) return WebReply::make(404, "");
  const std::string& content = f->second.first;
  std::string range = req.header("Range");
  if (!f->second.second || range.compare(0, 6, "bytes=") != 0) return WebReply::make(200, content);
  size_t from = std::strtoull(range.c_str() + 6, nullptr, 10);
  std::string size = std::to_string(content.size());
  if (from >= content.size()) return WebReply::make(416, "", "Content-Range: bytes */" + size + "\r\n");
  return WebReply::make(206, content.substr(from),
                        "Content-Range: bytes " + std::to_string(from) + "-" +
                            std::to_string(content.size() - 1) + "/" + size + "\r\n");
}

void WebServer::serve(std::shared_ptr<Conn> c) {
  bool ready = true;
  if (ctx) {
    c->ssl = SSL_new(static_cast<SSL_CTX*>(ctx));
    SSL_set_fd(c->ssl, c->fd);
    ready = SSL_accept(c->ssl) == 1;
    if (!ready) ERR_clear_error();
  }
  size_t end = std::string::npos;
  int fd = c->fd;
  bool notify = true;
  while (ready && (end = c->in.find("\r\n\r\n")) == std::string::npos)
    if (readSome(c->ssl, fd, c->in, 2000, stop) <= 0) break;
  if (end != std::string::npos) {
    WebRequest req;
    req.head = c->in.substr(0, end + 4);
    c->in.erase(0, end + 4);
    size_t sp1 = req.head.find(' '), sp2 = req.head.find(' ', sp1 + 1);
    req.method = req.head.substr(0, sp1);
    req.target = req.head.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t want = std::strtoull(req.header("Content-Length").c_str(), nullptr, 10);
    while (c->in.size() < want && readSome(c->ssl, fd, c->in, 2000, stop) > 0) {
    }
    req.body = c->in.substr(0, want);
    c->in.erase(0, want);
    {
      std::lock_guard<std::mutex> hold(mu);
      got.push_back(req);
      changedNow();
    }
    if (req.target == "/ws" && lower(req.header("Upgrade")) == "websocket") {
      serveWs(*c, req);
    } else {
      WebReply r = answer(req);
      notify = !r.bareClose;
      for (auto until = Clock::now() + std::chrono::milliseconds(r.delayMs); !stop && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      writeAll(c->ssl, fd, r.bytes.substr(0, r.stallAfter));
      if (r.stallAfter < r.bytes.size() && r.trickleMs >= 0) {
        for (size_t at = r.stallAfter; at < r.bytes.size() && !stop; ++at) {
          for (auto until = Clock::now() + std::chrono::milliseconds(r.trickleMs); !stop && Clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
          if (stop || !writeAll(c->ssl, fd, r.bytes.substr(at, 1))) break;
        }
      } else if (r.stallAfter < r.bytes.size() && r.resumeMs >= 0) {
        for (auto until = Clock::now() + std::chrono::milliseconds(r.resumeMs); !stop && Clock::now() < until;)
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        writeAll(c->ssl, fd, r.bytes.substr(r.stallAfter));
      } else if (r.stallAfter < r.bytes.size()) {
        std::string ignored;
        while (readSome(c->ssl, fd, ignored, 50, stop) >= 0) ignored.clear();
      }
    }
  }
  if (c->ssl && ready && notify) {
    SSL_shutdown(c->ssl);
    ERR_clear_error();
  }
  std::lock_guard<std::mutex> hold(mu);
  if (c->ssl) SSL_free(c->ssl);
  c->ssl = nullptr;
  ::close(fd);
  c->fd = -1;
  changedNow();
}

void WebServer::serveWs(Conn& c, const WebRequest& req) {
  std::string key = req.header("Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
  std::string accept = tls::base64(std::string(reinterpret_cast<char*>(digest), sizeof digest));
  if (!writeAll(c.ssl, c.fd, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Accept: " + accept + "\r\n\r\n"))
    return;
  {
    std::lock_guard<std::mutex> hold(mu);
    c.ws = true;
    c.wsSent = wsOut.size();
    changedNow();
  }
  for (;;) {
    std::vector<std::string> out;
    {
      std::lock_guard<std::mutex> hold(mu);
      out.assign(wsOut.begin() + static_cast<long>(c.wsSent), wsOut.end());
      c.wsSent = wsOut.size();
    }
    for (auto& bytes : out)
      if (!writeAll(c.ssl, c.fd, bytes)) return;
    WsFrame f;
    while (cutWsFrame(c.in, f)) {
      f.conn = c.id;
      std::function<void(const WsFrame&)> hook;
      {
        std::lock_guard<std::mutex> hold(mu);
        frames.push_back(f);
        hook = onWsFrame;
        changedNow();
      }
      if (hook) hook(f);
      if (f.opcode == 8) {
        writeAll(c.ssl, c.fd, wsFrame(8, f.payload));
        return;
      }
    }
    if (readSome(c.ssl, c.fd, c.in, 10, stop) < 0) return;
  }
}

}  // namespace ts
