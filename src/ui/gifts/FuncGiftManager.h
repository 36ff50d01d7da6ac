#pragma once

#include "engine/core/List.h"
#include "framework/core/singletons/SingletonBase.h"

namespace Korvel {
struct GiftConfig;
}

// GiftConfig's `type`.
enum class EGiftType { PopGift = 1, NewbieGift = 2, PopGiftAllReward = 3 };
// A pop-up gift's `sub`: the moment that raises it.
enum class EPopGiftType { Power = 1, Food = 2, Dice = 3, Recruit = 4 };

// Decides when a pop-up gift is offered: power or dice running short, a new dish, the staff or recruit screen closing.
// A raised offer gets its button at once and pops up the next time the home screen is idle. A feature's opening also
// brings the newbie gift and the passes tied to it.
class FuncGiftManager : public SingletonBase<FuncGiftManager> {
 public:
  void Init() {}
  bool IsNil() const { return false; }

  void AddNeedPopFuncGiftPanel(EGiftType type, int subType);
  // Pops the first waiting offer up once the player's hand rests, unless a guide step runs.
  void CheckPopViews();
  void ShowFuncGiftPanel(EGiftType type, int subType);
  // The row may be raised: it exists, its install day has come and its feature is open.
  bool IsGiftOpenValid(const Korvel::GiftConfig* cfg) const;
  void CheckGiftNewbieOpen(int openId);
  void CheckPassportOpen(int openId);

  const engine::List<int>& NeedPopViews() const { return needPopViews; }

 protected:
  void OnAwake() override;
  void OnDispose() override;

 private:
  // Why a row may not be raised, or null.
  static const char* OpenFault(const Korvel::GiftConfig& cfg);
  void OnPowerChange();
  void OnFoodChange(int foodId, int knownDishes);
  void OnDiceChange();
  void OnRecruitChange();
  void OnFuncOpenChange(int funcId);

  engine::List<int> needPopViews;
};
