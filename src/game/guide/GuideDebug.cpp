/*
 * Collects what the guide reports about itself and holds a snapshot of its running step, along
 * with two components for trying out triggers and guides by hand. The static functions write to
 * one shared `Diagnostics`, so they work whether or not a `GuideDebug` is in the scene. When one
 * is, it holds its own copy of the reports in `showList`, which `Add` and `ClearErrorList` keep in
 * step with the shared list.
 */
#include "game/guide/GuideDebug.h"

#include "data/config/rows/GuideRows.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "game/guide/GuideManager.h"
#include "game/progress/triggers/FuncTriggerManager.h"

namespace Core {
namespace {

constexpr int kFirstTestTrigger = 1;
constexpr int kLastTestTrigger = 4;

struct Diagnostics {
  engine::Ref<GuideDebug> instance;
  GuideStepInfoDebug info;
  engine::List<GuideErrorData> errorList;
};

Diagnostics& State() { return engine::PerRun<Diagnostics>(); }

}  // namespace

void GuideDebug::Describe(engine::Type<GuideDebug>& type) {
  type.Base<Component>().Field("isInterrupt", &GuideDebug::isInterrupt);
}

engine::Ref<GuideDebug> GuideDebug::Instance() { return State().instance; }

// Reports made before this component woke are only in the shared list, so they are copied here;
// later ones arrive through `Add`.
void GuideDebug::Awake() {
  State().instance = this;
  showList = State().errorList;
}

void GuideDebug::OnDestroy() {
  // If another `GuideDebug` has woken since, the instance is that one and must stay.
  if (State().instance == this) State().instance = nullptr;
}

void GuideDebug::SetIsInterrupt(bool isInterrupt) {
  if (const auto debug = Instance()) debug->isInterrupt = isInterrupt;
}

// Copies the configured fields only. The state, its comment and the mask, target and node
// references have their own setters and keep their values here. A step without a row changes just
// the id.
void GuideDebug::SetStep(const GuideStep& step) {
  GuideStepInfoDebug& info = Info();
  info.id = step.id;
  if (!step.cfg) return;
  const Korvel::GuideStepConfig& row = *step.cfg;
  info.nextId = row.nextId;
  info.type = row.type;
  info.force = row.force;
  info.save = row.save;
  info.finger = row.finger;
  info.maskType = row.maskType;
  info.target = row.target;
  info.window = row.window;
  info.guiderDialogueId = row.guiderDialogueId;
  info.storyId = row.storyId;
  info.actionType = row.actionType;
  info.endType = row.endType;
  info.endParam = row.endParam;
  info.comp = row.comp;
  info.serverPara = row.serverPara;
}

// `isLogError` affects only the prefix of the log line; the stored entry does not carry it.
void GuideDebug::Add(std::string title, std::string reason, bool isLogError) {
  engine::Log::Debug("{} {}: {}", isLogError ? "guide error" : "guide warning", title, reason);
  GuideErrorData error = GuideErrorData::Create(std::move(title), std::move(reason));
  // This push copies the entry and has to come before the next one, which moves it away.
  if (const auto debug = Instance()) debug->showList.push_back(error);
  State().errorList.push_back(std::move(error));
}

void GuideDebug::ClearErrorList() {
  State().errorList.clear();
  if (const auto debug = Instance()) debug->showList.clear();
}

GuideStepInfoDebug& GuideDebug::Info() { return State().info; }

const engine::List<GuideErrorData>& GuideDebug::Errors() { return State().errorList; }

// An earlier report of any kind holds the check back until the list is cleared, so repeated calls
// do not pile up the same message.
void GuideDebug::CheckError() {
  if (showList.empty()) CheckTapError();
}

void GuideDebug::CheckTapError() {
  const GuideStepInfoDebug& info = Info();
  // The target is needed for its path in the message. The tapped object is not known here, so the
  // report asks the reader to compare the two.
  if (info.endType != static_cast<int>(EGuideEndType::ExecuteToFinish) || info.state != 1 || !info._target) return;
  LogError("", " 点击目标 为：" + info._target->GetNode().Path() +
                   ",请检查当前点击位置的实际点击对象与点击目标是否相同，可能存在一个功能按钮多种状态");
}

void TestTrigger::Describe(engine::Type<TestTrigger>& type) {
  type.Base<Component>().Action("TryTriggerNext", &TestTrigger::TryTriggerNext);
}

void TestTrigger::Start() {
  FuncTriggerManager& triggers = FuncTriggerManager::Instance();
  // The receiver is added before the loop so that it is in place when triggers 1 to 4 fire.
  triggers.Add<GuideTriggerReceiver>(/*isExclusive=*/true);
  for (int id = kFirstTestTrigger; id <= kLastTestTrigger; ++id) triggers.Trigger(id);
}

void TestTrigger::TryTriggerNext() { FuncTriggerManager::Instance().TryTriggerNext(); }

void TestGuide::Describe(engine::Type<TestGuide>& type) {
  type.Base<Component>()
      .Field("guideId", &TestGuide::guideId)
      .Field("stepId", &TestGuide::stepId)
      .Field("isInterrupt", &TestGuide::isInterrupt)
      .Action("OpenGuide1", &TestGuide::OpenGuide1)
      .Action("CloseGuide", &TestGuide::CloseGuide)
      .Action("TestLog", &TestGuide::TestLog);
}

// The fields are read at the press, so a changed value counts from the next one.
void TestGuide::OpenGuide1() { GuideManager::Instance().StartGuide(guideId, stepId, isInterrupt); }

void TestGuide::CloseGuide() { GuideManager::Instance().Close(); }

void TestGuide::TestLog() { engine::Log::Error("Hero"); }

}  // namespace Core
