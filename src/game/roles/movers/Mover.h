#pragma once

#include <optional>

#include "game/roles/DestinationNode.h"

namespace engine {
class IsoObject;
}

// Takes a node along a list of destinations, leg by leg, and mirrors its picture by the way it faces, as roles do.
class Mover {
 public:
  virtual ~Mover() = default;

  // A new path replaces the old one, whose callback is never called. An empty one starts nothing.
  void SetPath(engine::List<DestinationNode> nodes, engine::Callback onEnd = {});
  void SetDestination(const DestinationNode& destination, engine::Callback onEnd = {}) {
    SetPath({destination}, std::move(onEnd));
  }
  void SetDestination(engine::Vec3 position, DestinationDir facing = DestinationDir::None,
                      engine::Callback onEnd = {}) {
    SetDestination(DestinationNode(position, facing), std::move(onEnd));
  }
  // Starts the leg to a node; false when the path has no such node.
  bool MoveIndex(int index);
  // Does nothing while no leg is under way.
  virtual void Stop(bool callMoveEnd = false) = 0;
  virtual void SetSpeed(float unitsPerSecond) = 0;
  void SetPosition(engine::Vec3 position);

  bool reachedEndOfPath() const { return pathIndex >= path.Count(); }
  const std::optional<DestinationNode>& GetDestinationNode() const { return destinationNode; }
  virtual std::optional<engine::Vec3> GetNextPathPoint() = 0;
  DestinationDir dir() const { return _dir; }
  void SetDir(DestinationDir facing);

 protected:
  virtual engine::Node& MovedNode() const = 0;
  virtual void StartLeg(engine::Vec3 target) = 0;
  // Takes the parts that are not set yet.
  void BindParts(engine::Ref<engine::Node> mirrored, engine::Ref<engine::IsoObject> box);
  void UpdateMoveEndDir();
  void UpdateMovingDir();
  void UpdateDirTs();
  void OnMoveNodeEnd();

  engine::Ref<engine::IsoObject> isoObject;
  engine::Ref<engine::Node> dirTs;
  std::optional<DestinationNode> destinationNode;
  bool isMoving = false;
  engine::Callback onMoveEnd;

 private:
  engine::List<DestinationNode> path;
  int pathIndex = 0;
  DestinationDir _dir = DestinationDir::None;
};
