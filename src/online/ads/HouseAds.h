/*
 * Declares the built-in ad provider and the screen that it shows. The provider's calls only start
 * routines, and their results come back through the signals inherited from AdSdk. The screen knows
 * nothing of the provider, which polls HasRunOut and IsClosed every frame.
 */
#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "framework/ui/panels/UIBind.h"
#include "online/ads/AdSdk.h"

// The game's own ads, which need no network: a short countdown that rewards when it runs out.
class HouseAds : public AdSdk {
 public:
  void SetSdkKey(const std::string&) override {}
  void Initialize() override { engine::StartRoutine(Start(), this); }
  bool IsInitialized() const override { return isInitialized_; }
  std::string CountryCode() const override { return {}; }

  void LoadRewardedAd(const std::string& unitId) override { engine::StartRoutine(Load(unitId), this); }
  // False again as soon as a show has taken the unit out of the set.
  bool IsRewardedAdReady(const std::string& unitId) const override { return loaded_.contains(unitId); }
  void ShowRewardedAd(const std::string& unitId) override { engine::StartRoutine(Show(unitId), this); }

 private:
  engine::Routine Start();
  // Load and Show take the id by value, since a routine lives on after the caller's string may be
  // gone.
  engine::Routine Load(std::string unitId);
  engine::Routine Show(std::string unitId);

  bool isInitialized_ = false;
  std::set<std::string> loaded_;
};

// The countdown, over everything else. It runs in real time.
class HouseAdScreen : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  static void Describe(engine::Type<HouseAdScreen>& type);

  // Stays true if the player closes the screen after the time is up, so the reward is kept.
  bool HasRunOut() const { return elapsed_ >= kSeconds; }
  bool IsClosed() const { return isClosed_; }
  void OnClose() { isClosed_ = true; }

 protected:
  // Fills in the text and the bar before the first Update.
  void Awake() override { ShowTimeLeft(); }

 private:
  void Update() override;
  void ShowTimeLeft();

  engine::Ref<engine::Label> countdown;
  engine::Ref<engine::Slider> bar;
  // Stands still once the screen is closed, so closing early can never turn into a reward.
  float elapsed_ = 0;
  bool isClosed_ = false;
};
