/*
 * Builds, writes out, reads back and checks the list of sizes and SHA-256 digests that guards the
 * tables. On the writing side Add is called for each table and Write turns the entries into text;
 * on the reading side ReadFrom parses that text and Mismatch compares a table's bytes with its
 * entry. Both sides hash through Digest, so the stored and the computed hexadecimal agree in form.
 */
#include "data/config/rows/TableManifest.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/Content.h"
#include "engine/services/Crypto.h"

namespace Korvel {
namespace {

std::string Digest(std::string_view bytes) { return engine::Crypto::ToHex(engine::Crypto::Sha256(bytes)); }

}  // namespace

std::optional<TableManifest> TableManifest::ReadFrom(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  std::error_code noFile;
  // The error_code overload doesn't throw: a path that can't be examined counts as absent.
  if (!std::filesystem::exists(file, noFile)) return std::nullopt;
  TableManifest manifest;
  try {
    // Parsing splits on whitespace and ends at the first line that doesn't fit, keeping the
    // entries before it. A file name must therefore hold no space.
    std::istringstream lines(engine::Content::Read(file));
    std::string name;
    Entry entry;
    while (lines >> name >> entry.size >> entry.digest) manifest.entries_[name] = entry;
  } catch (const std::exception&) {
    // Every table then fails to match, and the game says its data is damaged.
    manifest.entries_.clear();
  }
  return manifest;
}

void TableManifest::Add(const std::string& fileName, std::string_view bytes) {
  // Adding a name again replaces its entry.
  entries_[fileName] = {bytes.size(), Digest(bytes)};
}

std::string TableManifest::Write() const {
  std::string text;
  for (const auto& [name, entry] : entries_) text += fmt::format("{} {} {}\n", name, entry.size, entry.digest);
  return text;
}

std::string TableManifest::Mismatch(const std::string& fileName, std::string_view bytes) const {
  const auto found = entries_.find(fileName);
  if (found == entries_.end()) return "the manifest does not list it";
  // The cheap size test comes first, so bytes of the wrong length are never hashed.
  if (found->second.size != bytes.size())
    return fmt::format("it has {} bytes where the manifest says {}", bytes.size(), found->second.size);
  if (found->second.digest != Digest(bytes)) return "its digest is not the manifest's";
  return {};
}

}  // namespace Korvel
