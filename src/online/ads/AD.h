#pragma once

#include <string>

#include "data/ads/ADData.h"
#include "framework/core/singletons/ComponentSingleton.h"

// Hears whether a video earned its reward.
using ADResult = engine::Delegate<void(bool ok, ADId adId)>;

// The way to rewarded videos, by placement key. A player with a free pass gets the reward without watching.
class AD : public Korvel::ComponentSingleton<AD> {
 public:
  bool CanVideoAd(const std::string& key) const;
  // When no video is loaded, it says so in a toast and never calls back.
  void ShowVideo(const std::string& key, ADId adId, ADResult callback);
  // Counts a success towards the ad-watching tasks, then calls back.
  void ShowVideoEnd(const ADResult& callback, bool ok, ADId adId);

  // Keeps videos from being loaded, or allows them again.
  void StopAd(const std::string& key, bool stop);
  void StopRewardAd(bool stop);

  // The game shows no other kind of ad.
  bool CanBannerAd() const { return false; }
  bool CanInterstitialAd() const { return false; }
  bool CanNativeAd() const { return false; }

 private:
  // Empty for every video, since whichever unit is loaded plays.
  static std::string UnitOf(const std::string& key);
};
