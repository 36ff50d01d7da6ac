#pragma once

#include <optional>
#include <string_view>

#include "framework/ui/panels/BaseUI.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine

// The developer's commands on the game state: currencies, levels, unlocks, items, staff, dishes, tasks, the street,
// the market, the speed of time and test letters. Each one calls the owning manager's ordinary operation; the panel
// keeps nothing of its own. Only the debug switch shows its button.
class GMPanel : public Korvel::BaseUI {
 public:
  static void Describe(engine::Type<GMPanel>& type);
  // The whole number typed: `fallback` for an empty field, nothing for text that is no whole number.
  static std::optional<int> ReadNumber(std::string_view typed, std::optional<int> fallback = {});

  void OnShow(const std::any&) override;

  void OnGold();
  void OnPlayerLevel();
  void OnUnlockFacility();
  void OnPraise();
  void OnStreetLevel();
  void OnDiceNum();
  void OnGameTimeScale();
  void OnSetMarketLevel();
  void OnResearchFoodCount();
  void ClearAllFood();
  void OnCompleteTask();
  void OnAllFacilityUnlock();
  void OnAddItem();
  void OnAddCustomerFavoExp();
  void OnAllStaff();
  void OnAllFoodUnlock();
  void OnAddEvent();
  void OnFunctionOpen();
  void OnStaffUpLevel();
  void OnFoodUpLevel();
  void OnAddBreakingTask();
  void HideHomePanel();
  void SendOneCommonMail();
  void SendOneRewardMail();

 private:
  static std::optional<int> Read(const engine::Ref<engine::TextInput>& field, std::optional<int> fallback = {});

  engine::Ref<engine::TextInput> inputField, inputItemId, inputItemNum, inputStaffId, inputStaffLv;
  engine::Ref<engine::Label> breakingCountText;
};
