#pragma once

#include "data/save/SerializationGameData.h"

// How the game reads and changes the player's progress: `GameData::Instance().AddGold(5)`. A change marks the record
// for the next write; the setters whose bodies are not here also send an event. All of it throws before a save is
// loaded.
class ProgressAccess {
 public:
  static constexpr int goldMaximum = std::numeric_limits<int>::max();
  static constexpr int diamondMaximum = goldMaximum;

  // With `forceSave`, the write comes within six frames.
  static void SetDirty(bool forceSave = false) { Record().SetDirty(forceSave); }

  // --- The player ---
  int GetPlayerLevel() const { return Record().playerLevel; }
  void SetPlayerLevel(int level);
  int GetPlayerExp();
  // With `isChange`, announces the gain; a gain of 0 or less is taken for a level-up.
  void SetPlayerExp(int exp, std::optional<engine::Vec3> flypos = {}, bool isChange = true);
  SavedMap<int, int> GetPlayerLevelScore() const { return Record().playerLevelScore; }
  void SetPlayerLevelScore(SavedMap<int, int> scores) { Record().playerLevelScore = std::move(scores); }
  int GetLoginCount() const { return Record().loginCount; }
  void SetLoginCount();
  // Balances stay between 0 and the largest int. `flypos` is where the icons of a gain fly from.
  int GetGold() { return Repaired(Record().gold); }
  void AddGold(int gold, std::optional<engine::Vec3> flypos = {}, int flag = 0, bool isFood = false);
  int GetDiamond() { return Repaired(Record().diamond); }
  // What is bought with gold is booked where it is handed over, as "facility 30101": the balance counts what it lost,
  // and the two agree unless a purchase was kept without its price or its price taken without it.
  void BookPurchase(const std::string& what, int gold);
  const engine::OrderedMap<std::string, int64_t>& GetGoldPaidFor() const { return Record().goldPaidFor; }
  // The gold spent that no booked purchase accounts for; below 0 when something was booked for more than was taken.
  int64_t GetUnaccountedGold() const;
  void AddDiamond(int diamond, std::optional<engine::Vec3> flypos = {}, int flag = 0);
  // An unnamed restaurant gets the default name.
  const std::string& GetRestaurantTitle();
  // Written within six frames.
  void SetRestaurantTitle(std::string title);
  int GetBgmIndex() const { return Record().currentBgmIndex; }
  void SetBgmIndex(int value) { Store(Record().currentBgmIndex, value); }

  // --- The restaurant ---
  bool GetRegionIsInit(int regionId) const { return Record().regionInitFlag.Get(regionId); }
  void SetRegionInitFlag(int regionId, bool flag = true) { Store(Record().regionInitFlag[regionId], flag); }
  bool GetRegionUnlock(int regionId) const { return Record().regionUnlock.Get(regionId); }
  void SetRegionUnlock(int regionId);
  bool GetAreaUnlock(int areaId) const { return Record().areaUnlock.Get(areaId); }
  void SetAreaUnlock(int areaId, bool isAuto = false);
  SavedList<engine::Shared<FacilityData>> GetFacilityDatas() const { return Record().facilityDatas; }
  void SetFacilityDatas(SavedList<engine::Shared<FacilityData>> list);
  int GetWearIllusionId(const std::string& suitTag) const { return Record().wearIllusionMap.Get(suitTag); }
  void SetWearIllusionId(const std::string& suitTag, int facilityId);
  bool IsFirstTable() const { return Record().firstTable; }
  void SetFirstTable() { Store(Record().firstTable, false); }
  int GetBillNumber() const { return Record().billNumber; }
  void AddBillNumber() { Count(Record().billNumber, 1); }
  int GetOfflineReward() const { return Record().offlineReward; }
  void SetOfflineReward(int value) { Store(Record().offlineReward, value); }

