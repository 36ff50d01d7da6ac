#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Korvel {
struct StoryGuideConfig;
struct StoryStepConfig;
}  // namespace Korvel
namespace Core {
enum class EGuideStepState;
}
class IStoryStep;
class StoryManager;

// Where a story's progress would be kept. Nothing stores one yet, so a story starts afresh every time.
class IStoryData {
 public:
  virtual void Save(int storyId, int stepId, Core::EGuideStepState state) = 0;
  virtual int GetStepId(int storyId) const = 0;
  virtual Core::EGuideStepState GetStepState(int storyId, int stepId) const = 0;

 protected:
  ~IStoryData() = default;
};

// Runs the chain of one story: the step in hand and the steps that run beside it. The chain moves on once all of them
// have ended.
class MainStep {
 public:
  explicit MainStep(StoryManager& manager) : _storyManager(manager) {}

  // Builds the steps of `stepId` in place of the present ones, and enters them, or skips them.
  void Enter(int stepId, bool isSkip);
  // Ends the step; when it was the last open one of its chain step, the chain moves on or the story ends.
  void EndStep(IStoryStep& step);
  // Skips the rest of the story, up to a step that cannot be skipped.
  void Skip();
  // Destroys the steps and forgets the story.
  void Clear();

  // The step of that row among the present ones, or null.
  engine::Ref<IStoryStep> FindStep(int stepId) const;
  // The chain step that follows: the chosen one, if any, else the row's.
  int nextId() const;
  bool isRunning() const { return static_cast<bool>(_stepCfg); }

  engine::Ptr<const Korvel::StoryGuideConfig> _storyBean;
  int chooseStepId = 0;  // above 0: the chain goes there next in place of the row's `nextId`

 private:
  void BuildSteps();
  void DestroySteps();
  void SkipOne(IStoryStep& step);
  bool AreAllEnded() const;

  StoryManager& _storyManager;
  engine::Ptr<const Korvel::StoryStepConfig> _stepCfg;  // of the chain step; null while no story runs
  engine::Ref<IStoryStep> _step;
  engine::List<engine::Ref<IStoryStep>> steps;  // the branch steps, in the row's order
  int generation = 0;                           // counts the rebuilds of the steps
};

// Plays one story at a time over the restaurant: dialogues, walks, camera moves and pauses. Each step that ends sends
// the guide event that a waiting guide step takes as its end.
class StoryManager : public SingletonBase<StoryManager> {
 public:
  void Init(IStoryData& storyData) { _storyData = &storyData; }

  // Starts the story of that StoryGuideConfig id at the given step. Ignored while a story runs.
  void Play(int storyId, int stepId);
  bool IsCanPlay(int /*guideId*/) const { return !isOpen(); }
  bool isOpen() const { return mainStep.isRunning(); }

  // The step has acted; how it ends is up to its kind.
  void DoneStep(int stepId);
  void DoneStep(IStoryStep& step);
  void EndStep(int stepId);
  // The chain goes to that step after the present one.
  void SetChooseStep(int stepId) { mainStep.chooseStepId = stepId; }
  void Skip() { mainStep.Skip(); }
  void Close() { OnEnd(); }
  // Destroys the steps; the story is over.
  void OnEnd() { mainStep.Clear(); }

  // The progress store; these do nothing, and answer 0 and -1, while there is none.
  void Save(int storyId, int stepId, Core::EGuideStepState state);
  int GetStepId(int storyId) const;
  int GetStepState(int storyId, int stepId) const;

  MainStep mainStep{*this};

 private:
  void OnDispose() override { Close(); }

  IStoryData* _storyData = nullptr;
};
