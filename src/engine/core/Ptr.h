#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

// A plain pointer that throws instead of following null. For things that outlive their users, such as table rows.
template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(T* target) : target_(target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ptr(Ptr<U> other) : target_(other.Get()) {}

  T* Get() const { return target_; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!target_) ThrowNullAccess();
    return *target_;
  }
  explicit operator bool() const { return target_ != nullptr; }
  friend bool operator==(Ptr a, Ptr b) { return a.target_ == b.target_; }

 private:
  T* target_ = nullptr;
};

// Shared ownership that throws instead of following null. For records that several holders change in place.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared() = default;
  Shared(std::shared_ptr<T> other) : std::shared_ptr<T>(std::move(other)) {}

  T* Get() const { return this->get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!this->get()) ThrowNullAccess();
    return *this->get();
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
