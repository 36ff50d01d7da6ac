/*
 * Lends each object a slot on demand; expiring raises the slot's generation, which ends every Life
 * taken from it, and then recycles the slot.
 */
#include "engine/core/Object.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct SlotTable {
  // A deque never moves its slots as it grows.
  std::deque<LifeSlot> slots;
  std::vector<LifeSlot*> free;
};

// Never destroyed: a reference may be tested at any time, even while the process exits.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

Life Life::Ended() {
  static constexpr LifeSlot kSlot;
  Life life(&kSlot);
  // Wraps 0 to the maximum, which the constant slot never holds.
  --life.generation_;
  return life;
}

Object::~Object() { Expire(); }

Life Object::GetLife() const {
  if (expired_) return Life::Ended();
  if (!slot_) {
    SlotTable& table = Slots();
    if (table.free.empty()) table.free.push_back(&table.slots.emplace_back());
    slot_ = table.free.back();
    table.free.pop_back();
  }
  return Life(slot_);
}

void Object::EndLeases() {
  if (slot_) ++slot_->lease;
}

void Object::Expire() {
  expired_ = true;
  if (!slot_) return;
  ++slot_->generation;
  Slots().free.push_back(slot_);
  slot_ = nullptr;
}

}  // namespace engine
