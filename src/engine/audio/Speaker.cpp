/*
 * Plays clips through SDL_mixer. Open must succeed before anything sounds; it creates decoded_,
 * which both holds the loaded sound and marks the device as open. Start picks a mixer channel, or
 * the music stream for a long clip, and writes a fresh voice number into voices_ at that index.
 * Later calls look the number up through ChannelOf, so a voice overwritten by a newer one is no
 * longer found.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr float kStreamedFromSeconds = 10;

struct Free {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// A gain of 0.5 gives 64 of 128; above 1 it stays at 128.
int MixerVolume(float gain) { return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME); }

}  // namespace

struct Speaker::Decoded {
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> chunks;
  std::unique_ptr<Mix_Music, Free> stream;
};

Speaker::Speaker() = default;

Speaker::~Speaker() {
  if (!decoded_) return;
  // Chunks and music must be freed while the mixer is still open.
  decoded_.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Open() {
  if (decoded_) return true;
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
    Log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Channels 0 to 23 are the mixer's own; index 24 of voices_ stands for the music stream, which
  // has no channel number.
  Mix_AllocateChannels(kStreamChannel);
  decoded_ = std::make_unique<Decoded>();
  return true;
}

Speaker::Voice Speaker::Start(const AudioClip& clip, bool loop, float gain) {
  if (!decoded_) return kNoVoice;
  const bool isLong = clip.Length() >= kStreamedFromSeconds;
  const int channel = isLong ? StartStream(clip.File(), loop, gain) : StartShort(clip.File(), loop, gain);
  return channel == kNoChannel ? kNoVoice : voices_[channel] = ++lastVoice_;
}

int Speaker::StartShort(const std::string& file, bool loop, float gain) {
  const auto [entry, isNew] = decoded_->chunks.try_emplace(file);
  auto& chunk = entry->second;
  // A failed load leaves its null entry in the map, so the file is neither tried nor logged again.
  if (isNew) chunk.reset(Mix_LoadWAV(file.c_str()));
  if (isNew && !chunk) Log::Error("{}: {}", file, Mix_GetError());

  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel == kNoChannel) return kNoChannel;
  // Set before playing, as the channel keeps the volume of its last clip.
  Mix_Volume(channel, MixerVolume(gain));
  return Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
}

int Speaker::StartStream(const std::string& file, bool loop, float gain) {
  // Frees the previous music, which also halts it, even when the new file fails to load.
  decoded_->stream.reset(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(MixerVolume(gain));
  // Here 1 means play once, where Mix_PlayChannel counts repeats and takes 0.
  if (decoded_->stream && Mix_PlayMusic(decoded_->stream.get(), loop ? -1 : 1) == 0) return kStreamChannel;
  Log::Error("{}: {}", file, Mix_GetError());
  return kNoChannel;
}

int Speaker::ChannelOf(Voice voice) const {
  if (voice == kNoVoice) return kNoChannel;
  const auto found = std::ranges::find(voices_, voice);
  return found == voices_.end() ? kNoChannel : static_cast<int>(found - voices_.begin());
}

void Speaker::SetGain(Voice voice, float gain) {
  const int channel = ChannelOf(voice);
  if (channel == kStreamChannel) {
    Mix_VolumeMusic(MixerVolume(gain));
  } else if (channel != kNoChannel) {
    Mix_Volume(channel, MixerVolume(gain));
  }
}

void Speaker::SetPaused(Voice voice, bool paused) {
  const int channel = ChannelOf(voice);
  if (channel == kStreamChannel) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (channel != kNoChannel) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

void Speaker::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel == kStreamChannel) {
    Mix_HaltMusic();
  } else if (channel != kNoChannel) {
    Mix_HaltChannel(channel);
  }
}

}  // namespace engine
