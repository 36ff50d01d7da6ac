#pragma once

#include "game/roles/movers/Mover.h"

namespace engine {
class PathAgent;
}

// A mover that finds its way over the path graph.
class PathMover : public engine::Component, public Mover {
 public:
  static void Describe(engine::Type<PathMover>& type);

  void InitComponent(engine::Ref<engine::PathAgent> agent, engine::Ref<engine::Node> mirrored,
                     engine::Ref<engine::IsoObject> box);

  // The callback is cleared after its call, so one that it sets itself is lost.
  void Stop(bool callMoveEnd = false) override;
  void SetSpeed(float unitsPerSecond) override;
  std::optional<engine::Vec3> GetNextPathPoint() override;
  void OnUpdate();

 protected:
  engine::Node& MovedNode() const override { return GetNode(); }
  void StartLeg(engine::Vec3 target) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::PathAgent> aiPath;
  std::vector<engine::Vec3> pathBuffer;
};

// For trying a mover by hand.
class TestRoleMove : public engine::Component {
 public:
  static void Describe(engine::Type<TestRoleMove>& type);

  void Move() { mover->SetDestination(target->Position()); }
  void SetPos() { mover->SetPosition(target->Position()); }

 private:
  engine::Ref<PathMover> mover;
  engine::Ref<engine::Node> target;
};
