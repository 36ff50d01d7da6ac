#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/List.h"

// Index search, and removal from lists whose order does not matter.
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
