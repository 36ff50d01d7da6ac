#pragma once

#include "data/save/SavedTypes.h"
#include "framework/core/singletons/Singleton.h"
#include "game/managers/staff/StaffData.h"
#include "game/progress/items/RewardItemData.h"

namespace Korvel {
struct AttributeConfig;
struct RecruitConfig;
}  // namespace Korvel
struct BranchStoreData;

// The player's staff: who is hired, who works where, what they are worth, and recruiting.
class StaffManager : public Korvel::Singleton<StaffManager> {
 public:
  using StaffPtr = engine::Shared<StaffData>;
  using Staffs = engine::List<StaffPtr>;
  using Record = engine::Ptr<const StaffData>;

  static constexpr int randomIdBegin = 1000001;

  // Restores the roster and the posts; once, when the world starts.
  void Init();
  void SaveData();

  // --- The roster. Job `None` is every job. ---
  const Staffs& StaffList() const { return *_staffList; }
  IntList StaffIdList() const { return _staffMap.Keys(); }
  StaffPtr GetStaffData(int recordId) const { return _staffMap.Get(recordId); }
  bool IsUnlock(int recordId) const { return _staffMap.Contains(recordId); }
  // By row id; for a row that was never hired, a stand-in that is not owned.
  StaffPtr GetStaffIdByData(StaffJobType job, int configId) const;
  // Hires; a fixed staff member who is owned is only returned.
  StaffPtr AddOneStaffData(int configId);
  // Lowest quality first.
  Staffs GetStaffList(StaffJobType job) const;
  Staffs GetHaveWorkStaffList(StaffJobType job) const { return GetStaffList(job); }
  Staffs GetStaffList(StaffJobType job1, StaffJobType job2) const;
  // Highest score first.
  Staffs GetHaveBranchStaffList(StaffJobType job) const;
  // Those owned, and those whose recruit item the player holds, by `Sort`.
  Staffs GetStaffToJobList(StaffJobType job) const;
  engine::List<StaffJobType> GetAllJobList() const;
  static std::string GetJobName(StaffJobType job);

  // --- Posts ---
  // Unless `isAuto`, the change of the staff's score goes to the player's.
  void SetStaffToWork(const StaffPtr& staff, int workId, bool isAuto = false, std::optional<engine::Vec3> flyPos = {});
  StaffPtr GetStaffByWork(int workId) const;
  // Posts the staff member to slot `index` of a branch store, out of any other branch slot; `previousId` is the
  // slot's holder until now, 0 for none.
  void SetBranchWork(const StaffPtr& staff, BranchStoreData& store, int previousId, int index);
  // In the order of the posts.
  Staffs GetAllStaffOfWork() const;
  // The same, one at a time, for the sums worked out at every bill, which keep no list.
  template <class Visit>
  void ForEachStaffOfWork(Visit&& visit) const {
    for (const StaffPtr& holder : workTable) {
      if (holder) visit(*holder);
    }
  }
  IntList GetWorkStaffIdList() const;
  int GetAllWorkStaffNum() const { return GetAllStaffOfWork().Count(); }
  // In the order of the roster.
  Staffs GetWorkStaffList(StaffJobType job = StaffJobType::None) const;
  StaffPtr GetWorkStaff(StaffJobType job, FoodSubType subType) const;
  // Whether somebody of that job has no post.
  bool IsStaffNone(StaffJobType job) const;
  // Whether the post is open and empty while somebody could take it.
  bool IsWorkNone(const Korvel::WorkConfig& work) const;
  bool IsHaveNoneWork() const;
  // A random job among those at work; half the time that of the weakest, or of the strongest.
  StaffJobType GetStaffMinScoreJob() const { return DrawJob(false); }
  StaffJobType GetStaffMaxScoreJob() const { return DrawJob(true); }

