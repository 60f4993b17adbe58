/*
 * Builds one X.509 certificate in memory, signs it with SHA-256 and hands it to the caller, who
 * frees it. A failed extension or signature prints OpenSSL's error queue and throws.
 */
#include "link/certs.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <stdexcept>
#include <string>

namespace ts {

namespace {

[[noreturn]] void certDie(const char* what) {
  ERR_print_errors_fp(stderr);
  throw std::runtime_error(std::string("test certificate: ") + what);
}

}  // namespace

X509* newCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey,
              const std::vector<std::pair<int, const char*>>& exts) {
  X509* cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, which extensions require.
  X509_set_version(cert, 2);
  uint64_t serial = 0;
  RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
  // The shift clears the top bit, so the serial encodes in at most eight bytes.
  ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert), serial >> 1);
  // Backdated an hour for clients whose clock runs behind.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
  X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, issuer ? issuer : cert, cert, nullptr, nullptr, 0);
  for (const auto& [nid, value] : exts) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    if (!ext) {
      X509_free(cert);
      certDie("extension");
    }
    // Adds a copy, so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  if (!X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256())) {
    X509_free(cert);
    certDie("sign");
  }
  return cert;
}

}  // namespace ts
