/*
 * Moves every ad unit through a cycle of None, Loading, Loaded, Showing and back to None. Awake
 * subscribes to the provider, Start initializes it, and its answer attaches the handlers that
 * advance the units. LateUpdate then starts loads and delivers the results that finished shows
 * have queued. A unit carries its own callback and reward flag, so a show is settled from the unit
 * alone.
 */
#include "online/ads/MediationAdManager.h"

#include <deque>

#include "data/save/GameData.h"
#include "online/analytics/Analytics.h"
#include "server/Secrets.h"

namespace Korvel {
namespace {

using engine::Clock;
using AdInfo = MediationAdManager::AdInfo;

// Kept per run and not in the manager, because SendEvent is static.
struct PendingResults {
  std::deque<std::pair<MediationAdManager::Result, bool>> eventList;
};

std::string NameOf(const AdInfo& unit) {
  return fmt::format("{} -- {}", unit.m_placementId, engine::ToText(unit.m_adType));
}

}  // namespace

void AdInfo::Describe(engine::Type<AdInfo>& type) {
  type.Field("adType", &AdInfo::m_adType).Field("placementId", &AdInfo::m_placementId).Field("stop", &AdInfo::m_stop);
}

bool AdInfo::canLoad() const {
  // Both times must have passed, so the later of the two decides.
  return !m_stop && adState == AdState::None && std::max(nextLoadTime, nextLoadTime2) < Clock::UtcNow();
}

void MediationAdManager::Describe(engine::Type<MediationAdManager>& type) {
  type.Base<Component>()
      .Field("isDebug", &MediationAdManager::isDebug)
      .Field("maxLoadInterval", &MediationAdManager::maxLoadInterval)
      .Field("adInfos", &MediationAdManager::adInfos);
}

void MediationAdManager::Awake() {
  ComponentSingleton::Awake();
  // Subscribed here, before Start calls Initialize, so that the notice cannot be missed.
  AdSdk::Current().onInitialized.Add({this, &MediationAdManager::InitializeRewardedAds});
  for (AdInfo& unit : adInfos) unit.nextLoadTime = unit.nextLoadTime2 = Clock::UtcNow();
}

void MediationAdManager::Start() {
  AdSdk::Current().SetSdkKey(server::Secrets::OfThisBuild().adSdkKey);
  AdSdk::Current().Initialize();
}

template <class... Args>
void MediationAdManager::Listen(AdSdk::Notice<Args...>& notice, void (MediationAdManager::*handler)(AdInfo&, Args...)) {
  notice.Add({this, [this, handler](const std::string& unitId, Args... args) {
                // The unit is looked up anew for each notice, so no pointer into adInfos is kept
                // between frames.
                if (const engine::Ptr<AdInfo> unit = GetAd(unitId)) (this->*handler)(*unit, args...);
              }});
}

// Each call adds another set of handlers, so this relies on the provider announcing itself once.
// HouseAds does.
void MediationAdManager::InitializeRewardedAds() {
  AdSdk& sdk = AdSdk::Current();
  Listen(sdk.onLoaded, &MediationAdManager::OnLoad);
  Listen(sdk.onLoadFailed, &MediationAdManager::OnLoadFailed);
  Listen(sdk.onDisplayed, &MediationAdManager::OnDisplayed);
  Listen(sdk.onDisplayFailed, &MediationAdManager::OnDisplayFailed);
  Listen(sdk.onClicked, &MediationAdManager::OnClicked);
  Listen(sdk.onReward, &MediationAdManager::OnReward);
  Listen(sdk.onHidden, &MediationAdManager::OnHidden);
  Listen(sdk.onRevenuePaid, &MediationAdManager::OnRevenuePaid);
}

void MediationAdManager::LateUpdate() {
  // Results wait as well: a request refused before the provider is ready hears of it only once it
  // is.
  if (!AdSdk::Current().IsInitialized()) return;
  AutoLoad();
  for (auto& results = engine::PerRun<PendingResults>().eventList; !results.empty();) {
    const auto [callback, rewarded] = std::move(results.front());
    // Removed before the callback runs, since that may queue a further result. The loop then
    // delivers it in the same frame.
    results.pop_front();
    callback(rewarded);
  }
}

void MediationAdManager::SendEvent(Result callback, bool rewarded) {
  // A requester without a callback leaves nothing in the queue.
  if (callback) engine::PerRun<PendingResults>().eventList.emplace_back(std::move(callback), rewarded);
}

// The order of adInfos is the order of preference. The pointer leads into that list and does not
// own the unit.
engine::Ptr<AdInfo> MediationAdManager::GetAd(AdType type) {
  for (AdInfo& unit : adInfos) {
    if (unit.m_adType == type && unit.adState == AdState::Loaded) return &unit;
  }
  return {};
}

// Takes the unit in whatever state it is, since notices also concern units that are loading or
// showing.
engine::Ptr<AdInfo> MediationAdManager::GetAd(const std::string& unitId) {
  for (AdInfo& unit : adInfos) {
    if (unit.m_placementId == unitId) return &unit;
  }
  return {};
}

// A load already under way is not cancelled, and its unit still becomes Loaded.
void MediationAdManager::StopAd(const std::string& unitId, bool stop) {
  for (AdInfo& unit : adInfos) {
    if (unit.m_placementId == unitId) unit.m_stop = stop;
  }
}

void MediationAdManager::StopAd(AdType type, bool stop) {
  for (AdInfo& unit : adInfos) {
    if (unit.m_adType == type) unit.m_stop = stop;
  }
}

void MediationAdManager::AutoLoad() {
  const auto isLoading = [](const AdInfo& unit) { return unit.adState == AdState::Loading; };
  // A unit that is loading holds back all the others until OnLoad or OnLoadFailed changes its
  // state.
  if (std::any_of(adInfos.begin(), adInfos.end(), isLoading)) return;
  const auto next = std::find_if(adInfos.begin(), adInfos.end(), std::mem_fn(&AdInfo::canLoad));
  if (next != adInfos.end()) Load(*next);
}

void MediationAdManager::Load(AdInfo& unit) {
  if (unit.adState != AdState::None) return Fail("Ad Load error " + engine::ToText(unit.adState));
  unit.adState = AdState::Loading;
  AdSdk::Current().LoadRewardedAd(unit.m_placementId);
  Warn("AdInfo => Load: " + NameOf(unit));
}

void MediationAdManager::OnLoad(AdInfo& unit) {
  Warn("Rewarded ad loaded");
  // The next failure counts as the first again, with the shortest wait.
  unit.loadCount = 0;
  unit.adState = AdState::Loaded;
  unit.nextLoadTime = unit.nextLoadTime2 = Clock::UtcNow();
  Warn("AdInfo => OnLoad: " + NameOf(unit) + " Load Successed");
}

void MediationAdManager::OnLoadFailed(AdInfo& unit, const std::string& error) {
  Warn("Rewarded ad failed to load with error code: " + error);
  const auto failures = static_cast<float>(++unit.loadCount);
  unit.adState = AdState::None;
  unit.nextLoadTime2 = Clock::UtcNow();
  // The wait is the square of the failures in a row, up to the limit. With a limit of 5 it is 1
  // second, then 4, then 5 instead of 9, and 5 from there on.
  unit.nextLoadTime = unit.nextLoadTime2.AddSeconds(std::min(failures * failures, maxLoadInterval));
  Fail(fmt::format("AdInfo => OnLoad: {} Load Failed! NextLoadTime: {} NextLoadTime2: {}", NameOf(unit),
                   unit.nextLoadTime.ToString(), unit.nextLoadTime2.ToString()));
}

void MediationAdManager::ShowRewardAd(const std::string& /*unitKey*/, const std::string& placement, ADId adId,
                                      Result callback) {
  if (const engine::Ptr<AdInfo> unit = GetAd(AdType::Reward)) {
    Show(*unit, std::move(callback), placement);
    // Setting this after Show is in time, because the provider's notices come on a later frame and
    // OnReward is what reads it.
    unit->adId = adId;
  } else {
    // With nothing loaded the requester still gets an answer, at the end of a frame like any
    // other.
    SendEvent(std::move(callback), false);
  }
  GameData::Instance().SetADShow();
}

void MediationAdManager::Show(AdInfo& unit, Result callback, const std::string& placement) {
  unit.m_adPos = placement;
  unit.callback = std::move(callback);
  // Cleared so that the reward of the unit's previous show does not count for this one.
  unit.isReward = false;
  // The provider is asked again, since it may no longer have a unit that is marked Loaded here.
  // Such a unit goes back to None and can be loaded afresh.
  if (AdSdk::Current().IsRewardedAdReady(unit.m_placementId)) {
    unit.adState = AdState::Showing;
    AdSdk::Current().ShowRewardedAd(unit.m_placementId);
    Warn("AdInfo => Show: " + NameOf(unit));
  } else {
    unit.adState = AdState::None;
    Fail("AdInfo => Ad loaded, but the SDK reports it not ready: " + NameOf(unit));
    SendEvent(std::exchange(unit.callback, {}), false);
  }
}

void MediationAdManager::OnDisplayed(AdInfo& unit) {
  Warn("Rewarded ad displayed");
  // Called directly from the notice, unlike the requester's result.
  onNotify(AdEvent::RewardVideoExposured, unit.m_adPos);
}

void MediationAdManager::OnDisplayFailed(AdInfo& unit, const std::string& error) {
  Warn("Rewarded ad failed to display with error code: " + error);
  // No reward has been marked since Show, so the requester hears false.
  Close(unit);
}

void MediationAdManager::OnClicked(AdInfo& /*unit*/) { Warn("Rewarded ad clicked"); }

void MediationAdManager::OnReward(AdInfo& unit, const AdSdk::Impression& impression) {
  Warn("Rewarded ad received reward");
  // Only marked here. The requester is told in Close, so the reward counts only if it arrives
  // before the ad is hidden.
  unit.isReward = true;
  GameData::Instance().SetADEnd(impression.revenue, static_cast<int>(unit.adId));
}

void MediationAdManager::OnHidden(AdInfo& unit) {
  Warn("Rewarded ad dismissed");
  Close(unit);
  // Close has only queued the result, so this listener hears of the closing before the requester
  // does.
  onNotify(AdEvent::RewardVideoClose, unit.m_adPos);
}

// Independent of the reward: HouseAds reports it as soon as the ad is displayed, even if the
// player then closes it early.
void MediationAdManager::OnRevenuePaid(AdInfo& /*unit*/, const AdSdk::Impression& impression) {
  Warn("Rewarded ad revenue paid");
  Analytics::ad_revenue(impression.revenue, impression.networkName, impression.adUnitIdentifier, impression.placement,
                        AdSdk::Current().CountryCode());
}

void MediationAdManager::Close(AdInfo& unit) {
  // Back to None, so that AutoLoad can fetch the next video for this unit.
  unit.adState = AdState::None;
  // Taking the callback out of the unit means that a second closing notice for the same show
  // delivers nothing.
  SendEvent(std::exchange(unit.callback, {}), unit.isReward);
  Warn("AdInfo => OnClose: " + NameOf(unit) + " OnClose");
}

void MediationAdManager::Warn(const std::string& line) const {
  if (isDebug) engine::Log::Warning("{}", line);
}

void MediationAdManager::Fail(const std::string& line) const {
  if (isDebug) engine::Log::Error("{}", line);
}

}  // namespace Korvel
