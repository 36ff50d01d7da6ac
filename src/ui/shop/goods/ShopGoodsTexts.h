#pragma once

#include <string>

#include "data/localization/LocalizationManager.h"

// The texts that the shop's cells and panels write.
namespace ShopGoodsTexts {

inline constexpr int kLeftTimes = 1132;      // "Left:"
inline constexpr int kAllBought = 1133;      // "You have had all of these"
inline constexpr int kAdPointsToday = 2527;  // "From ads today: {0}/{1}"
inline constexpr int kAgainIn = 2528;        // "Again in {0}"
inline constexpr int kSoldOut = 2529;        // "Sold out today"
inline constexpr int kLimitReached = 2530;   // "That's the limit for today"
inline constexpr int kLeftToday = 2531;      // "Left today: {0}"
inline constexpr int kNextIn = 3493;         // "Next in {0}"
inline constexpr int kClaimed = 3502;        // "It's yours!"
inline constexpr int kLeftOf = 3832;         // "Left today: {0}/{1}"
inline constexpr int kOfferEnded = 6769;     // "This offer has ended"
inline constexpr int kNotEnough = 9000;      // "Not enough {0}"
inline constexpr int kNotEnoughDiamonds = 9008;
inline constexpr int kNoMoreAds = 9010;
inline constexpr int kCardsRunning = 2265048;  // "Still running"

inline std::string Text(int id) { return Korvel::LocalizationManager::GetString(id); }

}  // namespace ShopGoodsTexts
