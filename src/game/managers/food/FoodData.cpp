/*
 * Answers what a dish is worth, costs and takes at each level from its table row, and keeps the
 * player's progress on it. The static functions take an id and a level, and the members call them
 * with their own, so an order's copy and the saved dish follow the same rules. Levels count from 0
 * and index the columns of the row directly.
 */
#include "game/managers/food/FoodData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "data/config/rows/FoodRows.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "game/managers/staff/StaffManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "game/restaurant/attributes/CompAttribute.h"
#include "game/restaurant/guests/Customer.h"
#include "game/restaurant/guests/CustomerData.h"

namespace {

constexpr float kDefaultPrepareTime = 15;
constexpr float kDefaultOutTime = 25;

const Korvel::FoodConfig& RowOf(int id) { return *GameDataHelp::Instance().GetFoodConfigById(id); }

// Turns milliseconds into seconds, so 12500 gives 12.5. A level outside the column gets the
// fallback, which is in seconds already.
float Seconds(const IntList& milliseconds, int level, float fallback) {
  return milliseconds.HasIndex(level) ? static_cast<float>(milliseconds[level]) / 1000 : fallback;
}

// Levels past the end keep the last value: {1, 3, 5} at level 4 gives 5. The list must not be
// empty.
int AtOrLast(const IntList& perLevel, int level) {
  return perLevel.HasIndex(level) ? perLevel[level] : perLevel.back();
}

}  // namespace

void FoodData::Describe(engine::Type<FoodData>& type) {
  type.Field("id", &FoodData::id)
      .Field("_level", &FoodData::_level)
      .Field("exp", &FoodData::exp)
      .Field("sv", &FoodData::sv);
}

void FoodResearchData::Describe(engine::Type<FoodResearchData>& type) {
  type.Field("blueWeight", &FoodResearchData::blueWeight)
      .Field("purpleWeight", &FoodResearchData::purpleWeight)
      .Field("orangeWeight", &FoodResearchData::orangeWeight)
      .Field("newFoodWeight", &FoodResearchData::newFoodWeight)
      .Field("newFoodCount", &FoodResearchData::newFoodCount)
      .Field("purpleLotteryCount", &FoodResearchData::purpleLotteryCount)
      .Field("orangeLotteryCount", &FoodResearchData::orangeLotteryCount);
}

int FoodData::GetScore(int id, int level) { return RowOf(id).score[level]; }

int FoodData::GetSalePrice(int id, int level) {
  const float roomBonus = Restaurant::Instance().GetCompAttribute(FloorType::FirstFloor).FoodPriceBonus();
  const float staffBonus = StaffManager::Instance().GetAllStaffWorkAttrVal(IndivAttributeType::RecipePriceIncrease);
  // Each bonus becomes a whole number on its own before it is added, so their fractions are never
  // summed.
  return RowOf(id).sale[level] + engine::ToInt(roomBonus) + engine::ToInt(staffBonus);
}

float FoodData::GetPrepareTime(int id, int level) { return Seconds(RowOf(id).prepareTime, level, kDefaultPrepareTime); }

float FoodData::GetOutTime(int id, int level) { return Seconds(RowOf(id).outTime, level, kDefaultOutTime); }

int FoodData::GetUpgradeCost(int id, int level) {
  const IntList& costs = RowOf(id).upgradeCost;
  return costs.HasIndex(level) ? costs[level] : 0;
}

int FoodData::GetUpgradeCostMoney(int id, int level) { return AtOrLast(RowOf(id).upgradeCostMoney, level); }

int FoodData::GetUnlockConditions(int id, int level) { return AtOrLast(RowOf(id).unlockConditions, level); }

FoodSubType FoodData::GetSubType(FoodType mainType, FoodSubType subType) {
  // The number of the last sub-type bounds the range. Main dishes take 1 to 6 and drinks 1 to 2,
  // so a drink with 3 gives `None`; any other main type has no valid sub-type.
  const FoodSubType last = mainType == FoodType::MainDish ? FoodSubType::ColdTossing
                           : mainType == FoodType::Drink  ? FoodSubType::Liquor
                                                          : FoodSubType::None;
  if (subType > FoodSubType::None && subType <= last) return subType;
  engine::Log::Error("SubType GetType Error : {} --- {}", engine::ToText(mainType), static_cast<int>(subType));
  return FoodSubType::None;
}

