#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace engine {
class Collider;
}

// Tells the path graph where the collider of its node has come to stand, and when it is gone. Models are pooled, so
// being switched off counts as going, and being switched on again as a new arrival.
class DynamicGridObstacle : public engine::Component {
 public:
  static void Describe(engine::Type<DynamicGridObstacle>& type);

  // Has the graph look again at where the collider was and where it is.
  void DoUpdateGraphs();

  bool once = true;        // stops watching after the first update
  float updateError = 1;   // how far an edge must move to count
  float checkTime = 0.2f;  // seconds between checks

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine UpdateGraphs();
  engine::Rect ColBounds() const;
  bool HasMoved() const;
  void FreeGround();

  engine::Ref<engine::Collider> col;
  std::optional<engine::Rect> prevBounds;  // what the graph was last told
  engine::RoutineHandle watching_;
  bool started_ = false;
};
