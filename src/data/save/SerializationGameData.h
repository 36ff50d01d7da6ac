#pragma once

#include "data/save/GameDataEntity.h"
#include "data/save/records/GiftRecords.h"
#include "data/save/records/MerchantVisitRecord.h"
#include "data/save/records/PassportData.h"
#include "data/save/records/PrivilegeRecords.h"
#include "data/save/records/ShopRecords.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/records/TaskData.h"

class ADData;
class CustomerData;
class FacilityData;
class FoodData;
class FoodResearchData;
class StaffData;
class TalentData;
struct BranchStoreData;
struct CommissionData;
struct DiningTableRecord;
struct MonopolyTaskData;
struct PraiseRecord;
struct PropsData;
struct StreetBuffData;
struct StreetEnemyData;

enum class EnumBreakingTaskGlobal { BreakingTaskPraise = 1, BreakingTaskTime, BreakingTaskCount, BreakingTaskEndTime };

// The section that holds nearly all of the player's progress. It has no logic: `ProgressAccess` reads and changes it.
// The field names are the stored form, and a field that an older save lacks keeps the value given here. Time stamps
// (`...Ts`) are Unix milliseconds.
class SerializationGameData : public Section<SerializationGameData> {
 public:
  static void Describe(engine::Type<SerializationGameData>& type);
  int lastOnlineTime() const;

  // Player
  int playerLevel = 1;
  int playerExp = 0;
  int gold = 0;
  int diamond = 0;
  // Gold that left the balance, and what each thing bought with it cost ("facility 30101"): the two sums agree.
  int64_t goldSpent = 0;
  engine::OrderedMap<std::string, int64_t> goldPaidFor;
  int loginCount = 0;
  SavedMap<int, int> playerLevelScore;

  // Restaurant world, staff and customers
  engine::OrderedMap<int, bool> regionInitFlag;
  engine::OrderedMap<int, bool> regionUnlock;
  engine::OrderedMap<int, bool> areaUnlock;
  SavedList<engine::Shared<FacilityData>> facilityDatas;
  IntMap ResearchLv;
  engine::OrderedMap<std::string, int> wearIllusionMap;
  SavedList<engine::Shared<FoodData>> foodDatas;
  bool firstTable = true;  // until the first bill is made up
  engine::Shared<FoodResearchData> foodResearchData;
  int staffIdCount = 0;
  SavedList<engine::Shared<StaffData>> staffDatas;
  int recruitLevel = 0;
  int recruitExp = 0;
  IntList unlockWorkIds;
  bool loopReward = false;
  int recruitCount = 0;
  std::optional<IntList> recruitDataList;
  IntMap randomEventRewardMap;
  IntMap customerGroupConsumeCount;
  IntMap customerGroupStoryCount;
  engine::List<engine::Shared<CustomerData>> unlockCustomerList;
  int CreateCustomerCount = 0;

  // Market board, items and research counters
  SavedMap<int, SavedList<int>> marketCellDatas;
  SavedList<engine::Shared<PropsData>> propsDatas;
  int level = 0;  // the market's
  int marketCurExp = 0;
  int64_t refreshItemTime = 0;  // Unix seconds, as is the next
  int64_t refreshShopTime = 0;
  SavedMap<int, int> restCraftMap;
  IntMap fixedGridCountMap;
  int drinkNum = 0;
  int researchNum = 0;
  int replenishmentCount = 0;
  int replenishmentDrawCount = 0;
  bool isFirstMarketLottery = true;

  // Times and counters
  int64_t lastLoginTimeTs = 0;  // of the last day change that was handled
  IntList resetDays;            // the game-local days whose daily resets ran lately, the latest last
  int64_t installTimeTs = 0;    // by the device clock
  std::optional<std::string> appVersion;
  int marketCount = 0;
  int researchCount = 0;
  SavedMap<int, int> researchLvDatas;
  int checkpointLevel = 0;

  // Tasks
  SavedList<TaskData> normalTaskDatas;
  SavedList<TaskData> dailyTaskDatas;
  SavedList<TaskData> storyTaskDatas;
  SavedList<TaskData> breakOutTaskDatas;
  int weekTaskPoint = 0;
  IntList weekTaskRewardRecord;
  engine::OrderedMap<EnumBreakingTaskGlobal, int64_t> breakingTaskMap;  // its times in Unix seconds

  // Street board game
  SavedMap<int, int> streetLevelMap;
  int64_t refreshDiceTime = 0;  // Unix seconds
  SavedList<engine::Shared<MonopolyTaskData>> monopolyTaskDatas;
  SavedMap<int, engine::Shared<BranchStoreData>> branchStoreDatas;
  int streetLevel = 0;
  int index = 0;  // on the board
  SavedMap<int, engine::Shared<StreetBuffData>> streetBuffMap;
  engine::Shared<StreetEnemyData> streetEnemyData;
  engine::OrderedMap<int, engine::Shared<MonopolyMapData>> monopolyMapDataMap;
  engine::List<MonopolyEventRecord> monopolyEventList;

  // Offline earnings and praise
  int offlineReward = 0;
  int praisePoint = 0;
  SavedList<PraiseRecord> praiseRecords;
  int praiseCfgId = 0;
  int praiseGetRewardCount = 0;
  int maxPraiseRewardGetCount = 0;

  // Fruit slot machine, merchant, name, bills, guide, music
  int shopFruitSlotsDailyPlayCount = 0;
  int shopFruitSlotsPlayCount = 0;
  int shopFruitSlotsScore = 0;
  IntList fruitSlotsPending;  // a paid draw not yet handed out: wheel kind, item id, amount, prize kind
  int travelMerchantDayCount = 0;
  engine::Shared<MerchantVisitRecord> merchantVisit;  // null between visits
  SavedList<DiningTableRecord> diningTables;          // the tables that guests held
  IntList plotPage;                                   // the conversation open, the page it had reached, its words
  int doneAlreadySaid = 0;                            // Rosa's remarks on a task done before she asked
  std::string restaurantTitle;
  int billNumber = 0;
  int guideIndex = -1;
  IntList parallelGuideIdList;
  IntList parallelGuideIds;
  int currentBgmIndex = 0;

  // Shop and purchases
  int64_t shopPurchaseOpenTs = 0;
  engine::OrderedMap<std::string, int64_t> shopItemBuyTimeTs;
  engine::OrderedMap<std::string, int> shopItemBuyCount;
  engine::OrderedMap<std::string, bool> shopPurchaseBuyFlag;
  engine::List<std::string> shopPurchaseBonusKeys;
  int64_t shopMonthSubLastRewardTs = 0;

  // Daily sign-in
  int signTotalDay = 0;
  int signDayCount = 0;
  int isSignDaily = 0;
  bool isFirstLoginInDay = true;

  // Ads, food stories, commissions, talents
  engine::OrderedMap<int, engine::Shared<ADData>> adMap;
  int adShow = 0;
  int adEnd = 0;
  IntList storyRewardList;
  engine::List<engine::Shared<CommissionData>> commissionDataList;
  engine::List<engine::Shared<CommissionData>> commissionRefreshList;
  int64_t commissionEndTime = 0;
  int commissionRefreshCount = 0;
  int commissionFreeRefreshCount = 0;
  engine::OrderedMap<int, engine::Shared<TalentData>> talentDatas;

  // Commerce sub-records
  GiftPopData giftData;
  GiftNewbieData giftNewbie;
  ShopData shopData;
  SpecialRightsData rightsData;
  PassportData passportData;
  CommissionPrivilegeData commissionData;
  GiftBlockData giftBlockData;
  ShopFoodData shopFoodData;
};
