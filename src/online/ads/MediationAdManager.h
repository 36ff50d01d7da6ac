#pragma once

#include "data/ads/ADData.h"
#include "engine/services/Clock.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "online/ads/AdSdk.h"

namespace Korvel {

enum class AdType { Reward };
ENGINE_ENUM_NAMES(AdType, Reward)
enum class AdState { None, Loading, Loaded, Showing };
ENGINE_ENUM_NAMES(AdState, None, Loading, Loaded, Showing)
enum class AdEvent { RewardVideoClose, RewardVideoExposured };

// Keeps the ad units loaded, one at a time and with a growing delay after failures, and shows one on request. How a
// show went reaches its requester at the end of a frame, never from inside a notice of the provider.
class MediationAdManager : public ComponentSingleton<MediationAdManager> {
 public:
  using Result = engine::Delegate<void(bool rewarded)>;

  // One ad unit, and the show that it is in.
  struct AdInfo {
    static void Describe(engine::Type<AdInfo>& type);
    bool canLoad() const;

    AdType m_adType = AdType::Reward;
    std::string m_placementId;  // the provider's id of the unit
    bool m_stop = false;        // keeps it from loading, but not from showing
    AdState adState = AdState::None;
    engine::DateTime nextLoadTime;
    engine::DateTime nextLoadTime2;  // when its last load ended
    int loadCount = 0;               // failures in a row

    Result callback;
    std::string m_adPos;
    ADId adId = ADId::None;
    bool isReward = false;
  };

  static void Describe(engine::Type<MediationAdManager>& type);

  // Whichever rewarded unit is loaded plays, so both ignore `unitKey`.
  bool CanShowRewardAd(const std::string& /*unitKey*/) { return static_cast<bool>(GetAd(AdType::Reward)); }
  void ShowRewardAd(const std::string& unitKey, const std::string& placement, ADId adId, Result callback);

  void StopAd(const std::string& unitId, bool stop);
  void StopAd(AdType type, bool stop);
  // The first loaded unit of that kind.
  engine::Ptr<AdInfo> GetAd(AdType type);
  engine::Ptr<AdInfo> GetAd(const std::string& unitId);
  // Queues a result for the end of the frame.
  static void SendEvent(Result callback, bool rewarded);

  engine::Delegate<void(AdEvent, const std::string& placement)> onNotify;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LateUpdate() override;
  void InitializeRewardedAds();
  // Hears a notice for the unit that it names; one for an unknown unit is dropped.
  template <class... Args>
  void Listen(AdSdk::Notice<Args...>& notice, void (MediationAdManager::*handler)(AdInfo&, Args...));

  void AutoLoad();
  void Load(AdInfo& unit);
  void Show(AdInfo& unit, Result callback, const std::string& placement);
  void Close(AdInfo& unit);

  void OnLoad(AdInfo& unit);
  void OnLoadFailed(AdInfo& unit, const std::string& error);
  void OnDisplayed(AdInfo& unit);
  void OnDisplayFailed(AdInfo& unit, const std::string& error);
  void OnClicked(AdInfo& unit);
  void OnReward(AdInfo& unit, const AdSdk::Impression& impression);
  void OnHidden(AdInfo& unit);
  void OnRevenuePaid(AdInfo& unit, const AdSdk::Impression& impression);

  // Both are silent unless isDebug is set.
  void Warn(const std::string& line) const;
  void Fail(const std::string& line) const;

  bool isDebug = false;
  float maxLoadInterval = 5;  // the longest wait after failed loads, in seconds
  engine::List<AdInfo> adInfos;
};

}  // namespace Korvel
