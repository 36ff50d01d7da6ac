/*
 * Feeds windows and guides into the shared task queue, one task at a time. Play queues the offline
 * panel and the unfinished guide, then the windows that ShowInTurn held back, and starts the
 * queue. Each task subscribes to the event that marks its end and calls DoEnd when its own panel
 * or guide is named there.
 */
#include "game/progress/triggers/LoginAutoPopUp.h"

#include <utility>

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "data/save/sections/GuideGameData.h"
#include "engine/core/Log.h"
#include "framework/core/boot/GameModule.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/display/ArrivalGrace.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideGoals.h"
#include "game/guide/GuideManager.h"
#include "game/world/GameWorld.h"
#include "game/world/OfflineReward.h"

namespace {

Core::TaskQueue::TaskQueueManager& Queue() { return *Core::GameModule::Get<Core::TaskQueue::TaskQueueManager>(); }

}  // namespace

void WindowQueue::OnAddEvents() { game::event().Add(this, MsgType::ClosePanel, {this, &WindowQueue::OnClosePanel}); }

void WindowQueue::OnPlay() {
  const engine::Ref<Korvel::BaseUI> shown = Korvel::UIManager::Instance().Show(panelName, options);
  // A panel that did not come up will not report its closing, so the task ends here or the queue
  // would stall.
  if (!shown) return DoEnd();
  // It comes by itself, also when the tap that closed the one before brings it on: that tap, or the next one of a
  // quick hand, is not for it, and the grace of a window that came by itself lets it through in its first moment.
  const engine::Node* shell = shown->GetNode().ParentNode();
  // The grace sits on the panel's parent node. A panel with a grace of its own is left alone.
  if (const auto grace = shell ? shell->GetComponent<ArrivalGrace>() : nullptr;
      grace && !shown->GetComponent<ArrivalGrace>()) {
    grace->Arrive(/*byItself=*/true);
  }
}

void WindowQueue::OnClosePanel(std::string closedName) {
  if (closedName == panelName) DoEnd();
}

void GuideTaskQueue::OnAddEvents() {
  game::event().Add(this, Core::Event::EventId::GuideEnd, {this, &GuideTaskQueue::OnGuideEnd});
}

void GuideTaskQueue::OnPlay() {
  if (!GameDebug::Instance().isCloseGuide) {
    Korvel::UIManager::Instance().HideAllPanel();
    Core::GuideManager& guides = Core::GuideManager::Instance();
    // Taken up again after a restart, a lesson still leaves out what the player has done meanwhile.
    const int first = GuideGoals::FirstStepToSay(stepId);
    // 0 means that no step is left to say, so the guide is passed instead of started.
    if (first == 0) {
      guides.PassGuide(guideId);
    } else {
      guides.StartGuide(guideId, first, isInterrupt);
      // Only a guide that is really open under this id keeps the task running, until OnGuideEnd.
      // Otherwise control falls through and frees the queue.
      if (guides.isOpen() && guides.GuideId() == guideId) return;
    }
  }
  // Passing or starting the guide may already have ended this task through GuideEnd; the state
  // check keeps DoEnd from running a second time.
  if (state == ETaskState::Doing) DoEnd();
}

void GuideTaskQueue::OnGuideEnd(int endedId) {
  if (endedId == guideId) DoEnd();
}

void LoginAutoPopUp::Play() {
  OnAddAutoPopUp();
  hasPlayed_ = true;
  // The exchange empties the list first, so a second Play does not queue the same windows again.
  for (const auto& window : std::exchange(early_, {})) Add(window);
  Queue().Play();
}

void LoginAutoPopUp::ShowInTurn(const std::string& panelName, Korvel::ShowOptions options) {
  if (!hasPlayed_) return early_.push_back(MakeWindow(panelName, std::move(options)));
  if (!Queue().IsHaveTask()) {
    Korvel::UIManager::Instance().Show(panelName, options);
    return;
  }
  Add(MakeWindow(panelName, std::move(options)));
}

engine::Ref<WindowQueue> LoginAutoPopUp::MakeWindow(const std::string& panelName, Korvel::ShowOptions options) {
  WindowQueue* window = Core::Entity::Pop<WindowQueue>();
  window->panelName = panelName;
  window->options = std::move(options);
  return window;
}

void LoginAutoPopUp::OnDispose() {
  hasPlayed_ = false;
  early_.clear();
}

void LoginAutoPopUp::OnAddAutoPopUp() {
  AddWindowAutoOpen();
  AddGuideTask();
}

void LoginAutoPopUp::Add(engine::Ref<Core::TaskQueue::ITaskQueue> task) { Queue().AddTask(task); }

void LoginAutoPopUp::AddWindowAutoOpen() {
  if (!GameWorld::Instance().GetOfflineReward()->IsShowHud()) return;
  WindowQueue* window = Core::Entity::Pop<WindowQueue>();
  window->panelName = "OfflinePanel";
  window->options = {};
  Add(window);
}

void LoginAutoPopUp::AddGuideTask() {
  const auto progress = GameData::GuideGameData();
  const int guideId = progress->GetUnfinishedGuideId();
  if (guideId <= 0) return;
  const int saved = progress->GetStepId(guideId);
  // A saved step has been dealt with, so the guide goes on at the one after it: saved 12 with
  // nextId 13 gives 13. With 0 saved it starts at the guide's first step.
  const int stepId =
      saved != 0 ? game::cfg().GuideStepConfig()[saved]->nextId : game::cfg().GuideConfig()[guideId]->stepId;
  engine::Log::Debug("guide id： {} stepId: {}", guideId, stepId);
  GuideTaskQueue* guide = Core::Entity::Pop<GuideTaskQueue>();
  guide->guideId = guideId;
  guide->stepId = stepId;
  guide->isInterrupt = true;
  Add(guide);
}
