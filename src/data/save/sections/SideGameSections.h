/*
 * Holds the saved state of two board games behind getters and setters. The fields are private, and
 * the setters pass their changes through the section's Store instead of assigning directly. The
 * street's section also takes part in the daily reset, while the market's does not override it.
 */
#pragma once

#include "data/save/GameDataEntity.h"
#include "data/save/records/MarketBoxData.h"

// The flags and counters of the market's board.
class MarketGameData : public Section<MarketGameData> {
 public:
  static void Describe(engine::Type<MarketGameData>& type);

  int GetMarketDeadCount() const { return marketDeadCount; }
  void SetMarketDeadCount(int count) { Store(marketDeadCount, count); }
  bool GetIsUnlockSpecialGrid() const { return isUnlockSpecialGrid; }
  void SetIsUnlockSpecialGrid(bool isUnlockGrid) { Store(isUnlockSpecialGrid, isUnlockGrid); }
  bool GetIsDead() const { return isDead; }
  void SetIsDead(bool dead) { Store(isDead, dead); }
  int GetMarketCompoundCount() const { return marketCompoundCount; }
  // Takes no value: each call counts one more, unlike the dead count above, which the caller sets
  // outright.
  void SetMarketCompoundCount() { Store(marketCompoundCount, marketCompoundCount + 1); }
  // Hands out shared ownership of the same object, not a copy, so a change made through it reaches
  // the saved box without passing the setter.
  engine::Shared<MarketBoxData> GetMarketBoxData() const { return marketBoxData; }
  void SetMarketBoxData(engine::Shared<MarketBoxData> boxData) { Store(marketBoxData, std::move(boxData)); }

 private:
  int marketDeadCount = 0;
  bool isUnlockSpecialGrid = false;
  bool isDead = false;
  int marketCompoundCount = 0;
  engine::Shared<MarketBoxData> marketBoxData;
};

// The flags and counters of the street's board. A setter without a value adds one.
class MonopolyGameData : public Section<MonopolyGameData> {
 public:
  static void Describe(engine::Type<MonopolyGameData>& type);

  int GetNpcEveryDayBattleCount() const { return npcEveryDayBattleCount; }
  // Counts from the last daily reset, which puts it back to 0.
  void SetNpcEveryDayBattleCount() { Store(npcEveryDayBattleCount, npcEveryDayBattleCount + 1); }
  int GetRollDiceCount() const { return rollDiceCount; }
  void SetRollDiceCount() { Store(rollDiceCount, rollDiceCount + 1); }
  int GetBattleLoseCount() const { return battleLoseCount; }
  void SetBattleLoseCount() { Store(battleLoseCount, battleLoseCount + 1); }
  bool GetFirstJoinMonopoly() const { return isFirstJoinMonopoly; }
  // The exception among the setters without a value: it clears the flag, and no other method here
  // sets it again.
  void SetFirstJoinMonopoly() { Store(isFirstJoinMonopoly, false); }
  bool GetIsShowTipsHudItem(int gridId) const { return showTipsHudMap.Get(gridId); }
  // Indexing creates the entry for a grid that has none yet, so hiding a tip that was never shown
  // also leaves an entry.
  void SetIsShowTipsHudItem(int gridId, bool isShow) { Store(showTipsHudMap[gridId], isShow); }
  bool GetDiceTips() const { return isDiceTips; }
  void SetDiceTips(bool isDice) { Store(isDiceTips, isDice); }
  int GetUseCardItemId() const { return useCardItemId; }
  void SetUseCardItemId(int itemId) { Store(useCardItemId, itemId); }
  // The staff chosen for battles; 0 is an empty seat.
  const IntList& StaffIds() const { return _staffIds; }
  // Replaces the whole selection; seats are not merged with the earlier list.
  void SetBattleStaffSelect(IntList staffIds) { Store(_staffIds, std::move(staffIds)); }
  void OnDailyResetData() override;

 private:
  int npcEveryDayBattleCount = 0;
  int rollDiceCount = 0;
  bool isFirstJoinMonopoly = true;
  engine::OrderedMap<int, bool> showTipsHudMap;
  bool isDiceTips = true;
  int useCardItemId = 0;  // -1 once the card is used up
  int battleLoseCount = 0;
  IntList _staffIds;
};
