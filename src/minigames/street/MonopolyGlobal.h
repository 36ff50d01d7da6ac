#pragma once

#include "engine/core/List.h"
#include "framework/core/singletons/Singleton.h"

// The street's constants, decoded once from the StreetGlobalConfig rows (by EnumMonopolyGlobal). A missing row or
// entry reads as 0.
class MonopolyGlobal : public Korvel::Singleton<MonopolyGlobal> {
 public:
  MonopolyGlobal();

  // Whole seconds between two dice refills, before investments.
  int DiceTime() const { return _diceTime; }
  // Dice per refill.
  int DiceNum() const { return _diceNum; }
  // Pairs: roll multiple, dice needed.
  const engine::List<int>& DiceMultiple() const { return _diceMultiple; }
  int DiceMaxNum() const { return _diceMaxNum; }
  // Seconds between two incomes of a branch store.
  float IncomeInterval() const { return _incomeInterval; }
  int InitialTaxRate() const { return _initialTaxRate; }
  const engine::List<int>& HangUpBonus() const { return _hangUpBonus; }
  // Seconds.
  int HangUpMaxTime() const { return _hangUpMaxTime; }
  // Street level that opens branch 1, branch 2.
  const engine::List<int>& ShopOpenLevel() const { return _shopOpenLevel; }
  const engine::List<int>& Base() const { return _base; }
  float AbilityBonus() const { return _abilityBonus; }
  int BasePrestige() const { return _basePrestige; }
  int InitEnemyCount() const { return _initEnemyCount; }
  int CustomerBaseScore() const { return _customerBaseScore; }
  // Chance in 1/10000, lottery id: the extra prize after a finished board event.
  const engine::List<int>& LotteryData() const { return _lotteryData; }
  // A uniform draw between the two entries, both included.
  int CoinGetRate() const;
  int MonopolyRandomExtraReward() const { return _monopolyRandomExtraReward; }
  const engine::List<int>& MonopolyDayRandomExtraReward() const { return _monopolyDayRandomExtraReward; }
  int NpcEveryDayBattleMaxCount() const { return _npcEveryDayBattleMaxCount; }
  const engine::List<int>& FirstNpcInitIdAndFixedPos() const { return _firstNpcInitIdAndFixedPos; }
  const engine::List<int>& DiceFixedCount() const { return _diceFixedCount; }
  // 0.1 is 10 % per purchase.
  float StimulateBoost() const { return _stimulateBoost; }

 private:
  engine::List<int> _diceTimeOrNum;
  int _diceTime = 0;
  int _diceNum = 0;
  engine::List<int> _diceMultiple;
  int _diceMaxNum = 0;
  float _incomeInterval = 0;
  int _initialTaxRate = 0;
  engine::List<int> _hangUpBonus;
  int _hangUpMaxTime = 0;
  engine::List<int> _shopOpenLevel;
  engine::List<int> _base;
  float _abilityBonus = 0;
  int _basePrestige = 0;
  int _initEnemyCount = 0;
  int _customerBaseScore = 0;
  engine::List<int> _lotteryData;
  engine::List<int> _coinGetRate;
  int _monopolyRandomExtraReward = 0;
  engine::List<int> _monopolyDayRandomExtraReward;
  int _npcEveryDayBattleMaxCount = 0;
  engine::List<int> _firstNpcInitIdAndFixedPos;
  engine::List<int> _diceFixedCount;
  float _stimulateBoost = 0;
};
