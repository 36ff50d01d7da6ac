/*
 * Holds the current ad provider and implements the built-in one. HouseAds runs each request as a
 * routine that waits a frame before its first notice, which keeps the promise made in AdSdk. For a
 * show it opens a HouseAdScreen, watches it until the countdown ends or the player closes it, and
 * then reports the outcome.
 */
#include "online/ads/HouseAds.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "engine/services/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Texts.h"
#include "online/OnlineTexts.h"

using namespace engine;

// Created on first use and kept for the run.
AdSdk& AdSdk::Current() {
  auto& sdk = PerRun<std::unique_ptr<AdSdk>>();
  if (!sdk) sdk = std::make_unique<HouseAds>();
  return *sdk;
}

// The former provider is destroyed together with the listeners on its signals. MediationAdManager
// subscribes in Awake, so a provider has to be installed before that.
void AdSdk::Install(std::unique_ptr<AdSdk> sdk) { PerRun<std::unique_ptr<AdSdk>>() = std::move(sdk); }

Routine HouseAds::Start() {
  co_await NextFrame();
  // The flag is set before the notice goes out, so listeners already find the provider
  // initialized. A second Initialize sends no second notice.
  if (!std::exchange(isInitialized_, true)) onInitialized.Invoke();
}

Routine HouseAds::Load(std::string unitId) {
  co_await NextFrame();
  // Recorded before the notice, so a listener that asks IsRewardedAdReady gets true.
  loaded_.insert(unitId);
  onLoaded.Invoke(unitId);
}

Routine HouseAds::Show(std::string unitId) {
  // Showing uses up the load, so the unit must be loaded again before its next show.
  const bool wasLoaded = loaded_.erase(unitId) > 0;
  const Ref<Node> node = wasLoaded ? Templates::Instantiate("HouseAdScreen") : nullptr;
  const Ref<HouseAdScreen> screen = node ? node->GetComponent<HouseAdScreen>() : nullptr;
  co_await NextFrame();
  if (!screen) co_return onDisplayFailed.Invoke(unitId, "NotReady");

  onDisplayed.Invoke(unitId);
  const Impression impression{.networkName = "house", .adUnitIdentifier = unitId};
  onRevenuePaid.Invoke(unitId, impression);
  while (screen && !screen->HasRunOut() && !screen->IsClosed()) co_await NextFrame();

  // Judged before the node is destroyed. A screen that vanished by other means, or was closed
  // after 3 of the 5 seconds, earns nothing.
  const bool isRewarded = screen && screen->HasRunOut();
  if (node) node->Destroy();
  // The reward has to precede onHidden, because MediationAdManager settles the show when it hears
  // that one.
  if (isRewarded) onReward.Invoke(unitId, impression);
  onHidden.Invoke(unitId);
}

void HouseAdScreen::Describe(Type<HouseAdScreen>& type) {
  type.Base<Component>()
      .Required("countdown", &HouseAdScreen::countdown)
      .Required("bar", &HouseAdScreen::bar)
      .Action("OnClose", &HouseAdScreen::OnClose);
}

void HouseAdScreen::Update() {
  if (isClosed_) return;
  // Unscaled time keeps the countdown going while the game's time scale is zero.
  elapsed_ += Time::UnscaledDeltaTime();
  ShowTimeLeft();
}

void HouseAdScreen::ShowTimeLeft() {
  // Rounded up, so the text starts at 5 and still says 1 at 4.2 seconds. A last frame that
  // overshoots to 5.1 gives 0, not a negative number.
  const int secondsLeft = std::max(0, static_cast<int>(std::ceil(kSeconds - elapsed_)));
  countdown->SetText(Format(Texts::Get(OnlineTexts::kRewardIn), secondsLeft));
  bar->SetValue(elapsed_ / kSeconds);
}
