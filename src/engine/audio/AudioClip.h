#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A named sound from content/audio: a cheap value that knows its length. It is decoded only when a device plays it.
// The default clip is "none": it tests false and has no length.
class AudioClip {
 public:
  AudioClip() = default;
  // None for an unknown name. Throws, naming the file, when that is not whole Ogg Vorbis.
  static AudioClip Find(std::string_view name);
  // The same for a file outside the content, which must stay while the clip is in use.
  static AudioClip FromFile(const std::filesystem::path& file);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string Name() const { return info_ ? info_->name : ""; }
  std::string File() const { return info_ ? info_->file : ""; }
  // In seconds.
  float Length() const { return info_ ? info_->length : 0; }

 private:
  struct Info {
    std::string name;
    std::string file;
    float length = 0;
  };

  static AudioClip Read(std::string name, const std::filesystem::path& file);

  std::shared_ptr<const Info> info_;
};

}  // namespace engine
