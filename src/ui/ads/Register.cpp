/*
 * Registers the ad button and the two ad panels under their string names.
 */
#include "engine/core/Type.h"
#include "ui/ads/ADButton.h"
#include "ui/ads/ADPanel.h"
#include "ui/ads/GetPraisePanel.h"

void RegisterUiAds() {
  engine::Register<ADButton>("ADButton");
  engine::Register<ADPanel>("ADPanel");
  engine::Register<GetPraisePanel>("GetPraisePanel");
}
