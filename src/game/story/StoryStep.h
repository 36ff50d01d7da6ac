#pragma once

#include <string>

#include "engine/core/Ptr.h"
#include "framework/core/entities/Entity.h"

namespace Korvel {
struct StoryStepConfig;
struct StoryRoleMoveConfig;
struct StoryCameraMoveConfig;
}  // namespace Korvel
namespace Core {
enum class EGuideStepState;
}
class RoleBase;
class StoryManager;

// What a story step that ends on an event waits for.
enum class EStepEndEventId : int { None = 0 };

// How a story step ends once it has acted.
enum class EStepEndType {
  Custom = 0,           // the step decides
  ExecuteToFinish = 1,  // at once
  WinClose = 2,         // when its window closes
  RoleMove = 3,         // when its role stands at the end of its path
  MiniGameClose = 4,    // never by itself
  Event = 5,            // on StoryStepEnd with its id
  Message = 6,          // never by itself
};

// The kinds of StoryStepConfig. Only some have a step.
enum class EStoryStepType {
  end = -1,
  start = 0,
  dialogue = 1,
  DoSceneDialogue = 2,
  Cartoon = 3,
  Eft7 = 4,
  GetProp8 = 8,
  PlaySkeleton13 = 13,
  PlayAudio20 = 20,
  Delay14 = 21,
  Animator15 = 22,
  Step16Transition = 23,
  Step22FadeText = 24,
  RoleMove = 25,
  CameraMove = 26,
};

// Where a story's camera looks.
enum class EStepCameraMoveType { roleMoveStart = 1, roleMoveEnd = 2, followRole = 3, targetPos = 4 };

// One step of a story, pooled. It waits for its delay, acts in OnEnter, is marked done, and ends the way its kind says.
class IStoryStep : public Core::Entity {
 public:
  // A pooled step of the row's kind, linked to the manager; null for a kind without a step.
  static IStoryStep* Get(engine::Ptr<const Korvel::StoryStepConfig> row, StoryManager& manager);

  virtual bool isCanSkip() const { return true; }
  virtual std::string GetEndStepWindowName() const { return {}; }
  virtual EStepEndEventId GetStepEndEventId() const { return EStepEndEventId::None; }
  virtual EStepEndType GetEndType() const = 0;

  // Starts it, after its delay.
  void Enter();
  // From None or Start: it has acted, and now waits for its end.
  void DoneStep();
  // Marks it ended, stops its waiting and runs OnExit; from a skip, OnSkip runs first.
  void Finish(bool isSkip);

  int id = 0;  // of its row; 0 for none
  Core::EGuideStepState state{};
  bool isEnd() const;

  engine::Ptr<const Korvel::StoryStepConfig> stepCfg;
  engine::Ptr<const Korvel::StoryRoleMoveConfig> roleMoveConfig;
  engine::Ptr<const Korvel::StoryCameraMoveConfig> cameraMoveConfig;

 protected:
  virtual void OnEnter() = 0;
  virtual void OnSkip() {}
  virtual void OnHandleCustomStepEnd() {}
  virtual void OnExit() {}
  void OnDestroy() override;

  StoryManager& Manager() const { return *_manager; }
  void EndSelf();

  StoryManager* _manager = nullptr;
  engine::Ref<RoleBase> _role;  // whose arrival ends the step

 private:
  void OnWindowClose(const std::string& windowName);
  void OnRoleMoveEnd(engine::Ref<RoleBase> role);
  void OnStepEnd(EStepEndEventId endId);
  void StopWaiting();
};

// Shows its pages in the plot panel, and ends when the panel closes.
class StoryDialogue : public IStoryStep {
 public:
  std::string GetEndStepWindowName() const override;
  EStepEndType GetEndType() const override { return EStepEndType::WinClose; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// A choice of the next step. It has no look of its own yet, so it ends only when skipped or ended from outside.
class StoryChoose : public IStoryStep {
 public:
  EStepEndType GetEndType() const override { return EStepEndType::Custom; }

 protected:
  void OnEnter() override {}
};

// A reward within a story. Stories give theirs through the plot panel, so it ends only when skipped or ended from
// outside.
class StoryGetReward : public IStoryStep {
 public:
  EStepEndType GetEndType() const override { return EStepEndType::Custom; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// A pause of a second.
class StoryDelay : public IStoryStep {
 public:
  EStepEndType GetEndType() const override { return EStepEndType::ExecuteToFinish; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};

// Walks a character from one point to another, and ends when it arrives.
class StoryRoleMove : public IStoryStep {
 public:
  EStepEndType GetEndType() const override { return EStepEndType::RoleMove; }

 protected:
  void OnEnter() override;
  // A walk that a skip cuts short, or skips before it began, ends where it was going.
  void OnSkip() override;
  void OnExit() override;
};

// Glides the camera to a point of a walk, and ends when the walker stands at its end.
class StoryCameraMove : public IStoryStep {
 public:
  EStepEndType GetEndType() const override { return EStepEndType::RoleMove; }

 protected:
  void OnEnter() override;
  void OnExit() override;
};
