#pragma once

#include "engine/core/List.h"
#include "online/ads/AD.h"

// The rules of the ads: how often each may be watched, and what it pays. A feature calls OnRewardAd on a tap, and
// PlayADOver when that reports success.
class ADMgr : public Korvel::ComponentManagerBase<ADMgr> {
 public:
  // The save's own records, completed from the table on first use.
  ADDataMap& AdMap();
  engine::Shared<ADData> GetADData(ADId adId);
  // With `isShowTips`, a toast tells the player why not.
  bool IsADDataPlay(ADId adId, bool isShowTips = false);
  // `key` itself, or when that is empty the ad's usual placement.
  static std::string GetAdKey(const std::string& key, ADId adId);

  // Plays the ad if it may be played; if not, it never calls back.
  void OnRewardAd(ADId adId, const std::string& key, ADResult callback);
  // Settles a watched ad. Gives the multiplier of an ad that has one, else 0.
  float PlayADOver(ADId adId, bool isGetReward = true);
  // Grants pairs of item id and amount, and shows them.
  void AddReward(const engine::List<int>& reward);
  // What one such pair pays: gold grows with the player's level.
  static int RewardAmount(int itemId, int listedAmount);

  void OnOpenAdPanel(ADId adId);
  void SaveData();
  // A new day: full plays, and no cool-downs.
  void RestData();
};
