/*
 * Fills the single step from its config rows, shows it after its delay, and tells GuideManager
 * when it may give way. Enter subscribes to the end event before anything is shown; ShowUI then
 * looks up the target and hands the step to the overlay. A step finishes through DoneStep or
 * through the event heard by OnEndEvent, and both ask GuideManager::EndStep with the id instead of
 * ending the step themselves. End and Dispose both stop the wait and the listening, but End keeps
 * the rows, while Dispose drops them with the target and the overlay.
 */
#include "game/guide/GuideStep.h"

#include "data/config/ConfigTables.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuideTargetManager.h"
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
  // Shown at once, the step may end and enter the next before this returns, so it holds no wait of its own.
  if (cfg->delayTime <= 0) return ShowUI();
  shown = engine::StartRoutine(ShowAfterDelay(), this);
}

engine::Routine GuideStep::ShowAfterDelay() {
  // A delayTime of 2 gives 2 * 1000 + 200 = 2200 ms, a wait of 2.2 s; a row without a delay is
  // shown directly and gets no extra 200 ms.
  const int delayMs = static_cast<int>(cfg->delayTime * 1000) + kExtraDelayMs;
  co_await engine::WaitSeconds(static_cast<float>(delayMs) / 1000);
  ShowUI();
}

void GuideStep::ShowNow() {
  if (!IsWaiting()) return;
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
  // For TargetShow the next target must already be registered; if it is not, the step stays in
  // Done and EndStep is not called from here.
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
  // Cleared before EndStep, which may enter the next step, whose AddEvents sets this field anew.
  listenedEvent = 0;
  GuideManager::Instance().EndStep(id);
}

void GuideStep::End() {
  state = EGuideStepState::End;
  id = -1;
  shown.Stop();
  RemoveEvents();
  if (ui) ui->DoEnd();
}

void GuideStep::Dispose() {
  id = 0;
  state = EGuideStepState::End;
  shown.Stop();
  RemoveEvents();
  cfg = nullptr;
  nextCfg = nullptr;
  target = nullptr;
  if (ui) ui->Reset();
  ui = nullptr;
}

}  // namespace Core
