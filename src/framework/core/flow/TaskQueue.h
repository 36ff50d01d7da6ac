#pragma once

#include <deque>

#include "engine/core/Delegate.h"
#include "framework/core/boot/IFramework.h"
#include "framework/core/entities/Entity.h"

enum class ETaskState { None, Doing, Done };

namespace Core::TaskQueue {

class TaskQueueManager;

// Something that waits its turn, such as a pop-up. It calls DoEnd when it is over.
class ITaskQueue : public Entity {
 public:
  void Play();
  // Ends the task's listeners and lets the queue go on.
  void DoEnd();
  void InitState() { state = ETaskState::None; }
  void SetManager(TaskQueueManager& manager);

  ETaskState state = ETaskState::None;
  engine::Callback action;

 protected:
  // Listens, with this task as the owner, for whatever ends it.
  virtual void OnAddEvents() = 0;
  virtual void OnPlay() = 0;

 private:
  engine::Ref<TaskQueueManager> _manager;
};

// Plays tasks one after another, and sends OnTaskQueueOver when it runs dry.
class TaskQueueManager : public IFrameworkModule {
 public:
  // Starts nothing.
  void AddTask(engine::Ref<ITaskQueue> task);
  // Starts the first task if it is waiting.
  bool Play();
  // Destroys the first task if it is done, and plays the next.
  void FinishTask();

  // The first task, in whatever state.
  engine::Ref<ITaskQueue> GetRunningTask() const;
  bool IsHaveTask() const { return !_tasks.empty(); }
  // Forgets the tasks without destroying them.
  void Clear() { _tasks.clear(); }

 protected:
  void OnDispose() override { Clear(); }

 private:
  std::deque<engine::Ref<ITaskQueue>> _tasks;
};

}  // namespace Core::TaskQueue
