/*
 * Keeps two views of the facility table, by id and by slot, and beside them the facilities owned,
 * as a list for saving and a map for lookup. Buying and putting in use are separate steps, and the
 * larger unlocks are built from them: a region applies its suit and opens its free areas, and an
 * area buys and uses its first facility. The `save` flags let a chain such as UnlockArea write
 * once at its end. Events go out after the state has changed, so listeners read the new one.
 */
#include "game/managers/facilities/FacilityManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FacilityRows.h"
#include "data/config/rows/RegionRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/facilities/FacilityInstanceManager.h"
#include "game/managers/facilities/SuitManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/facilities/FacilityInstance.h"
#include "online/analytics/Analytics.h"
#include "ui/hud/HudManager.h"
#include "ui/hud/regions/RegionLockTipsHud.h"

using Korvel::FacilityConfig;
using Korvel::RegionConfig;

namespace {

constexpr int kGoldItem = 1;
constexpr int kPriceless = 999999999;
// The middle of the interface, which is where an item was when it was won.
const engine::Vec3 kWonItemPosition(3000, -0.5f, 100);

bool IsMet(const Korvel::UnlockCondition& condition) { return LevelManager::Instance().IsLock(condition); }

std::string KeyOf(const FacilityConfig& row) {
  return FacilityManager::GetGroupKey(static_cast<RestaurantRegion>(row.areaType),
                                      static_cast<FacilityArea>(row.categoryType), row.tag);
}

Korvel::RowList<Korvel::AreaConfig> AreasOf(int region) {
  return GameDataHelp::Instance().GetAllAreaConfig().Where(
      [&](const auto& area) { return area->regionType == region; });
}

}  // namespace

std::string FacilityManager::GetGroupKey(RestaurantRegion region, FacilityArea category, std::string_view tag) {
  return fmt::format("{}-{}-{}", static_cast<int>(region), static_cast<int>(category), tag);
}

std::string FacilityManager::GetGroupKey(int facilityId) const {
  const Row row = cfgMap.Get(facilityId);
  return row ? KeyOf(*row) : "";
}

void FacilityManager::OnCreate() {
  for (const Row& row : GameDataHelp::Instance().GetAllFacilityConfig()) {
    cfgMap.TryAdd(row->id, row);
    cfgGroup[KeyOf(*row)].push_back(row);
  }
  // Restore checks saved ids against cfgMap, so the table has to be loaded first. It adds no score
  // itself; the decor of all that was restored is added once below.
  Restore();
  int decor = 0;
  for (const auto& facility : facilityList) decor += facility->Config()->score;
  LevelManager::Instance().AddLevelScore(ScoreType::Decor, decor);
}

void FacilityManager::Restore() {
  const auto saved = GameData::Instance().GetFacilityDatas();
  if (!saved) return;
  // Walking backwards lets the last entry of an id win, because Own ignores an id it already
  // holds. Saved ids 5, 7, 5 give the last 5 and then the 7. Entries without a row in the table
  // are dropped, and the next SaveData writes the list without them.
  for (auto facility = saved->rbegin(); facility != saved->rend(); ++facility) {
    if (*facility && cfgMap.Contains((*facility)->Id())) Own(*facility);
  }
}

void FacilityManager::Own(const engine::Shared<FacilityData>& facility) {
  if (facilityMap.TryAdd(facility->Id(), facility)) facilityList.push_back(facility);
}

void FacilityManager::SaveData() {
  GameData::Instance().SetFacilityDatas(engine::MakeShared<Facilities>(facilityList));
}

engine::Shared<FacilityData> FacilityManager::GetUsingFacility(RestaurantRegion region, FacilityArea category,
                                                               std::string_view tag) const {
  for (const Row& row : cfgGroup.Get(GetGroupKey(region, category, tag))) {
    if (const auto facility = GetFacilityData(row->id); facility && facility->IsUsing()) return facility;
  }
  return nullptr;
}

void FacilityManager::GetAllUsingFacility(Facilities& list) const {
  list = facilityList.Where([](const auto& facility) { return facility->IsUsing(); });
}

bool FacilityManager::IsUnlockRegion(int region) const { return GameData::Instance().GetRegionUnlock(region); }

bool FacilityManager::IsOnSaleForGold(const FacilityConfig& row) const {
  // `gold` is a pair of item and amount, so {1, 500} is a price of 500 gold, while an amount of 0
  // is not on sale here. A preID of 0 means that no earlier tier is needed.
  return IsUnlockRegion(row.areaType) && row.gold.Count() >= 2 && row.gold[0] == kGoldItem && row.gold[1] != 0 &&
         !IsUnlockFacility(row.id) && IsMet(row.lv) && (row.preID == 0 || IsUnlockFacility(row.preID));
}

FacilityManager::Row FacilityManager::GetMinGoldFacilityConfig() const {
  Row cheapest;
  for (const auto& [id, row] : cfgMap) {
    // The bound starts at kPriceless, so a price of that size or above is never chosen. On equal
    // prices the earlier row stays: 300, 200, 200 gives the second.
    if (IsOnSaleForGold(*row) && row->gold[1] < (cheapest ? cheapest->gold[1] : kPriceless)) cheapest = row;
  }
  return cheapest;
}

