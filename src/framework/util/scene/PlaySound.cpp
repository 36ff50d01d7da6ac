/*
 * Plays a named sound through the audio manager, on request or when the component is enabled or
 * disabled, as `m_trigger` says.
 */
#include "framework/util/scene/PlaySound.h"

#include "framework/audio/AudioManager.h"

namespace Korvel {

void PlaySound::Describe(engine::Type<PlaySound>& type) {
  type.Base<Component>()
      .Required("m_clip", &PlaySound::m_clip)
      .Field("m_trigger", &PlaySound::m_trigger)
      .Field("m_bgMusic", &PlaySound::m_bgMusic)
      .Field("m_loop", &PlaySound::m_loop)
      .Action("Play", &PlaySound::Play);
}

void PlaySound::Play() {
  // Does nothing without an audio manager. `m_loop` is not handed on.
  if (const auto audio = game::audio())
    audio->Play(m_bgMusic ? Core::EAudioType::Music : Core::EAudioType::Sound, m_clip);
}

void PlaySound::OnEnable() {
  if (m_trigger == Trigger::Enable) Play();
}

void PlaySound::OnDisable() {
  if (m_trigger == Trigger::Disable) Play();
}

}  // namespace Korvel
