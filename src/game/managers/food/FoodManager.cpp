/*
 * Holds the dishes that the player owns, as a list for saving and a map for lookup, and adds to
 * them through research. Research narrows the food table to the dishes that may come up, draws one
 * and passes it to ResearchOneFood, which either unlocks it or converts the duplicate into
 * experience and items. GetFoodItemData turns that result into a reward for display. The methods
 * that change a dish save at once, so their callers need not.
 */
#include "game/managers/food/FoodManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameConstant.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/FoodRows.h"
#include "data/config/rows/ItemRows.h"
#include "data/config/rows/MarketRows.h"
#include "data/config/rows/StreetRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/panels/UIManager.h"
#include "framework/util/ListExtension.h"
#include "framework/util/UtilTool.h"
#include "game/progress/features/FunctionMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "game/restaurant/Restaurant.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "online/analytics/Analytics.h"
#include "ui/food/FoodStoryPanel.h"
#include "ui/food/ResearchPanel.h"
#include "ui/rewards/GetEverythingPanel.h"

namespace {

constexpr int kResearchItem = 10008;
constexpr int kFirstResearchesRow = 12;  // of the market's constants

FoodManager::Row RowOf(int id) { return GameDataHelp::Instance().GetFoodConfigById(id); }

bool IsOfType(FoodManager::Row row, FoodType mainType) { return row->sub_id == static_cast<int>(mainType); }

}  // namespace

void FoodManager::OnCreate() {
  Restore();
  LevelManager::Instance().AddLevelScore(ScoreType::Recipe, Score());
}

void FoodManager::Restore() {
  const auto saved = GameData::Instance().GetFoodDatas();
  if (!saved || saved->empty()) return FormatAllFood();
  // Walking backwards lets the last entry of an id win, since earlier ones then find the dish
  // owned. Entries without a table row are dropped.
  for (auto dish = saved->rbegin(); dish != saved->rend(); ++dish) {
    if ((*dish)->Config() && !IsUnlockFood((*dish)->Id())) Own(*dish);
  }
}

FoodData& FoodManager::Own(engine::Shared<FoodData> dish) {
  // Nothing here stops a second entry of the same id in the list, so callers check for the dish or
  // clear the list first.
  foodList->push_back(dish);
  foodMap[dish->Id()] = dish;
  return *dish;
}

void FoodManager::FormatAllFood() {
  foodList->clear();
  foodMap.clear();
  for (const int id : GameConstant::Instance().Onlv1UnlockFoodIds()) {
    LevelManager::Instance().SetLevelScore(ScoreType::Recipe, Own(CreateFoodData(id, 0)).Score(), false);
    TaskUtil::Send(TaskType::UnlockFoodByCategory, std::to_string(id), 1);
  }
  TaskUtil::Send(TaskType::UnlockFood, "", foodList->Count());
  SaveData();
}

void FoodManager::SaveData() { GameData::Instance().SetFoodDatas(foodList); }

// --- The table ---

FoodManager::Rows FoodManager::GetFoodConfigs(FoodType mainType, FoodSubType subType) {
  const Rows& all = GameDataHelp::Instance().GetAllFoodConfig();
  // No main type, or `All`, gives the whole table; the calls with `GetFoodConfigs({}, {})` rely on
  // that.
  if (mainType == FoodType::None || subType == FoodSubType::All) return all;
  Rows group;
  for (const Row row : all) {
    if (!IsOfType(row, mainType)) continue;
    // A row is filed under its main type and again under its sub-type, also when that is `None`.
    if (subType == FoodSubType::None) group.push_back(row);
    if (row->type_id == static_cast<int>(subType)) group.push_back(row);
  }
  return group;
}

FoodManager::Rows FoodManager::GetFoodStyleConfigs(FoodType mainType, FoodStyleType style) {
  const Rows rows = GetFoodConfigs(mainType, FoodSubType::None);
  if (mainType == FoodType::None || style == FoodStyleType::None) return rows;
  return rows.Where([style](Row row) { return row->style == static_cast<int>(style); });
}

