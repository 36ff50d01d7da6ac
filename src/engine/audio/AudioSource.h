#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time through a group of the mixing desk (see Audio.h). It keeps its own time, on the real clock,
// so a clip ends when it should with or without a device. Disabling it stops it.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  const AudioClip& Clip() const { return clip_; }
  // Stops what is playing.
  void SetClip(AudioClip clip);

  // From the start. Nothing without a clip, or while the source is disabled.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  // False while paused.
  bool IsPlaying() const { return state_ == State::Playing; }
  // Seconds into the clip; 0 when stopped.
  float Position() const { return position_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }

  bool loop = false;
  std::string group;

 protected:
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void Update() override;
  void StartVoice();
  float Gain() const;

  AudioClip clip_;
  float volume_ = 1;
  State state_ = State::Stopped;
  float position_ = 0;
  Speaker::Voice voice_ = Speaker::kNoVoice;
  bool voiceLoops_ = false;
};

}  // namespace engine
