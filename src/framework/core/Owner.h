#pragma once

#include "engine/core/Ref.h"

// An object that can be gone while its memory still stands, as a pooled entity is between two lives.
class IObjectNull {
 public:
  virtual bool IsNil() const = 0;

 protected:
  ~IObjectNull() = default;
};

namespace Core {

// Whoever a listener or timer belongs to: any engine::Object, or nobody. Pass `this`.
class Owner {
 public:
  Owner() = default;
  Owner(const engine::Object* object);
  template <class T>
  Owner(const engine::Ref<T>& object) : Owner(object.Get()) {
    life_ = object.GetLife();
  }

  bool IsSet() const { return life_.IsSet(); }
  // True when there is an owner, and it is destroyed or nil.
  bool IsGone() const { return IsSet() && (!life_.IsAlive() || (nullable_ && nullable_->IsNil())); }
  bool operator==(const Owner& other) const { return life_ == other.life_; }

 private:
  engine::Life life_;
  const IObjectNull* nullable_ = nullptr;
};

}  // namespace Core
