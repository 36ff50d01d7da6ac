#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/core/Ptr.h"

// Lends short-lived maps, the most recently returned one first.
template <class Key, class Value>
class CachedMap {
 public:
  using Map = engine::Shared<engine::OrderedMap<Key, Value>>;

  static Map Pop() {
    if (Idle().empty()) return engine::MakeShared<engine::OrderedMap<Key, Value>>();
    Map map = std::move(Idle().back());
    Idle().pop_back();
    return map;
  }
  // Gives the caller's own map back, with its contents, when it has one.
  static Map Pop(Map& previous) {
    Push(previous, false);
    return Pop();
  }

  // Clears the caller's reference, and with `reset` the map.
  static void Push(Map& map, bool reset) {
    if (!map) return;
    if (reset) map->clear();
    Idle().push_back(std::exchange(map, nullptr));
  }

  static void Dispose() { Idle().clear(); }

 private:
  static engine::List<Map>& Idle() { return engine::PerRun<CachedMap>().pool; }

  engine::List<Map> pool;
};
