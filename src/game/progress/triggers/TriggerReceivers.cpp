#include "game/progress/triggers/TriggerReceivers.h"

#include <algorithm>
#include <array>

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventId.h"
#include "framework/core/timers/TimerManager.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideManager.h"
#include "game/progress/triggers/FuncTriggerManager.h"
#include "game/story/StoryManager.h"
#include "game/world/input/HandRest.h"

namespace Core {
namespace {

constexpr int kPastLastStep = -1;
constexpr int kPlaysOnce = 0;          // a guide's `type`
constexpr float kWaitSeconds = 0.25f;  // between two looks at whether a guide that is due may come
constexpr std::string_view kHomePanel = "HomePanel";
// The panels that make up the restaurant's own screen, with nothing over it.
constexpr std::array<std::string_view, 4> kRestaurantScreen = {kHomePanel, "HudPanel", "HudsPanel", "Toast"};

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
  game::event().Add(this, Event::EventId::GuideEnd, {this, &GuideTriggerReceiver::Close});
}

bool GuideTriggerReceiver::MayStartNow() {
  const engine::List<std::string> shown = Korvel::UIManager::Instance().GetCurrentShowPanel();
  // Away from the restaurant, as on the market's screen, a guide comes onto that screen as it stands.
  const bool isHome = shown.Contains(std::string(kHomePanel));
  const bool isCovered = isHome && shown.Any([](const std::string& name) {
    return std::find(kRestaurantScreen.begin(), kRestaurantScreen.end(), name) == kRestaurantScreen.end();
  });
  return !isCovered && HandRest::MayTalk();
}

void GuideTriggerReceiver::OnEnterFunc() {
  if (!MayStartNow()) {
    game::timer().Delay(this, kWaitSeconds, {this, &GuideTriggerReceiver::OnEnterFunc});
    return;
  }
  const auto guide = game::cfg().GuideConfig()[cfg->funcCfgId];
  const int saved = GameData::GuideGameData()->GetStepId(guide->id);
  GuideManager::Instance().StartGuide(guide->id, saved != 0 ? saved : guide->stepId, /*isInterrupt=*/false);
}

void GuideTriggerReceiver::OnDestroy() { game::event().RemoveAll(this); }

void StoryTriggerManager::Play(int storyId) {
  const auto story = game::cfg().StoryGuideConfig()[storyId];
  if (story) StoryManager::Instance().Play(story->id, story->stepId);
}

}  // namespace Core
