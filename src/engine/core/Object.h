#pragma once

#include <cstdint>

namespace engine {

// Outlives the object it stands for, and counts how often it has changed hands.
struct LifeSlot {
  uint32_t generation = 0;
  uint32_t lease = 0;
};

// Tells whether one object still lives, without touching the object.
class Life {
 public:
  Life() = default;
  explicit Life(const LifeSlot* slot) : slot_(slot), generation_(slot->generation) {}

  // A life that is set, but over.
  static Life Ended();

  bool IsAlive() const { return slot_ && slot_->generation == generation_; }
  // True when this was taken from an object, alive or not.
  bool IsSet() const { return slot_ != nullptr; }
  uint32_t CurrentLease() const { return IsAlive() ? slot_->lease : 0; }
  bool operator==(const Life&) const = default;

 private:
  const LifeSlot* slot_ = nullptr;
  uint32_t generation_ = 0;
};

// The base of everything that is held by `Ref` or receives a `Delegate`. A copy is a new object with its own identity.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Life GetLife() const;

  // Pools call this when they take the object back: every `Lease` on it turns false, while a `Ref` stays true.
  void EndLeases();

  // For the owner: turns every reference false, also those taken later, ahead of freeing the memory.
  void Expire();

 private:
  mutable LifeSlot* slot_ = nullptr;
  bool expired_ = false;
};

}  // namespace engine