int FoodManager::GetFoodCustomerGroupTypeWeight(const IntList& weights, int type) {
  return ListExtension::ValueOfKey(weights, type).value_or(0);
}

// With a row, this asks whether the dish may turn up yet; the overload that takes an id tells
// whether the player owns it. The player's level, the street map and the dish of the story must
// all allow it. A street or story without a row does not hold the dish back.
bool FoodManager::IsUnlockFood(Row config) const {
  if (GameData::Instance().GetPlayerLevel() < config->unlocklevel) return false;
  if (config->unlockstreet > 0 && Korvel::ConfigMgr::Get<Korvel::MapConfig>(config->unlockstreet) &&
      !MonopolyMapMgr::Instance().IsMapDataComplete(config->unlockstreet)) {
    return false;
  }
  const auto story = GameDataHelp::Instance().GetFoodStoryConfigById(config->unlockstory);
  return config->unlockstory <= 0 || !story || IsUnlockFood(story->food);
}

// --- The player's dishes ---

FoodManager::Dishes FoodManager::GetUnlockFoodDatas(FoodType mainType, FoodSubType subType) const {
  Dishes owned;
  for (const Row row : GetFoodConfigs(mainType, subType)) {
    if (const auto dish = GetFoodData(row->id)) owned.push_back(dish);
  }
  return owned;
}

int FoodManager::GetUnlockFoodStyleCount(const Rows& configs) const {
  return configs.Where([this](Row row) { return IsUnlockFood(row->id); }).Count();
}

bool FoodManager::IsUpStarFood(int id) const {
  const auto dish = GetFoodData(id);
  if (!dish || GameData::Instance().GetPlayerLevel() < dish->UpLevelConditions()) return false;
  const IntList costs = dish->Costs();
  for (int i = 0; i < costs.Count(); i += 2) {
    if (PropsManager::Instance().GetPropsCount(costs[i]) < costs[i + 1]) return false;
  }
  return true;
}

int FoodManager::Score() const {
  int score = 0;
  for (const auto& dish : *foodList) score += dish->Score();
  return score;
}

engine::Ptr<const Korvel::FoodScroreConfig> FoodManager::FoodScroreConfig() const {
  // The last tier reached is taken, so the table must rise by score. With tiers at 0, 100 and 300,
  // a score of 150 gives the one at 100; a score below the first tier gives null.
  const auto reached = GameDataHelp::Instance().GetAllFoodScroreConfig().Where(
      [score = Score()](auto tier) { return tier->score <= score; });
  return reached.empty() ? nullptr : reached.back();
}

void FoodManager::UnlockFood(int id) {
  if (IsUnlockFood(id)) return;
  const Korvel::FoodConfig& row = *RowOf(id);
  LevelManager::Instance().SetLevelScore(ScoreType::Recipe, Own(CreateFoodData(id, 0)).Score(), false);
  LevelManager::Instance().AddPlayerExp(row.getExp, {}, false);
  SaveData();
  Analytics::game_food(id);
}

void FoodManager::AddExp(int id, int exp) {
  if (!IsUnlockFood(id)) return;
  GetFoodData(id)->AddExp(exp);
  SaveData();
}

void FoodManager::AddSalesVolume(int id, int n) {
  if (!IsUnlockFood(id)) return;
  GetFoodData(id)->AddSalesVolume(n);
  SaveData();
}

void FoodManager::UpLevel(int id, std::optional<engine::Vec3> flyPos, int paidGold) {
  const auto dish = GetFoodData(id);
  if (!dish || dish->IsMaxLevel()) return;
  dish->UpLevel(flyPos);
  GameData::Instance().BookPurchase(fmt::format("dish {}", id), paidGold);
  SaveData();
  Analytics::game_foodstar(id, dish->Level());
}

