/*
 * Time and list arithmetic shared by the offer panels.
 */
#include "ui/gifts/offers/OfferHelpers.h"

#include "engine/services/Clock.h"

int SecondsUntil(int64_t endMilliseconds, int fallback) {
  const double left = static_cast<double>(endMilliseconds - engine::Clock::UnixMilliseconds()) * 0.001;
  // Cuts towards zero: 1999 ms left gives 1, and 500 ms past gives 0, not the fallback.
  const int seconds = static_cast<int>(left);
  return seconds < 0 ? fallback : seconds;
}

void SplitPairs(const engine::List<int>& pairs, engine::List<int>& itemIds, engine::List<int>& counts) {
  itemIds.clear();
  counts.clear();
  // An unpaired last value is dropped.
  for (int i = 0; i + 1 < pairs.Count(); i += 2) {
    itemIds.push_back(pairs[i]);
    counts.push_back(pairs[i + 1]);
  }
}
