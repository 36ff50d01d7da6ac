#pragma once

namespace engine {
namespace detail {
void AtShutdown(void (*destroy)());

template <class T>
inline T* perRunInstance = nullptr;
}  // namespace detail

// The one `T` of this run, made on first use. All state that would be static lives here, so that `Shutdown` leaves
// nothing behind. `T`'s constructor must not ask for `T`.
template <class T>
T& PerRun() {
  if (!detail::perRunInstance<T>) {
    detail::perRunInstance<T> = new T();
    detail::AtShutdown([] {
      delete detail::perRunInstance<T>;
      detail::perRunInstance<T> = nullptr;
    });
  }
  return *detail::perRunInstance<T>;
}

// The one `T` of this run if it has been made, else null.
template <class T>
T* FindPerRun() {
  return detail::perRunInstance<T>;
}

// Ends the run: destroys every node while all services still stand, then each per-run object, the newest first.
// Afterwards the engine is as it was when the process began, apart from the registered types.
void Shutdown();

}  // namespace engine
