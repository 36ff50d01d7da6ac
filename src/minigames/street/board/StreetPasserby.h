#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class WorldFigure;
}

// Somebody strolling along the block: walks from where it stands to `to` and back, with a rest at each end.
class StreetPasserby : public engine::Component {
 public:
  static void Describe(engine::Type<StreetPasserby>& type);

 protected:
  void Start() override;

 private:
  engine::Routine WaitThenWalk(float seconds);
  void Walk();
  void OnArrived();
  void OnStep();

  engine::Vec2 to;
  float speed = 0.9f;  // units a second
  float rest = 2.5f;
  float delay = 0;
  engine::Ref<engine::WorldFigure> body;
  engine::Vec3 _from;
  bool _outward = true;
};