  // --- Dishes ---
  SavedList<engine::Shared<FoodData>> GetFoodDatas() const { return Record().foodDatas; }
  void SetFoodDatas(SavedList<engine::Shared<FoodData>> list);
  engine::Shared<FoodResearchData> GetFoodResearchData() const { return Record().foodResearchData; }
  void SetFoodResearchData(const engine::Shared<FoodResearchData>& value) { Store(Record().foodResearchData, value); }
  int GetResearchNum() const { return Record().researchNum; }
  void SetResearchNum(int value) { Store(Record().researchNum, value); }
  int GetResearchCount() const { return Record().researchCount; }
  void AddResearchCount(int n = 1) { Count(Record().researchCount, n); }
  SavedMap<int, int> GetResearchLvMap() const { return Record().researchLvDatas; }
  void SetResearchLvMap(const SavedMap<int, int>& value) { Store(Record().researchLvDatas, value); }
  bool GetFoodStoryReward(int storyId) const { return Record().storyRewardList.Contains(storyId); }
  void SetFoodStoryReward(int storyId) { AddOnce(Record().storyRewardList, storyId); }

  // --- Staff ---
  SavedList<engine::Shared<StaffData>> GetStaffDatas() const { return Record().staffDatas; }
  void SetStaffDatas(SavedList<engine::Shared<StaffData>> list);
  int GetStaffIdCount() const { return Record().staffIdCount; }
  void SetStaffIdCount(int value) { Store(Record().staffIdCount, value); }
  int GetRecruitLevel() const { return Record().recruitLevel; }
  void SetRecruitLevel(int value) { Store(Record().recruitLevel, value); }
  int GetRecruitExp() const { return Record().recruitExp; }
  void SetRecruitExp(int value) { Store(Record().recruitExp, value); }
  bool GetLoopReward() const { return Record().loopReward; }
  void SetLoopReward(bool value) { Store(Record().loopReward, value); }
  int GetRecruitCount() const { return Record().recruitCount; }
  void AddRecruitCount(int n = 1) { Count(Record().recruitCount, n); }
  // Draws since the last special result, and the present chance of one in ten-thousandths.
  const IntList& GetRecruitDataList();
  void AddRecruitDataList(int count, int r) { Store(Record().recruitDataList, IntList{count, r}); }
  bool IsUnlockWorkId(int workId) const { return Record().unlockWorkIds.Contains(workId); }
  void UnlockWorkId(int workId);
  auto& GetTalentDataMap() const { return Record().talentDatas; }
  void SetTalentDataMap(const engine::OrderedMap<int, engine::Shared<TalentData>>& value) {
    Store(Record().talentDatas, value);
  }

