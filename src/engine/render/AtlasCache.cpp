#include "engine/render/AtlasCache.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'B', 'S', 'A', 'R', 'T', '0', '0', '2'};
constexpr uint32_t kLargestSide = 4096;

// What precedes the key and the pixels.
struct Header {
  char magic[8];
  uint32_t keyBytes;
  uint32_t width;
  uint32_t height;
  uint32_t unused;
  uint64_t checksum;  // of the key and the pixels
};

uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull) {
  const auto* byte = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ byte[i]) * 1099511628211ull;
  return hash;
}

// FNV-1a over 64-bit words in four lanes, which a core works on side by side: a picture of a few megabytes is checked
// in a fraction of a millisecond. Any one word changed changes its lane, and so the sum.
uint64_t PixelsChecksum(const Pixel* pixels, size_t count, uint64_t seed) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t lanes[4] = {seed, seed ^ 1, seed ^ 2, seed ^ 3};
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
  const size_t size = count * sizeof(Pixel);
  size_t at = 0;
  for (; at + sizeof lanes <= size; at += sizeof lanes) {
    for (int lane = 0; lane < 4; ++lane) {
      uint64_t word;
      std::memcpy(&word, bytes + at + lane * sizeof word, sizeof word);
      lanes[lane] = (lanes[lane] ^ word) * kPrime;
    }
  }
  uint64_t sum = Fnv1a(bytes + at, size - at);
  for (const uint64_t lane : lanes) sum = (sum ^ lane) * kPrime;
  return sum;
}

uint64_t ChecksumOf(std::string_view key, const Pixel* pixels, size_t count) {
  return PixelsChecksum(pixels, count, Fnv1a(key.data(), key.size()));
}

// The header of a file kept for `key`, read up to its pixels, when it names that key.
std::optional<Header> ReadHeader(std::istream& file, std::string_view key) {
  Header header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.keyBytes != key.size()) return std::nullopt;
  if (header.width == 0 || header.height == 0 || header.width > kLargestSide || header.height > kLargestSide) {
    return std::nullopt;
  }
  std::string storedKey(key.size(), '\0');
  if (!file.read(storedKey.data(), static_cast<std::streamsize>(storedKey.size())) || storedKey != key) {
    return std::nullopt;
  }
  return header;
}

}  // namespace

fs::path AtlasCache::FileOf(std::string_view key) const {
  return folder_ / fmt::format("{:016x}.px", Fnv1a(key.data(), key.size()));
}

std::optional<Bitmap> AtlasCache::Find(std::string_view key) const {
  std::ifstream file(FileOf(key), std::ios::binary);
  const std::optional<Header> header = ReadHeader(file, key);
  if (!header) return std::nullopt;
  Bitmap picture(static_cast<int>(header->width), static_cast<int>(header->height));
  const size_t count = static_cast<size_t>(header->width) * header->height;
  if (!file.read(reinterpret_cast<char*>(picture.Data()), static_cast<std::streamsize>(count * sizeof(Pixel))) ||
      file.peek() != std::ifstream::traits_type::eof() || ChecksumOf(key, picture.Data(), count) != header->checksum) {
    return std::nullopt;
  }
  return picture;
}

bool AtlasCache::Has(std::string_view key) const {
  std::ifstream file(FileOf(key), std::ios::binary);
  const std::optional<Header> header = ReadHeader(file, key);
  if (!header) return false;
  const std::streamoff pixels = static_cast<std::streamoff>(header->width) * header->height * sizeof(Pixel);
  const std::streamoff start = file.tellg();
  return file.seekg(0, std::ios::end) && file.tellg() == start + pixels;
}

std::optional<std::string> AtlasCache::Keep(std::string_view key, const Bitmap& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return std::nullopt;
  const size_t count = static_cast<size_t>(picture.Width()) * picture.Height();
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.keyBytes = static_cast<uint32_t>(key.size());
  header.width = static_cast<uint32_t>(picture.Width());
  header.height = static_cast<uint32_t>(picture.Height());
  header.checksum = ChecksumOf(key, picture.Data(), count);
  const uintmax_t bytes = sizeof header + key.size() + count * sizeof(Pixel);
  const std::lock_guard lock(mutex_);
  if (failed_) return std::nullopt;
  try {
    MakeRoom(bytes);
    // Written aside and then renamed, so that a run stopped halfway leaves no half of a picture under its name.
    const fs::path target = FileOf(key);
    fs::path written = target;
    written += fmt::format(".{}", getpid());
    {
      std::ofstream file(written, std::ios::binary | std::ios::trunc);
      file.write(reinterpret_cast<const char*>(&header), sizeof header);
      file.write(key.data(), static_cast<std::streamsize>(key.size()));
      file.write(reinterpret_cast<const char*>(picture.Data()), static_cast<std::streamsize>(count * sizeof(Pixel)));
      file.close();
      if (!file) {
        std::error_code ignored;
        fs::remove(written, ignored);
        throw std::runtime_error("cannot write " + written.string());
      }
    }
    fs::rename(written, target);
    *bytesOnDisk_ += bytes;
    return std::nullopt;
  } catch (const std::exception& error) {
    failed_ = true;
    return error.what();
  }
}

void AtlasCache::MakeRoom(uintmax_t bytes) {
  if (!bytesOnDisk_) {
    fs::create_directories(folder_);
    bytesOnDisk_ = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      std::error_code unknown;
      const uintmax_t size = entry.file_size(unknown);
      if (!unknown) *bytesOnDisk_ += size;
    }
  }
  if (*bytesOnDisk_ + bytes <= budgetBytes_) return;
  // Pictures for window sizes and art of long ago pile up; what this run still needs is soon written again.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    if (entry.is_regular_file()) fs::remove(entry.path());
  }
  bytesOnDisk_ = 0;
}

}  // namespace engine
