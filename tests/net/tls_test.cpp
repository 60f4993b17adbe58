// The TLS layer: crypto helpers against published vectors, and the verified
// HTTPS client against the test server's certificate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bnet/codec/bnet.h"
#include "link/link.h"
#include "net/tls.h"
#include "support/fixture.h"

namespace {

TEST(TlsCrypto, KnownVectors) {
  EXPECT_EQ(tls::hex(tls::sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(tls::base64(tls::sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  // RFC 4231 test case 2.
  EXPECT_EQ(tls::hex(tls::hmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  struct Case {
    const char* in;
    const char* out;
  };
  for (auto c : std::vector<Case>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}})
    EXPECT_EQ(tls::base64(c.in), c.out);
}

TEST(TlsCrypto, PinForm) {
  struct Case {
    std::string pin;
    bool ok;
  };
  std::string good = tls::spkiPin("any key bytes");
  for (auto& c : std::vector<Case>{{good, true},
                                   {"", false},
                                   {good.substr(0, 43), false},
                                   {good.substr(0, 43) + "A", false},
                                   {"!" + good.substr(1), false},
                                   {good + "=", false}})
    EXPECT_EQ(tls::isPin(c.pin), c.ok) << c.pin;
  EXPECT_EQ(good.size(), 44u);
}

TEST(TlsCrypto, RandomBytesDiffer) {
  char a[16], b[16];
  ASSERT_TRUE(tls::randomBytes(a, sizeof a));
  ASSERT_TRUE(tls::randomBytes(b, sizeof b));
  EXPECT_NE(std::string(a, 16), std::string(b, 16));
}

// A PEM file for the extra trusted authority, removed afterwards.
class TlsWeb : public ::testing::Test {
 protected:
  void trust(const std::string& pem) {
    dir = zt::makeTempDir("tlsweb");
    ca = (dir / "ca.pem").string();
    zt::writeText(ca, pem);
  }
  void TearDown() override {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::string ca;
};

TEST_F(TlsWeb, TrustedCertificateConnectsAndCarriesBytes) {
  ts::Options o;
  o.onFrame = [](ts::Peer& p, const ts::Frame& f) { p.send(f.opcode, f.payload); };
  ts::Server server(o);
  trust(server.certPem());
  for (const char* host : {"localhost", "127.0.0.1"}) {
    SCOPED_TRACE(host);
    std::string err;
    tls::ConnPtr c = tls::connectVerified(host, server.port(), err, ca);
    ASSERT_TRUE(c) << err;
    std::string frame = bnet::make_frame(0x0042, "echo"), desc;
    size_t put = 0;
    ASSERT_EQ(tls::write(*c, frame.data(), frame.size(), put, desc), tls::Io::Ok);
    EXPECT_EQ(put, frame.size());
    std::string in;
    while (in.size() < frame.size()) {
      char buf[256];
      size_t got = 0;
      tls::Io r = tls::read(*c, buf, sizeof buf, got, desc);
      ASSERT_TRUE(r == tls::Io::Ok || r == tls::Io::WantRead) << desc;
      in.append(buf, got);
    }
    EXPECT_EQ(in, frame);
    tls::closeNotify(*c);
  }
}

TEST_F(TlsWeb, FailureStages) {
  ts::Server server;
  trust("not a certificate\n");
  std::string err;
  EXPECT_FALSE(tls::connectVerified("127.0.0.1", server.port(), err, ca));
  EXPECT_EQ(err, "CA");
}

TEST(TlsWebUntrusted, UnknownAuthorityFailsInHandshake) {
  ts::Server server;
  std::string err;
  EXPECT_FALSE(tls::connectVerified("127.0.0.1", server.port(), err, ""));
  EXPECT_EQ(err.rfind("TLS ", 0), 0u) << err;
  EXPECT_LE(err.size(), 4u + 119u);
  int freePort;
  { freePort = ts::Server().port(); }
  EXPECT_FALSE(tls::connectVerified("127.0.0.1", freePort, err, ""));
  EXPECT_EQ(err, "CONNECT");
}

TEST_F(TlsWeb, NameMustMatchCertificate) {
  ts::Options o;
  o.address = "127.0.0.2";
  ts::Server server(o);
  trust(server.certPem());
  std::string err;
  // The certificate names localhost and 127.0.0.1 only.
  EXPECT_FALSE(tls::connectVerified("127.0.0.2", server.port(), err, ca));
  EXPECT_EQ(err.rfind("TLS ", 0), 0u) << err;
}

}  // namespace
