/*
 * Runs tasks in turn, with the front of the deque as the current one. Play marks that task Doing
 * and starts it; its DoEnd marks it Done and calls FinishTask, which removes it and plays the
 * next. A task needs AddTask first, because DoEnd relies on the manager set there.
 */
#include "framework/core/flow/TaskQueue.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/TypeNames.h"
#include "framework/core/events/EventId.h"

namespace Core::TaskQueue {

void ITaskQueue::Play() {
  // Set before OnPlay, which may call DoEnd at once; the Done from there must be the last word.
  state = ETaskState::Doing;
  OnAddEvents();
  OnPlay();
}

void ITaskQueue::DoEnd() {
  state = ETaskState::Done;
  game::event().RemoveAll(this);
  _manager->FinishTask();
}

void ITaskQueue::SetManager(TaskQueueManager& manager) { _manager = manager; }

void TaskQueueManager::AddTask(engine::Ref<ITaskQueue> task) {
  if (!task) return;
  task->SetManager(*this);
  task->InitState();
  _tasks.push_back(task);
}

bool TaskQueueManager::Play() {
  if (_tasks.empty()) return false;
  ITaskQueue& task = *_tasks.front();
  if (task.state != ETaskState::None) {
    engine::Log::Error("{} :[{}]  当前任务不可以执行：{}", ShortTypeName(typeid(task)), engine::TypeName(typeid(task)),
                       task.state == ETaskState::Doing ? "Doing" : "Done");
    return false;
  }
  task.Play();
  return true;
}

void TaskQueueManager::FinishTask() {
  const engine::Ref<ITaskQueue> task = GetRunningTask();
  if (!task || task->state != ETaskState::Done) return;
  _tasks.pop_front();
  task->Destroy();
  if (!Play()) game::event().Send(Event::EventId::OnTaskQueueOver);
}

engine::Ref<ITaskQueue> TaskQueueManager::GetRunningTask() const { return _tasks.empty() ? nullptr : _tasks.front(); }

}  // namespace Core::TaskQueue