// --- Research ---

FoodManager::ResearchFoodResult FoodManager::ResearchOneFood(int foodId, int researchId) {
  using enum ResearchFoodResult::ResultType;
  // GetFoodId answers 0 when no dish could be drawn, which gives a default result here and changes
  // nothing.
  if (foodId == 0) return {};

  if (const auto dish = GetFoodData(foodId)) {
    const Korvel::FoodConfig& row = *dish->Config();
    // A duplicate gives experience at the top level too; IsMaxLevel only changes the kind of
    // conversion reported below.
    AddExp(foodId, row.repeat);
    if (!row.repeatItem.empty()) {
      PropsManager::Instance().AddProps(row.repeatItem[0], row.repeatItem[1]);
      if (row.repeatItem[0] == kResearchItem) game::event().Send(MsgType::ResearchItemAdd);
    }
    return {foodId, dish->IsMaxLevel() ? MaxLevelConversion : NormalConversion, row.repeat, researchId};
  }

  // The dish has to be owned before the messages go out, because they carry the new number of
  // dishes.
  UnlockFood(foodId);
  TaskUtil::Send(TaskType::UnlockFood, "", foodList->Count());
  TaskUtil::Send(TaskType::UnlockFoodByCategory, std::to_string(foodId), 1);
  game::event().Send(MsgType::NewFoodCookbook, foodId, foodList->Count());
  const auto story = FoodStoryMgr::Instance().GetFoodStoryTypeConfigToFoodId(foodId);
  if (story && FunctionMgr::Instance().GetFunctionOpenState(FunctionOpenId::Codex)) {
    // A dish that a story hands over waits with its story for the home screen, rather than opening as the story ends.
    if (ResearchNoticePanel::IsHolding()) {
      ResearchNoticePanel::HoldStory(story);
    } else {
      Korvel::UIManager::Instance().Show<FoodStoryPanel>(
          {.param = FoodStoryPanel::Param{FoodStorySource::NewRecipe, story}});
    }
  }
  return {foodId, NoConversion, 0, researchId};
}

FoodManager::Rows FoodManager::Candidates(const Rows& rows, bool onlyNew, FoodType excluded) const {
  // The row overload tests what may turn up, and for `onlyNew` the id overload then drops what is
  // owned. An empty research_weight keeps a dish out, as GetFoodId reads its first number.
  return rows.Where([&](Row row) {
    return !IsOfType(row, excluded) && IsUnlockFood(row) && !row->research_weight.empty() &&
           !(onlyNew && IsUnlockFood(row->id));
  });
}

int FoodManager::GetFoodId(const Rows& rows, bool onlyNew, FoodType excluded) const {
  const Rows candidates = Candidates(rows, onlyNew, excluded);
  // When no new dish is left, one more try allows owned dishes too. That call has `onlyNew` false,
  // so it ends with a dish or 0.
  if (candidates.empty()) return onlyNew ? GetFoodId(rows, false, excluded) : 0;
  IntList weights;
  for (const Row row : candidates) weights.push_back(row->research_weight[0]);
  return candidates[UtilTool::RandomIndex(weights)]->id;
}

FoodManager::ResearchFoodResult FoodManager::RateFood() {
  const auto fixedResearches = Korvel::ConfigMgr::Get<Korvel::SupermarketGlobal>(kFirstResearchesRow);
  // The researches covered by the fixed row do not count. After 5 researches with 3 fixed, 2 are
  // random; with luck {10, 4000} that is below 10, so a draw below 4000 out of 10000, a chance of
  // 40%, asks for a new dish.
  const int randomResearches =
      GameData::Instance().GetResearchNum() - (fixedResearches ? fixedResearches->info.Count() : 0);
  const IntList& luck = Restaurant::Instance().newFoodWeight;
  const bool onlyNew = randomResearches < luck[0] && engine::Random::Range(0, 10000) < luck[1];
  return ResearchOneFood(GetFoodId(GetFoodConfigs({}, {}), onlyNew, FoodType::Drink));
}

