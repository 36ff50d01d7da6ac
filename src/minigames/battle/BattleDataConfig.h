#pragma once

#include "engine/scene/Component.h"

namespace ECS::Battle {

// The battle stage's tuning: how the VS bars fill and how fast the characters move. The panels keep their own
// defaults when the stage has none.
class BattleDataConfig : public engine::Component {
 public:
  static void Describe(engine::Type<BattleDataConfig>& type);
  // The one on the loaded stage, or null.
  static BattleDataConfig* Find();

  float sliderShowDelay = 0.5f;
  float sliderTime = 2.5f;
  float animTimeScale = 1;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ECS::Battle
