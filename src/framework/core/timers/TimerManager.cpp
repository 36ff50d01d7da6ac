/*
 * Registers pooled timers under an id and advances them in one pass per update. Registration goes
 * through PopInitTimer, and Play follows once the callbacks are set, as a step of no length ends
 * inside it. Timers marked as removed stay listed until the pass is over, when RecycleRemoved
 * returns them to the pool; CancelAll returns them at once. The list and the id map change
 * together.
 */
#include "framework/core/timers/TimerManager.h"

#include "engine/core/Time.h"
#include "framework/core/pools/PoolData.h"

namespace Core::Timer {

TimerManager::TimerManager() { refused_.refused_ = true; }

TimerRef TimerManager::Delay(Owner target, float seconds, engine::Callback onStepEnd) {
  return add(target, seconds, std::move(onStepEnd))->Play();
}

TimerRef TimerManager::Once(Owner target, float seconds, engine::Callback onStepEnd) {
  return Delay(target, seconds, std::move(onStepEnd));
}

TimerRef TimerManager::Loop(Owner target, float seconds, engine::Callback onStepEnd, int count,
                            engine::Callback onAllEnd) {
  return add(target, seconds, std::move(onStepEnd), count, std::move(onAllEnd))->Play();
}

TimerRef TimerManager::add(Owner target, float seconds, engine::Callback onStepEnd, int count,
                           engine::Callback onAllEnd) {
  const TimerRef timer = PopInitTimer(target, seconds);
  if (count != 1) timer->SetLoopCount(count);
  return timer->SetOnStepEnd(std::move(onStepEnd))->SetOnAllEnd(std::move(onAllEnd));
}

void TimerManager::Cancel(Owner target) {
  if (!target.IsSet()) return;
  for (Timer* timer : timers) {
    if (timer->target == target) timer->Cancel();
  }
}

void TimerManager::Cancel(const TimerRef& timer) {
  if (timer) timer->Cancel();
}

void TimerManager::Cancel(int& id) {
  if (id <= 0) return;
  // Ids come round again, so the variable gives up its own here, even when no timer has it any
  // more.
  if (Timer* timer = Find(std::exchange(id, -1))) timer->Cancel();
}

void TimerManager::CancelAll() {
  timerIds.clear();
  for (Timer* timer : std::exchange(timers, {})) game::poolData().Push(timer);
}

void TimerManager::Pause(int id) {
  if (Timer* timer = Find(id)) timer->Pause();
}

void TimerManager::Resume(int id) {
  if (Timer* timer = Find(id)) timer->Resume();
}

void TimerManager::OnLateUpdate() {
  if (!timers.empty()) UpdateTimers(deltaTime());
}

void TimerManager::UpdateTimers(float delta) {
  // An index, because a callback may register timers and make the vector move; those join at the
  // end and are reached in this same pass.
  for (size_t i = 0; i < timers.size(); ++i) {
    Timer& timer = *timers[i];
    if (!timer.isRemoved()) timer.updateInternal(timer.isIgnoreTimescale ? engine::Time::UnscaledDeltaTime() : delta);
  }
  if (isDirty) RecycleRemoved();
}

void TimerManager::RecycleRemoved() {
  // erase_if asks about each timer exactly once, so the predicate can recycle as it goes. The id
  // entry goes first, so Find cannot yield a pooled timer.
  std::erase_if(timers, [this](Timer* timer) {
    if (!timer->isRemoved()) return false;
    timerIds.erase(timer->id());
    game::poolData().Push(timer);
    return true;
  });
  isDirty = false;
}

TimerRef TimerManager::PopInitTimer(Owner target, float seconds) {
  if (timers.size() >= kMaxTimers) return refused_.Init(target, seconds, nullptr);
  Timer* timer = game::poolData().Pop<Timer>();
  timer->SetTimerId(NextId());
  timers.push_back(timer);
  timerIds[timer->id()] = timer;
  return timer->Init(target, seconds, this);
}

Timer* TimerManager::Find(int id) const {
  const auto found = timerIds.find(id);
  return found == timerIds.end() ? nullptr : found->second;
}

int TimerManager::NextId() {
  do {
    // Ids run from 1 to 32768 and then start at 1 again, skipping those in use. One is free
    // whenever this is called, as PopInitTimer registers nothing once 32768 timers are listed.
    globalCounter = globalCounter % kMaxTimers + 1;
  } while (timerIds.contains(globalCounter));
  return globalCounter;
}

}  // namespace Core::Timer