  // --- Guests and praise ---
  int GetCustomerGroupConsumeCount(int groupId) const { return Record().customerGroupConsumeCount.Get(groupId); }
  void AddCustomerGroupConsumeCount(int groupId);
  int GetCustomerGroupStoryCount(int groupId) const { return Record().customerGroupStoryCount.Get(groupId); }
  void AddCustomerGroupStoryCount(int groupId);
  int GetCreateCustomerCount() const { return Record().CreateCustomerCount; }
  void SetCreateCustomerCount() { Count(Record().CreateCustomerCount, 1); }
  void UnlockCustomer(int customerId);
  bool IsUnlockCustomer(int customerId) const { return GetUnlockCustomerData(customerId) != nullptr; }
  engine::Shared<CustomerData> GetUnlockCustomerData(int customerId) const;
  engine::List<engine::Shared<CustomerData>> GetUnlockCustomerList() const { return Record().unlockCustomerList; }
  int GetPraisePoint() const { return Record().praisePoint; }
  // Up to the limit of the present praise level.
  void AddPraisePoint(int p);
  SavedList<PraiseRecord> GetPraiseRecords() const { return Record().praiseRecords; }
  void SetPraiseRecords(SavedList<PraiseRecord> list);
  int GetPraiseCfgId() const { return Record().praiseCfgId; }
  void SetPraiseCfgId(int value) { Store(Record().praiseCfgId, value); }
  int GetPraiseGetRewardCount() const { return Record().praiseGetRewardCount; }
  void SetPraiseGetRewardCount(int value) { Store(Record().praiseGetRewardCount, value); }
  int GetMaxPraiseRewardGetCount() const { return Record().maxPraiseRewardGetCount; }
  void SetMaxPraiseRewardGetCount(int value) { Store(Record().maxPraiseRewardGetCount, value); }
  int GetRandomEventRewardMap(int index) const { return Record().randomEventRewardMap.Get(index); }
  void SetRandomEventRewardMap(int index) { Count(Record().randomEventRewardMap[index], 1); }
  void RestAllRandomEventRewardMap() { ZeroAll(Record().randomEventRewardMap); }
  int GetTravelMerchantDayCount() const { return Record().travelMerchantDayCount; }
  void AddTravelMerchantDayCount(int n = 1) { Count(Record().travelMerchantDayCount, n); }
  void ResetTravelMerchantDayCount() { Store(Record().travelMerchantDayCount, {}); }
  engine::Shared<MerchantVisitRecord> GetMerchantVisit() const { return Record().merchantVisit; }
  // Written at once: the visit and what its answers paid go to the disk together.
  void SetMerchantVisit(engine::Shared<MerchantVisitRecord> visit) { Store(Record().merchantVisit, visit, true); }
  // Null before the first table was taken.
  SavedList<DiningTableRecord> GetDiningTables() const { return Record().diningTables; }
  void SetDiningTables(SavedList<DiningTableRecord> tables) { Store(Record().diningTables, std::move(tables)); }
  // The page that the conversation of `storyId` had reached when it was last left open; 0 for any other.
  int GetPlotPage(int storyId) const {
    const IntList& open = Record().plotPage;
    return open.Count() >= 2 && open[0] == storyId ? open[1] : 0;
  }
  // The words of that page, which find it again in a telling of the story that holds more pages or fewer than the one
  // it was left in. 0 when not known, as in a save from before they were kept.
  int GetPlotPageTalk(int storyId) const {
    const IntList& open = Record().plotPage;
    return open.Count() >= 3 && open[0] == storyId ? open[2] : 0;
  }
  // A story id of 0 says that no conversation is open.
  void SetPlotPage(int storyId, int page, int talk = 0) {
    IntList open = storyId > 0 ? IntList{storyId, page, talk} : IntList{};
    if (open != Record().plotPage) Store(Record().plotPage, std::move(open));
  }

  // How many times Rosa has said that a task was done before she asked for it.
  int GetDoneAlreadySaid() const { return Record().doneAlreadySaid; }
  void AddDoneAlreadySaid() { Count(Record().doneAlreadySaid, 1); }

  // --- Items, tasks and guides ---
  SavedList<engine::Shared<PropsData>> GetPropsDataList() const { return Record().propsDatas; }
  void SetPropsDataList(SavedList<engine::Shared<PropsData>> list);
  // Null for a category that has not been stored yet, and for an unknown one.
  SavedList<TaskData> GetTaskDatas(TaskCategory category) const;
  void SetTaskDatas(TaskCategory category, SavedList<TaskData> tasks);
  int GetWeekTaskPoint() const { return Record().weekTaskPoint; }
  void AddWeekTaskPoint(int n = 1) { Count(Record().weekTaskPoint, n); }
  void ResetWeekTaskPoint() { Store(Record().weekTaskPoint, {}); }
  auto& GetWeekTaskRewardRecord() const { return Record().weekTaskRewardRecord; }
  void AddWeekTaskRewardRecord(int id) { Append(Record().weekTaskRewardRecord, id); }
  void ResetWeekTaskRewardRecord() { Store(Record().weekTaskRewardRecord, {}); }
  int64_t GetBreakingTaskMap(EnumBreakingTaskGlobal counter) const { return Record().breakingTaskMap.Get(counter); }
  void SetBreakingTaskMap(EnumBreakingTaskGlobal counter, int64_t value) {
    Store(Record().breakingTaskMap[counter], value);
  }
  int GetCurCheckpointLevel() const { return Record().checkpointLevel; }
  void SetCurCheckpointLevel(int value) { Store(Record().checkpointLevel, value); }
  int GetGuideIndex() const { return Record().guideIndex; }
  void RecordGuideIndex(int value) { Store(Record().guideIndex, value); }
  auto& GetRecordParallelGuideIdList() const { return Record().parallelGuideIdList; }
  void RecordParallelGuideId(int id) { Append(Record().parallelGuideIdList, id); }
  bool IsGuideEnd(int guideCfgId) const { return Record().parallelGuideIds.Contains(guideCfgId); }
  void RecordParallelGuideCfgId(int id) { Append(Record().parallelGuideIds, id); }

