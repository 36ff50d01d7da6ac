#pragma once

#include "ui/hud/BaseHudItem.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

// Over the board's boss gate while a boss can be fought: a line that sends the player to the bar's Boss Battle button,
// where the boss is taken on. It keeps clear of the street screen's buttons and on the screen, as the rival's
// Challenge! does.
class StreetBossGateHud : public BaseHudItem {
 public:
  static void Describe(engine::Type<StreetBossGateHud>& type);

  // Follows the gate under the board's camera.
  void SetCam(engine::Ref<engine::Camera> camera);
  std::string Line() const;

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::Label> lineText;
};
