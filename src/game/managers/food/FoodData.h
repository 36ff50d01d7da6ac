#pragma once

#include "engine/core/Type.h"
#include "game/restaurant/RestaurantEnums.h"

namespace Korvel {
struct FoodConfig;
}
class Customer;

// Tables hold the numbers of these enumerations.
enum class FoodType : int { None, MainDish, Drink, Snack };
ENGINE_ENUM_NAMES(FoodType, None, MainDish, Drink, Snack)
enum class FoodSubType : int {
  None,
  // The techniques of main dishes
  StirFrying,
  BraisingAndSimmering,
  StewingAndBoiling,
  PanFryingAndDeepFrying,
  SteamingAndRoasting,
  ColdTossing,
  All,  // as a filter
  // The kinds of drink
  FruitDrink = 1,
  Liquor,
};
enum class FoodStyleType : int { None, Sichuan, Shandong, Cantonese, Fujian, Jiangsu, Zhejiang, Hunan, Anhui, Common };
ENGINE_ENUM_NAMES(FoodSubType, None, StirFrying, BraisingAndSimmering, StewingAndBoiling, PanFryingAndDeepFrying,
                  SteamingAndRoasting, ColdTossing, All)
ENGINE_ENUM_NAMES(FoodStyleType, None, Sichuan, Shandong, Cantonese, Fujian, Jiangsu, Zhejiang, Hunan, Anhui, Common)
enum class FoodQuality : int { None, Blue, Purple, Orange };

// The player's progress on one dish, as the recipe book saves it; or a working copy in an order, which collects the
// scores of the staff who make it. Held as `engine::Shared<FoodData>`.
class FoodData {
 public:
  using FoodType = ::FoodType;
  using FoodSubType = ::FoodSubType;
  using FoodStyleType = ::FoodStyleType;
  using FoodQuality = ::FoodQuality;
  using FloorType = ::FloorType;

  static void Describe(engine::Type<FoodData>& type);

  FoodData() = default;
  explicit FoodData(int configId, int level = 0) : id(configId), _level(level) {}

  // --- By dish and level ---
  static int GetScore(int id, int level);
  // With the bonuses of the first floor and of the staff at work.
  static int GetSalePrice(int id, int level);
  static float GetPrepareTime(int id, int level);
  static float GetOutTime(int id, int level);
  static int GetUpgradeCost(int id, int level);
  static int GetUpgradeCostMoney(int id, int level);
  static int GetUnlockConditions(int id, int level);
  // `None`, with an error in the log, when the main type has no such sub-type.
  static FoodSubType GetSubType(FoodType mainType, FoodSubType subType);

  int Id() const { return id; }
  engine::Ptr<const Korvel::FoodConfig> Config() const;
  FoodType MainType() const;
  FoodSubType SubType() const;
  FoodStyleType FoodStyle() const;
  int Score() const { return GetScore(id, _level); }
  int BuyPrice() const;
  int SalePrice() const { return GetSalePrice(id, _level); }
  // In seconds.
  float PrepareTime() const { return GetPrepareTime(id, _level); }
  float OutTime() const { return GetOutTime(id, _level); }

  // --- Progress. Costs are checked and paid by the caller. ---
  int Level() const { return _level; }
  void SetLevel(int level) { _level = std::min(level, TopLevel()); }
  bool IsMaxLevel() const { return _level >= TopLevel(); }
  void UpLevel(std::optional<engine::Vec3> flyPos = {});
  void OnUpLevel(int level, std::optional<engine::Vec3> flyPos = {});
  int Exp() const { return exp; }
  void AddExp(int amount) { exp = std::max(0, engine::ClampToInt(int64_t{exp} + amount)); }
  int SalesVolume() const { return sv; }
  void AddSalesVolume(int count) { sv = engine::ClampToInt(int64_t{sv} + count); }

  // --- What the next level takes ---
  int UpLevelConditions() const { return GetUnlockConditions(id, _level); }
  int UpLevelExpCost() const { return GetUpgradeCost(id, _level); }
  // The experience that is still missing.
  int UpgradeCostItem() const { return UpLevelExpCost() - exp; }
  int UpgradeCostMoney() const { return GetUpgradeCostMoney(id, _level); }
  // Pairs of item id and amount; then the ids alone, and the amounts.
  engine::List<int> Costs() const;
  engine::List<int> CostIds() const { return CostColumn(0); }
  engine::List<int> CostRewards() const { return CostColumn(1); }

  // --- A working copy ---
  // Each job above 0 credits a copy once.
  void AddStaffScore(float score, int jobType);
  int StaffScore() const { return engine::ToInt(_staffScore); }
  const engine::OrderedMap<int, int>& StaffScoreMap() const { return _staffScoreMap; }
  // The job that gave the most, or the least. There must be one.
  int GetStaffJob(bool largest) const;
  // -1 unless it is a favourite that this guest has come to like.
  int GetFavoriteScore(const Customer& customer) const;
  engine::List<int> GetPraise(const Customer& customer) const;

 private:
  int TopLevel() const;
  engine::List<int> CostColumn(int offset) const;

  int id = 0;
  int _level = 0;
  int exp = 0;
  int sv = 0;  // how many were sold
  float _staffScore = 0;
  engine::OrderedMap<int, int> _staffScoreMap;
};

// Counters of research by quality. The save has a place for them, which nothing fills.
class FoodResearchData {
 public:
  static void Describe(engine::Type<FoodResearchData>& type);

  int blueWeight = 0;
  int purpleWeight = 0;
  int orangeWeight = 0;
  int newFoodWeight = 0;
  int newFoodCount = 0;
  int purpleLotteryCount = 0;
  int orangeLotteryCount = 0;
};
