#pragma once

#include <functional>
#include <iterator>
#include <limits>
#include <type_traits>

// Picks one item out of any sequence. Each gives a default item when there is none to pick.
namespace Korvel::EnumerableUtility {
namespace detail {

template <class Sequence>
using ItemOf = std::iter_value_t<decltype(std::begin(std::declval<const Sequence&>()))>;

// Only a strictly better key replaces `best`, so ties keep the earliest item and a NaN never wins.
template <class Sequence, class KeyOf, class Key, class IsBetter>
ItemOf<Sequence> Best(const Sequence& items, KeyOf& keyOf, Key best, IsBetter isBetter, Key* bestOut) {
  const ItemOf<Sequence>* winner = nullptr;
  for (const auto& item : items) {
    const auto key = static_cast<Key>(std::invoke(keyOf, item));
    if (isBetter(key, best)) {
      best = key;
      winner = &item;
    }
  }
  if (bestOut) *bestOut = best;
  return winner ? *winner : ItemOf<Sequence>{};
}

}  // namespace detail

template <class Sequence, class Predicate>
detail::ItemOf<Sequence> FindA(const Sequence& items, Predicate predicate) {
  for (const auto& item : items) {
    if (predicate(item)) return item;
  }
  return {};
}

// The item with the greatest key, which `maxf` receives.
template <class Sequence, class KeyOf>
detail::ItemOf<Sequence> Max(const Sequence& items, KeyOf keyOf, float* maxf = nullptr) {
  return detail::Best(items, keyOf, std::numeric_limits<float>::lowest(), std::greater<>(), maxf);
}

// The item with the smallest key, a float or an int, which `minf` receives.
template <class Sequence, class KeyOf,
          class Key = std::decay_t<std::invoke_result_t<KeyOf&, const detail::ItemOf<Sequence>&>>>
detail::ItemOf<Sequence> Min(const Sequence& items, KeyOf keyOf, Key* minf = nullptr) {
  return detail::Best(items, keyOf, std::numeric_limits<Key>::max(), std::less<>(), minf);
}

}  // namespace Korvel::EnumerableUtility
