#include "ui/growth/store/StoreGuide.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "engine/services/Strings.h"
#include "game/managers/facilities/FacilityManager.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskManager.h"
#include "game/progress/tasks/TaskType.h"
#include "ui/growth/store/StoreRules.h"

namespace StoreGuide {
namespace {

using Korvel::AreaConfig;
using Korvel::FacilityConfig;
using Korvel::RegionConfig;
using Target = StorePanel::Target;

bool CanPay(const Korvel::ItemPairs& price) {
  return price.Count() < 2 || PropsManager::Instance().GetPropsCount(price[0]) >= price[1];
}

// A store task's row, while there is still something to do about it.
std::optional<Target> TargetOf(const RuntimeTaskData& task) {
  if (task.Complete() || task.CanComplete()) return std::nullopt;
  const std::optional<int> id = engine::ParseInt(task.cfg->param);
  if (!id) return std::nullopt;
  GameDataHelp& rows = GameDataHelp::Instance();
  switch (task.GetTaskType()) {
    case TaskType::UnlockRegion:
      if (const auto row = rows.GetRegionConfigById(*id)) return Target(row);
      break;
    case TaskType::UnlockArea:
      if (const auto row = rows.GetAreaConfigById(*id)) return Target(row);
      break;
    case TaskType::UnlockFacility:
      if (const auto row = rows.GetFacilityConfigById(*id)) return Target(row);
      break;
    default: break;
  }
  return std::nullopt;
}

// The first facility of an area comes with the area, so the area is what is offered.
Target Offer(engine::Ptr<const FacilityConfig> facility) {
  if (facility->preID > 0) return facility;
  return GameDataHelp::Instance().GetFacilityAreaMap(facility->sub_id);
}

// Listed in the store and for sale for gold now: its region open, its level reached and, but for the first of an
// area, which comes with the area, its prerequisite owned.
bool IsOfferedForGold(const FacilityConfig& facility) {
  const FacilityManager& facilities = FacilityManager::Instance();
  const auto area = GameDataHelp::Instance().GetFacilityAreaMap(facility.sub_id);
  const bool isListed = facility.preID <= 0 || (!facility.type.empty() && facility.type[0] != 0);
  return area && area->ifShow > 0 && isListed && StoreRules::GoldIn(facility.gold) > 0 &&
         facilities.IsUnlockRegion(facility.areaType) && !facilities.IsUnlockFacility(facility.id) &&
         StoreRules::IsMet(facility.lv) && (facility.preID <= 0 || facilities.IsUnlockFacility(facility.preID));
}

int DecorLacking() {
  LevelManager& levels = LevelManager::Instance();
  const auto level = levels.PlayerLevelConfig();
  // The last level's row asks for decor too, though no level comes after it.
  const bool isLast = level && level == GameDataHelp::Instance().GetAllPlayerLevelConfig().back();
  return level && !isLast ? std::max(0, level->build - levels.GetLevelScore(ScoreType::Decor)) : 0;
}

bool DecorHoldsTheLevel() { return DecorLacking() > 0; }

// Of what the gold buys now: while decor holds the next level back and the gold makes up the whole lack, what brings
// the level nearest, the cheapest of those that make up the whole lack; else the most decor for the gold. The cheaper
// of two alike; of two that are alike in that too, the one in the region at hand; and then a new table or station,
// which seats or serves more guests, before a finer version of one already standing.
engine::Ptr<const FacilityConfig> BestAffordable(int nearRegion) {
  const int gold = GameData::Instance().GetGold();
  const int lacking = DecorLacking();
  const auto price = [](const FacilityConfig& facility) { return StoreRules::GoldIn(facility.gold); };
  const auto cheaperOrNearer = [&](const FacilityConfig& a, const FacilityConfig& b) {
    if (price(a) != price(b)) return price(a) < price(b);
    const bool aNear = a.areaType == nearRegion, bNear = b.areaType == nearRegion;
    if (aNear != bNear) return aNear;
    return a.preID <= 0 && b.preID > 0;
  };
  const auto forTheLevel = [&](const FacilityConfig& a, const FacilityConfig& b) {
    const int left = std::min(a.score, lacking), right = std::min(b.score, lacking);
    return left != right ? left > right : cheaperOrNearer(a, b);
  };
  const auto forTheGold = [&](const FacilityConfig& a, const FacilityConfig& b) {
    const int64_t left = int64_t{a.score} * price(b), right = int64_t{b.score} * price(a);
    return left != right ? left > right : cheaperOrNearer(a, b);
  };
  std::vector<engine::Ptr<const FacilityConfig>> affordable;
  for (const auto& facility : GameDataHelp::Instance().GetAllFacilityConfig()) {
    if (IsOfferedForGold(*facility) && price(*facility) <= gold) affordable.push_back(facility);
  }
  // The biggest step saves visits only while the gold makes up the whole lack anyway. With less gold, a big step
  // at a poor rate leaves the level further off than the same gold spent where it brings the most decor.
  bool isLackPaid = false;
  if (lacking > 0) {
    std::vector<engine::Ptr<const FacilityConfig>> byRate = affordable;
    std::ranges::sort(byRate, [&](const auto& a, const auto& b) { return forTheGold(*a, *b); });
    int64_t spent = 0;
    int decor = 0;
    for (const auto& facility : byRate) {
      if (decor >= lacking) break;
      spent += price(*facility);
      decor += facility->score;
    }
    isLackPaid = decor >= lacking && spent <= gold;
  }
  engine::Ptr<const FacilityConfig> best;
  for (const auto& facility : affordable) {
    if (!best || (isLackPaid ? forTheLevel(*facility, *best) : forTheGold(*facility, *best))) best = facility;
  }
  return best;
}

std::optional<Target> AffordableRegion() {
  for (const auto& region : GameDataHelp::Instance().GetAllRegionConfig()) {
    if (!FacilityManager::Instance().IsUnlockRegion(region->number) && StoreRules::IsMet(region->level) &&
        GameData::Instance().GetGold() >= region->gold) {
      return Target(region);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Target> TaskTarget() {
  TaskManager& tasks = TaskManager::Instance();
  if (const auto story = tasks.curStoryTaskData) {
    if (auto target = TargetOf(*story)) return target;
  }
  TaskManager::Tasks normal;
  tasks.GetTaskListByCategory(TaskCategory::Normal, normal, /*subFilter=*/true);
  for (const auto& task : normal) {
    if (auto target = TargetOf(*task)) return target;
  }
  return std::nullopt;
}

std::optional<Target> NextStep(int nearRegion) {
  if (auto target = TaskTarget()) return target;
  if (const auto best = BestAffordable(nearRegion)) return Offer(best);
  const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig();
  if (cheapest && DecorHoldsTheLevel()) return Offer(cheapest);
  return AffordableRegion();
}

std::optional<Target> NextFurnishing() {
  if (const auto best = BestAffordable(/*nearRegion=*/0)) return Offer(best);
  if (const auto cheapest = FacilityManager::Instance().GetMinGoldFacilityConfig()) return Offer(cheapest);
  return std::nullopt;
}

bool AreaHasSomethingToBuy(const AreaConfig& area) {
  if (area.facilityConfig.empty()) return false;
  if (!GameData::Instance().GetAreaUnlock(area.id)) {
    const FacilityConfig& first = *area.facilityConfig[0];
    return StoreRules::IsMet(first.lv) && CanPay(first.gold);
  }
  return area.facilityConfig.Any(
      [](const auto& facility) { return !facility->type.empty() && facility->type[0] != 0 && CanBuyNow(*facility); });
}

bool AreaOffersWhatTheLevelOpened(const AreaConfig& area) {
  if (area.facilityConfig.empty()) return false;
  // The first level has no card: everything on sale then was there from the start.
  const int level = LevelManager::Instance().PlayerLevel();
  if (level <= 1) return false;
  const auto openedNow = [level](const FacilityConfig& facility) {
    return !facility.lv.empty() && facility.lv[0] == level && StoreRules::IsMet(facility.lv);
  };
  if (!GameData::Instance().GetAreaUnlock(area.id)) return openedNow(*area.facilityConfig[0]);
  return area.facilityConfig.Any([&](const auto& facility) {
    return !facility->type.empty() && facility->type[0] != 0 && openedNow(*facility) &&
           !FacilityManager::Instance().IsUnlockFacility(facility->id) && StoreRules::IsOnSale(*facility);
  });
}

bool CanBuyNow(const FacilityConfig& facility) {
  return !FacilityManager::Instance().IsUnlockFacility(facility.id) && StoreRules::IsOnSale(facility) &&
         CanPay(facility.gold);
}

bool HasSomethingToBuy(int region) {
  if (!FacilityManager::Instance().IsUnlockRegion(region)) {
    const auto row = GameDataHelp::Instance().GetRegionConfigById(region);
    return row && StoreRules::IsMet(row->level) && GameData::Instance().GetGold() >= row->gold;
  }
  const auto areas = GameDataHelp::Instance().GetAreaConfigsByRegion(region);
  return areas && areas->Any([](const auto& area) { return area->ifShow > 0 && AreaHasSomethingToBuy(*area); });
}

bool HasSomethingToBuyAnywhere() {
  return GameDataHelp::Instance().GetAllRegionConfig().Any(
      [](const auto& region) { return HasSomethingToBuy(region->number); });
}

}  // namespace StoreGuide
