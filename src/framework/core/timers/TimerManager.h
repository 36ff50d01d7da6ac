#pragma once

#include <unordered_map>

#include "framework/core/Game.h"
#include "framework/core/ITimeScale.h"
#include "framework/core/boot/IFramework.h"
#include "framework/core/timers/Timer.h"

namespace Core::Timer {

// A world's list of timers; the global one is game::timer(). A timer stops silently when its owner is gone.
class TimerManager : public IFrameworkModule, public TimeScaleUser {
 public:
  static constexpr int kMaxTimers = 32768;

  TimerManager();

  // One call after that many seconds; at once when they are 0 or less.
  TimerRef Delay(Owner target, float seconds, engine::Callback onStepEnd);
  TimerRef Once(Owner target, float seconds, engine::Callback onStepEnd);
  // A call after each step. A count of 1 makes no loop, and never calls `onAllEnd`.
  TimerRef Loop(Owner target, float seconds, engine::Callback onStepEnd, int count = kEndless,
                engine::Callback onAllEnd = {});
  // Registers a timer without starting it.
  TimerRef add(Owner target, float seconds, engine::Callback onStepEnd, int count = 1, engine::Callback onAllEnd = {});

  // Carries a value from `from` to `to`, and reports it every frame or every `updateInterval` seconds.
  template <class T>
  TimerRef Add(Owner target, T from, T to, float seconds, std::type_identity_t<DoUpdate<T>> onUpdate,
               float updateInterval = 0) {
    return PopInitTimer(target, seconds)
        ->SetOptionUpdate(from, to, std::move(onUpdate))
        ->SetUpdateInterval(updateInterval)
        ->Play();
  }
  // The same, reported once a second.
  template <class T>
  TimerRef Count(Owner target, T from, T to, float seconds, std::type_identity_t<DoUpdate<T>> onUpdate,
                 float updateInterval = 1) {
    return Add(target, from, to, seconds, std::move(onUpdate), updateInterval);
  }
  // Counts up or down by one a second.
  template <class T>
  TimerRef Count(Owner target, T from, T to, std::type_identity_t<DoUpdate<T>> onUpdate, float updateInterval = 1) {
    const auto seconds = static_cast<float>(std::abs(static_cast<double>(to) - from));
    return Add(target, from, to, seconds, std::move(onUpdate), updateInterval);
  }

  // Every timer of this owner.
  void Cancel(Owner target);
  void Cancel(const TimerRef& timer);
  // When the variable holds an id, cancels that timer and sets the variable to -1.
  void Cancel(int& id);
  void CancelAll();
  void Reset() override { CancelAll(); }
  void Pause(int id);
  void Resume(int id);

  // One pass with the time source's frame time.
  void OnLateUpdate();
  void UpdateTimers(float delta);

  const std::vector<Timer*>& Timers() const { return timers; }
  // Asks for the removed timers to be taken out after the next pass.
  void SetDirty() { isDirty = true; }

 private:
  TimerRef PopInitTimer(Owner target, float seconds);
  Timer* Find(int id) const;
  int NextId();
  void RecycleRemoved();

  std::vector<Timer*> timers;  // the pool keeps them for the run
  std::unordered_map<int, Timer*> timerIds;
  int globalCounter = 0;
  bool isDirty = false;
  Timer refused_;  // what a registration gets when the list is full
};

}  // namespace Core::Timer
