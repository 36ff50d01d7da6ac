#pragma once

#include "data/save/SavedTypes.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/food/FoodData.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct FoodScroreConfig;
struct ItemConfig;
}  // namespace Korvel

// The recipe book: the dishes that the player owns, and every way of getting another.
class FoodManager : public Korvel::Singleton<FoodManager> {
 public:
  using Row = engine::Ptr<const Korvel::FoodConfig>;
  using Rows = engine::List<Row>;
  using Dishes = engine::List<engine::Shared<FoodData>>;

  // What a drawn dish turned into.
  struct ResearchFoodResult {
    enum class ResultType { NoConversion, NormalConversion, MaxLevelConversion };

    int foodId = 0;  // 0 when there was nothing to draw
    ResultType type = ResultType::NoConversion;
    int point = 0;  // the dish experience of a repeat
    int researchConfigId = 0;
  };

  // --- The table ---
  // Sub-type `None` is the whole main type. Main type `None` or sub-type `All` is every row.
  static Rows GetFoodConfigs(FoodType mainType, FoodSubType subType);
  static Rows GetFoodStyleConfigs(FoodType mainType, FoodStyleType style);
  // The weight that follows `type` in a list of pairs; 0 when it is absent.
  static int GetFoodCustomerGroupTypeWeight(const IntList& weights, int type);
  // Whether the dish can be had by now.
  bool IsUnlockFood(Row config) const;
  // What a research can yield now.
  Rows GetUnLockFoodConfigList() const { return Candidates(GetFoodConfigs({}, {}), false, FoodType::Drink); }

  // --- The player's dishes ---
  const Dishes& GetFoodDataList() const { return *foodList; }
  engine::Shared<FoodData> GetFoodData(int id) const { return foodMap.Get(id); }
  bool IsUnlockFood(int id) const { return foodMap.Contains(id); }
  Dishes GetUnlockFoodDatas(FoodType mainType, FoodSubType subType) const;
  int GetUnlockFoodCount(FoodType mainType, FoodSubType subType) const {
    return GetUnlockFoodDatas(mainType, subType).Count();
  }
  int GetUnlockFoodStyleCount(const Rows& configs) const;
  // Whether the player has the level and the items for the dish's next level.
  bool IsUpStarFood(int id) const;
  // The sum of the dishes' scores, and the tier that it reaches.
  int Score() const;
  engine::Ptr<const Korvel::FoodScroreConfig> FoodScroreConfig() const;

  void UnlockFood(int id);
  void AddExp(int id, int exp);
  void AddSalesVolume(int id, int n);
  // Gives the dish a star, bought for `paidGold`.
  void UpLevel(int id, std::optional<engine::Vec3> flyPos = {}, int paidGold = 0);
  // Starts over with the dishes of a new game.
  void FormatAllFood();
  void SaveData();

  // --- Research ---
  // Unlocks the dish, or turns one that is owned into experience and its repeat item.
  ResearchFoodResult ResearchOneFood(int foodId, int researchId = 0);
  // A random research.
  ResearchFoodResult RateFood();
  void ResearchDrinks(int foodId, int num, bool isShowPanel);
  // A random dish from pairs of main type and quality; 0 when there is none.
  int GetLotteryFoodId(const IntList& foodRange) const;
  // Results that wait for the research notice, oldest first.
  engine::List<ResearchFoodResult>& FoodShowList() { return _foodShowList; }
  // Uses `num` recipe items, each of which yields a dish of one of its qualities.
  void GetFoodWeightByQuality(const Korvel::ItemConfig& itemConfig, engine::List<RewardItemData>& items, int num,
                              FoodType foodType);
  static RewardItemData GetFoodItemData(const ResearchFoodResult& result);
  // Lists the dishes in the reward pop-up, and grants nothing.
  static void ShowFoodItemPanel(const IntList& foodIds);

  // A dish for an order.
  static engine::Shared<FoodData> CreateFoodData(int cfgId, int lv) { return engine::MakeShared<FoodData>(cfgId, lv); }

 protected:
  void OnCreate() override;

 private:
  void Restore();
  FoodData& Own(engine::Shared<FoodData> dish);
  Rows Candidates(const Rows& rows, bool onlyNew, FoodType excluded) const;
  int GetFoodId(const Rows& rows, bool onlyNew, FoodType excluded) const;

  SavedList<engine::Shared<FoodData>> foodList = engine::MakeShared<Dishes>();
  engine::OrderedMap<int, engine::Shared<FoodData>> foodMap;
  engine::List<ResearchFoodResult> _foodShowList;
};
