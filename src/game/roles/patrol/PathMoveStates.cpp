/*
 * Holds the steps of a passer-by's walk, which share their path, index and role through the
 * blackboard. RoleMoveState walks to the node at pathIndex, and RoleMoveEndCheck moves the index
 * on and loops back until the path is used up.
 */
#include "game/roles/patrol/PathMoveStates.h"

#include "game/restaurant/guests/Customer.h"
#include "game/roles/patrol/PatrolManager.h"

void PathMoveBlackboard::SetDestination(int index) {
  if (!path->HasIndex(index)) return;
  pathIndex = index;
  role->SetDestinationNode((*path)[index]);
}

void PathMoveBlackboard::OnDestroy() {
  path = nullptr;
  pathIndex = 0;
}

void RoleMoveState::OnEnter() {
  PathMoveBlackboard& board = Board();
  board.SetDestination(board.pathIndex);
  board.role->SetPlayAnimation("move");
}

void RoleMoveState::OnUpdate() {
  IDurationState::OnUpdate();
  RoleBase& role = *Board().role;
  if (!role.ReachedEndOfPath()) return role.SetWalkAnimation();
  role.FaceAsAtDestination();
  Finish();
}

void RoleMoveState::CheckDes() {
  if (const auto customer = Board().role.As<Customer>()) customer->StartNextWalk();
}

// With three nodes, the index goes to 1 and 2, each of which starts another walk, and then to 3,
// which finishes this step.
void RoleMoveEndCheck::OnEnter() {
  ++Board().pathIndex;
  if (Board().IsPathEnd()) return Finish();
  owner->Goto<RoleMoveState>();
}

void RoleDestroyState::OnEnter() { Board().pathPatrol->DestroyAndRemove(); }

void RoleRestState::OnEnter() {
  SetTime(1, 1);
  Board().role->SetPlayAnimation("idle");
}
