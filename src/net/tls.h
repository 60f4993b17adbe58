// The TLS layer: the one place that talks to the TLS library. Link clients
// (TLS 1.3, server key pinned, non-blocking), verified HTTPS clients
// (blocking), and the digests, MACs, Base64 and random bytes the protocol
// needs.
#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

// Serialises TLS handshakes process-wide: an HTTPS request holds it for its
// whole handshake, the link thread for each non-blocking handshake step.
std::mutex& tlsGlobalMutex();

namespace tls {

// Once per process: library set-up, and SIGPIPE ignored so that writing to a
// socket the peer closed fails with an error instead of ending the process.
void init();

// ---- crypto ---------------------------------------------------------------

// SHA-256 digest, 32 raw bytes.
std::string sha256(std::string_view data);
// HMAC-SHA-256, 32 raw bytes; empty when the computation fails.
std::string hmacSha256(std::string_view key, std::string_view msg);
// Standard Base64 with padding.
std::string base64(std::string_view data);
// Fills `out` from the library's generator; false when it has no entropy.
bool randomBytes(void* out, size_t n);
// Overwrites a secret's bytes in a way the compiler keeps, then clears it.
void wipe(std::string& secret);
// Lower-case hexadecimal of raw bytes.
std::string hex(std::string_view data);

// The pin of a public key: Base64 of the SHA-256 of its DER
// SubjectPublicKeyInfo (44 characters).
std::string spkiPin(std::string_view spkiDer);
// True for text of the pin's form: 43 Base64 characters and "=".
bool isPin(std::string_view s);

// ---- connections ----------------------------------------------------------

// One TLS connection over a socket; opaque to callers.
struct Conn;
struct ConnFree {
  void operator()(Conn* c) const;
};
// Frees the TLS state (no close notification) and closes an owned socket.
using ConnPtr = std::unique_ptr<Conn, ConnFree>;

// Result of one handshake step, read or write.
enum class Io { Ok, WantRead, WantWrite, Closed, Failed };

// A link client over the connected non-blocking socket `fd` (not owned):
// TLS 1.3 only, no chain verification (the caller checks the pin), SNI
// `serverName`. Null with `err` "RNG", "CONF" or "SETUP" on failure.
ConnPtr linkClient(int fd, const std::string& serverName, std::string& err);

// Time limits of a verified connection.
struct Limits {
  std::chrono::milliseconds connect{10000};    // the TCP connect, all addresses together
  std::chrono::milliseconds handshake{15000};  // the whole TLS handshake
};

// A non-blocking TCP socket connected to `host`:`port`, every address of the
// name tried in turn within `limit`; -1 on failure. The caller owns it.
int tcpConnect(const std::string& host, int port, std::chrono::milliseconds limit);
// Waits until `fd` is readable (or writable) for at most `ms`; false when
// the time ran out or the socket failed.
bool waitFd(int fd, bool forWrite, int ms);

// The public roots HTTPS trusts out of the box (PEM text).
extern const char kRootBundle[];
// The extra authority a test names in place of KORVANE_CA, under extraCaMu().
struct ExtraCaChoice {
  std::string path;
  bool set = false;
};
ExtraCaChoice& extraCaChoice();
std::mutex& extraCaMu();
// The PEM file of the extra trusted authority: KORVANE_CA unless a test
// named another with setExtraCaFile.
std::string extraCaFile();
// Tests: trust the authority in this PEM file instead of KORVANE_CA.
void setExtraCaFile(const std::string& path);

// An HTTPS connection to `host`:`port` over a non-blocking socket (owned):
// TLS 1.2 or newer with the chain verified against the built-in roots and
// those in the PEM file `extraCa` (none when empty), and the name checked.
// Each handshake step holds tlsGlobalMutex, never a wait for the peer. Null
// on failure with `err` "CONNECT", "CA", "RNG", "CONF", "SETUP", "TLS " +
// description (at most 119 characters; a handshake past its limit is "TLS
// handshake timed out") or "CERT".
ConnPtr connectVerified(const std::string& host, int port, std::string& err, const std::string& extraCa,
                        const Limits& limits = {});
// The same with extraCaFile() as the extra authority.
ConnPtr connectVerified(const std::string& host, int port, std::string& err, const Limits& limits = {});

// One handshake step (the whole handshake on a blocking socket). Failed sets
// `desc` to the library's description of the error.
Io handshake(Conn& c, std::string& desc);
// Writes up to `n` bytes; `put` is how many were taken.
Io write(Conn& c, const char* data, size_t n, size_t& put, std::string& desc);
// Reads up to `cap` bytes; `got` is how many arrived. Closed means the
// peer's close notification or the end of the stream.
Io read(Conn& c, char* buf, size_t cap, size_t& got, std::string& desc);
// Best-effort close notification; never waits.
void closeNotify(Conn& c);
// The socket under the connection.
int fd(const Conn& c);

// The pin of the peer's end-entity key. `hasCert` is false when the peer
// sent no certificate; the result is empty when the key cannot be encoded.
std::string peerPin(Conn& c, bool& hasCert);

}  // namespace tls
