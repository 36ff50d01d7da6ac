/*
 * Handles how the guide faces at the end of a walk, her two bubbles and her cheering. Talk puts up
 * a plain bubble, which StoryTalk removes before it fills the task bubble that it keeps and
 * reuses. PlayHappy sets only the flag and the animation; OnRoutineHidePlayHappy starts the wait
 * after which HideStoryTalk returns her to idle.
 */
#include "game/roles/GuideRole.h"

#include "data/config/rows/TaskRows.h"
#include "data/localization/LocalizationManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/TalkHudItems.h"

namespace {

constexpr float kSpotTolerance = 0.1f;
constexpr float kCheerSeconds = 2;

}  // namespace

void GuideRole::OnUpdate() {
  RoleBase::OnUpdate();
  if (!ReachedEndOfPath()) return;
  // The base update has just applied the node's facing, which survives only if she stands straight
  // above or below the spot: an offset of (0, 1) keeps it, (0, 0) or (1, 1) turns her to RightB45.
  const engine::Vec2 fromSpot = glm::abs(engine::Vec2(GetNode().Position()) - _fixedPos);
  const bool inLineWithSpot = fromSpot.x < kSpotTolerance && fromSpot.y >= kSpotTolerance;
  if (!inLineWithSpot) roleDir = DestinationDir::RightB45;
}

void GuideRole::Talk(float talkTime, const std::string& talkStr) {
  if (talkStr.empty()) return;
  _chatHudItem = HudManager::Instance().AddHud<ChatHudItem>(chatHudHolder);
  _chatHudItem->SetContent(talkStr, talkTime);
}

void GuideRole::StoryTalk() {
  HudManager::RemoveAndClear(_chatHudItem);
  const auto task = TaskManager::Instance().curStoryTaskData;
  if (!task) return;
  if (!_taskChatHudItem) _taskChatHudItem = HudManager::Instance().AddHud<TaskChatHudItem>(chatHudHolder);
  _taskChatHudItem->SetContent(Korvel::LocalizationManager::GetString(task->cfg->info));
}

void GuideRole::HideStoryTalk() {
  storyReward_.Stop();
  _isHappyPlay = false;
  HudManager::RemoveAndClear(_taskChatHudItem);
  SetPlayAnimation("idle");
}

void GuideRole::PlayHappy() {
  _isHappyPlay = true;
  SetPlayAnimation("happy");
}

void GuideRole::OnRoutineHidePlayHappy() {
  // A second call begins the wait again instead of running two.
  storyReward_.Stop();
  storyReward_ = StartRoutine(AddStoryReward());
}

engine::Routine GuideRole::AddStoryReward() {
  co_await engine::WaitSeconds(kCheerSeconds);
  HideStoryTalk();
}
