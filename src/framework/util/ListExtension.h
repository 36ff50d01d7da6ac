#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/List.h"

// Index search, lookup in lists of pairs, and removal from lists whose order does not matter.
namespace ListExtension {

// The position of the first equal item, or -1. Pointers and references are equal only for the very same object.
template <class T>
int IndexOf(const engine::List<T>& array, const std::type_identity_t<T>& item) {
  return array.IndexOf(item);
}

template <class T>
int IndexOf(const engine::List<T>* array, const std::type_identity_t<T>& item) {
  return array ? array->IndexOf(item) : -1;
}

// In a flat list of pairs (key, value, key, value, ...), the value of the first pair with that key. A lone key at
// the end has no value and is not found.
inline std::optional<int> ValueOfKey(const engine::List<int>& pairs, int key) {
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    if (pairs[i] == key) return pairs[i + 1];
  }
  return std::nullopt;
}

// Fills the gap with the last item instead of shifting the rest. False for a negative index; throws past the end.
template <class T>
bool FastRemoveAt(engine::List<T>& list, int index) {
  if (index < 0) return false;
  if (index != list.Count() - 1) std::swap(list[index], list.back());
  list.pop_back();
  return true;
}

// False when the item is absent.
template <class T>
bool FastRemove(engine::List<T>& list, const std::type_identity_t<T>& item) {
  return FastRemoveAt(list, list.IndexOf(item));
}

}  // namespace ListExtension