  // --- Days and weeks, by the game clock ---
  int GetLastOnlineTime() const { return Record().lastOnlineTime(); }
  // A year ago on a new save.
  int64_t GetLastLoginTime() const { return OrAYearAgo(Record().lastLoginTimeTs); }
  // Marks the day change as handled now.
  void SetLastLoginTime();
  // A later day than the mark, whose daily resets have not run yet: a clock set back and forward again resets no day
  // twice.
  bool IsNextDay() const;
  // Another day than the mark, also an earlier one after the clock was set back, from which the days go on.
  bool IsOtherDay() const;
  // Notes that today's daily resets ran.
  void NoteDailyReset();
  bool IsNextWeek() const;
  int64_t GetInstallTime() const { return Record().installTimeTs; }
  int GetInstallDay() const;
  // Resets the shops and the commission privileges.
  void ResetDailyData();
  bool IsFirstLoginInDay() const { return Record().isFirstLoginInDay; }
  void SetHaveLoginInDay() { Store(Record().isFirstLoginInDay, false); }
  void ResetHaveLoginInDay() { Store(Record().isFirstLoginInDay, true); }
  int GetSignTotalDay() const { return Record().signTotalDay; }
  void AddSignTotalDay(int n = 1) { Count(Record().signTotalDay, n); }
  int GetSignDayCount() const { return Record().signDayCount; }
  void AddSignDayCount(int n = 1) { Count(Record().signDayCount, n); }
  void ResetSignDayCount() { Store(Record().signDayCount, {}); }
  bool GetIsSignDaily() const { return Record().isSignDaily > 0; }
  void SetIsSignDaily() { Store(Record().isSignDaily, 1); }
  void ResetIsSignDaily() { Store(Record().isSignDaily, {}); }

  // --- Ads ---
  auto& GetADData() const { return Record().adMap; }
  void AddADData(const engine::OrderedMap<int, engine::Shared<ADData>>& ads) { Store(Record().adMap, ads, true); }
  int GetADShow() const { return Record().adShow; }
  void SetADShow();
  int GetADEnd() const { return Record().adEnd; }
  void SetADEnd(double revenue, int ad_id);

  // --- Commissions ---
  auto& GetCommissionDataList() const { return Record().commissionDataList; }
  void SetCommissionDataList(const engine::List<engine::Shared<CommissionData>>& value) {
    Store(Record().commissionDataList, value);
  }
  auto& GetCommissionRefreshList() const { return Record().commissionRefreshList; }
  void SetCommissionRefreshList(const engine::List<engine::Shared<CommissionData>>& value) {
    Store(Record().commissionRefreshList, value);
  }
  int64_t GetCommissionEndTime() const { return Record().commissionEndTime; }
  void SetCommissionStartTime(int64_t value) { Store(Record().commissionEndTime, value); }
  int GetCommissionRefreshCount() const { return Record().commissionRefreshCount; }
  void SetCommissionRefreshCount(int value) { Store(Record().commissionRefreshCount, value); }
  int GetCommissionFreeRefreshCount() const { return Record().commissionFreeRefreshCount; }
  void SetCommissionFreeRefreshCount(int value) { Store(Record().commissionFreeRefreshCount, value); }

