#pragma once

#include "data/ads/ADData.h"
#include "data/config/rows/ShopRows.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

// The plays left, as the ad button and the ad panel write them.
namespace AdTexts {

inline std::string PlaysLeft(ADData& ad) {
  const int limit = ad.Cfg()->limit;
  return fmt::format("{}/{}", ad.Limit(), limit);
}

// An unlimited ad shows no count.
inline void ShowPlaysLeft(engine::Label& label, ADData& ad) {
  label.GetNode().SetActive(ad.Cfg()->limit >= 0);
  label.SetText(PlaysLeft(ad));
}

}  // namespace AdTexts