void FacilityManager::Buy(int facilityId, bool save, FlyFrom flyFrom, int paidGold) {
  const Row row = cfgMap.Get(facilityId);
  // An unknown or owned id leaves everything as it is, so score, experience and events come once
  // for a facility.
  if (!row || IsUnlockFacility(facilityId)) return;
  const auto facility = engine::MakeShared<FacilityData>(facilityId);
  Own(facility);
  GameData::Instance().BookPurchase(fmt::format("facility {}", facilityId), paidGold);
  LevelManager::Instance().SetLevelScore(ScoreType::Decor, row->score, true, flyFrom);
  LevelManager::Instance().AddPlayerExp(row->exp, flyFrom, true);
  if (save) SaveData();
  TaskUtil::Send(TaskType::UnlockFacility, std::to_string(facilityId));
  TaskUtil::Send(TaskType::BuyFacility);
  game::event().Send(MsgType::FacilityUnlock, facility);
  Analytics::game_facility(facilityId);
}

void FacilityManager::Use(int facilityId, bool isAuto, bool save) {
  if (!IsUnlockFacility(facilityId)) return;
  // The loop turns off the other owned facilities of the slot as it turns this one on, which
  // leaves one in use. Rows not owned have no FacilityData and are passed over.
  for (const Row& row : cfgGroup.At(GetGroupKey(facilityId))) {
    if (const auto facility = GetFacilityData(row->id)) facility->SetIsUsing(row->id == facilityId);
  }
  if (save) SaveData();
  game::event().Send(MsgType::FacilityUseChange, isAuto);
}

void FacilityManager::UnlockArea(int areaId, bool isAuto, FlyFrom flyFrom, int paidGold) {
  const auto area = GameDataHelp::Instance().GetAreaConfigById(areaId);
  if (!area) return;
  GameData::Instance().SetAreaUnlock(areaId, isAuto);
  const int first = area->facilityConfig[0]->id;
  // Buy has to come first, since Use ignores a facility that is not owned. Neither saves, so the
  // purchase and its use are written together below.
  Buy(first, /*save=*/false, flyFrom, paidGold);
  Use(first, isAuto, /*save=*/false);
  SaveData();
}

void FacilityManager::UnlockRegion(int region, FlyFrom flyFrom, int paidGold) {
  const auto row = GameDataHelp::Instance().GetRegionConfigById(region);
  // The price is booked once for the whole region; the purchases made inside it are booked with 0.
  GameData::Instance().BookPurchase(fmt::format("region {}", region), paidGold);
  SuitManager::Instance().ApplySuit(row->unlockSuit, flyFrom);
  for (const auto& area : AreasOf(region)) {
    if (area->gold[1] == 0) UnlockArea(area->id, /*isAuto=*/true);
  }
  OpenRegion(*row);
  CheckRegionLockTipsHud();
}

void FacilityManager::OpenRegion(const RegionConfig& region) {
  for (const int workId : region.work) {
    const auto post = Korvel::ConfigMgr::Get<Korvel::WorkConfig>(workId);
    if (post && IsMet(post->unlock)) GameData::Instance().UnlockWorkId(workId);
  }
  GameData::Instance().SetRegionUnlock(region.id);
  Analytics::game_region(region.id);
}

void FacilityManager::CheckUnlockRegion() {
  for (const auto& region : GameDataHelp::Instance().GetAllRegionConfig()) {
    if (IsUnlockRegion(region->number)) OpenRegion(*region);
  }
}

void FacilityManager::UnlockItemFacility(int facilityId) {
  const Row row = cfgMap.At(facilityId);
  if (!IsUnlockRegion(row->areaType)) UnlockRegion(row->areaType);
  for (const auto& area : AreasOf(row->areaType)) {
    if (area->facilityConfig[0]->sub_id == row->sub_id) UnlockArea(area->id, /*isAuto=*/false, kWonItemPosition);
  }
  // Opening an area puts its first facility in use, so the one that was won comes after it and has
  // the last word where both share a slot. If it is that first facility itself, Buy does nothing
  // and Use still saves.
  Buy(facilityId, /*save=*/false, kWonItemPosition);
  Use(facilityId, /*isAuto=*/false, /*save=*/true);
}

void FacilityManager::CheckRegionLockTipsHud() {
  for (const auto& region : GameDataHelp::Instance().GetAllRegionConfig()) {
    if (IsUnlockRegion(region->number)) {
      HudManager::RemoveAndClear(_regionLockTipsHudMap[region->number]);
    } else if (!_regionLockTipsHudMap.Get(region->number)) {
      ShowLockTip(*region);
    }
  }
}

void FacilityManager::ShowLockTip(const RegionConfig& region) {
  const auto floor = FacilityInstanceManager::Instance().GetFacilityInstance(
      static_cast<RestaurantRegion>(region.number), FacilityArea::Flooring);
  // Without a registered flooring slot there is nothing to hang the tip on. The map keeps no entry
  // then, so the next check tries again.
  if (!floor) return;
  const auto tip = HudManager::Instance().AddHud<RegionLockTipsHud>(floor->GetNode());
  tip->OnShow(region.level);
  _regionLockTipsHudMap[region.number] = tip;
}
