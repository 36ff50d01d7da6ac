#pragma once

// The kinds and ids that the street's model and its board share.

// What an enemy figure does when the token stops on its square; StreetRandomConfig.type.
enum class EnumMonopolyRoleType : int { ItemPercentChange = 1, Mischief = 2, Battle = 3, Item = 4 };

// How a figure came onto the board: from the first or second random pool, or as an opening figure.
inline constexpr int kCreatTypeFirstPool = 0;
inline constexpr int kCreatTypeSecondPool = 1;
inline constexpr int kCreatTypeFixed = 99;

// StreetTaskConfig.type.
enum class MonopolyTaskType : int { MainTask = 1, ActivityTask = 2 };
// StreetTaskConfig.time_type.
enum class MonopolyTaskTimeType : int { WeeklyStart = 1, DateStart = 2, Duration = 3 };

// The effects of a street buff; the first of each pair in StreetBuffConfig.effect.
enum class BuffEffectType : int {
  CustomerArrivalEfficiencySumDouble = 1,
  CustomerMovementSpeedDouble = 2,
  RegionDiningTimeReductionDouble = 3,
  StaffEfficiencyDouble = 4,
  StaffMovementSpeedDouble = 5,
  OrderingFoodDoubleChance = 6,
};

// What an investment cell's level does; CellLevelConfig.type.
enum class InvestType : int {
  AllStaffAttrAdd = 0,
  FinalRewardIncrease = 1,
  BranchIdleCapTimeIncrease = 2,
  BranchIdleOutput = 3,
  StaffSkillEffectEnhance = 4,
  DiceRecoveryTimeShortening = 5,
};

// The investment cells of the two branch stores.
enum class MonopolyGridCell : int { Branch1 = 3, Branch2 = 5 };

// The rows of StreetGlobalConfig.
enum class EnumMonopolyGlobal : int {
  DiceTime = 1,
  DiceMultiple = 2,
  DiceMaxNum = 3,
  IncomeInterval = 4,
  InitialTaxRate = 5,
  HangUpBonus = 6,
  HangUpMaxTime = 7,
  ShopOpenLevel = 8,
  Base = 9,
  AbilityBonus = 10,
  BasePrestige = 11,
  InitEnemyCount = 12,
  CustomerBaseScore = 13,
  LotteryData = 14,
  CoinGetRate = 15,
  MonopolyRandomExtraReward = 16,
  MonopolyDayRandomExtraReward = 17,
  NpcEveryDayBattleMaxCount = 18,
  FirstNpcInitIdAndFixedPos = 19,
  DiceFixedCount = 20,
  StimulateBoost = 23,
};

// The street's items.
namespace StreetItem {
inline constexpr int Dice = 6;
inline constexpr int Prestige = 11;
inline constexpr int Score = 15;
inline constexpr int ActivityTask = 18;
inline constexpr int MainTask = 19;
inline constexpr int ControlDice = 21;
}  // namespace StreetItem
