/*
 * Answers what the store asks about a facility and its price: whether it is on sale, why not, and
 * whether the player can pay. The level manager judges conditions, the facility manager ownership,
 * and the props manager counts and takes items. Nothing is stored here, so each answer reflects
 * those managers at the time of the call.
 */
#include "ui/growth/store/StoreRules.h"

#include "data/config/GameDataHelp.h"
#include "engine/services/Format.h"
#include "engine/ui/Texts.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"

namespace StoreRules {
namespace {

constexpr int kBuyFirstText = 9003;

}  // namespace

// True means the condition holds, whatever the callee's name suggests: the store hides its
// condition line on true.
bool IsMet(const Korvel::UnlockCondition& condition) { return LevelManager::Instance().IsLock(condition); }

std::string ConditionText(const Korvel::UnlockCondition& condition) {
  return LevelManager::Instance().GetLevelByStreetTipsStr(condition);
}

bool IsOnSale(const Korvel::FacilityConfig& facility) {
  return IsMet(facility.lv) && FacilityManager::Instance().IsUnlockFacility(facility.preID);
}

std::string LockText(const Korvel::FacilityConfig& facility) {
  // The level condition comes first, so a facility that also lacks its prerequisite shows the
  // level text.
  if (!IsMet(facility.lv)) return ConditionText(facility.lv);
  if (facility.preID <= 0) return "";
  const auto prerequisite = GameDataHelp::Instance().GetFacilityConfigById(facility.preID);
  return engine::Format(engine::Texts::Get(kBuyFirstText), engine::Texts::Get(prerequisite->name));
}

const Korvel::FacilityInfoConfig& LookOf(const Korvel::FacilityConfig& facility) {
  return *GameDataHelp::Instance().GetFacilityInfoConfigById(facility.resId[0]);
}

std::string ScoreText(const Korvel::FacilityConfig& facility) { return engine::Format("+{0}", facility.score); }

bool CheckPrice(const Korvel::ItemPairs& price, bool showWays) {
  if (PropsManager::Instance().CheckRewardNum(price, /*isShowTips=*/true)) return true;
  // The details of what falls short count what the player has, as every shortfall's details do.
  PropsManager& props = PropsManager::Instance();
  props.OnOpenTipsPanel(price[0], props.GetPropsCount(price[0]), ItemSource::ItemNotEnough, showWays);
  return false;
}

// Checks no balance, so CheckPrice has to pass first; a price of {1, 300} adds -300 of item 1.
void Pay(const Korvel::ItemPairs& price) { PropsManager::Instance().AddProps(price[0], -price[1]); }

// The count is tested before indexing, so an empty price gives 0; {1, 300} gives 300, {2, 300}
// gives 0.
int GoldIn(const Korvel::ItemPairs& price) { return price.Count() >= 2 && price[0] == kGoldItem ? price[1] : 0; }

}  // namespace StoreRules
