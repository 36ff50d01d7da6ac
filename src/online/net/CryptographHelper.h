#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/Crypto.h"

// Digests, ciphers and file comparisons. Bytes travel in std::string.
namespace CryptographHelper {

using HashFunction = std::string (*)(std::string_view bytes);

inline HashFunction Md5Instance() { return &engine::Crypto::Md5; }
inline HashFunction KeepClass() { return &engine::Crypto::Sha1; }

// 32 lower-case hexadecimal digits.
inline std::string Md5Bytes(std::string_view inputs) { return engine::Crypto::ToHex(Md5Instance()(inputs)); }
inline std::string Md5BytesTo32(std::string_view inputs) { return Md5Bytes(inputs); }
inline std::string Md5String(std::string_view source) { return Md5Bytes(source); }

// AES in CBC mode with PKCS#7 padding. A wrong key, vector or padding throws.
inline std::string Encrypt(std::string_view PlainBytes, std::string_view Key, std::string_view IV) {
  return engine::Crypto::AesEncrypt(PlainBytes, Key, IV);
}
inline std::string Decrypt(std::string_view encryptedBytes, std::string_view Key, std::string_view IV) {
  return engine::Crypto::AesDecrypt(encryptedBytes, Key, IV);
}

inline std::string Base64ToString(std::string_view src) { return engine::Crypto::ToBase64(src); }
// Throws for a text that is not Base64.
std::string Base64ToBinary(std::string_view src);
// Plain Base64: the key is not used.
inline std::string CrypfString(std::string_view source, std::string_view /*key*/ = {}) {
  return Base64ToString(source);
}

// False when a file is missing.
bool CompareFile(const std::filesystem::path& a, const std::filesystem::path& b);
bool CompareFile(std::span<const char> aa, const std::filesystem::path& b);

}  // namespace CryptographHelper
