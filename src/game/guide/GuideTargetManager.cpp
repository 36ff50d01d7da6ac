/*
 * Keeps the registry that maps target names to live collects, and turns game events into guide
 * starts. Collects add themselves on Awake and leave on OnDestroy, and the manager passes new
 * names and changes of absence on to GuideManager. On the trigger side, the handlers for tasks,
 * features, battles and item counts look for matching GuideTriggerConfig rows and, like the login
 * check, start guides through StartGuide. With isCloseGuide set, no handler is subscribed and the
 * login check returns at once, while the registry goes on working.
 */
#include "game/guide/GuideTargetManager.h"

#include "data/config/ConfigTables.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "framework/core/debug/GameDebug.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/guide/GuideManager.h"
#include "game/progress/features/FeatureNews.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/tasks/TaskManager.h"

namespace Core {
namespace {

// The kinds of GuideTriggerConfig rows.
enum class EnumGuideTrigger { GameStart = 1, Task = 2, Function = 3, BattleEndById = 4, ItemNumById = 5 };

const auto& Rules() { return game::cfg().GuideTriggerConfig().DataList(); }
bool IsOfType(const auto& rule, EnumGuideTrigger type) { return rule->type == static_cast<int>(type); }

// The step a guide would start at: the saved one, or its first.
int StartStep(const Korvel::GuideConfig& guide) {
  // A saved step of 0 counts as no progress, so the guide begins at its own first step.
  const int saved = GuideManager::Instance().GetStepId(guide.id);
  return saved != 0 ? saved : guide.stepId;
}

// Asked at login, about lasting state. Battle and item count rows fall to the default and are not
// met here; their guides start from their events.
bool IsRuleMet(const Korvel::GuideTriggerConfig& rule) {
  switch (static_cast<EnumGuideTrigger>(rule.type)) {
    case EnumGuideTrigger::GameStart: return true;
    case EnumGuideTrigger::Function: return FunctionMgr::Instance().IsOpen(rule.value);
    case EnumGuideTrigger::Task: {
      const auto task = TaskManager::Instance().GetTaskData(rule.value);
      return task && task->GetTaskState() == TaskState::RewardClaimed;
    }
    default: return false;
  }
}

}  // namespace

void GuideTargetCollect::Describe(engine::Type<GuideTargetCollect>& type) {
  type.Base<Component>()
      .Field("targetType", &GuideTargetCollect::targetType)
      .Field("targetName", &GuideTargetCollect::targetName)
      .Field("target", &GuideTargetCollect::target)
      .Field("is3D", &GuideTargetCollect::is3D)
      .Field("size", &GuideTargetCollect::size)
      .Field("WarningTitle", &GuideTargetCollect::WarningTitle)
      .Field("WarningContent", &GuideTargetCollect::WarningContent);
}

void GuideTargetCollect::Awake() {
  if (!targetName.empty()) GuideTargetManager::Instance().Add(targetName, this);
}

void GuideTargetCollect::OnDestroy() {
  if (!targetName.empty()) GuideTargetManager::Instance().Remove(targetName, this);
}

void GuideTargetCollect::SetTarget(const std::string& name, engine::Ref<engine::Component> component) {
  // The old name is freed while targetName still holds it. If code had set that name, Remove also
  // clears targetName through ForgetRuntimeName, so the new name must be stored after this call.
  if (!targetName.empty()) GuideTargetManager::Instance().Remove(targetName, this);
  isRuntimeSet = true;
  targetName = name;
  target = std::move(component);
  WarningTitle.clear();
  WarningContent.clear();
  GuideTargetManager::Instance().Add(targetName, this);
}

engine::Ref<engine::Component> GuideTargetCollect::Target() const {
  if (target) return target;
  return const_cast<GuideTargetCollect*>(this);
}

void GuideTargetCollect::ForgetRuntimeName() {
  // A name from the template stays. A cleared one leaves a later SetTarget or OnDestroy nothing to
  // free.
  if (isRuntimeSet) targetName.clear();
}

void GuideTargetManager::OnAwake() {
  if (GameDebug::Instance().isCloseGuide) return;
  // Each handler is added under `this`, the key by which OnDispose removes them together.
  game::event().Add(this, MsgType::TaskFinish, {this, &GuideTargetManager::OnTaskFinish});
  game::event().Add(this, MsgType::FuncOpen, {this, &GuideTargetManager::OnFuncOpen});
  game::event().Add(this, MsgType::MonopolyBattleEnd, {this, &GuideTargetManager::OnMonopolyBattleEnd});
  game::event().Add(this, MsgType::ItemNumChange, {this, &GuideTargetManager::OnItemNumChange});
}

void GuideTargetManager::OnDispose() { game::event().RemoveAll(this); }

void GuideTargetManager::Add(const std::string& name, engine::Ref<GuideTargetCollect> collect) {
  if (!collect) return;
  if (const engine::Ref<GuideTargetCollect> held = GetTargetCollect(name)) {
    // Adding the same collect again is silent, and does not announce the target a second time.
    if (held != collect)
      engine::Log::Error("名字重复:{} path:{} - {}", name, held->GetNode().Path(), collect->GetNode().Path());
    return;
  }
  targets.Remove(name);  // a holder that is gone without saying so
  targets.TryAdd(name, collect);
  GuideManager::Instance().DoTargetShow(name);
}

void GuideTargetManager::Remove(const std::string& name, engine::Ref<GuideTargetCollect> collect) {
  const engine::Ref<GuideTargetCollect>* held = targets.Find(name);
  // A collect that lost a name clash still carries the name; when it is destroyed, this check
  // keeps the real holder registered.
  if (!held || (collect && *held != collect)) return;
  // Copied because `held` points into the map, whose entry the next line removes.
  const engine::Ref<GuideTargetCollect> removed = *held;
  targets.Remove(name);
  // Comes last because `name` may refer to this collect's own targetName, as it does from
  // OnDestroy and SetTarget, and the call can clear that string.
  if (removed) removed->ForgetRuntimeName();
}

void GuideTargetManager::SetAbsent(const std::string& name, bool isAbsent) {
  // Returning on no change keeps each name in the list at most once, so a single Remove is enough
  // to clear it.
  if (IsAbsent(name) == isAbsent) return;
  if (isAbsent) {
    absent.push_back(name);
  } else {
    absent.Remove(name);
  }
  GuideManager::Instance().DoTargetAbsent(name);
}

engine::Ref<GuideTargetCollect> GuideTargetManager::GetTargetCollect(const std::string& name) const {
  return targets.Get(name);
}

engine::Ref<engine::Component> GuideTargetManager::Get(const std::string& name) const {
  const engine::Ref<GuideTargetCollect> collect = GetTargetCollect(name);
  return collect ? collect->Target() : nullptr;
}

void GuideTargetManager::StartGuide(int guideId, int stepId) {
  // The flag is added to those already set: with Story up, 4 | 2 gives 6. It is set before the
  // start, so whatever the first step triggers already sees it.
  guideRunning = guideRunning | GuideRunning::Guide;
  GuideManager::Instance().StartGuide(guideId, stepId, /*isInterrupt=*/false);
}

bool GuideTargetManager::IsCanEnter(int guideId) const {
  const auto guide = game::cfg().GuideConfig()[guideId];
  // A guide without a row yields false, which lets the battle and item handlers read the guide's
  // row without a null check after asking this.
  return guide && GuideManager::Instance().GetStepState(guideId, StartStep(*guide)) == EGuideStepState::None;
}

void GuideTargetManager::CheckGameStartGuide() {
  if (GameDebug::Instance().isCloseGuide) return;
  for (const auto& rule : Rules()) {
    // Rows are tried in table order and the first that starts a guide ends the search. A met rule
    // whose guide has nothing left to do passes the turn to the next row.
    if (IsRuleMet(*rule) && TryStartAtLogin(rule->triggerGuideId)) return;
  }
}

bool GuideTargetManager::TryStartAtLogin(int guideId) {
  const auto guide = game::cfg().GuideConfig()[guideId];
  if (!guide) return false;
  const GuideManager& guides = GuideManager::Instance();
  int stepId = StartStep(*guide);
  const EGuideStepState state = guides.GetStepState(guideId, stepId);
  if (state == EGuideStepState::None) {
    StartGuide(guideId, stepId);
    return true;
  }
  // Only an ended step is walked past; a start step in a state other than None or End is not
  // started by this rule.
  if (state != EGuideStepState::End) return false;
  // Past the last step that ended, to the first that has not; a ring of steps is walked once round.
  for (int left = game::cfg().GuideStepConfig().DataList().Count(); left > 0; --left) {
    const auto step = game::cfg().GuideStepConfig()[stepId];
    // A nextId of 0 or below, or one without a row, closes the chain. If step 11 has ended and
    // leads to 12, which has not, the guide starts at 12; if 12 has ended too and its nextId is 0,
    // nothing is left to start.
    if (!step || step->nextId <= 0 || !game::cfg().GuideStepConfig()[step->nextId]) return false;
    stepId = step->nextId;
    if (guides.GetStepState(guideId, stepId) != EGuideStepState::End) {
      StartGuide(guideId, stepId);
      return true;
    }
  }
  return false;
}

void GuideTargetManager::OnTaskFinish(int taskId) {
  OnGuideTargetCheck(static_cast<int>(EnumGuideTrigger::Task), taskId);
}

void GuideTargetManager::OnFuncOpen(int featureId) {
  // The echo of an opening would start its guide again after the player finished it or put it off.
  if (FeatureNews::IsEcho()) return;
  OnGuideTargetCheck(static_cast<int>(EnumGuideTrigger::Function), featureId);
}

void GuideTargetManager::OnGuideTargetCheck(int type, int value) {
  // Only the first row with this type and value counts. Saved progress is not consulted on this
  // path: the guide starts at its first step, which is why OnFuncOpen drops echoes beforehand.
  const auto rule = Rules().Find([&](const auto& row) { return row->type == type && row->value == value; });
  if (!rule) return;
  if (const auto guide = game::cfg().GuideConfig()[rule->triggerGuideId]) StartGuide(guide->id, guide->stepId);
}

void GuideTargetManager::OnMonopolyBattleEnd(bool isWin, int battleId) {
  for (const auto& rule : Rules()) {
    if (!IsOfType(rule, EnumGuideTrigger::BattleEndById) || rule->value != battleId) continue;
    const auto outcome = game::cfg().GuideBattleEndTriggerConfig()[rule->battleEndId];
    if (!outcome) continue;
    const int guideId = isWin ? outcome->winTriggerGuideId : outcome->loseTriggerGuideId;
    // Guide id 0 means that this outcome starts nothing. That, or a guide already begun, lets the
    // loop go on to a later row for the same battle.
    if (guideId != 0 && IsCanEnter(guideId)) return StartGuide(guideId, game::cfg().GuideConfig()[guideId]->stepId);
  }
}

void GuideTargetManager::OnItemNumChange(int itemId) {
  for (const auto& rule : Rules()) {
    if (!IsOfType(rule, EnumGuideTrigger::ItemNumById) || rule->value != itemId) continue;
    // Compared with >= so that a jump over the threshold counts: with itemNum 5, going from 3 to 8
    // qualifies. The count stays high afterwards, so IsCanEnter is what keeps later changes from
    // starting a guide already begun.
    if (PropsManager::Instance().GetPropsCount(itemId) >= rule->itemNum && IsCanEnter(rule->triggerGuideId))
      return StartGuide(rule->triggerGuideId, game::cfg().GuideConfig()[rule->triggerGuideId]->stepId);
  }
}

}  // namespace Core
