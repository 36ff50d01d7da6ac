#pragma once

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

// A started routine. It may be dropped: the routine runs on.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  // Ends the routine at its current wait; one that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine_;
};

// Runs `routine` at once up to its first wait. It ends early when `owner` dies; an error ends it and is logged.
// A routine must be a function or method, never a lambda with captures: those would not outlive the first wait.
RoutineHandle StartRoutine(Routine routine, Ref<const Object> owner = {});
// Ends every routine that was started for `owner`.
void StopRoutines(const Object& owner);

// Lets one routine's waits be cut short from outside. Copies share their state.
class CancelToken {
 public:
  void Cancel() const { *cancelled_ = true; }
  bool IsCancelled() const { return *cancelled_; }

 private:
  std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

// What a routine awaits; made by the functions below. Awaiting it yields true when it was cancelled.
class [[nodiscard]] Wait {
 public:
  enum class Until { Frame, GameTime, RealTime, EndOfFrame, Condition };

  Wait(Until until, double moment, Delegate<bool()> condition = {})
      : until_(until), moment_(moment), condition_(std::move(condition)) {}

  // The same wait, but also over once `token` is cancelled.
  Wait Or(CancelToken token) &&;

  bool IsOver(bool atEndOfFrame) const;

  bool await_ready() const { return IsCancelled() || (until_ == Until::Condition && condition_()); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    Suspend(*waiting.promise().routine, waiting);
  }
  bool await_resume() const { return IsCancelled(); }

 private:
  bool IsCancelled() const { return token_ && token_->IsCancelled(); }
  void Suspend(RunningRoutine& routine, std::coroutine_handle<> waiting) const;

  Until until_;
  double moment_;
  Delegate<bool()> condition_;
  std::optional<CancelToken> token_;
};

Wait NextFrame();
Wait WaitFrames(int frames);
// These end on the next frame at the earliest.
Wait WaitSeconds(float gameSeconds);
Wait WaitRealSeconds(float seconds);
Wait EndOfFrame();
// Tested now, then once a frame.
Wait WaitUntil(Delegate<bool()> condition);
Wait WaitFor(RoutineHandle routine);

// The result of work that ends on a later frame. Copies share their state: the worker completes one, and others poll
// it, listen to it or `co_await operation.Result()`.
template <class T>
class Operation {
 public:
  bool IsDone() const { return state_->result.has_value(); }
  // Throws before the operation is done.
  const T& Value() const { return state_->result.value(); }

  // Only the first result counts.
  void Complete(T result) const {
    const auto state = state_;
    if (state->result) return;
    state->result.emplace(std::move(result));
    for (const auto& listener : std::exchange(state->listeners, {})) listener(*state->result);
  }

  // Calls at once when the operation is already done.
  void Then(Delegate<void(const T&)> listener) const {
    if (IsDone()) return listener(Value());
    state_->listeners.push_back(std::move(listener));
  }

  Task<T> Result() const { return Await(*this); }

 private:
  struct State {
    std::optional<T> result;
    std::vector<Delegate<void(const T&)>> listeners;
  };

  static Task<T> Await(Operation operation) {
    co_await WaitUntil([&operation] { return operation.IsDone(); });
    co_return operation.Value();
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
