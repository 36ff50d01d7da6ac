#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <utility>

#include "content/rules/Rules.h"
#include "data/config/rows/AllRows.h"

namespace content {
namespace {

using namespace Korvel;

constexpr int kGold = 1;
constexpr int kStoryTask = 3;
constexpr int kOpensAtLevel = 1;
constexpr int kOpensAfterTask = 2;
constexpr int kOpeningRegions = 3;
constexpr int kReachLevel = 3;  // the story task type that asks for a level
constexpr std::array kFirstDishes{10001, 10002, 10003};
constexpr int kResearchRow = 10;         // SupermarketGlobal: the research item and its price
constexpr int kFirstResearchesRow = 12;  // SupermarketGlobal: the dishes of the first researches, in order
// Up to this level the recipe score must not hang on research luck.
constexpr int kLastSureRecipeLevel = 10;

int GoldIn(const engine::List<int>& pairs) {
  int gold = 0;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) gold += pairs[i] == kGold ? pairs[i + 1] : 0;
  return gold;
}

int BestDecorScore(Checker& check, int level) {
  const auto regions = check.Table<RegionConfig>();
  int score = 0;
  for (const FacilityConfig* facility : check.Table<FacilityConfig>().All()) {
    if (LevelOf(facility->lv) <= level && LevelOf(regions.Find(facility->areaType)->level) <= level)
      score += facility->score;
  }
  return score;
}

int BestRecipeScore(Checker& check, int level) {
  int score = 0;
  for (const FoodConfig* dish : check.Table<FoodConfig>().All()) {
    if (dish->unlocklevel > level) continue;
    const size_t stars = std::ranges::count_if(dish->unlockConditions, [&](int needed) { return needed <= level; });
    score += dish->score[std::min(stars, dish->score.size() - 1)];
  }
  return score;
}

// What every player can have at `level` without luck: the first dishes, those that the story's rewards up to reaching
// it hand out or pay the fixed first researches for, each with the stars that the level opens (gold and cookies buy
// them).
int SureRecipeScore(Checker& check, int level) {
  const auto market = check.Table<SupermarketGlobal>();
  const auto research = market.Find(kResearchRow);
  const auto fixed = market.Find(kFirstResearchesRow);
  if (!research || research->info.size() < 2 || research->info[1] <= 0 || !fixed) return 0;
  std::set<int> dishes(kFirstDishes.begin(), kFirstDishes.end());
  int researchItems = 0;
  for (const TaskConfig* task : check.Table<TaskConfig>().Where("task_class", kStoryTask).All()) {
    for (size_t i = 0; i + 1 < task->reward.size(); i += 2) {
      if (task->reward[i] == research->info[0]) researchItems += task->reward[i + 1];
      const auto item = check.Table<ItemConfig>().Find(task->reward[i]);
      if (item && item->food > 0) dishes.insert(item->food);
    }
    if (task->type == kReachLevel && task->param == std::to_string(level)) break;
  }
  const size_t researches = std::min<size_t>(researchItems / research->info[1], fixed->info.size());
  dishes.insert(fixed->info.begin(), fixed->info.begin() + static_cast<std::ptrdiff_t>(researches));
  int score = 0;
  for (int id : dishes) {
    const auto dish = check.Table<FoodConfig>().Find(id);
    if (!dish || dish->unlocklevel > level || dish->score.empty()) continue;
    const size_t stars = std::ranges::count_if(dish->unlockConditions, [&](int needed) { return needed <= level; });
    score += dish->score[std::min(stars, dish->score.size() - 1)];
  }
  return score;
}

// What the first recruits, whom every player gets, are worth when fully trained: no luck with draws or stars is needed.
int SureStaffScore(Checker& check, int level) {
  const auto attributes = check.Table<AttributeConfig>();
  std::multiset<int> postsTaken;
  int score = 0;
  for (int id : kFirstRecruits) {
    const auto member = check.Table<StaffConfig>().Find(id);
    postsTaken.insert(member->job);
    if (std::cmp_greater(postsTaken.count(member->job), OpenPosts(check, level, member->job))) continue;
    const auto* top =
        check.Table<StaffLevelConfig>().Where("sub_id", member->attr_sub).Where("level", member->levelmax).All().at(0);
    const int share = check.Table<StaffQualityConfig>().Find(member->quality)->attr1_multiple[0];
    score += attributes.Find(member->attr[0])->attribute + attributes.Find(top->attr[0])->attribute * share / 10000;
  }
  return score;
}

void CheckThresholds(Checker& check) {
  const auto levels = check.Table<PlayerLevelConfig>();
  const std::string rule = "is more than this level offers";
  levels.Expect("build", rule, [&](auto& level) { return level.build <= BestDecorScore(check, level.id); });
  levels.Expect("food", rule, [&](auto& level) { return level.food <= BestRecipeScore(check, level.id); });
  levels.Where([](auto& level) { return level.id <= kLastSureRecipeLevel; })
      .Expect("food", "asks for more than the story's rewards give without research luck",
              [&](auto& level) { return level.food <= SureRecipeScore(check, level.id); });
  levels.Expect("staff", rule, [&](auto& level) { return level.staff <= SureStaffScore(check, level.id); });
  // A new game has furnishings and dishes but no staff, so this is what keeps it from levelling up at once.
  levels.Where("id", 1)["staff"].AtLeast(1);
}

// Nothing is earned until the first three regions are open. The story's first rewards have to pay for them, and must
// never be enough to buy something else instead.
void CheckOpeningPurse(Checker& check) {
  int cheapest = INT_MAX;
  for (const FacilityConfig* facility : check.Table<FacilityConfig>().All()) {
    const int price = GoldIn(facility->gold);
    if (price > 0 && LevelOf(facility->lv) <= 1) cheapest = std::min(cheapest, price);
  }

  const auto story = check.Table<TaskConfig>().Where("task_class", kStoryTask).All();
  int purse = 0;
  const auto regions = check.Table<RegionConfig>().Where([](auto& region) { return region.id <= kOpeningRegions; });
  regions["level"].OneOf({1});
  regions.Expect("gold", "should be paid by the story so far, with too little in hand to buy a facility",
                 [&](auto& region) {
                   const bool isSafe = purse >= region.gold && purse < cheapest;
                   purse += GoldIn(story.at(region.id - 1)->reward) - region.gold;
                   return isSafe;
                 });
}

// Every level brings something new to spend the takings on, so that there is always something to save for.
void CheckSomethingNewToBuy(Checker& check) {
  const auto regions = check.Table<RegionConfig>();
  std::set<int> levelsWithNews;
  for (const FacilityConfig* facility : check.Table<FacilityConfig>().All()) {
    const bool isInStore = !facility->type.empty() && facility->type[0] != 0;
    const auto region = regions.Find(facility->areaType);
    if (isInStore && region) levelsWithNews.insert(std::max(LevelOf(facility->lv), LevelOf(region->level)));
  }
  check.Table<PlayerLevelConfig>().Expect("id", "brings nothing new to the store",
                                          [&](auto& level) { return levelsWithNews.contains(level.id); });
}

void CheckFeatures(Checker& check) {
  std::set<int> all;
  for (int feature = 1; feature <= 39; ++feature) all.insert(feature);
  for (int unused : {22, 29, 33, 34, 37, 38}) all.erase(unused);

  const auto features = check.Table<FunctionConfig>();
  features["function"].Covers(all, "tables/FunctionConfig.csv");
  features.Expect("function", "should equal the id", [](auto& row) { return row.function == row.id; });
  features["type"].OneOf({kOpensAtLevel, kOpensAfterTask});
  features.Where("type", kOpensAfterTask)["param"].Row<TaskConfig>();
}

}  // namespace

