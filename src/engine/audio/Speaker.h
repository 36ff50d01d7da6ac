#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// The sound device. Short clips are decoded once and kept; a long one is streamed, and only one of those plays at a
// time. While no device is open, every call does nothing.
class Speaker {
 public:
  // One playing of a clip. Calls with a voice that has been replaced, or with kNoVoice, do nothing.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  Speaker();
  ~Speaker();

  bool Open();
  // kNoVoice when nothing will be heard. A file that cannot be decoded is logged by name.
  Voice Start(const AudioClip& clip, bool loop, float gain);
  void SetGain(Voice voice, float gain);
  void SetPaused(Voice voice, bool paused);
  void Stop(Voice voice);

 private:
  static constexpr int kNoChannel = -1;
  static constexpr int kStreamChannel = 24;  // follows those for short clips
  struct Decoded;

  int StartShort(const std::string& file, bool loop, float gain);
  int StartStream(const std::string& file, bool loop, float gain);
  int ChannelOf(Voice voice) const;

  std::unique_ptr<Decoded> decoded_;  // while the device is open
  std::array<Voice, kStreamChannel + 1> voices_{};
  Voice lastVoice_ = kNoVoice;
};

}  // namespace engine