  // --- The market and the slot machine ---
  SavedMap<int, SavedList<int>> GetMarketCellDatas() const { return Record().marketCellDatas; }
  void SetMarketCellDatas(const SavedMap<int, SavedList<int>>& value) { Store(Record().marketCellDatas, value); }
  int GetMarketLevel() const { return Record().level; }
  void SetMarketLevel(int value) { Store(Record().level, value); }
  int GetMarketCurExp() const { return Record().marketCurExp; }
  void SetMarketCurExp(int value) { Store(Record().marketCurExp, value); }
  int64_t GetMarketRefreshItemTime() const { return Record().refreshItemTime; }
  void SetMarketRefreshItemTime(int64_t value) { Store(Record().refreshItemTime, value); }
  int64_t GetMarketRefreshShopTime() const { return Record().refreshShopTime; }
  void SetMarketRefreshShopTime(int64_t value) { Store(Record().refreshShopTime, value); }
  SavedMap<int, int> GetRestCraftMap() const { return Record().restCraftMap; }
  void SetRestCraftMap(const SavedMap<int, int>& value) { Store(Record().restCraftMap, value); }
  int GetDrinkNum() const { return Record().drinkNum; }
  void SetDrinkNum(int value) { Store(Record().drinkNum, value); }
  int GetFixedGridCount(int level) const { return Record().fixedGridCountMap.Get(level); }
  void SetFixedGridCount(int level) { Count(Record().fixedGridCountMap[level], 1); }
  int GetReplenishmentCount() const { return Record().replenishmentCount; }
  void SetReplenishmentCount(int value) { Store(Record().replenishmentCount, value); }
  int GetReplenishmentDrawCount() const { return Record().replenishmentDrawCount; }
  void SetReplenishmentDrawCount(int value) { Store(Record().replenishmentDrawCount, value); }
  bool GetIsFirstMarketLottery() const { return Record().isFirstMarketLottery; }
  void SetIsFirstMarketLottery() { Store(Record().isFirstMarketLottery, false); }
  int GetMarketCount() const { return Record().marketCount; }
  void AddMarketCount(int n = 1) { Count(Record().marketCount, n); }
  int GetDailyShopFruitSlotsPlayCount() const { return Record().shopFruitSlotsDailyPlayCount; }
  void AddDailyShopFruitSlotsPlayCount(int n = 1) { Count(Record().shopFruitSlotsDailyPlayCount, n); }
  void ResetDailyShopFruitSlotsPlayCount() { Store(Record().shopFruitSlotsDailyPlayCount, {}); }
  int GetShopFruitSlotsPlayCount() const { return Record().shopFruitSlotsPlayCount; }
  void AddShopFruitSlotsPlayCount(int n = 1) { Count(Record().shopFruitSlotsPlayCount, n); }
  int GetFruitSlotsScore() const { return Record().shopFruitSlotsScore; }
  void AddFruitSlotsScore(int n);
  const IntList& GetFruitSlotsPending() const { return Record().fruitSlotsPending; }
  void SetFruitSlotsPending(IntList value) { Store(Record().fruitSlotsPending, std::move(value)); }

  // --- The street ---
  SavedMap<int, int> GetStreetLevelMap() const { return Record().streetLevelMap; }
  void SetStreetLevelMap(const SavedMap<int, int>& value) { Store(Record().streetLevelMap, value); }
  int64_t GetMonopolyRefreshDiceTime() const { return Record().refreshDiceTime; }
  void SetMonopolyRefreshDiceTime(int64_t value) { Store(Record().refreshDiceTime, value); }
  SavedList<engine::Shared<MonopolyTaskData>> GetMonopolyTaskDatas() const { return Record().monopolyTaskDatas; }
  void SetMonopolyTaskDatas(const SavedList<engine::Shared<MonopolyTaskData>>& value) {
    Store(Record().monopolyTaskDatas, value);
  }
  int GetMonopolyIndex() const { return Record().index; }
  void SetMonopolyIndex(int value) { Store(Record().index, value); }
  SavedMap<int, engine::Shared<BranchStoreData>> GetMonopolyBranchStoreDatas() const {
    return Record().branchStoreDatas;
  }
  void SetMonopolyBranchStoreDatas(const SavedMap<int, engine::Shared<BranchStoreData>>& value) {
    Store(Record().branchStoreDatas, value);
  }
  int GetMonopolyStreetLevel() const { return Record().streetLevel; }
  void SetMonopolyStreetLevel(int value) { Store(Record().streetLevel, value); }
  SavedMap<int, engine::Shared<StreetBuffData>> GetMonopolyStreetBuffData() const { return Record().streetBuffMap; }
  void SetMonopolyStreetBuffData(const SavedMap<int, engine::Shared<StreetBuffData>>& value) {
    Store(Record().streetBuffMap, value);
  }
  engine::Shared<StreetEnemyData> GetMonopolyStreetEnemyData() const { return Record().streetEnemyData; }
  void SetMonopolyStreetEnemyData(const engine::Shared<StreetEnemyData>& value) {
    Store(Record().streetEnemyData, value);
  }
  auto& GetMonopolyMapDataMap() const { return Record().monopolyMapDataMap; }
  void SetMonopolyMapDataMap(const engine::OrderedMap<int, engine::Shared<MonopolyMapData>>& value) {
    Store(Record().monopolyMapDataMap, value);
  }
  auto& GetMonopolyEventList() const { return Record().monopolyEventList; }
  // Keeps the last ten.
  void SetMonopolyEventList(int eventId, IntList rewards);

