#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/core/Cast.h"
#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace engine {

// A reference to an `Object` that tests false once its target is destroyed; using it then throws. `T` may be an
// interface of the object, and may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target) life_ = AsObject(*target).GetLife();
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), life_(other.GetLife()) {}

  // The target, or null when there is none or it is gone.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.IsAlive()) ThrowNullAccess();
    return *target_;
  }
  explicit operator bool() const { return life_.IsAlive(); }

  // True once a target was assigned, whether or not it still lives.
  bool IsSet() const { return life_.IsSet(); }
  Life GetLife() const { return life_; }

  // The target as a `U`; null when it is none.
  template <class U>
  Ref<U> As() const {
    return CachedCast<U>(Get());
  }

  // A destroyed target equals null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

 private:
  template <class U>
  static const Object& AsObject(const U& target) {
    if constexpr (std::convertible_to<const U*, const Object*>) {
      return target;
    } else {
      return dynamic_cast<const Object&>(target);
    }
  }

  T* target_ = nullptr;
  Life life_;
};

// A reference to a pooled object. It turns false when the object goes back to its pool, so a holder never acts on
// the object's next life.
template <class T>
class Lease {
 public:
  Lease() = default;
  Lease(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Lease(U* target) : Lease(Ref<T>(target)) {}

  template <class U>
  requires std::convertible_to<U*, T*> Lease(const Ref<U>& target)
      : ref_(target), lease_(ref_.GetLife().CurrentLease()) {}

  T* Get() const { return ref_.GetLife().CurrentLease() == lease_ ? ref_.Get() : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowNullAccess();
    return *target;
  }
  explicit operator bool() const { return Get() != nullptr; }
  operator Ref<T>() const { return *this ? ref_ : Ref<T>(); }

  friend bool operator==(const Lease& a, const Lease& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Lease& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Lease& a, std::nullptr_t) { return !a; }

 private:
  Ref<T> ref_;
  uint32_t lease_ = 0;
};

}  // namespace engine
