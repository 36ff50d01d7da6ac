#pragma once

#include <optional>

#include "framework/core/singletons/ComponentSingleton.h"

class BaseHudItem;

// Pays for the time in which the game was not running. The gold piles up, to a cap, until the player collects it.
class OfflineReward : public Korvel::ComponentManagerBase<OfflineReward> {
 public:
  static void Describe(engine::Type<OfflineReward>& type);

  // Gold a minute.
  int UnitReward() const;
  int CurrReward() const { return currReward; }
  // The most seconds that one absence counts for.
  int MaxValidTime() const { return maxValidTime; }
  // True once there is enough gold to be worth the player's attention.
  bool IsShowHud() const;

  void UpdateReward(float offlineSeconds, bool isAppPause);
  // Returns what the minutes are worth, even where the cap lets only part of it through.
  int AddReward(int minutes);
  // Hands the gold over, multiplied by `rate`.
  void OnReward(std::optional<engine::Vec3> flyFrom, float rate);
  void UpdateMaxValidTime();
  void UpdateAdditionReward();
  void SaveData();

 protected:
  void OnInitialize() override;
  void OnUpdate(float deltaTime) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnAttributesChange();

  int baseReward = 0;
  int baseMaxValidTime = 0;
  int maxValidTime = 480;
  int additionReward = 0;
  float additionRewardRate = 0;
  int _showMin = 5;
  int currReward = 0;
  engine::Ref<engine::Node> hudPos;
  bool isDebug = false;
  engine::Lease<BaseHudItem> hud;
};
