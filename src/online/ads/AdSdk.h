#pragma once

#include <memory>
#include <string>

#include "engine/core/Signal.h"

// A provider of rewarded videos. Every notice comes on a later frame than the call that caused it, and names its unit.
class AdSdk : public engine::Object {
 public:
  struct Impression {
    double revenue = 0;  // in US dollars
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
  };
  template <class... Args>
  using Notice = engine::Signal<const std::string&, Args...>;

  // The run's provider: our own house ads, unless another was installed first.
  static AdSdk& Current();
  static void Install(std::unique_ptr<AdSdk> sdk);

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string CountryCode() const = 0;

  virtual void LoadRewardedAd(const std::string& unitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
  virtual void ShowRewardedAd(const std::string& unitId) = 0;

  engine::Signal<> onInitialized;
  Notice<> onLoaded, onDisplayed, onClicked, onHidden;
  Notice<const std::string&> onLoadFailed, onDisplayFailed;  // with the error's name
  Notice<const Impression&> onReward, onRevenuePaid;
};
