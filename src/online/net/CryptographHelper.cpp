/*
 * Decodes Base64, turning a malformed text into an exception, and compares files by reading them
 * whole into memory.
 */
#include "online/net/CryptographHelper.h"

#include "engine/core/Content.h"
#include "engine/core/Error.h"

namespace CryptographHelper {

std::string Base64ToBinary(std::string_view src) {
  std::optional<std::string> bytes = engine::Crypto::FromBase64(src);
  if (!bytes) throw engine::Error("the text is not Base64");
  return std::move(*bytes);
}

bool CompareFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Tested before the read, so that a missing file or a folder gives false; the other overload
  // guards `b` likewise.
  if (!std::filesystem::is_regular_file(a)) return false;
  const std::string bytes = engine::Content::Read(a);
  return CompareFile(std::span(bytes), b);
}

bool CompareFile(std::span<const char> aa, const std::filesystem::path& b) {
  return std::filesystem::is_regular_file(b) && engine::Content::Read(b) == std::string_view(aa.data(), aa.size());
}

}  // namespace CryptographHelper
