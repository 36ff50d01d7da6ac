#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace ECS {

// Gives a class its place in a SortList.
class SortOrder {
 public:
  static constexpr int kNone = -1;

  virtual int order() const = 0;

 protected:
  ~SortOrder() = default;
};

// Pooled items by ascending SortOrder. Among equals the newest stands first; items without an order are appended.
template <class T>
class SortList : public engine::List<engine::Lease<T>> {
 public:
  void SortAdd(T* item) {
    const int key = KeyOf(item);
    key == SortOrder::kNone ? this->push_back(item) : SortInsert(key, item);
  }

  void SortInsert(int key, T* item) {
    const auto goesAfter = [key](const engine::Lease<T>& other) { return KeyOf(other.Get()) >= std::max(key, 0); };
    this->insert(std::find_if(this->begin(), this->end(), goesAfter), item);
  }

 private:
  static int KeyOf(const T* item) {
    const auto* sorted = dynamic_cast<const SortOrder*>(item);
    return sorted ? sorted->order() : SortOrder::kNone;
  }
};

}  // namespace ECS
