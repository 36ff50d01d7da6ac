#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

// The die of the street's panel: it tumbles through its faces, then lands on the rolled point.
class StreetDiceView : public engine::Component {
 public:
  static constexpr float kRollTime = 1.1f;

  static void Describe(engine::Type<StreetDiceView>& type);

  // Rolls and lands on `point` (1 to 6).
  void Roll(int point);
  int Point() const { return _point; }
  bool IsRolling() const { return _left > 0; }

 private:
  void Update() override;
  void ShowFace(int face);

  engine::Ref<engine::Image> face;
  engine::Ref<engine::Image> restFace;  // the die on the Roll button, which keeps the last point once the roll lands
  int _point = 1;
  int _shown = 1;
  float _left = 0;
  float _nextFace = 0;
};
