#include "game/guide/GuideManager.h"

#include "data/config/ConfigTables.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/core/Log.h"
#include "framework/core/events/EventId.h"
#include "framework/core/events/EventManager.h"
#include "framework/ui/panels/UIManager.h"
#include "game/guide/GuideDebug.h"
#include "game/guide/GuideTargetManager.h"
#include "game/guide/LessonPacer.h"
#include "game/managers/food/FoodManager.h"
#include "game/progress/triggers/TriggerReceivers.h"
#include "game/world/input/HandRest.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "ui/guide/GuideView.h"

Core::GuideManager& game::guide() { return Core::GuideManager::Instance(); }

namespace Core {
namespace {

const std::string kGuidePanel = "GuidePanel";
constexpr int kOpenPanelItem = 1;  // EnumGuideOpenPanel
constexpr int kRecipeReward = 21;  // item type of a recipe

GuideStepRow StepRow(int stepId) { return game::cfg().GuideStepConfig()[stepId]; }

// Whether a jump chain leads back to a resumed step's screen.
bool HasWayBack(int jumpId) {
  const auto jump = game::cfg().GuideJumpConfig()[jumpId];
  return jump && !jump->preNodeName.empty();
}

}  // namespace

void GuidePlayStory::Play(GuideStepRow /*step*/, int id) { StoryTriggerManager::Instance().Play(id); }

void GuideOpenWindow::Play(GuideStepRow /*step*/, int id) {
  const auto panel = game::cfg().GuideOpenPanelConfig()[id];
  if (panel && panel->type == kOpenPanelItem && panel->rewardType == kRecipeReward)
    FoodManager::ShowFoodItemPanel(panel->showReward);
}

IGuideBehavior* IGuideBehaviorManager::Get(int type) const {
  const auto* behavior = behaviors.Find(type);
  return behavior ? behavior->get() : nullptr;
}

void GuideBehaviourRegister::Register() {
  GuideManager& guide = GuideManager::Instance();
  guide.Register(GuideBehaviourType::kPlayStory, engine::MakeShared<GuidePlayStory>());
  guide.Register(GuideBehaviourType::kOpenWindow, engine::MakeShared<GuideOpenWindow>());
}

bool GuideCheck::IsCanOpen(int guideId) {
  // On an open street map the street's guide waits until the map's boss battle is due.
  const auto map = MonopolyMapMgr::Instance().OpenMapData();
  return guideId != kStreetGuide || !map || map->IsBattle();
}

void GuideManager::StartGuide(int id, int stepId, bool isInterrupt) {
  engine::Log::Info("开始引导：{} - {} isInterrupt:{}", id, stepId, isInterrupt ? "True" : "False");
  GuideDebug::SetIsInterrupt(isInterrupt);
  if (!GuideCheck::IsCanOpen(id)) return OnGuideEnd();
  if (step.IsValid()) return;
  // A guide taken up again, after a restart or a "Later", speaks of a screen that may not be up: her words would hold
  // this one with nothing to tap, so the guide waits for that screen. One whose jump chain leads there plays the chain
  // instead. A guide that begins talks first and then waits for its target, as it always has.
  const auto row = game::cfg().GuideConfig()[id];
  const bool isResumed = isInterrupt || (row && stepId != row->stepId);
  const std::string target = isResumed ? TargetAhead(StepRow(stepId)) : std::string();
  const bool hasWayThere = isInterrupt && StepRow(stepId) && HasWayBack(StepRow(stepId)->jumpId);
  if (!target.empty() && !GuideTargetManager::Instance().GetTargetCollect(target) && !hasWayThere) {
    engine::Log::Info("引导等待目标：{} - {} {}", id, stepId, target);
    held = Held{id, stepId};
    GuideRunning& running = GuideTargetManager::Instance().guideRunning;
    running = static_cast<GuideRunning>(static_cast<int>(running) & ~static_cast<int>(GuideRunning::Guide));
    return;
  }

  guideId = id;
  guideCfg = game::cfg().GuideConfig()[id];
  if (!guideCfg) return engine::Log::Error("GuideConfig is null : {}", id);
  // A step without a row could never be shown nor ended, and its overlay would hold the screen.
  if (!StepRow(stepId)) {
    engine::Log::Error("GuideStepConfig is null : {} - {}", id, stepId);
    return OnGuideEnd();
  }
  if (held && held->guideId == id) held.reset();
  step.id = stepId;
  step.cfg = StepRow(stepId);
  OpenUI(isInterrupt);
}

std::string GuideManager::TargetAhead(GuideStepRow row) {
  // Steps that lead round in a ring would never reach a target.
  for (int left = game::cfg().GuideStepConfig().DataList().Count(); row && left > 0; --left) {
    if (!row->target.empty()) return row->target;
    if (row->actionType == static_cast<int>(EGuideClickType::TargetAction) || row->nextId <= 0) break;
    row = StepRow(row->nextId);
  }
  return {};
}

bool GuideManager::ResumeHeldGuide() {
  if (!held || step.IsValid()) return false;
  if (!GuideTargetManager::Instance().GetTargetCollect(TargetAhead(StepRow(held->stepId)))) return false;
  const Held resumed = *held;
  held.reset();
  GuideTargetManager::Instance().StartGuide(resumed.guideId, resumed.stepId);
  return step.IsValid();
}

void GuideManager::OpenUI(bool isInterrupt) {
  Korvel::UIManager::Instance().Show(
      kGuidePanel, {.layer = Korvel::PanelLayer::kTop, .useMask = false, .useInstance = true, .exclusive = false});
  ui = GuideView::Instance();
  step.ui = ui;
  const int first = CheckAndGetPlayStepId(step.id, isInterrupt);
  if (first > 0) return PlayStep(first);
  OnGuideEnd();  // the way back to the step is broken; the guide would hold the screen for ever
}

int GuideManager::CheckAndGetPlayStepId(int stepId, bool isInterrupt) {
  getStep.step = StepRow(stepId);
  if (isInterrupt && !IsStepReady(getStep.step) && !getStep.UpdateJumpStep(getStep.step->jumpId)) return 0;
  return getStep.IsJumping() ? getStep.CurrentStep()->id : stepId;
}

bool GuideManager::IsStepReady(GuideStepRow row) const {
  if (row->actionType == static_cast<int>(EGuideClickType::TargetAction))
    return static_cast<bool>(GuideTargetManager::Instance().GetTargetCollect(row->target));
  // A talk or story step needs no target, so it is resumed as it stands: only a tap on a target can be checked.
  engine::Log::Debug("中断的步骤  cfg.actionType 必须为 0 ，即点击对象必须存在，否则无法判断 是否需要添加中断节点步骤");
  return false;
}

void GuideManager::PlayStep(int stepId) {
  getStep.SetStep(stepId);
  const GuideStepRow next = getStep.GetNextStep();
  step.Enter(stepId, next ? next->id : -1);
}

void GuideManager::EndStep(int stepId) {
  if (stepId != step.id || stepId <= 0) return;
  const GuideStepRow ended = step.cfg;
  const GuideStepRow next = step.nextCfg;
  step.End();
  SaveGuide(stepId, EGuideStepState::End);
  getStep.FinishStep(ended);
  if (next) return PlayStep(next->id);
  OnGuideEnd();
}

void GuideManager::SaveGuide(int stepId, EGuideStepState state) {
  if (!guideData) return;
  if (!getStep.IsJumping() && step.cfg->save == 1) return guideData->SaveGuide(guideId, stepId, state);
  if (stepId == guideCfg->stepId) guideData->SaveGuide(guideId, 0, state);
}

void GuideManager::DoTargetShow(const std::string& name) {
  if (!step.IsValid()) return;
  // While the step still waits out its delay, the pending show will find the target itself. A target that moves to
  // another object, as a list's cell is used for another entry, is drawn round where it now is.
  if (step.cfg->target == name && !step.IsWaiting() && step.target != GuideTargetManager::Instance().Get(name))
    step.ShowUI();
  if (step.nextCfg && step.cfg->endType == static_cast<int>(EGuideEndType::TargetShow) &&
      step.nextCfg->target == name && step.state == EGuideStepState::Done)
    EndStep(step.id);
}

void GuideManager::DoTargetAbsent(const std::string& name) {
  if (step.IsValid() && step.cfg->target == name && !step.IsWaiting()) step.ShowUI();
}

void GuideManager::PlayStepBehaviour(GuideStepRow row, int type, int id) {
  if (id <= 0) return;
  if (IGuideBehavior* behavior = behaviorManager.Get(type)) behavior->Play(row, id);
}

namespace {

// The last step that a step leads to.
GuideStepRow LastStepFrom(GuideStepRow last) {
  // Steps that lead round in a ring would never reach a last one.
  for (int left = game::cfg().GuideStepConfig().DataList().Count(); last && left > 0 && last->nextId > 0; --left) {
    const GuideStepRow next = StepRow(last->nextId);
    if (!next) break;
    last = next;
  }
  return last;
}

}  // namespace

void GuideManager::OnSkipGuideEnd(int stepId) {
  const GuideStepRow last = LastStepFrom(StepRow(stepId));
  if (!last || !guideData) return;
  guideData->SaveGuide(endedGuideId, last->id, EGuideStepState::End);
}

bool GuideManager::SaveAsFinished(int id) {
  const auto guide = game::cfg().GuideConfig()[id];
  const GuideStepRow last = guide ? LastStepFrom(StepRow(guide->stepId)) : GuideStepRow{};
  if (!last) return false;
  if (guideData) guideData->SaveGuide(id, last->id, EGuideStepState::End);
  return true;
}

void GuideManager::PassGuide(int id) {
  if (step.IsValid() || !SaveAsFinished(id)) return;
  engine::Log::Info("引导已完成，跳过：{}", id);
  game::event().Send(Event::EventId::GuideEnd, id);
}

void GuideManager::OnGuideEnd() {
  LessonPacer::Ended();
  endedGuideId = guideId;
  HandRest::NoteTalkOver();
  step.Dispose();
  getStep.ClearJump();
  Korvel::UIManager::Instance().Hide(kGuidePanel);
  game::event().Send(Event::EventId::GuideEnd, guideId);
  GuideTargetManager::Instance().guideRunning = GuideRunning::None;
}

bool GuideManager::IsGuideViewOpen() const { return static_cast<bool>(GuideView::Instance()); }

EGuideStepState GuideManager::GetStepState(int id, int stepId) const {
  return guideData ? guideData->GetStepState(id, stepId) : EGuideStepState::None;
}

}  // namespace Core
