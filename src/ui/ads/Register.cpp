#include "engine/core/Type.h"
#include "ui/ads/ADButton.h"
#include "ui/ads/ADPanel.h"

void RegisterUiAds() {
  engine::Register<ADButton>("ADButton");
  engine::Register<ADPanel>("ADPanel");
}
