#pragma once

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Core {

// What holds back the pop-ups that would cover a guide or a story task. Flags.
enum class GuideRunning { None = 0, Guide = 2, Story = 4 };
constexpr GuideRunning operator|(GuideRunning a, GuideRunning b) {
  return static_cast<GuideRunning>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(GuideRunning flags, GuideRunning flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Makes its node something a guide step can point at, by name. One placed in a template registers when it wakes;
// code names a button at run time with UtilTool::AddGuideTargetCollect.
class GuideTargetCollect : public engine::Component {
 public:
  static void Describe(engine::Type<GuideTargetCollect>& type);

  // Registers under `name`, pointing at `component`, in place of the name it had.
  void SetTarget(const std::string& name, engine::Ref<engine::Component> component);
  // What the guide points at: the given component, else this one, whose node is the target.
  engine::Ref<engine::Component> Target() const;
  // Called when the registry lets go of a name that code gave it.
  void ForgetRuntimeName();

  int targetType = 0;  // unused
  std::string targetName;
  engine::Ref<engine::Component> target;
  bool is3D = false;        // a thing in the restaurant rather than on the interface
  engine::Vec2 size{0, 0};  // a 3D target's extent in world units
  bool isRuntimeSet = false;
  std::string WarningTitle;
  std::string WarningContent;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The registry of named guide targets, and the rules of `GuideTriggerConfig` that start guides: at login and when a
// task is finished, a feature opens, a street battle ends or an item count changes.
class GuideTargetManager : public SingletonBase<GuideTargetManager> {
 public:
  // A name already held keeps its first collect; the clash is logged.
  void Add(const std::string& name, engine::Ref<GuideTargetCollect> collect);
  // Frees the name when `collect` holds it, or whoever holds it when `collect` is null.
  void Remove(const std::string& name, engine::Ref<GuideTargetCollect> collect = {});
  engine::Ref<GuideTargetCollect> GetTargetCollect(const std::string& name) const;
  // What a step named `name` points at; null when no target has that name.
  engine::Ref<engine::Component> Get(const std::string& name) const;
  // A screen that shows a target's kind of thing says, while it shows, whether it has none to point at this time, as a
  // list without the entry that a step asks for: a step that points there then goes on at a tap anywhere, as a talk
  // step does, rather than wait behind its mask for a target that is not coming.
  void SetAbsent(const std::string& name, bool absent);
  bool IsAbsent(const std::string& name) const { return absent.Contains(name); }
  template <class T>
  engine::Ref<T> Get(const std::string& name) const {
    const engine::Ref<GuideTargetCollect> collect = GetTargetCollect(name);
    return collect ? collect->template GetComponent<T>() : nullptr;
  }

  // Once at login, after the login pop-ups are queued: starts or resumes the first guide that a rule allows.
  void CheckGameStartGuide();
  // Whether the guide has not yet begun the step it would start at.
  bool IsCanEnter(int guideId) const;
  void StartGuide(int guideId, int stepId);

  GuideRunning guideRunning = GuideRunning::None;

 protected:
  void OnAwake() override;
  void OnDispose() override;

 private:
  void OnTaskFinish(int taskId);
  void OnFuncOpen(int featureId);
  void OnMonopolyBattleEnd(bool isWin, int battleId);
  void OnItemNumChange(int itemId);
  void OnGuideTargetCheck(int type, int value);
  // Starts the guide of a login rule, when one of its steps is still to do.
  bool TryStartAtLogin(int guideId);

  engine::OrderedMap<std::string, engine::Ref<GuideTargetCollect>> targets;
  engine::List<std::string> absent;  // the names that their screens say have nothing to point at
};

}  // namespace Core
