#include "game/progress/triggers/TriggerReceivers.h"

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/core/Time.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventId.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/guide/GuideGoals.h"
#include "game/guide/GuideManager.h"
#include "game/guide/LessonPacer.h"
#include "game/progress/triggers/FuncTriggerManager.h"
#include "game/story/StoryManager.h"

namespace Core {
namespace {

constexpr int kPastLastStep = -1;
constexpr int kPlaysOnce = 0;  // a guide's `type`

TaskQueue::TaskQueueManager& Windows() { return *GameModule::Get<TaskQueue::TaskQueueManager>(); }

}  // namespace

void ITriggerReceiverBase::EnterFunc(TriggerRow row) {
  cfg = row;
  state = ETaskState::Doing;
  OnEnterFunc();
}

void ITriggerReceiverBase::Init(FuncTriggerManager& owner) {
  manager = &owner;
  OnInit();
}

void ITriggerReceiverBase::Close() {
  state = ETaskState::Done;
  OnClose();
  manager->Finish(*this);
}

bool WindowOpenTriggerReceiver::IsCanEnter(TriggerRow) const { return Windows().IsHaveTask(); }

void WindowOpenTriggerReceiver::OnInit() {
  game::event().Add(this, Event::EventId::OnTaskQueueOver, {this, &WindowOpenTriggerReceiver::Close});
}

void WindowOpenTriggerReceiver::OnEnterFunc() { Windows().Play(); }

bool GuideTriggerReceiver::IsCanEnter(TriggerRow row) const {
  const auto guide = game::cfg().GuideConfig()[row->funcCfgId];
  if (GameDebug::Instance().isCloseGuide || !guide) return false;
  const auto progress = GameData::GuideGameData();
  const int stepId = progress->GetStepId(guide->id);
  if (progress->GetStepState(guide->id, stepId) == EGuideStepState::End) return false;
  return stepId != kPastLastStep || guide->type != kPlaysOnce;
}

void GuideTriggerReceiver::OnInit() {
  game::event().Add(this, Event::EventId::GuideEnd, {this, &GuideTriggerReceiver::OnGuideEnd});
}

void GuideTriggerReceiver::OnEnterFunc() {
  waiting = true;
  dueSince = engine::Time::Now();
  game::update().Add(this);
}

void GuideTriggerReceiver::OnUpdate() {
  if (!waiting) return;
  // Shown or finished meanwhile, by another way: it waits no longer.
  if (!IsCanEnter(cfg)) {
    waiting = false;
    game::update().Remove(this);
    return Close();
  }
  if (LessonPacer::MayBegin(dueSince)) Begin();
}

void GuideTriggerReceiver::Begin() {
  waiting = false;
  game::update().Remove(this);
  // Meanwhile another way may have shown it.
  if (!IsCanEnter(cfg)) return Close();
  const auto guide = game::cfg().GuideConfig()[cfg->funcCfgId];
  if (GuideGoals::IsReached(*guide)) return GuideManager::Instance().PassGuide(guide->id);
  const bool inPlaceOfAWindow = LessonPacer::FollowsAWindow();
  LessonPacer::Began();
  const int saved = GameData::GuideGameData()->GetStepId(guide->id);
  // A lesson on what the player has already found by themselves does not ask for it.
  const int first = GuideGoals::FirstStepToSay(saved != 0 ? saved : guide->stepId);
  if (first == 0) return GuideManager::Instance().PassGuide(guide->id);
  GuideManager& guides = GuideManager::Instance();
  guides.StartGuide(guide->id, first, /*isInterrupt=*/false);
  // In the place of the card that has just closed, her first words come at once: a wait with the screen held and
  // nothing on it would only take the player's next tap.
  if (inPlaceOfAWindow && guides.Step().IsWaiting()) guides.Step().ShowNow();
  // Held for a screen that is not up, it ends no time soon: the triggers behind it go on.
  if (!guides.isOpen() && guides.HeldGuide() && guides.HeldGuide()->guideId == guide->id) Close();
}

// A guide that ends while its own still waits was somebody else's.
void GuideTriggerReceiver::OnGuideEnd() {
  if (!waiting) Close();
}

void GuideTriggerReceiver::OnDestroy() {
  game::update().Remove(this);
  game::event().RemoveAll(this);
}

void StoryTriggerManager::Play(int storyId) {
  const auto story = game::cfg().StoryGuideConfig()[storyId];
  if (story) StoryManager::Instance().Play(story->id, story->stepId);
}

}  // namespace Core
