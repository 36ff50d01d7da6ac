#pragma once

#include "engine/core/Type.h"

// A list or map that the save and a manager hold together and change in place. It is null until its manager first
// stores one, which is how the manager knows its first start.
template <class T>
using SavedList = engine::Shared<engine::List<T>>;
template <class Key, class Value>
using SavedMap = engine::Shared<engine::OrderedMap<Key, Value>>;

using IntList = engine::List<int>;
using IntMap = engine::OrderedMap<int, int>;
