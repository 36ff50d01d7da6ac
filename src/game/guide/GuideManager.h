#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/SingletonBase.h"
#include "game/guide/GuideJump.h"

namespace Korvel {
struct GuideConfig;
}

namespace Core {

// Something a guide step does when it shows, besides drawing itself: tell a story, show a reward.
class IGuideBehavior {
 public:
  virtual ~IGuideBehavior() = default;
  virtual void Play(GuideStepRow step, int id) = 0;
  virtual void ResetData() {}
};

// Tells the story `id`.
class GuidePlayStory : public IGuideBehavior {
 public:
  void Play(GuideStepRow step, int id) override;
};

// Shows what a `GuideOpenPanelConfig` row names: at present the dishes of a recipe reward.
class GuideOpenWindow : public IGuideBehavior {
 public:
  void Play(GuideStepRow step, int id) override;
};

// The step behaviours by type. The first one registered for a type stays.
class IGuideBehaviorManager {
 public:
  void Register(int type, engine::Shared<IGuideBehavior> behavior) { behaviors.TryAdd(type, std::move(behavior)); }
  IGuideBehavior* Get(int type) const;

 private:
  engine::OrderedMap<int, engine::Shared<IGuideBehavior>> behaviors;
};

// The behaviour types of `GuideStepConfig.actions` and of a step's story.
namespace GuideBehaviourType {
inline constexpr int kPlayStory = -1;
inline constexpr int kOpenWindow = 1;
}  // namespace GuideBehaviourType

// Registers the game's step behaviours; the world calls it once at start.
struct GuideBehaviourRegister {
  static void Register();
};

// Whether a guide may start now.
struct GuideCheck {
  static constexpr int kStreetGuide = 8;  // waits while a street map is open outside a battle
  static bool IsCanOpen(int guideId);
};

// Runs the tutorial guide, one at a time: steps the single GuideStep along a guide's chain, saves its progress
// through the guide save section, and announces the end with GuideEnd. A guide resumed after a restart may first
// replay the jump steps that lead back to where it stopped.
class GuideManager : public SingletonBase<GuideManager> {
 public:
  // The save section hands itself over when it loads.
  void Init(IGuideData& data) { guideData = &data; }

  // Does nothing while a step runs. `isInterrupt` resumes a guide: when the step's target is not on screen, its jump
  // chain plays first. A step whose screen is not up, with no chain that leads there, does not show: the guide is
  // held, for the screen that its step points at to take it up once it shows (`HeldGuide`).
  void StartGuide(int guideId, int stepId, bool isInterrupt);
  // Ends the running step when it is `stepId`, and plays the next or ends the guide.
  void EndStep(int stepId);
  // A guide target has registered under `name`.
  void DoTargetShow(const std::string& name);
  // The screen of the target `name` has said whether it has nothing to point at.
  void DoTargetAbsent(const std::string& name);
  void PlayStepBehaviour(GuideStepRow step, int type, int id);
  void Register(int type, engine::Shared<IGuideBehavior> behavior) {
    behaviorManager.Register(type, std::move(behavior));
  }

  // After the overlay's skip button ended the guide: saves its last step as ended, so that it counts as finished.
  void OnSkipGuideEnd(int stepId);
  // Ends the guide wherever it stands, and sends GuideEnd.
  void OnGuideEnd();
  // A guide whose lesson the player has already done, which no step runs: saved as finished and its end announced,
  // without a word on the screen.
  void PassGuide(int guideId);
  // Saves the guide as finished, as a skip does, and nothing else. False for a guide without a row or a step.
  bool SaveAsFinished(int guideId);
  void Close() { OnGuideEnd(); }
  // Neither stops nor skips anything: a guide ends through Close, or through the overlay's skip and close buttons.
  void StopGuide() {}
  void SkipGuide() {}

  bool isOpen() const { return step.IsValid(); }
  bool isForce() const { return isOpen() && step.isForce; }
  bool IsCanShowGuide(int /*guideId*/) const { return !isOpen(); }
  bool IsGuideViewOpen() const;
  int GetStepId(int guideId) const { return guideData ? guideData->GetStepId(guideId) : 0; }
  EGuideStepState GetStepState(int guideId, int stepId) const;

  // A guide that waits for its screen: its id, and the step to resume at, whose target (`TargetAhead`) is on that
  // screen.
  struct Held {
    int guideId = 0;
    int stepId = 0;
  };
  const std::optional<Held>& HeldGuide() const { return held; }
  // Starts the held guide once its target is on screen; false, and nothing changes, while it is not.
  bool ResumeHeldGuide();
  // The first target that the step, or a talk before it, points at: the screen on which the step belongs. Empty for a
  // guide that only talks.
  static std::string TargetAhead(GuideStepRow row);

  int GuideId() const { return guideId; }
  GuideStep& Step() { return step; }
  // The guide's way, also along a jump chain.
  const IGetGuideStep& Way() const { return getStep; }

 protected:
  // At shutdown nobody is left to hear that the guide ended.
  void OnDispose() override {
    step.Dispose();
    getStep.ClearJump();
  }

 private:
  void OpenUI(bool isInterrupt);
  // The step to play first, or 0 when the way back to it cannot be built.
  int CheckAndGetPlayStepId(int stepId, bool isInterrupt);
  bool IsStepReady(GuideStepRow row) const;
  void PlayStep(int stepId);
  void SaveGuide(int stepId, EGuideStepState state);

  IGuideBehaviorManager behaviorManager;
  IGetGuideStep getStep;
  engine::Ptr<IGuideData> guideData;
  int guideId = 0;
  int endedGuideId = 0;  // what a skip saves: those who hear GuideEnd may already have started the next guide
  engine::Ptr<const Korvel::GuideConfig> guideCfg;
  GuideStep step;
  engine::Ref<GuideView> ui;
  std::optional<Held> held;
};

}  // namespace Core
