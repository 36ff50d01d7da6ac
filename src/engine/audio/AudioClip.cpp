/*
 * Finds sounds by name and learns their length from the Ogg container alone. Find keeps each clip
 * for the run, so copies share one Info and compare equal, while FromFile reads afresh and its
 * clips equal only their own copies.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <optional>

#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

// Where things lie in an Ogg page, and in the Vorbis header that the first page carries.
constexpr size_t kPageFlags = 5, kPageSamples = 6, kPageSegmentCount = 26, kPageHeaderSize = 27;
constexpr size_t kVorbisRate = 12, kVorbisHeaderSize = 30;
constexpr int kLastPageFlag = 4;

struct LoadedClips {
  std::map<std::string, AudioClip, std::less<>> byName;
};

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  // Goes from the last byte to the first, so 0x44 0xAC 0 0 gives 0xAC44, which is 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

// Walks the pages without decoding them: the first gives the sample rate, the last the number of samples.
std::optional<float> VorbisLength(std::string_view rest) {
  uint64_t rate = 0;
  while (rest.size() >= kPageHeaderSize && rest.starts_with("OggS")) {
    const size_t segments = static_cast<uint8_t>(rest[kPageSegmentCount]);
    size_t size = kPageHeaderSize + segments;
    // A page is its fixed header, a table of segment sizes and the segments: sizes 255 and 10 make
    // 27 + 2 + 265 = 294 bytes. A page that runs past the end means a file cut short, and no
    // length.
    for (const char segment : rest.substr(kPageHeaderSize, segments)) size += static_cast<uint8_t>(segment);
    if (size > rest.size()) break;

    // A rate of 0 marks the first page, which must carry the Vorbis header.
    if (rate == 0) {
      const std::string_view header = rest.substr(0, size).substr(kPageHeaderSize + segments);
      if (header.size() < kVorbisHeaderSize || !header.starts_with("\1vorbis")) break;
      rate = LittleEndian(header.substr(kVorbisRate, 4));
    } else if (rest[kPageFlags] & kLastPageFlag) {
      // The last page holds the sample count of the whole stream: 88200 at a rate of 44100 is 2
      // seconds.
      return static_cast<float>(LittleEndian(rest.substr(kPageSamples, 8))) / static_cast<float>(rate);
    }
    rest.remove_prefix(size);
  }
  return std::nullopt;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view name) {
  auto& clips = PerRun<LoadedClips>().byName;
  if (const auto known = clips.find(name); known != clips.end()) return known->second;
  const auto file = Content::Find("audio", name);
  if (!file) return {};
  // The right side of an assignment runs first, so a Read that throws leaves no empty clip in the
  // map.
  return clips[std::string(name)] = Read(std::string(name), *file);
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) { return Read(file.stem().string(), file); }

AudioClip AudioClip::Read(std::string name, const std::filesystem::path& file) {
  const std::optional<float> length = VorbisLength(Content::Read(file));
  if (!length || *length <= 0) throw Error(file.string() + ": not a whole Ogg Vorbis sound");
  AudioClip clip;
  clip.info_ = std::make_shared<Info>(Info{std::move(name), file.string(), *length});
  return clip;
}

}  // namespace engine
