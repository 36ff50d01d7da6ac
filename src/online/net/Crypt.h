#pragma once

#include <span>
#include <string>
#include <string_view>

// The scrambling that the server expects of request bodies. It hides nothing from a determined reader.
namespace Korvel::Crypt {

// Each byte combined with the key, which repeats. An empty key throws.
std::string XOR(std::string_view content, std::string_view key);
// The same in place.
void Encrypt(std::span<char> bytes, std::string_view key);
// Base64 of the scrambled text.
std::string EncryptText(std::string_view text, std::string_view key);
// Five check digits of the plain bytes, then Base64 of the scrambled ones, as which `bytes` is left.
std::string EncryptBytes(std::string& bytes, std::string_view key);

}  // namespace Korvel::Crypt
