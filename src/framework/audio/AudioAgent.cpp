/*
 * Plays a named clip on one audio source, with a fade out of the old sound and a fade in of the
 * new one. Play sets up the fades and starts LoadAndPlay, which loads the clip while Update
 * already fades the old sound. Whichever of the two finishes last calls StartClip. Update must run
 * each frame, since it moves the fades and notices the end of a clip.
 */
#include "framework/audio/AudioAgent.h"

#include "framework/assets/AssetRef.h"
#include "framework/assets/Assets.h"

namespace Core {

using engine::AudioClip;
using engine::AudioSource;

AudioAgent::AudioAgent(engine::Ref<AudioSource> source, engine::Ref<engine::Node> parent, bool ownsCopy)
    : audio(ownsCopy ? nullptr : source), parent(parent), cloneAudio(source), loop_(source->loop) {}

void AudioAgent::Play(std::optional<std::string> audioName, AudioRequest request) {
  if (!audio) audio = cloneAudio->GetNode().Clone(parent)->GetComponent<AudioSource>();
  audio->loop = loop_;
  // With nothing sounding, no time is left on this fade, so the new clip starts as soon as it is
  // loaded.
  fadeOut_ = {request.fadeOut, audio->IsPlaying() ? request.fadeOut : 0};
  fadeIn_ = {request.fadeIn, request.fadeIn};
  if (audioName) name = std::move(*audioName);
  engine::StartRoutine(LoadAndPlay(std::move(request)), this);
}

engine::Routine AudioAgent::LoadAndPlay(AudioRequest request) {
  AudioClip loaded;
  if (!name.empty()) {
    state = AudioAgentState::Loading;
    Assets::Cancel(cancelId);
    // The shared id names the newest load, and the local copy lets this routine tell after the
    // wait whether it is still the newest.
    const int64_t ownId = cancelId = Assets::CancelId();
    loaded = co_await Assets::LoadAsync<AudioClip>(name, audio->GetNode(), 0, ownId);
    // A newer play or a stop took over during the load: the agent is no longer this request's to change.
    if (cancelId != ownId) {
      request.onCancel();
      co_return;
    }
  }
  clip = loaded;
  // The sound being replaced hears that it was cancelled. The field is emptied before the call, so
  // the callback cannot run a second time from here.
  std::exchange(onCancel, {})();
  cmp = request.cmp;
  onCancel = request.onCancel;
  state = clip ? AudioAgentState::Playing : AudioAgentState::Free;
  if (!clip) {
    // An empty name or a failed load ends here, and the new request hears of it at once.
    std::exchange(onCancel, {})();
  } else if (!fadeOut_.IsRunning()) {
    StartClip();
  }
}

void AudioAgent::StartClip() {
  paused_ = false;
  audio->SetClip(clip);
  // A clip that fades in starts silent, and Update raises it from there.
  audio->SetVolume(fadeIn_.duration > 0 ? 0 : volume);
  audio->Play();
}

void AudioAgent::Stop(float fadeDuration, bool clearName, bool doComplete) {
  // Also ends a load in progress, which would otherwise start its clip after the stop.
  Assets::Cancel(cancelId);
  stopFade_ = {fadeDuration, fadeDuration};
  state = fadeDuration > 0 && audio ? AudioAgentState::FadingOut : AudioAgentState::Free;
  if (IsFree() && audio) {
    audio->Stop();
    // A fade may have left the source quieter than the agent's own volume.
    audio->SetVolume(volume);
  }
  if (clearName) name.clear();
  // Without completion both callbacks stay stored, and Replay can hand them on when the channel is
  // switched on again.
  if (!doComplete) return;
  // The agent is already Free here when no fade was asked for, so a completion handler can find it
  // idle.
  cmp();
  cmp = onCancel = nullptr;
}

void AudioAgent::Update(float elapseSeconds) {
  if (IsFree()) return;
  if (state == AudioAgentState::FadingOut) {
    // With volume 0.8 and a fade of 0.5 seconds, 0.3 seconds left give a share of 0.6 and a volume
    // of 0.48. Once the time is up, the stop without a fade frees the agent and reports
    // completion.
    stopFade_.IsRunning() ? audio->SetVolume(volume * stopFade_.Step(elapseSeconds)) : Stop(0, true, true);
  } else if (fadeOut_.IsRunning()) {
    audio->SetVolume(volume * fadeOut_.Step(elapseSeconds));
    // If the clip is still loading, the state is not Playing yet, and LoadAndPlay starts the clip
    // itself.
    if (!fadeOut_.IsRunning() && state == AudioAgentState::Playing) StartClip();
  } else if (state == AudioAgentState::Playing && fadeIn_.IsRunning()) {
    // Step gives the share that is left, so the rise is its complement: 0.1 of 0.3 seconds gives a
    // third of the volume.
    audio->SetVolume(volume * (1 - fadeIn_.Step(elapseSeconds)));
  } else if (state == AudioAgentState::Playing && !audio->IsPlaying() && !paused_) {
    // A source that fell silent without a pause has reached the end of its clip.
    Stop(0, true, true);
  }
}

void AudioAgent::Pause() {
  // Adds to the flag, so a second Pause, which finds the source silent, does not make Update take
  // the pause for the end.
  paused_ |= audio && audio->IsPlaying();
  if (audio) audio->Pause();
}

void AudioAgent::Resume() {
  paused_ = false;
  if (audio) audio->UnPause();
}

void AudioAgent::SetLoop(bool loop) {
  loop_ = loop;
  if (audio) audio->loop = loop;
}

void AudioAgent::SetVolume(float value) {
  volume = value;
  if (audio) audio->SetVolume(value);
}

void AudioAgent::ReleaseUnused() {
  if (!IsFree() || !audio) return;
  // Clears the source's clip and the agent's own before the node's reference is released.
  audio->SetClip(clip = {});
  AssetRefManager::Instance().audioRef.Release(audio->GetNode());
}

}  // namespace Core
