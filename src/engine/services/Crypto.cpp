/*
 * Wraps OpenSSL's digests, HMAC, AES, Base64 and random bytes in functions that take and return
 * byte strings. Result strings get their size before OpenSSL writes into them, and are cut
 * afterwards where the true length is known only then. A failed digest, cipher or random call
 * throws, while malformed Base64 gives nothing.
 */
#include "engine/services/Crypto.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace engine::Crypto {
namespace {

constexpr size_t kAesBlockSize = 16;

const unsigned char* Input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
  std::string digest(EVP_MD_get_size(algorithm), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Output(digest), nullptr, algorithm, nullptr)) {
    throw std::runtime_error(fmt::format("The digest {} is not available", EVP_MD_get0_name(algorithm)));
  }
  return digest;
}

// The cipher call gets only a pointer to the key, so the length has to pick the variant here.
const EVP_CIPHER* AesForKey(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("An AES key has 16, 24 or 32 bytes");
  }
}

std::string RunAes(std::string_view bytes, std::string_view key, std::string_view vector, bool encrypts) {
  // OpenSSL reads 16 bytes from the vector without knowing its length, so a shorter one has to
  // stop here.
  if (vector.size() != kAesBlockSize) throw std::invalid_argument("An AES vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting, so 16 bytes become 32, and one more block is room
  // enough.
  std::string result(bytes.size() + kAesBlockSize, '\0');
  int body = 0, tail = 0;
  // The final call writes behind what the update wrote. When decrypting, it also checks the length
  // and the padding, so a wrong key mostly shows there, though by chance the padding can still
  // look right.
  if (!EVP_CipherInit_ex(context.get(), AesForKey(key), nullptr, Input(key), Input(vector), encrypts) ||
      !EVP_CipherUpdate(context.get(), Output(result), &body, Input(bytes), Size(bytes)) ||
      !EVP_CipherFinal_ex(context.get(), Output(result) + body, &tail)) {
    throw std::invalid_argument("The data does not fit the AES key");
  }
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Each 3 bytes, or a last group of fewer, give 4 digits: 4 bytes need (4 + 2) / 3 * 4 = 8.
  // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Output(text), Input(bytes), Size(bytes));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes a '=' anywhere for a zero digit and drops some trailing rubbish, so the shape is checked here.
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Everything from the first non-digit on must be padding: "TQ==" leaves "==", but "T=Q=" leaves
  // "=Q=" and is refused.
  const std::string padding = compact.substr(std::min(compact.find_first_not_of(kDigits), compact.size()));
  if (compact.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) return std::nullopt;

  std::string bytes(compact.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Output(bytes), Input(compact), Size(compact)) < 0) return std::nullopt;
  // The decoder counts padding as zero bytes: "TQ==" gives 3 bytes, of which only 1 is data.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  std::string text;
  // As a signed char, a byte from 0x80 up would be formatted as a negative number.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha1(std::string_view bytes) { return Digest(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), Size(key), Input(bytes), bytes.size(), Output(digest), &size)) {
    throw std::runtime_error("HMAC-SHA256 is not available");
  }
  digest.resize(size);
  return digest;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
  return RunAes(plain, key, vector, true);
}

std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view vector) {
  return RunAes(encrypted, key, vector, false);
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // RAND_bytes reports failure as 0 or -1, so only 1 may pass.
  if (RAND_bytes(Output(bytes), Size(bytes)) != 1) throw std::runtime_error("The system gives no random bytes");
  return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both, so the sizes must match first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::Crypto
