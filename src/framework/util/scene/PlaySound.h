#pragma once

#include "engine/scene/Component.h"

namespace Korvel {

// Plays a sound when its node is shown or hidden: <PlaySound m_clip="coin" m_trigger="Disable"/>.
class PlaySound : public engine::Component {
 public:
  enum class Trigger { Disable = 1, Enable = 2 };

  static void Describe(engine::Type<PlaySound>& type);

  // The sound's name.
  const std::string& clip() const { return m_clip; }
  void Play();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_clip;
  Trigger m_trigger = Trigger::Enable;
  bool m_bgMusic = false;  // plays as music rather than as a sound
  bool m_loop = true;      // for authors only: whether it loops is up to the channel
};

ENGINE_ENUM_NAMES(PlaySound::Trigger, Disable, Enable)

}  // namespace Korvel
