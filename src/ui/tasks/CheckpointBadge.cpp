#include "ui/tasks/CheckpointBadge.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/progress/challenges/CheckpointMgr.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/restaurant/tables/Table.h"

namespace {

constexpr float kBadgeCheckSeconds = 0.25f;

}  // namespace

void CheckpointBadge::Describe(engine::Type<CheckpointBadge>& type) { type.Base<engine::Component>(); }

void CheckpointBadge::Update() {
  wait -= engine::Time::DeltaTime();
  if (wait > 0) return;
  wait = kBadgeCheckSeconds;
  if (!table) table = GetComponentInParent<Table>();
  // The badge invites once the challenges are open, and while one is left; before, a sign says what opens them.
  const bool isOpen = FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Checkpoint);
  if (table) table->ShowCheckBadge(CheckpointMgr::Instance().CheckCfg() != nullptr, isOpen);
}
