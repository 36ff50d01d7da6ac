#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel {

// The sizes and digests of the exported tables. The export writes it beside them, so that the game can tell a
// damaged table from a good one before it reads a row.
class TableManifest {
 public:
  static constexpr std::string_view kFileName = "tables.manifest";

  // The manifest in that folder. Nothing when there is none; one that cannot be read holds no table.
  static std::optional<TableManifest> ReadFrom(const std::filesystem::path& folder);

  void Add(const std::string& fileName, std::string_view bytes);
  // One line a table: its file name, its size in bytes and its SHA-256 in hexadecimal.
  std::string Write() const;

  // Why these bytes are not the table of that file name; empty when they are.
  std::string Mismatch(const std::string& fileName, std::string_view bytes) const;

 private:
  struct Entry {
    size_t size = 0;
    std::string digest;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Korvel
