#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/OrderedMap.h"

// Short ways to read and write a map. The writers return the map, so that calls can be chained.
namespace DictionaryExtension {

template <class K, class V>
using Map = engine::OrderedMap<K, V>;
// Keys and values convert to the map's types instead of taking part in deducing them.
template <class T>
using Given = std::type_identity_t<T>;

template <class K, class V>
V GetValue(const Map<K, V>& map, const Given<K>& key, Given<V> defaultValue = {}) {
  return map.Get(key, std::move(defaultValue));
}

template <class K, class V>
Map<K, V>& AddOrReplace(Map<K, V>& map, const Given<K>& key, Given<V> value) {
  map[key] = std::move(value);
  return map;
}

// An existing entry keeps its value.
template <class K, class V>
Map<K, V>& TryAdd(Map<K, V>& map, const Given<K>& key, Given<V> value) {
  map.TryAdd(key, std::move(value));
  return map;
}

template <class K, class V, class Pairs>
Map<K, V>& AddRange(Map<K, V>& map, const Pairs& pairs, bool replaceExisted) {
  for (const auto& [key, value] : pairs) {
    if (replaceExisted || !map.Contains(key)) map[key] = value;
  }
  return map;
}

}  // namespace DictionaryExtension

// Tests on a map that may be missing (a pointer or an optional), and reads that supply an absent value.
namespace DictionaryEx {

template <class MaybeMap>
bool IsNull(const MaybeMap& map) {
  return !map;
}

template <class MaybeMap>
bool IsEmpty(const MaybeMap& map) {
  return !map || map->empty();
}

template <class K, class V>
bool IsEmpty(const engine::OrderedMap<K, V>& map) {
  return map.empty();
}

template <class K, class V>
V TryGet(const engine::OrderedMap<K, V>& map, const std::type_identity_t<K>& key) {
  return map.Get(key);
}

// For a map of shared records, an absent key gets a new record rather than null.
template <class K, class V>
V& GetOrAdd(engine::OrderedMap<K, V>& map, const std::type_identity_t<K>& key) {
  if constexpr (requires { typename V::weak_type; }) {
    if (!map.Contains(key)) map.TryAdd(key, std::make_shared<typename V::element_type>());
  }
  return map[key];
}

}  // namespace DictionaryEx