void FoodManager::ResearchDrinks(int foodId, int num, bool isShowPanel) {
  // The first round may unlock the drink, and later ones then count as duplicates: a new drink
  // with num 3 gives one unlock and two conversions.
  for (int i = 0; i < num; ++i) {
    const ResearchNoticePanel::Queueing queueing;  // its card tells what a new drink adds
    _foodShowList.push_back(ResearchOneFood(foodId));
  }
  if (isShowPanel) Korvel::UIManager::Instance().Show<ResearchNoticePanel>();
}

int FoodManager::GetLotteryFoodId(const IntList& foodRange) const {
  Rows matches;
  for (const Row row : GetFoodConfigs({}, {})) {
    // The range is pairs of main type and quality: {2, 1, 3, 2} takes drinks of quality 1 and
    // snacks of quality 2. A row is added for each pair it matches, so a pair listed twice doubles
    // its weight in the draw. A last number without a partner is ignored.
    for (int i = 0; i + 1 < foodRange.Count(); i += 2) {
      if (row->sub_id == foodRange[i] && row->foodquality == foodRange[i + 1]) matches.push_back(row);
    }
  }
  return GetFoodId(matches, false, FoodType::None);
}

void FoodManager::GetFoodWeightByQuality(const Korvel::ItemConfig& itemConfig, engine::List<RewardItemData>& items,
                                         int num, FoodType foodType) {
  Rows candidates = GetFoodConfigs({}, {}).Where([&](Row row) {
    return IsOfType(row, foodType) && IsUnlockFood(row) && itemConfig.value.Contains(row->foodquality) &&
           (foodType != FoodType::MainDish || !row->research_weight.empty());
  });
  // New dishes are preferred as long as there is one. The choice is made once before the draws, so
  // a dish unlocked by one draw can come again as a duplicate.
  if (Rows fresh = candidates.Where([this](Row row) { return !IsUnlockFood(row->id); }); !fresh.empty()) {
    candidates = std::move(fresh);
  }
  if (candidates.empty()) return engine::Log::Error("不存在食谱,道具id:{}", itemConfig.id);

  // A value2 below 1 counts as 1; num 2 with value2 3 makes 6 draws. The product is taken in 64
  // bits, so large counts do not overflow.
  for (int64_t draws = int64_t{num} * std::max(itemConfig.value2, 1); draws > 0; --draws) {
    items.push_back(GetFoodItemData(ResearchOneFood(candidates[engine::Random::Range(0, candidates.Count())]->id)));
  }
}

RewardItemData FoodManager::GetFoodItemData(const ResearchFoodResult& result) {
  const Row row = RowOf(result.foodId);
  RewardItemData reward;
  if (!row) return reward;
  if (result.type == ResearchFoodResult::ResultType::NoConversion) {
    reward.iconPath = row->icon;
    reward.name = Korvel::LocalizationManager::GetString(row->name);
    reward.num = 1;
    reward.itemId = row->id;
    reward.isDish = true;
    reward.qualityUrl = row->qualitybg;
  } else if (row->repeatItem.Count() >= 2) {
    // Describes what ResearchOneFood has already added to the player's items; nothing is granted
    // here.
    reward = PropsManager::Instance().GetEverythingItemData(row->repeatItem[0], row->repeatItem[1]);
    reward.isShow = false;
  }
  return reward;
}

void FoodManager::ShowFoodItemPanel(const IntList& foodIds) {
  engine::List<RewardItemData> dishes;
  // NoConversion makes each id show as a dish, whether or not it is owned; nothing is unlocked by
  // this.
  for (const int id : foodIds) dishes.push_back(GetFoodItemData({id, ResearchFoodResult::ResultType::NoConversion}));
  GetEverythingPanel::ShowPanel(std::move(dishes), {}, Korvel::PanelLayer::kMain);
}
