#pragma once

#include <cstdint>

#include "engine/core/List.h"

// The seconds left until `endMilliseconds` (Unix), truncated; `fallback` once that time has passed.
int SecondsUntil(int64_t endMilliseconds, int fallback);

// Item id and count pairs split into two parallel lists.
void SplitPairs(const engine::List<int>& pairs, engine::List<int>& itemIds, engine::List<int>& counts);
