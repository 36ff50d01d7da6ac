/*
 * Plays a clip by keeping its own position and steering a speaker voice beside it. Update advances
 * the position and decides when the clip ends; the voice is never asked.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/PerRun.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Base<Component>()
      .Field("group", &AudioSource::group)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume_);
}

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !IsActiveAndEnabled()) return;
  state_ = State::Playing;
  position_ = 0;
  StartVoice();
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  position_ = 0;
  // The voice is forgotten as it is stopped, so a second Stop passes kNoVoice.
  PerRun<Speaker>().Stop(std::exchange(voice_, Speaker::kNoVoice));
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  PerRun<Speaker>().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  PerRun<Speaker>().SetPaused(voice_, false);
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  // A voice cannot change whether it loops, so it is replaced at the clip's start.
  if (position_ == 0 && loop != voiceLoops_) StartVoice();
  // Sent on every update, so changes to the source, group or master volume are heard while it
  // plays.
  PerRun<Speaker>().SetGain(voice_, Gain());

  position_ += Time::UnscaledDeltaTime();
  if (position_ < clip_.Length()) return;
  if (!loop) return Stop();
  // A looping voice has wrapped by itself, so the overshoot is kept: 2.1 in a 2 second clip
  // becomes 0.1. Otherwise 0 makes the next update start a looping voice.
  position_ = voiceLoops_ ? std::fmod(position_, clip_.Length()) : 0;
}

void AudioSource::StartVoice() {
  Speaker& speaker = PerRun<Speaker>();
  speaker.Stop(voice_);
  voice_ = speaker.Start(clip_, loop, Gain());
  voiceLoops_ = loop;
}

float AudioSource::Gain() const { return volume_ * Audio::Gain(group); }

}  // namespace engine