  // --- Attributes and scores (StaffScores.cpp). Without a record they go by row, level and star alone. ---
  struct SlotAmount {
    int attrId;
    float amount;
  };
  // For each attribute slot, a column of its rows, scaled by level, quality and star.
  static engine::List<SlotAmount> GetSlotAmounts(int staffId, int level, int star,
                                                 int Korvel::AttributeConfig::*column);
  static engine::List<IndivAttribute> GetStaffAttr(int staffId, int level, int star);
  static float GetStaffAttrVal(IndivAttributeType type, int staffId, int level, int star, Record record = {});
  // With skills and talents. `isEfficient` divides a time by its efficiency; `isShowProp` counts triggered skills.
  static float GetAttrBeanVal(IndivAttributeType type, int staffId, int level, int star, FoodStyleType style = {},
                              Record record = {}, bool isEfficient = true, bool isShowProp = true);
  static float GetAttrBeanVal(IndivAttributeType type, const StaffData& staff, FoodStyleType style = {},
                              bool isEfficient = true, bool isShowProp = true) {
    return GetAttrBeanVal(type, staff.StaffId(), staff.Level(), staff.Star(), style, &staff, isEfficient, isShowProp);
  }
  static float GetAttrTypeVal(IndivAttributeType type, int staffId, int level, int star, FoodStyleType style = {},
                              Record record = {}, bool isEfficient = true);
  static float GetStaffScore(int staffId, int level, int star, FoodStyleType style = {}, Record record = {}) {
    return GetAttrBeanVal(IndivAttributeType::Ability, staffId, level, star, style, record);
  }
  static float GetFoodScore(FoodSubType subType, float dishScore, int staffId, int level, int star = 0);
  static int GetBattleScoreTypeVal(Record staff, StaffSkill::BattleScoreType type);
  // With the street's buff on the staff's efficiency.
  static float GetBuffAttr(float value, IndivAttributeType type);
  // Sums over the staff at work.
  int GetAllStaffScore() const;
  float GetAllStaffWorkAttrVal(IndivAttributeType type) const;

  // --- The price of levels ---
  // Of `levelNum` + 1 level-ups, by item id.
  static IntMap GetStaffUpLevelCost(const Korvel::StaffConfig& cfg, int level, int levelNum);
  static bool CheckStaffUpLevelCost(const Korvel::StaffConfig& cfg, int level, int levelNum);
  static int GetShardsNum(engine::Ptr<const Korvel::StaffLevelConfig> levelCfg, int quality);

  // --- Recruiting (StaffRecruiting.cpp) ---
  engine::List<RewardItemData> Recruit(int n, int lotteryId);
  // Hires the drawn staff member; one who is owned turns into shards, which are granted.
  RewardItemData GetStaffItemData(RewardItemData record);
  // The same for a staff item, `count` times. Shards that are to be shown go into `rewards`.
  void AddStaffList(int configId, int count, engine::List<RewardItemData>* rewards = nullptr);
  //  The rows that recruiting can yield.
  static IntList GetLotteryStaffList();
  // Who came since the recruit screen last closed.
  Staffs& StaffShowList() { return _staffShowList; }
  int RecruitLevel() const { return std::max(_recruitLevel, 1); }
  // Past the last level only the looping ones are visited.
  void SetRecruitLevel(int level);
  engine::Ptr<const Korvel::RecruitConfig> RecruitLevelCfg() const;
  int RecruitRewardId() const;
  int RecruitRewardVal() const;
  int RecruitExp() const { return _recruitExp; }
  void AddExp(int exp);
  // Does nothing until the level's experience is reached.
  void GetRecruitReward();

 private:
  static constexpr int kGeneratedType = 2;
  static constexpr int kTopQuality = 3;

  void RestoreAllStaff();
  void ConstructStaffWorkList();
  void Enrol(const StaffPtr& staff);
  Staffs OfJob(StaffJobType job) const;
  StaffJobType DrawJob(bool strongest) const;
  static int GetFixedLottery();
  std::optional<RewardItemData> GrantShards(int configId);

  int id_count = 0;
  SavedList<StaffPtr> _staffList = engine::MakeShared<Staffs>();
  engine::OrderedMap<int, StaffPtr> _staffMap;    // owned, by record id
  engine::OrderedMap<int, StaffPtr> _staffByRow;  // one for each row: the latest hired, or a stand-in
  Staffs workTable;                               // post n is element n - 1
  Staffs _staffShowList;
  int _recruitLevel = 0;
  int _recruitExp = 0;
};
