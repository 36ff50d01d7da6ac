#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

struct RunningRoutine;

namespace detail {

struct PromiseBase {
  struct ResumeAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().awaiter;
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ResumeAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  RunningRoutine* routine = nullptr;
  std::coroutine_handle<> awaiter = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }
  std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A coroutine that waits for frames, seconds or operations (Routine.h) and ends with a `T`. It does nothing until it
// is started or awaited; its errors pass to the awaiter. Take parameters by value: they must outlive the waits.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiter) {
    handle_.promise().routine = awaiter.promise().routine;
    handle_.promise().awaiter = awaiter;
    return handle_;
  }
  T await_resume() {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.promise().Take();
  }

  // For the scheduler.
  Handle GetHandle() const { return handle_; }

 private:
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Routine = Task<void>;

}  // namespace engine
