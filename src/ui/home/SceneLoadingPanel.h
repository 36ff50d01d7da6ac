#pragma once

#include "framework/ui/panels/BaseUI.h"

namespace engine {
class ClipPlayer;
}

// The curtain behind which the camera changes floors. Its clip takes the camera there while it covers the screen;
// without one, the camera goes when the curtain lifts.
class SceneLoadingPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<SceneLoadingPanel>& type);

  static void Open(int region);

  void OnShow(const std::any&) override;
  // Takes the camera to the region last asked for, once.
  void OnSwitchScene();

 private:
  engine::Routine Play();

  float delay = 2;                       // seconds that it shows, unless `anim` says otherwise
  engine::Ref<engine::ClipPlayer> anim;  // its clip lasts as long as the curtain
};
