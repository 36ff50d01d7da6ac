#pragma once

#include "framework/ui/panels/BaseUI.h"

// The curtain behind which the camera changes floors.
class SceneLoadingPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<SceneLoadingPanel>& type);

  static void Open(int region);

  void OnShow(const std::any&) override;
  // Takes the camera to the region last asked for, once.
  void OnSwitchScene();

 private:
  engine::Routine Play();

  float delay = 2;        // seconds that it shows
  float switchDelay = 0;  // seconds until it covers the screen
};
