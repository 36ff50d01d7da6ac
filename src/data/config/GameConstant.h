#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "framework/core/singletons/Singleton.h"

enum class RestaurantRegion : int;

// The game's fixed numbers and lists, and the rules for a restaurant's name.
class GameConstant : public Korvel::Singleton<GameConstant> {
 public:
  // The widest names allowed; see GetStringCharNum.
  static constexpr int RestaurantNameLength_ZH = 12;
  static constexpr int RestaurantNameLength_Foreign = 24;
  static constexpr int InitGold = 0;
  static constexpr int DishMaxNum = 10;
  static constexpr int OfflineOpenLevel = 5;
  // Seconds, before any bonus.
  static constexpr float WaiterClearTime = 20;
  static constexpr float WaiterClearRoomTime = 20;
  static constexpr float WaiterWashTime = 20;

  // The staff of the first draws, in order.
  const engine::List<int>& FirstStaff() const { return _firstStaff; }
  // The dishes of a new game.
  const engine::List<int>& Onlv1UnlockFoodIds() const { return onlv1UnlockFoodIds; }
  // How often parties come for the lobby, the private rooms and the second floor.
  const engine::List<int>& GroupWeights() const { return groupWeights; }

  // What a restaurant is called until the player names it.
  static std::string InitName();
  // From each work post to the first region that lists it.
  const engine::OrderedMap<int, int>& WorkUnlockConditions();
  static float GetWaiterClearTime(RestaurantRegion) { return WaiterClearTime; }

  // False, after a toast that says why, for a name that is empty or too wide.
  static bool IsVerifyName(std::string_view name);
  // Cuts a name that is too wide, with a toast.
  static std::string GetFixedName(std::string_view name);
  // The sum of SingleCharTrans over the name's 16-bit code units; Thai marks above and below a letter count nothing.
  static int GetStringCharNum(std::string_view name);
  static int SingleCharTrans(char16_t unit) { return unit < 0x80 ? 1 : 2; }

 private:
  engine::List<int> _firstStaff{101, 103, 108, 205, 301, 206, 104};
  engine::List<int> onlv1UnlockFoodIds{10001, 10002, 10003};
  engine::List<int> groupWeights{6800, 2250, 3400};
  engine::OrderedMap<int, int> workUnlockConditions;
};
