#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Encodings, digests and ciphers. Bytes travel in std::string.
namespace engine::Crypto {

// Standard Base64, with padding.
std::string ToBase64(std::string_view bytes);
// Skips white space; nothing for any other malformed text.
std::optional<std::string> FromBase64(std::string_view text);
// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// The digests as raw bytes.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
inline std::string Md5Hex(std::string_view bytes) { return ToHex(Md5(bytes)); }
// The keyed digest HMAC-SHA256, as raw bytes.
std::string HmacSha256(std::string_view key, std::string_view bytes);

// AES in CBC mode with PKCS#7 padding, for a key of 16, 24 or 32 bytes and a vector of 16. Any other size, and data
// that does not decrypt, throws std::invalid_argument.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::string AesDecrypt(std::string_view encrypted, std::string_view key, std::string_view vector);

// Bytes that nobody can predict; the game's seed has no effect on them.
std::string SecureRandomBytes(size_t count);
// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace engine::Crypto
