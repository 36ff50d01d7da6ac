#pragma once

#include "engine/core/Ptr.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/merchant/TravellingMerchant.h"

class TravellingMerchantRole;

// Brings the travelling merchant to the front of the restaurant once enough groups of guests have paid, counts his
// stay down while he waits there, and sends him away when it is over or his visit is done.
class TravellingMerchantShop : public Korvel::ComponentManagerBase<TravellingMerchantShop> {
 public:
  static void Describe(engine::Type<TravellingMerchantShop>& type);

  // Brings a merchant in at once when there is none and the visits allow it.
  void AddEvent();
  // Starts the merchant's leaving, or ends it once he is back at the way out.
  void CheckMerchantLeave();
  // Opens the question panel, or the final one once every question is answered.
  void OnEventPanel();

  // The visit rows that the player's guests can pay now.
  engine::List<engine::Ptr<const Korvel::EventCustomerConfig>> GetEventConfigPool();
  engine::Ptr<const Korvel::EventCustomerConfig> RollEvent();
  void SetMerchant(engine::Ptr<const Korvel::EventCustomerConfig> eventConfig);
  int RandomHappy() const;
  void ResetConsumeCount() { consumeCount = 0; }
  void LoadMerchantRole();
  void UpdateNumOfRoll();
  // Keeps the visit in the save while questions remain, and clears it once there are none.
  void SaveVisit();
  // Whether a visit row can make a visit: it leaves an event and names a guest that exists.
  static bool IsPlayable(const Korvel::EventCustomerConfig& row);

  engine::Shared<TravellingMerchant> Merchant() const { return merchant; }
  engine::Ref<TravellingMerchantRole> MerchantRole() const { return merchantRole; }
  engine::Vec2 BirthPosition() const;
  engine::Vec2 StandPosition() const;
  float WaitTime() const { return waitTime; }
  int DailyMaxCount() const { return dailyMaxCount; }
  int NumOfRoll() const { return numOfRoll; }
  int ConsumeCount() const { return consumeCount; }
  bool IsShowPanel() const { return isShowPanel; }
  // Glides the camera to the merchant, on whichever floor, while he is there.
  static void LookAtMerchant();
  // The merchant stands at his place and can be visited.
  bool IsStanding() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnBegin() override;
  void OnUpdate(float dt) override;

 private:
  void OnEventPanelHide() { isShowPanel = false; }
  void OnCustomerGroupConsume(int /*groupId*/) { ++consumeCount; }
  void OnPlayerLevelChange() { UpdateNumOfRoll(); }
  bool CanVisit() const;
  // Brings back the merchant of a visit that a game ended during, waiting at his place.
  void RestoreVisit();
  void WalkTo(engine::Vec2 point);
  // Shows the merchant in the current visit's look at `from` and walks it to its stand.
  void BringIn(engine::Vec2 from);

  engine::List<int> initHappy;
  engine::Ref<engine::Node> birthPosition;
  engine::Ref<engine::Node> standPosition;
  int dailyMaxCount = 0;
  float waitTime = 0;

  int numOfRoll = 10;
  int consumeCount = 0;
  engine::Shared<TravellingMerchant> merchant;
  engine::Ref<TravellingMerchantRole> merchantRole;
  bool isShowPanel = false;
  engine::List<engine::Ptr<const Korvel::EventCustomerConfig>> eventPool;
  engine::List<int> reportedRows;  // visit rows already logged as unplayable
  float saveStayCountdown = 0;
};
