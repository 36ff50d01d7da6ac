/*
 * Reads the street's constants out of the config table once, when the singleton is built, and
 * turns them into the units the game counts in. The getters then return stored values, apart from
 * CoinGetRate, which draws anew on each call. Because nothing is read again, the config must be
 * loaded before the first use.
 */
#include "minigames/street/MonopolyGlobal.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/StreetRows.h"
#include "engine/services/Random.h"
#include "minigames/street/StreetTypes.h"

namespace {

// A missing row becomes an empty list, which GlobalFirst reads as 0, so the constructor needs no
// checks of its own.
engine::List<int> StreetGlobalParam(EnumMonopolyGlobal id) {
  const auto row = GameDataHelp::Instance().GetStreetGlobalConfigById(static_cast<int>(id));
  return row ? row->param : engine::List<int>();
}

int GlobalFirst(const engine::List<int>& list) { return list.Count() > 0 ? list[0] : 0; }

}  // namespace

MonopolyGlobal::MonopolyGlobal() {
  using G = EnumMonopolyGlobal;
  _diceTimeOrNum = StreetGlobalParam(G::DiceTime);
  // The row holds milliseconds and then the dice per refill. The division is between whole
  // numbers: 300000 gives 300 s, and 1500 gives 1 s.
  _diceTime = GlobalFirst(_diceTimeOrNum) / 1000;
  _diceNum = _diceTimeOrNum.Count() > 1 ? _diceTimeOrNum[1] : 0;
  _diceMultiple = StreetGlobalParam(G::DiceMultiple);
  _diceMaxNum = GlobalFirst(StreetGlobalParam(G::DiceMaxNum));
  // Divided as a float, so that parts of a second remain: 2500 gives 2.5 s.
  _incomeInterval = static_cast<float>(GlobalFirst(StreetGlobalParam(G::IncomeInterval))) / 1000.0f;
  _initialTaxRate = GlobalFirst(StreetGlobalParam(G::InitialTaxRate));
  _hangUpBonus = StreetGlobalParam(G::HangUpBonus);
  // The row is in hours: 8 becomes 28800 s.
  _hangUpMaxTime = GlobalFirst(StreetGlobalParam(G::HangUpMaxTime)) * 3600;
  _shopOpenLevel = StreetGlobalParam(G::ShopOpenLevel);
  _base = StreetGlobalParam(G::Base);
  // Rates are stored in 1/10000, so 1500 becomes 0.15.
  _abilityBonus = static_cast<float>(GlobalFirst(StreetGlobalParam(G::AbilityBonus))) / 10000.0f;
  _basePrestige = GlobalFirst(StreetGlobalParam(G::BasePrestige));
  _initEnemyCount = GlobalFirst(StreetGlobalParam(G::InitEnemyCount));
  _customerBaseScore = GlobalFirst(StreetGlobalParam(G::CustomerBaseScore));
  _lotteryData = StreetGlobalParam(G::LotteryData);
  _coinGetRate = StreetGlobalParam(G::CoinGetRate);
  _monopolyRandomExtraReward = GlobalFirst(StreetGlobalParam(G::MonopolyRandomExtraReward));
  _monopolyDayRandomExtraReward = StreetGlobalParam(G::MonopolyDayRandomExtraReward);
  _npcEveryDayBattleMaxCount = GlobalFirst(StreetGlobalParam(G::NpcEveryDayBattleMaxCount));
  _firstNpcInitIdAndFixedPos = StreetGlobalParam(G::FirstNpcInitIdAndFixedPos);
  _diceFixedCount = StreetGlobalParam(G::DiceFixedCount);
  _stimulateBoost = static_cast<float>(GlobalFirst(StreetGlobalParam(G::StimulateBoost))) / 10000.0f;
}

int MonopolyGlobal::CoinGetRate() const {
  if (_coinGetRate.Count() < 2) return GlobalFirst(_coinGetRate);
  // Range leaves out its upper end, hence the + 1: entries 2 and 5 give 2, 3, 4 or 5. With a
  // single entry, that entry is the rate.
  return engine::Random::Range(_coinGetRate[0], _coinGetRate[1] + 1);
}
