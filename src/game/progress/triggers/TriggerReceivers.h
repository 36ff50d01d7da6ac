#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/flow/TaskQueue.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Korvel {
struct FuncTriggerConfig;
}

namespace Core {

class FuncTriggerManager;
using TriggerRow = engine::Ptr<const Korvel::FuncTriggerConfig>;

// Something that a trigger can set off.
class ITriggerReceiver : public engine::Object {
 public:
  // The higher is asked first.
  virtual int GetSortId() const = 0;
  virtual ETaskState GetState() const = 0;
  virtual bool IsCanEnter(TriggerRow row) const = 0;
  virtual void EnterFunc(TriggerRow row) = 0;
  virtual void Init(FuncTriggerManager& owner) = 0;
  virtual void Destroy() = 0;
};

// A receiver that runs from EnterFunc until it calls Close, and may then be entered again.
class ITriggerReceiverBase : public ITriggerReceiver {
 public:
  ETaskState GetState() const override { return state; }
  void EnterFunc(TriggerRow row) override;
  void Init(FuncTriggerManager& owner) override;
  void Destroy() override { OnDestroy(); }
  void Close();
  void InitState() { state = ETaskState::None; }

 protected:
  virtual void OnEnterFunc() = 0;
  virtual void OnInit() {}
  virtual void OnClose() {}
  virtual void OnDestroy() {}

  TriggerRow cfg;  // the row that it last entered with

 private:
  engine::Ptr<FuncTriggerManager> manager;
  ETaskState state = ETaskState::None;
};

// Plays the queued windows, until the queue has run dry.
class WindowOpenTriggerReceiver : public ITriggerReceiverBase {
 public:
  int GetSortId() const override { return 0; }
  bool IsCanEnter(TriggerRow row) const override;

 private:
  void OnInit() override;
  void OnEnterFunc() override;
};

// Starts the guide that the row names, unless it is over, and runs until any guide ends. The guide waits for a calm
// moment (LessonPacer), and one whose lesson the player has already done is passed without a word.
class GuideTriggerReceiver : public ITriggerReceiverBase {
 public:
  int GetSortId() const override { return 1; }
  bool IsCanEnter(TriggerRow row) const override;
  // Whether its guide still waits for its moment.
  bool IsWaiting() const { return waiting; }
  // Every frame while it waits.
  void OnUpdate();

 private:
  void OnInit() override;
  void OnEnterFunc() override;
  void OnDestroy() override;
  void OnGuideEnd();
  void Begin();

  bool waiting = false;
  double dueSince = 0;  // game time
};

// Takes no trigger: stories are played by guides, through StoryTriggerManager.
class StoryTriggerReceiver : public ITriggerReceiverBase {
 public:
  int GetSortId() const override { return 2; }
  bool IsCanEnter(TriggerRow) const override { return false; }

 private:
  void OnEnterFunc() override {}
};

// A guide's way into the story player.
class StoryTriggerManager : public SingletonBase<StoryTriggerManager> {
 public:
  // A story without a row plays nothing.
  void Play(int storyId);
};

}  // namespace Core
