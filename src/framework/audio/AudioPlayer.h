#pragma once

#include "framework/audio/AudioManager.h"

namespace engine {
class Selectable;
}

namespace GameLogic {

using EAudioType = Core::EAudioType;

enum class ButtonStateEnum { Normal, Lock, Disable, Select, LongPress };
ENGINE_ENUM_NAMES(ButtonStateEnum, Normal, Lock, Disable, Select, LongPress)

// A sound that a template plays: when its node is shown, or when an action calls `Play`.
class IAudioPlayer : public engine::Component {
 public:
  struct ButtonStateInfo {
    static void Describe(engine::Type<ButtonStateInfo>& type);
    ButtonStateEnum state{};
    std::string audioName;
  };

  static void Describe(engine::Type<IAudioPlayer>& type);

  void Play();
  // The sound that `states` lists for that state, if any.
  void PlayState(ButtonStateEnum forState);
  void PlayAudio(const std::string& name);
  // Silences the whole channel.
  void Stop();
  void SetState(ButtonStateEnum value) { state = value; }

  bool playOnShow = false;
  EAudioType type = EAudioType::UISound;
  float fadeOut = 0.3f;  // music only
  float fadeIn = 0.3f;
  bool multiplyState = false;  // the sound goes by `state`
  std::string audioName = "s_click_normal";
  engine::List<ButtonStateInfo> states;
  ButtonStateEnum state{};

 protected:
  void OnLoaded() override;
  void OnEnable() override;
};

// The sound of a button, or of a toggle that turns on.
class AudioPlayer : public IAudioPlayer {
 public:
  static void Describe(engine::Type<AudioPlayer>& type);
  void OnToggleClick(bool isOn);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Selectable> click;
};

}  // namespace GameLogic
