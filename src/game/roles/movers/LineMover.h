#pragma once

#include "framework/core/ITimeScale.h"
#include "framework/core/entities/Entity.h"
#include "game/roles/movers/Mover.h"

// A pooled mover that goes in straight lines, on a time of its own if it is given one.
class LineMover : public Core::Entity, public Core::TimeScaleUser, public Mover {
 public:
  void InitComponent(engine::Ref<engine::Node> moved, engine::Ref<engine::Node> mirrored,
                     engine::Ref<engine::IsoObject> box);
  void Reset();

  void Stop(bool callMoveEnd = false) override;
  void SetSpeed(float unitsPerSecond) override { speed = unitsPerSecond; }
  std::optional<engine::Vec3> GetNextPathPoint() override;
  void OnUpdate() override;

  engine::Ref<engine::Node> ts;

 protected:
  engine::Node& MovedNode() const override { return *ts; }
  void StartLeg(engine::Vec3 target) override;
  void OnDestroy() override { Reset(); }

 private:
  engine::Vec3 startPos{0};
  engine::Vec3 startDir{0};
  float startDistance = 0;  // the leg's length, squared
  float speed = 1;
};