int LevelOf(const engine::List<int>& condition) { return condition.empty() ? 0 : condition[0]; }

bool EverOpens(Checker& check, int feature) {
  const auto row = check.Table<FunctionConfig>().Find(feature);
  return row && (row->type != kOpensAtLevel || check.Keys(PlayerLevelConfig::kName, "id").contains(row->param));
}

int OpenPosts(Checker& check, int level, int job) {
  const auto posts = check.Table<WorkConfig>();
  int count = 0;
  for (const RegionConfig* region : check.Table<RegionConfig>().All()) {
    if (LevelOf(region->level) > level) continue;
    for (int id : region->work) count += posts.Find(id)->job == job && LevelOf(posts.Find(id)->unlock) <= level;
  }
  return count;
}

void CheckLevels(Checker& check) {
  const auto levels = check.Table<PlayerLevelConfig>();
  levels.AtLeastRows(1);
  for (const char* column : {"name", "des", "preview"}) levels[column].Text();
  for (const char* column : {"icon", "icon_bg"}) levels[column].Sprite();
  for (const char* column : {"money", "tables", "queue", "max_star", "ad_money"}) levels[column].NotEmpty().AtLeast(1);
  levels["attributeId"].Row<AttributeConfig>();
  levels["extraOrder"].IfFilled().Length(2, 3);
  levels.Last().Expect("exp", "should be 0 at the last level", [](auto& level) { return level.exp <= 0; });

  CheckThresholds(check);
  CheckOpeningPurse(check);
  CheckSomethingNewToBuy(check);
  CheckFeatures(check);
}

}  // namespace content
