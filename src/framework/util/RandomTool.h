#pragma once

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/core/List.h"

// Something that can be drawn by weight.
class IRandomItem {
 public:
  virtual int GetWeight() const = 0;

 protected:
  ~IRandomItem() = default;
};

enum class RandomType { Takeout = 1, NoTakeout = 2 };

// Draws several weighted items, with or without putting them back.
namespace RandomTool {

// One draw among at least one weight. The first has one chance more than its weight, and the last one less.
int DrawIndex(std::span<const int> weights);

// Refills `results` with `count` draws, or fewer when the items run out. The items point at things with a GetWeight.
template <class Items, class Item>
void Random(const Items& randomItems, engine::List<Item>& results, int count, RandomType randomType) {
  engine::List<Item> pool(std::begin(randomItems), std::end(randomItems));
  engine::List<int> weights;
  for (const Item& item : pool) weights.push_back(item->GetWeight());

  results.clear();
  while (results.Count() < count && !pool.empty()) {
    const int index = DrawIndex(weights);
    results.push_back(pool[index]);
    if (randomType == RandomType::Takeout) {
      pool.RemoveAt(index);
      weights.RemoveAt(index);
    }
  }
}

}  // namespace RandomTool