engine::Ptr<const Korvel::FoodConfig> FoodData::Config() const {
  return GameDataHelp::Instance().GetFoodConfigById(id);
}

FoodType FoodData::MainType() const { return id > 0 ? static_cast<FoodType>(Config()->sub_id) : FoodType::None; }

FoodSubType FoodData::SubType() const {
  return id > 0 ? static_cast<FoodSubType>(Config()->type_id) : FoodSubType::None;
}

FoodStyleType FoodData::FoodStyle() const {
  return id > 0 ? static_cast<FoodStyleType>(Config()->style) : FoodStyleType::None;
}

int FoodData::BuyPrice() const { return Config()->buy; }

int FoodData::TopLevel() const { return Config()->score.Count() - 1; }

void FoodData::UpLevel(std::optional<engine::Vec3> flyPos) {
  if (IsMaxLevel()) return;
  if (Config()->exp.HasIndex(_level)) LevelManager::Instance().AddPlayerExp(0, flyPos, true);
  OnUpLevel(_level + 1, flyPos);
}

void FoodData::OnUpLevel(int level, std::optional<engine::Vec3> flyPos) {
  // Read before the level changes, because only the gain is added: from 40 to 55 adds 15. SetLevel
  // stops at the top level, so a dish already there adds 0.
  const int scoreBefore = Score();
  SetLevel(level);
  LevelManager::Instance().SetLevelScore(ScoreType::Recipe, Score() - scoreBefore, true, flyPos);
  TaskUtil::Send(TaskType::UpgradeFood);
}

IntList FoodData::Costs() const {
  IntList costs;
  if (IsMaxLevel()) return costs;
  const auto add = [&](const IntList& ids, const IntList& amounts) {
    // An empty column or an id of 0 at this level means no cost of that kind. With ids {0, 7} and
    // amounts {0, 3}, level 0 adds nothing and level 1 adds the pair 7, 3.
    if (!ids.empty() && ids[_level] > 0) costs.Append({ids[_level], amounts[_level]});
  };
  const Korvel::FoodConfig& row = *Config();
  add(row.upgradeCostId1, row.upgradeCostNum1);
  add(row.upgradeCostId2, row.upgradeCostNum2);
  add(row.upgradeCostId3, row.upgradeCostNum3);
  return costs;
}

IntList FoodData::CostColumn(int offset) const {
  const IntList pairs = Costs();
  IntList column;
  for (int i = offset; i < pairs.Count(); i += 2) column.push_back(pairs[i]);
  return column;
}

void FoodData::AddStaffScore(float score, int jobType) {
  // A job above 0 counts only the first time; scores without a job always count and stay out of
  // the map. Job 2 with 10, job 2 again with 5 and job 0 with 3 make 13.
  if (jobType <= 0 || _staffScoreMap.TryAdd(jobType, engine::ToInt(score))) _staffScore += score;
}

int FoodData::GetStaffJob(bool largest) const {
  const IntList jobs = _staffScoreMap.Keys();
  int best = jobs.front();
  for (const auto& [job, score] : _staffScoreMap) {
    // The comparison is strict, so on a tie the job that comes first in the map stays.
    if (largest ? score > _staffScoreMap.At(best) : score < _staffScoreMap.At(best)) best = job;
  }
  return best;
}

int FoodData::GetFavoriteScore(const Customer& customer) const {
  const Korvel::CustomerConfig& kind = *customer.Config();
  const int rank = kind.favorite.IndexOf(id);
  if (rank < 0) return -1;
  const auto favour = GameData::Instance().GetUnlockCustomerData(kind.id);
  // The position among the favourites picks the level that the dish needs: with favourites {11,
  // 14} and levels {1, 3}, dish 14 stays at -1 until favour level 3.
  return favour->FavoLv() < kind.favoriteUnlock[rank] ? -1 : favour->GetFavoScore();
}

IntList FoodData::GetPraise(const Customer& customer) const {
  return GetFavoriteScore(customer) < 0 ? IntList{} : IntList{1, 0};
}
