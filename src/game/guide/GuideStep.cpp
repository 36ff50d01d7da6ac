#include "game/guide/GuideStep.h"

#include <utility>

#include "data/config/ConfigTables.h"
#include "engine/core/Time.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
#include "game/guide/LessonPacer.h"
#include "ui/guide/GuideView.h"

namespace Core {
namespace {

constexpr int kExtraDelayMs = 200;

GuideStepRow StepRow(int stepId) { return game::cfg().GuideStepConfig()[stepId]; }

}  // namespace

void GuideStep::Enter(int stepId, int nextId) {
  id = stepId;
  cfg = StepRow(stepId);
  nextCfg = nextId == -1 ? nullptr : StepRow(nextId);
  isForce = cfg->force == 1;
  isShowFinger = cfg->finger > 0;
  state = EGuideStepState::Start;
  isShowBtnScreen = cfg->actionType == static_cast<int>(EGuideClickType::TapScreen);
  target = nullptr;
  GuideDebug::SetStep(*this);
  AddEvents();
  Play();
}

void GuideStep::Play() {
  // A scene holds the screen to its end. Due while the restaurant waits on the player, it steps aside for them to
  // clear that first: the overlay goes, and the scene comes once the hold-up is over.
  const bool stepsAside = cfg->storyId > 0 && LessonPacer::IsHeldUpOnThePlayer();
  // Shown at once, the step may end and enter the next before this returns, so it holds no wait of its own.
  if (cfg->delayTime <= 0 && !stepsAside) return ShowUI();
  shown = engine::StartRoutine(ShowAfterDelay(stepsAside), this);
}

engine::Routine GuideStep::ShowAfterDelay(bool stepsAside) {
  if (stepsAside) {
    isAside = true;
    GuideManager::Instance().StepAside(true);
    const double asideSince = engine::Time::Now();
    co_await engine::WaitUntil([asideSince] { return LessonPacer::MayComeBack(asideSince); });
    isAside = false;
    GuideManager::Instance().StepAside(false);
  }
  if (cfg->delayTime > 0) {
    const int delayMs = static_cast<int>(cfg->delayTime * 1000) + kExtraDelayMs;
    co_await engine::WaitSeconds(static_cast<float>(delayMs) / 1000);
  }
  ShowUI();
}

void GuideStep::ShowNow() {
  // Aside, it waits on the player's hand, not on a tap's answer.
  if (!IsWaiting() || isAside) return;
  shown.Stop();
  ShowUI();
}

void GuideStep::ShowUI() {
  GuideTargetManager& targets = GuideTargetManager::Instance();
  target = targets.Get(cfg->target);
  // A step whose target its screen says is not there this time goes on at a tap anywhere.
  const bool waitsOnTarget = cfg->actionType == static_cast<int>(EGuideClickType::TargetAction);
  isShowBtnScreen = cfg->actionType == static_cast<int>(EGuideClickType::TapScreen) ||
                    (waitsOnTarget && !target && targets.IsAbsent(cfg->target));
  if (ui) ui->Show(*this);
}

void GuideStep::DoneStep() {
  if (!IsValid()) return;
  state = EGuideStepState::Done;
  const auto endType = static_cast<EGuideEndType>(cfg->endType);
  const bool nextTargetShows = nextCfg && GuideTargetManager::Instance().Get(nextCfg->target);
  if (endType == EGuideEndType::ExecuteToFinish || !nextCfg ||
      (endType == EGuideEndType::TargetShow && nextTargetShows))
    GuideManager::Instance().EndStep(id);
}

void GuideStep::AddEvents() {
  switch (static_cast<EGuideEndType>(cfg->endType)) {
    case EGuideEndType::Event: listenedEvent = Event::EventId::kGuideSignalBase + cfg->endParam; break;
    case EGuideEndType::Message: listenedEvent = Event::EventId::GuideMessageEnd; break;
    default: return;
  }
  game::event().AddOnce(EventKey<>(listenedEvent), {this, &GuideStep::OnEndEvent});
}

void GuideStep::RemoveEvents() {
  if (listenedEvent == 0) return;
  game::event().Remove(EventKey<>(std::exchange(listenedEvent, 0)), {this, &GuideStep::OnEndEvent});
}

void GuideStep::OnEndEvent() {
  listenedEvent = 0;
  GuideManager::Instance().EndStep(id);
}

void GuideStep::End() {
  state = EGuideStepState::End;
  id = -1;
  shown.Stop();
  if (std::exchange(isAside, false)) GuideManager::Instance().StepAside(false);
  RemoveEvents();
  if (ui) ui->DoEnd();
}

void GuideStep::Dispose() {
  id = 0;
  state = EGuideStepState::End;
  shown.Stop();
  isAside = false;  // the guide's end hides the overlay
  RemoveEvents();
  cfg = nullptr;
  nextCfg = nullptr;
  target = nullptr;
  if (ui) ui->Reset();
  ui = nullptr;
}

}  // namespace Core
