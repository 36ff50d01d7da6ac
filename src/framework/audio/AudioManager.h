#pragma once

#include "framework/assets/CacheManager.h"
#include "framework/audio/AudioAgent.h"
#include "framework/core/Game.h"
#include "framework/core/boot/IFrameworkComponent.h"

namespace Core {

enum class EAudioType { Sound, UISound, Music, Voice };
ENGINE_ENUM_NAMES(EAudioType, Sound, UISound, Music, Voice)

// One channel, as the scene sets it up.
struct AudioCategoryConfig {
  static void Describe(engine::Type<AudioCategoryConfig>& type);

  engine::Ref<engine::AudioSource> audio;
  int maxCount = 1;
  EAudioType audioType = EAudioType::Sound;
};

// One channel: a fixed number of agents, a volume and a switch, both kept in the stored settings.
class AudioCategory : public engine::Object {
 public:
  AudioCategory(const std::string& key, const AudioCategoryConfig& config, engine::Node& manager);

  // A channel of one agent replaces what it plays; a larger one drops the sound when all are busy. While the channel
  // is off it only remembers the name.
  void Play(const std::string& audioName, AudioRequest request = {});
  void PlayAfter(float delay, std::string audioName, AudioRequest request = {});
  // Whether the next sound loops; without this call it does as the channel's source says.
  AudioCategory& SetLoop(bool isLoop);
  bool IsPlayingName(std::string_view audioName) const;

  void Stop(float fadeDuration = 0, bool clearName = true, bool doComplete = false);
  void StopCanResume() { Stop(0, false); }
  // On the music channel, plays the remembered names again.
  void ResumePlay();
  void Pause();
  void Resume();

  bool Enable() const { return enable; }
  void SetEnable(bool enable, bool isSave = true);
  float Volume() const { return volume; }
  void SetVolume(float vol, bool isSave = false);
  void SaveVolume() { SetVolume(volume, true); }
  // Applies the stored volume and switch.
  void InitVolume();

  EAudioType AudioType() const { return audioType; }
  void ReleaseUnused();
  void Update(float elapseSeconds);

 private:
  engine::Routine PlayLater(float delay, std::string audioName, AudioRequest request);

  std::string key_;
  engine::Ref<engine::AudioSource> cloneAudio;
  std::vector<std::unique_ptr<AudioAgent>> audioAgents;
  bool sourceLoops_ = false;
  std::optional<bool> nextLoop_;
  bool enable = true;
  float volume = 0.5f;
  EAudioType audioType;
};

// Plays every sound of the game, on four channels. It is reached as `game::audio()`.
class AudioManager : public IFrameworkComponent, public IAssetCache {
 public:
  static void Describe(engine::Type<AudioManager>& type);

  // Null for a channel that the scene has not set up.
  engine::Ref<AudioCategory> GetAudio(EAudioType type) const;
  engine::Ref<AudioCategory> Sound() const { return GetAudio(EAudioType::Sound); }
  engine::Ref<AudioCategory> UI() const { return GetAudio(EAudioType::UISound); }
  engine::Ref<AudioCategory> Music() const { return GetAudio(EAudioType::Music); }
  engine::Ref<AudioCategory> Voice() const { return GetAudio(EAudioType::Voice); }

  void Play(EAudioType type, const std::string& audioName, AudioRequest request = {});
  void PlayAfter(EAudioType type, float delay, const std::string& audioName, float fadeOut = 0, float fadeIn = 0);

  // The master volume.
  float Volume() const;
  void SetVolume(float vol, bool isSave = false);
  // Stores the channels' volumes.
  void SaveVolume();

  void ReleaseUnused();
  void ClearCache(EAssetUnloadLevel) override { ReleaseUnused(); }
  bool IsUpdateModule() const override { return true; }
  void OnUpdate() override;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::List<AudioCategoryConfig> audioConfigs;
  std::vector<std::unique_ptr<AudioCategory>> audioCategories;
};

// Plays a sound of the interface, where a scene has an audio manager.
void PlayUISound(const std::string& audioName);

}  // namespace Core
