// Certificates the loopback servers make for themselves at start.
#pragma once
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <utility>
#include <vector>

namespace ts {

// A week-long certificate for `key` named `cn`, issued by `issuer` (signed
// with `issuerKey`) or self-signed when `issuer` is null, carrying the
// given (NID, value) extensions. Throws std::runtime_error on failure.
X509* newCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey,
              const std::vector<std::pair<int, const char*>>& exts);

}  // namespace ts
