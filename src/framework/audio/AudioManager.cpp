/*
 * Builds one AudioCategory for each configured channel and passes sounds, volumes and frame
 * updates on to them. A channel picks one of its agents for a sound, and its key names both its
 * mixer group and its stored settings. OnAwake creates the channels, and OnStart applies their
 * stored volume and switch. The manager also registers as an asset cache, so clearing the caches
 * releases the clips of idle agents.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Settings.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"

engine::Ref<Core::AudioManager> game::audio() { return Core::GameModule::Get<Core::AudioManager>(); }

namespace Core {

namespace Audio = engine::Audio;
namespace Settings = engine::Settings;

namespace {

constexpr std::string_view kMasterVolumeKey = "MasterVolume";

// Writes only a real change. With 0.5 stored, the tolerance is about 0.0000005, so 0.5000001 is
// skipped and 0.51 is written. The denormal term keeps the tolerance above zero when both values
// are 0.
void StoreVolume(std::string_view key, float volume) {
  const float stored = Settings::GetFloat(key);
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(stored), volume), 8 * std::numeric_limits<float>::denorm_min());
  // A volume of 0 equals what an absent setting reads as, and would otherwise never be stored.
  if (!Settings::HasKey(key) || std::abs(stored - volume) >= tolerance) Settings::SetFloat(key, volume);
}

// Music gives the key "Music", and so the settings "MusicVolume" and "MusicMute". A value outside
// the named range gets the prefix. Changing these texts would lose the players' stored settings.
std::string KeyOf(EAudioType type) {
  const bool isNamed = type >= EAudioType::Sound && type <= EAudioType::Voice;
  return (isNamed ? "" : "AudioCategory_") + engine::ToText(type);
}

}  // namespace

void AudioCategoryConfig::Describe(engine::Type<AudioCategoryConfig>& type) {
  type.Required("audio", &AudioCategoryConfig::audio)
      .Field("maxCount", &AudioCategoryConfig::maxCount)
      .Field("audioType", &AudioCategoryConfig::audioType);
}

AudioCategory::AudioCategory(const std::string& key, const AudioCategoryConfig& config, engine::Node& manager)
    : key_(key), cloneAudio(config.audio), audioType(config.audioType) {
  // The same key later addresses this group in SetVolume.
  cloneAudio->group = key;
  // A single agent plays on the configured source itself. Several need a copy each, gathered under
  // one node.
  const bool copies = config.maxCount > 1;
  const auto instanceRoot = copies ? engine::Node::Create("Audio - " + key, manager) : nullptr;
  // A count of zero or less still gives one agent, so the channel can play.
  for (int i = 0; i < std::max(config.maxCount, 1); ++i) {
    audioAgents.push_back(std::make_unique<AudioAgent>(cloneAudio, instanceRoot, copies));
  }
  sourceLoops_ = cloneAudio->loop;
}

// Nothing is queued: the call takes an agent now or drops the sound. An empty name returns before
// the one-time loop choice is used up, so that choice waits for the next sound.
void AudioCategory::Play(const std::string& audioName, AudioRequest request) {
  if (audioName.empty()) return;
  // A lone agent is taken even when busy, which is how a new piece replaces the old one. With more
  // agents just a Free one will do, and one that is loading or fading out is not Free.
  const auto agent = std::find_if(audioAgents.begin(), audioAgents.end(),
                                  [&](const auto& candidate) { return audioAgents.size() < 2 || candidate->IsFree(); });
  if (agent == audioAgents.end()) return engine::Log::Error("超过最大频道数量，不播放");
  (*agent)->SetLoop(std::exchange(nextLoop_, std::nullopt).value_or(sourceLoops_));
  enable ? (*agent)->Play(audioName, std::move(request)) : (*agent)->SetAudio(audioName);
}

void AudioCategory::PlayAfter(float delay, std::string audioName, AudioRequest request) {
  if (delay <= 0) return Play(audioName, std::move(request));
  engine::StartRoutine(PlayLater(delay, std::move(audioName), std::move(request)), this);
}

// The name and request are taken by value, because the routine outlives the call that started it.
// The agent is chosen after the wait, so the sound can still be dropped then.
engine::Routine AudioCategory::PlayLater(float delay, std::string audioName, AudioRequest request) {
  // Cuts the delay to whole milliseconds: 1.2345 seconds becomes 1.234.
  co_await engine::WaitSeconds(std::trunc(delay * 1000) / 1000);
  Play(audioName, std::move(request));
}

AudioCategory& AudioCategory::SetLoop(bool isLoop) {
  nextLoop_ = isLoop;
  return *this;
}

// A clip that is still loading counts as playing, so asking again during the load does not start
// it twice.
bool AudioCategory::IsPlayingName(std::string_view audioName) const {
  return std::any_of(audioAgents.begin(), audioAgents.end(),
                     [&](const auto& agent) { return agent->Name() == audioName && agent->IsPlaying(); });
}

void AudioCategory::Stop(float fadeDuration, bool clearName, bool doComplete) {
  for (const auto& agent : audioAgents) agent->Stop(fadeDuration, clearName, doComplete);
}

void AudioCategory::ResumePlay() {
  // Other channels keep their remembered names too, but a short sound is not repeated when its
  // channel comes back.
  if (audioType != EAudioType::Music) return;
  for (const auto& agent : audioAgents) agent->Replay();
}

void AudioCategory::Pause() {
  for (const auto& agent : audioAgents) agent->Pause();
}

void AudioCategory::Resume() {
  for (const auto& agent : audioAgents) agent->Resume();
}

void AudioCategory::SetEnable(bool on, bool isSave) {
  // Stops or resumes on a real change alone. Stopping keeps the names and callbacks, which
  // ResumePlay needs. The setting and the event below do not depend on a change.
  if (std::exchange(enable, on) != on) on ? ResumePlay() : StopCanResume();
  if (isSave) Settings::SetInt(key_ + "Mute", on);  // the stored 1 means on
  game::event().Send(Event::EventId::AudioEnableChange, static_cast<int>(audioType), on);
}

void AudioCategory::SetVolume(float vol, bool isSave) {
  volume = engine::Clamp01(vol);
  // Turns the linear volume into decibels: 0.5 gives about -6 and 0.1 gives -20. For 0 the
  // logarithm is minus infinity, which the clamp turns into the silent level.
  Audio::SetGroupVolume(key_, engine::Clamp(20 * std::log10(volume), Audio::kSilentDecibels, Audio::kMaxDecibels));
  if (isSave) StoreVolume(key_ + "Volume", volume);
}

void AudioCategory::InitVolume() {
  // Without a stored value the channel keeps its current volume, 0.5 at the start.
  SetVolume(Settings::GetFloat(key_ + "Volume", volume));
  // Does not save what was just read, yet still sends the event, so listeners learn the state of
  // each channel at the start.
  SetEnable(Settings::GetInt(key_ + "Mute", 1) == 1, false);
}

void AudioCategory::ReleaseUnused() {
  for (const auto& agent : audioAgents) agent->ReleaseUnused();
}

void AudioCategory::Update(float elapseSeconds) {
  for (const auto& agent : audioAgents) agent->Update(elapseSeconds);
}

void AudioManager::Describe(engine::Type<AudioManager>& type) {
  type.Base<Component>().Field("audioConfigs", &AudioManager::audioConfigs);
}

void AudioManager::OnAwake() {
  CacheManager::Instance().Add(this);
  for (const AudioCategoryConfig& config : audioConfigs) {
    audioCategories.push_back(std::make_unique<AudioCategory>(KeyOf(config.audioType), config, GetNode()));
  }
  // Falls back to the engine's current master volume when none is stored.
  SetVolume(Settings::GetFloat(kMasterVolumeKey, Volume()));
}

void AudioManager::OnStart() {
  for (const auto& category : audioCategories) category->InitVolume();
}

void AudioManager::OnDestroy() {
  IFrameworkComponent::OnDestroy();
  CacheManager::Instance().Remove(this);
}

void AudioManager::OnUpdate() {
  for (const auto& category : audioCategories) category->Update(engine::Time::DeltaTime());
}

// With two configurations of one type the first wins here, though Update still reaches both.
engine::Ref<AudioCategory> AudioManager::GetAudio(EAudioType type) const {
  for (const auto& category : audioCategories) {
    if (category->AudioType() == type) return *category;
  }
  return {};
}

void AudioManager::Play(EAudioType type, const std::string& audioName, AudioRequest request) {
  if (const auto category = GetAudio(type)) category->Play(audioName, std::move(request));
}

void AudioManager::PlayAfter(EAudioType type, float delay, const std::string& audioName, float fadeOut, float fadeIn) {
  if (const auto category = GetAudio(type)) category->PlayAfter(delay, audioName, {fadeOut, fadeIn});
}

float AudioManager::Volume() const { return Audio::MasterVolume(); }

void AudioManager::SetVolume(float vol, bool isSave) {
  Audio::SetMasterVolume(engine::Clamp01(vol));
  // Stores the value read back from the engine, which has been through the clamp above.
  if (isSave) StoreVolume(kMasterVolumeKey, Volume());
}

void AudioManager::SaveVolume() {
  for (const auto& category : audioCategories) category->SaveVolume();
}

void AudioManager::ReleaseUnused() {
  for (const auto& category : audioCategories) category->ReleaseUnused();
}

void PlayUISound(const std::string& audioName) {
  // Without a manager the call does nothing, so interface code need not check for one.
  if (const auto audio = game::audio()) audio->Play(EAudioType::UISound, audioName);
}

}  // namespace Core
