/*
 * Lets a template play a sound through the audio manager, when its node is shown, by an action, or
 * from a button or toggle. Play picks either the fixed name or the one listed for the current
 * state, and both ways end in PlayAudio. AudioPlayer adds the listeners that call Play.
 */
#include "framework/audio/AudioPlayer.h"

#include "engine/ui/Button.h"

namespace GameLogic {

void IAudioPlayer::ButtonStateInfo::Describe(engine::Type<ButtonStateInfo>& type) {
  type.Field("state", &ButtonStateInfo::state).Field("audioName", &ButtonStateInfo::audioName);
}

void IAudioPlayer::Describe(engine::Type<IAudioPlayer>& type) {
  type.Base<Component>()
      .Field("playOnShow", &IAudioPlayer::playOnShow)
      .Field("type", &IAudioPlayer::type)
      .Field("fadeOut", &IAudioPlayer::fadeOut)
      .Field("fadeIn", &IAudioPlayer::fadeIn)
      .Field("multiplyState", &IAudioPlayer::multiplyState)
      .Field("audioName", &IAudioPlayer::audioName)
      .Field("states", &IAudioPlayer::states)
      .Field("state", &IAudioPlayer::state)
      .Action("Play", &IAudioPlayer::Play)
      .Action("Stop", &IAudioPlayer::Stop);
}

void IAudioPlayer::OnLoaded() {
  // A wrong default name fails when the template loads, not later at the first play. An empty name
  // is allowed and plays nothing.
  if (!audioName.empty() && !engine::AudioClip::Find(audioName)) throw engine::Error("there is no sound " + audioName);
}

void IAudioPlayer::OnEnable() {
  if (playOnShow) Play();
}

void IAudioPlayer::Play() { multiplyState ? PlayState(state) : PlayAudio(audioName); }

void IAudioPlayer::PlayState(ButtonStateEnum forState) {
  // An entry with an empty name stays silent, as the channel turns empty names away.
  PlayAudio(states.Find([forState](const ButtonStateInfo& info) { return info.state == forState; }).audioName);
}

void IAudioPlayer::PlayAudio(const std::string& name) {
  // Clears the fields themselves, so a player that has once played on another channel has no fades
  // left if its type is set to Music.
  if (type != EAudioType::Music) fadeOut = fadeIn = 0;
  if (const auto audio = game::audio()) audio->Play(type, name, {fadeOut, fadeIn});
}

void IAudioPlayer::Stop() {
  if (const auto audio = game::audio(); audio && audio->GetAudio(type)) audio->GetAudio(type)->Stop();
}

void AudioPlayer::Describe(engine::Type<AudioPlayer>& type) {
  type.Base<IAudioPlayer>().Field("click", &AudioPlayer::click);
}

// The listeners fall silent with this component, so they need no removal.
void AudioPlayer::Start() {
  // A control set in the template goes before one on the same node.
  if (!click) click = GetComponent<engine::Selectable>();
  if (const auto button = click.As<engine::Button>()) button->onClick.Add({this, &AudioPlayer::Play});
  // Goes through OnToggleClick, so switching the toggle off makes no sound.
  if (const auto toggle = click.As<engine::Toggle>()) toggle->onValueChanged.Add({this, &AudioPlayer::OnToggleClick});
}

void AudioPlayer::OnToggleClick(bool isOn) {
  if (isOn) Play();
}

}  // namespace GameLogic
