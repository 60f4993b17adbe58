// The helpers every update path shares: which of two versions is newer, the
// digest a downloaded file is checked against, and quoting for the shell.
#include <openssl/evp.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "common/common.h"
#include "text_num.h"

int versionCmp(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  for (;;) {
    std::string pa, pb;
    // A used-up text (a trailing "." gives nothing more) reads as 0.
    bool ra = static_cast<bool>(std::getline(sa, pa, '.'));
    bool rb = static_cast<bool>(std::getline(sb, pb, '.'));
    if (!ra && !rb) return 0;
    const int64_t va = ra ? textnum::atoI64(pa) : 0, vb = rb ? textnum::atoI64(pb) : 0;
    if (va != vb) return va < vb ? -1 : 1;
  }
}

std::string sha256FileHex(const std::string& path) {
  FILE* f = wfopen(widen(path), L"rb");
  if (!f) return "";
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  std::vector<unsigned char> block(1 << 20);
  size_t n;
  while ((n = std::fread(block.data(), 1, block.size(), f)) > 0) EVP_DigestUpdate(ctx, block.data(), n);
  unsigned char md[32];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx, md, &len);
  EVP_MD_CTX_free(ctx);
  std::fclose(f);
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 15];
  }
  return out;
}

std::string shellQuote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}
