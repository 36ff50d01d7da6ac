#pragma once

#include "game/roles/patrol/IDurationState.h"
#include "game/roles/patrol/RolePathHelp.h"

class FixedPathPatrol;
class RoleBase;

// What the steps of a passer-by's walk share.
class PathMoveBlackboard : public IBlackboard {
 public:
  // Sends the role to a node; an index outside the path is ignored.
  void SetDestination(int index);
  bool IsPathEnd() const { return !path || pathIndex >= path->Count(); }

  int pathIndex = 0;
  engine::Ptr<const RolePath> path;
  engine::Ref<RoleBase> role;
  engine::Ref<FixedPathPatrol> pathPatrol;

 protected:
  void OnDestroy() override;
};

class PathMoveState : public IDurationState {
 protected:
  PathMoveBlackboard& Board() const { return *data().As<PathMoveBlackboard>(); }
};

// Walks to the current node.
class RoleMoveState : public PathMoveState {
 public:
  void OnUpdate() override;
  // Has a customer start the first walk of its own queue.
  void CheckDes();

 protected:
  void OnEnter() override;
};

// Goes back to walking while a node is left.
class RoleMoveEndCheck : public PathMoveState {
 protected:
  void OnEnter() override;
};

// Takes the passer-by off the map.
class RoleDestroyState : public PathMoveState {
 protected:
  void OnEnter() override;
};

// Stands for a second.
class RoleRestState : public PathMoveState {
 protected:
  void OnEnter() override;
};
