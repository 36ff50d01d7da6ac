#pragma once

#include "engine/scene/Component.h"
#include "game/guide/GuideStep.h"

namespace Core {

// One problem that the guide found with its content.
struct GuideErrorData {
  static GuideErrorData Create(std::string title, std::string reason) { return {std::move(title), std::move(reason)}; }

  std::string title;
  std::string reason;
};

// What a developer sees of the running step.
struct GuideStepInfoDebug {
  int state = 0;
  std::string stateComment;
  int id = 0;
  int nextId = 0;
  int type = 0;
  int force = 0;
  int save = 0;
  int finger = 0;
  int maskType = 0;
  engine::Ref<engine::Component> _mask;
  std::string target;
  engine::Ref<engine::Component> _target;
  std::string window;
  int guiderDialogueId = 0;
  int storyId = 0;
  int actionType = 0;
  int endType = 0;
  int endParam = 0;
  std::string comp;
  engine::Ref<engine::Node> _comp;
  std::string serverPara;
};

// Where the guide reports what is wrong with its content (a missing mask, dialogue box or click hook), instead of
// the log, and the snapshot of the running step. The reports are kept for the run, and a GuideDebug placed in a
// developer's scene takes a copy of them when it wakes.
class GuideDebug : public engine::Component {
 public:
  static void Describe(engine::Type<GuideDebug>& type);
  static engine::Ref<GuideDebug> Instance();

  static void SetIsInterrupt(bool isInterrupt);
  static void SetStep(const GuideStep& step);
  static void SetComp(engine::Ref<engine::Node> comp) { Info()._comp = std::move(comp); }
  static void SetTarget(engine::Ref<engine::Component> target) { Info()._target = std::move(target); }
  static void SetMask(engine::Ref<engine::Component> mask) { Info()._mask = std::move(mask); }
  static void SetGuideState(int state) { Info().state = state; }
  static void SetGuideStateComment(std::string comment) { Info().stateComment = std::move(comment); }

  static void LogWarning(std::string title, std::string reason) { Add(std::move(title), std::move(reason), false); }
  static void LogError(std::string title, std::string reason) { Add(std::move(title), std::move(reason), true); }
  static void Add(std::string title, std::string reason, bool isLogError);
  static void ClearErrorList();
  static GuideStepInfoDebug& Info();
  static const engine::List<GuideErrorData>& Errors();

  // With nothing reported yet, checks whether a step that ends on its action points at what was tapped.
  void CheckError();

  bool isInterrupt = false;
  engine::List<GuideErrorData> showList;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CheckTapError();
};

// A developer's switch in a scene: fires the first function triggers when it starts.
class TestTrigger : public engine::Component {
 public:
  static void Describe(engine::Type<TestTrigger>& type);
  void TryTriggerNext();

 protected:
  void Start() override;
};

// A developer's buttons: start a chosen guide, close the running one.
class TestGuide : public engine::Component {
 public:
  static void Describe(engine::Type<TestGuide>& type);
  void OpenGuide1();
  void CloseGuide();
  void TestLog();

  int guideId = 1;
  int stepId = 1;
  bool isInterrupt = false;
};

}  // namespace Core
