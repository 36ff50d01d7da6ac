#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace Core {

enum class AudioAgentState { Free, Loading, Playing, FadingOut };

// How a sound begins, and who hears of its end.
struct AudioRequest {
  float fadeOut = 0;  // of the sound that it replaces
  float fadeIn = 0;
  engine::Callback cmp;       // it ended, or was stopped with completion
  engine::Callback onCancel;  // it could not be loaded, or was replaced
};

// Plays one clip at a time on one source: it loads the clip by name and runs the fades.
class AudioAgent : public engine::Object {
 public:
  // With `ownsCopy` the agent plays on a copy of `source`, made under `parent` when it first plays.
  AudioAgent(engine::Ref<engine::AudioSource> source, engine::Ref<engine::Node> parent, bool ownsCopy);

  // Without a name, plays the remembered one again.
  void Play(std::optional<std::string> audioName, AudioRequest request);
  // Plays the remembered name again, with the callbacks that it had.
  void Replay() { Play(std::nullopt, {.cmp = cmp, .onCancel = onCancel}); }
  void Stop(float fadeDuration = 0, bool clearName = true, bool doComplete = false);
  void Pause();
  void Resume();
  void SetLoop(bool loop);
  // Only remembers the name.
  void SetAudio(std::string audioName) { name = std::move(audioName); }
  void ReleaseUnused();
  void Update(float elapseSeconds);

  const std::string& Name() const { return name; }
  bool IsPlaying() const { return state == AudioAgentState::Loading || (audio && audio->IsPlaying()); }
  bool IsFree() const { return state == AudioAgentState::Free; }
  bool IsPause() const { return !audio || (!audio->IsPlaying() && audio->Position() > 0); }
  bool IsNil() const { return !audio; }
  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  // A fade that counts down.
  struct Ramp {
    float duration = 0;
    float left = 0;

    bool IsRunning() const { return left > 0; }
    // The share that is left after this step.
    float Step(float seconds) { return (left -= seconds) / duration; }
  };

  engine::Routine LoadAndPlay(AudioRequest request);
  void StartClip();

  std::string name;
  engine::Ref<engine::AudioSource> audio;
  engine::AudioClip clip;
  AudioAgentState state = AudioAgentState::Free;
  engine::Ref<engine::Node> parent;
  engine::Ref<engine::AudioSource> cloneAudio;
  Ramp stopFade_, fadeOut_, fadeIn_;
  float volume = 1;
  bool loop_ = false;
  bool paused_ = false;
  engine::Callback cmp;
  engine::Callback onCancel;
  int64_t cancelId = 0;
};

}  // namespace Core