  // --- The shop ---
  int64_t GetShopPurchaseOpenTs() const { return Record().shopPurchaseOpenTs; }
  void SetShopPurchaseOpenTs(int64_t value) { Store(Record().shopPurchaseOpenTs, value); }
  int64_t GetShopItemBuyTimeTs(const std::string& itemTag) const {
    return OrAYearAgo(Record().shopItemBuyTimeTs.Get(itemTag));
  }
  void SetShopItemBuyTimeTs(const std::string& itemTag, int64_t value) {
    Store(Record().shopItemBuyTimeTs[itemTag], value);
  }
  int GetShopItemBuyCount(const std::string& itemTag) const { return Record().shopItemBuyCount.Get(itemTag); }
  void AddShopItemBuyCount(const std::string& itemTag) { Count(Record().shopItemBuyCount[itemTag], 1); }
  void ResetShopItemBuyCount(const std::string& itemTag) { Store(Record().shopItemBuyCount[itemTag], 0); }
  void ResetAllShopItemBuyCount() { ZeroAll(Record().shopItemBuyCount); }
  bool GetShopPurchaseBuyFlag(const std::string& iapId) const { return Record().shopPurchaseBuyFlag.Get(iapId); }
  void SetShopPurchaseBuyFlag(const std::string& iapId) { Store(Record().shopPurchaseBuyFlag[iapId], true); }
  bool GetHasShopPurchaseBonusKeys(const std::string& key) const {
    return Record().shopPurchaseBonusKeys.Contains(key);
  }
  void AddShopPurchaseBonusKeys(const std::string& key) { AddOnce(Record().shopPurchaseBonusKeys, key); }
  int64_t GetShopMonthSubLastRewardTs() const { return OrAYearAgo(Record().shopMonthSubLastRewardTs); }
  void SetShopMonthSubLastRewardTs(int64_t value) { Store(Record().shopMonthSubLastRewardTs, value); }
  auto& giftPop() const { return Record().giftData; }
  auto& giftNewbie() const { return Record().giftNewbie; }
  auto& shop() const { return Record().shopData; }
  auto& rightsData() const { return Record().rightsData; }
  auto& passportData() const { return Record().passportData; }
  auto& commissionData() const { return Record().commissionData; }
  auto& giftBlockData() const { return Record().giftBlockData; }
  auto& shopFoodData() const { return Record().shopFoodData; }

 private:
  static SerializationGameData& Record();
  static int Repaired(int& balance);
  static int64_t OrAYearAgo(int64_t timestamp);
  static void Count(int& counter, int n) { Store(counter, engine::ClampToInt(int64_t{counter} + n)); }
  static void Append(IntList& list, int id);

  template <class T>
  static void Store(T& field, const std::type_identity_t<T>& value, bool forceSave = false) {
    field = value;
    SetDirty(forceSave);
  }
  template <class T>
  static void AddOnce(engine::List<T>& list, const T& item) {
    if (list.Contains(item)) return;
    list.push_back(item);
    SetDirty();
  }
  template <class Key>
  static void ZeroAll(engine::OrderedMap<Key, int>& counts) {
    for (auto& [key, count] : counts) count = 0;
    SetDirty();
  }
};
