/*
 * Lets the guide role finish her path, then has her talk once and idle until moveT runs out; a
 * running GuideManager suspends all of this.
 */
#include "game/roles/FreedomRoleManager.h"

#include "game/progress/tasks/StoryTaskManager.h"
#include "game/restaurant/PraiseManager.h"
#include "game/roles/GuideRole.h"
#include "ui/guide/ParallelGuides.h"

void FreedomRoleManager::Describe(engine::Type<FreedomRoleManager>& type) {
  type.Base<Component>()
      .Field("moveT", &FreedomRoleManager::moveT)
      .Field("isShowChat", &FreedomRoleManager::isShowChat);
}

void FreedomRoleManager::OnUpdate(float deltaTime) {
  if (const engine::Ref<GuideManager> parallel = GuideManager::Find(); parallel && parallel->IsRunning()) return;
  const engine::Ref<GuideRole> guide = StoryTaskManager::Instance().guideRole;
  if (!guide || !guide->GetNode().IsActiveSelf() || moveT <= 0) return;
  if (!guide->ReachedEndOfPath()) return guide->SetWalkAnimation();

  // Clearing the flag while reading it keeps the talk from starting again on the next frame.
  if (std::exchange(isShowChat, false)) guide->Talk(moveT, PraiseManager::Instance().GetPraiseTalkStr());
  if (!guide->IsHappyPlay()) guide->SetPlayAnimation("idle");
  // Reached only after the walk, which therefore uses up no idle time.
  moveT -= deltaTime;
}
