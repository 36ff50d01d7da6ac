#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Pictures rasterised in earlier runs, one file each, so that a returning player's first look at a panel reads its art
// instead of drawing it again. A file names everything its picture was drawn from; one that names something else, is
// cut short or fails its checksum counts as missing, and is replaced when the picture is kept again. Pictures can be
// found and kept from several threads at once.
class AtlasCache {
 public:
  // More than this on disk, and the folder starts afresh.
  static constexpr uintmax_t kBudgetBytes = 256 << 20;

  explicit AtlasCache(std::filesystem::path folder, uintmax_t budgetBytes = kBudgetBytes)
      : folder_(std::move(folder)), budgetBytes_(budgetBytes) {}

  // The picture kept for `key`, when its file is sound.
  std::optional<Bitmap> Find(std::string_view key) const;
  // Whether a file is kept for `key` and of the right length, without reading its pixels.
  bool Has(std::string_view key) const;
  // Keeps the picture for later runs. Failing to write costs only the next run a rasterisation, so after the first
  // failure, whose reason it gives for the log, it no longer tries.
  [[nodiscard]] std::optional<std::string> Keep(std::string_view key, const Bitmap& picture);

 private:
  std::filesystem::path FileOf(std::string_view key) const;
  void MakeRoom(uintmax_t bytes);

  const std::filesystem::path folder_;
  const uintmax_t budgetBytes_;
  std::mutex mutex_;                      // over what follows, and over writing to the folder
  std::optional<uintmax_t> bytesOnDisk_;  // counted at the first write
  bool failed_ = false;
};

}  // namespace engine
