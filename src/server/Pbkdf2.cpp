#include "server/Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace server {
namespace {

constexpr size_t kBlockBytes = SHA256_CBLOCK;
constexpr size_t kDigestBytes = SHA256_DIGEST_LENGTH;
using Digest = std::array<unsigned char, kDigestBytes>;

// The library's hash functions themselves, without the contexts of its higher layer: its own PBKDF2 copies an HMAC
// context, with an allocation, in every round, which costs several times the hashing.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

// HMAC-SHA256 of one key, whose two padded key blocks are hashed once for every message.
class Hmac {
 public:
  explicit Hmac(std::string_view key) {
    std::array<unsigned char, kBlockBytes> block{};
    if (key.size() > kBlockBytes) {
      SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block.data());
    } else {
      std::copy(key.begin(), key.end(), block.begin());
    }
    Start(inner_, block, 0x36);
    Start(outer_, block, 0x5c);
    OPENSSL_cleanse(block.data(), block.size());
  }
  ~Hmac() {
    OPENSSL_cleanse(&inner_, sizeof(inner_));
    OPENSSL_cleanse(&outer_, sizeof(outer_));
  }
  Hmac(const Hmac&) = delete;
  Hmac& operator=(const Hmac&) = delete;

  // The HMAC of the two parts one after the other.
  Digest Of(std::string_view first, std::string_view second = {}) const {
    Digest digest;
    SHA256_CTX context = inner_;
    SHA256_Update(&context, first.data(), first.size());
    SHA256_Update(&context, second.data(), second.size());
    SHA256_Final(digest.data(), &context);
    context = outer_;
    SHA256_Update(&context, digest.data(), digest.size());
    SHA256_Final(digest.data(), &context);
    return digest;
  }

 private:
  static void Start(SHA256_CTX& context, std::array<unsigned char, kBlockBytes> block, unsigned char pad) {
    for (unsigned char& byte : block) byte ^= pad;
    SHA256_Init(&context);
    SHA256_Update(&context, block.data(), block.size());
    OPENSSL_cleanse(block.data(), block.size());
  }

  SHA256_CTX inner_;
  SHA256_CTX outer_;
};

#pragma GCC diagnostic pop

std::string_view View(const Digest& digest) { return {reinterpret_cast<const char*>(digest.data()), digest.size()}; }

}  // namespace

std::string Pbkdf2HmacSha256(std::string_view password, std::string_view salt, int rounds, size_t bytes) {
  if (rounds < 1) throw std::invalid_argument("PBKDF2 needs a round at least");
  const Hmac hmac(password);
  std::string derived;
  derived.reserve(bytes);
  for (uint32_t index = 1; derived.size() < bytes; ++index) {
    const char counter[4] = {static_cast<char>(index >> 24), static_cast<char>(index >> 16),
                             static_cast<char>(index >> 8), static_cast<char>(index)};
    Digest round = hmac.Of(salt, std::string_view(counter, sizeof(counter)));
    Digest sum = round;
    for (int i = 1; i < rounds; ++i) {
      round = hmac.Of(View(round));
      for (size_t b = 0; b < kDigestBytes; ++b) sum[b] ^= round[b];
    }
    derived.append(View(sum).substr(0, std::min(kDigestBytes, bytes - derived.size())));
  }
  return derived;
}

}  // namespace server
