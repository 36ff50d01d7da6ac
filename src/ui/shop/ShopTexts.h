#pragma once

// The shop's texts: its own, and the shared ones that it shows.
namespace ShopText {
inline constexpr int kLeft = 1132;          // "Left:"
inline constexpr int kLimitReached = 1133;  // all of a limited pack had
inline constexpr int kNextClaimIn = 3493;   // {0}: time until a free cell can be claimed again
inline constexpr int kOfferEnded = 6769;
inline constexpr int kFree = 2260001;           // the pack button, where a price would stand
inline constexpr int kNoStore = 2260002;        // the first obtained pack: no money changes hands here
inline constexpr int kAutoRefreshIn = 2260003;  // {0}: time to the store's next roll
inline constexpr int kClaimed = 2260008;        // a pack button whose pack has all been had
}  // namespace ShopText
