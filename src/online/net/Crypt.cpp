/*
 * Scrambles bytes by XOR with a repeating key and wraps them in Base64 so that they travel as
 * text. XOR undoes itself, so a second pass with the same key restores the bytes.
 */
#include "online/net/Crypt.h"

#include "engine/core/Error.h"
#include "engine/services/Crypto.h"
#include "engine/services/Random.h"

namespace Korvel::Crypt {

std::string XOR(std::string_view content, std::string_view key) {
  std::string result(content);
  Encrypt(result, key);
  return result;
}

void Encrypt(std::span<char> bytes, std::string_view key) {
  if (key.empty()) throw engine::Error("the scrambling key is empty");
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

std::string EncryptText(std::string_view text, std::string_view key) {
  return engine::Crypto::ToBase64(XOR(text, key));
}

std::string EncryptBytes(std::string& bytes, std::string_view key) {
  uint64_t sum = 0;
  for (const unsigned char byte : bytes) sum += byte;
  // The sum must be taken before Encrypt changes the bytes. A sum of 1002 leaves 2, and with a
  // draw of 7 that makes 207, padded to 00207.
  const uint64_t prefix = sum % 1000 * 100 + engine::Random::Side().Range(1, 99);
  Encrypt(bytes, key);
  return fmt::format("{:05}{}", prefix, engine::Crypto::ToBase64(bytes));
}

}  // namespace Korvel::Crypt
