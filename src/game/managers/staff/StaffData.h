#pragma once

#include "engine/core/Type.h"
#include "game/managers/food/FoodData.h"
#include "game/restaurant/attributes/IndivAttribute.h"
#include "game/roles/staff/StaffSkill.h"

namespace Korvel {
struct PersonConfig;
struct SkinConfig;
struct StaffConfig;
struct StaffLevelConfig;
struct StaffQualityConfig;
struct StaffStarConfig;
struct WorkConfig;
}  // namespace Korvel

enum class StaffJobType : int { None, Waiter, Cashier, Greeter, Washer, KitchenHelper, Chef };
enum class BranchStoreSkillType : int;

// One staff member: their level and star, their post, and the skills and attributes that follow from these. A record
// of the save, held as `engine::Shared<StaffData>`.
class StaffData {
 public:
  using StaffJobType = ::StaffJobType;
  using Skills = engine::List<engine::Shared<StaffSkill>>;

  // What is drawn for a generated staff member.
  struct Traits {
    int resId = 0;
    int name1 = 0;
    int name2 = 0;
    int skill1 = 0;
    int skill2 = 0;
  };

  static void Describe(engine::Type<StaffData>& type);

  StaffData() = default;
  StaffData(int recordId, const Korvel::StaffConfig& row);
  StaffData(int recordId, const Korvel::StaffConfig& row, const Traits& traits);
  // Rebuilds the skills and attributes; after loading.
  void Init();

  // --- Who it is ---
  // The row's id for a fixed staff member; from 1000001 for a generated one.
  int Id() const { return id; }
  int StaffId() const { return staffId; }
  std::string Name() const;
  StaffJobType JobType() const;
  int Quality() const;
  int ResId() const;
  // The class names of the job's work states.
  const engine::List<std::string>& States() const;
  bool IsUnlock() const { return _isUnlock; }
  void SetUnLock() { _isUnlock = true; }
  // Lists show the largest first.
  int Sort() const;

  engine::Ptr<const Korvel::StaffConfig> StaffConfig() const;
  engine::Ptr<const Korvel::PersonConfig> PersonConfig() const;
  engine::Ptr<const Korvel::SkinConfig> SkinConfig() const;
  engine::Ptr<const Korvel::StaffLevelConfig> StaffLevelCfg() const;
  engine::Ptr<const Korvel::StaffStarConfig> StaffStarCfg() const;
  engine::Ptr<const Korvel::StaffQualityConfig> StaffQualityCfg() const;
  // Null without a post.
  engine::Ptr<const Korvel::WorkConfig> WorkCfg() const;

  // --- Where they work ---
  bool IsWork() const { return isWork; }
  int WorkConfigId() const { return workConfigId; }
  void SetWork(bool works, int workId);
  bool IsBranchWork() const { return _isBranchWork; }
  void SetBranchWork(bool works) { _isBranchWork = works; }

  // --- Growth. `UpLevel` and `UpStar` pay their price, or show what is missing. ---
  int Level() const { return lv; }
  bool IsMaxLevel() const;
  int GetShardsNum() const;
  void UpLevel(std::optional<engine::Vec3> flyPos = {});
  void OnUpLevel(int level, std::optional<engine::Vec3> flyPos = {});
  int Star() const { return _star; }
  int MaxStar() const;
  bool IsMaxStar() const { return _star >= MaxStar(); }
  void UpStar();

  // --- Scores ---
  float GetStaffScore() const;
  int Score() const { return engine::ToInt(GetStaffScore()); }
  int OutboardScore() const { return Score(); }
  // With what this staff member adds to a dish.
  float GetScore(FoodSubType type, int foodScore) const;
  int GetStaffBattleBaseScore() const;
  // Works out the stored score.
  void InitScore();

  // --- Skills and attributes ---
  const engine::List<IndivAttribute>& GetAttr() const { return _attrList; }
  const Skills& StaffSkills() const { return _staffSkills; }
  // `None` gives all.
  Skills GetStaffSkills(StaffSkill::SkillType skillType) const;
  int GetStaffSkillVal(StaffSkill::SkillType skillType) const;
  float GetSkillIndivAttributeVal(StaffSkill::SkillScope scope) const;
  // Whether a skill of that type acts now. Asking may spend a charge.
  bool GetUsePrepare(StaffSkill::SkillType skillType);
  int GetDispatchSkillAttrVal(BranchStoreSkillType skillType) const { return _dispatchSkillMap.Get(skillType); }
  bool IsDispatchSkillToType(BranchStoreSkillType skillType) const { return _dispatchSkillMap.Contains(skillType); }
  float OutboardRate(BranchStoreSkillType type) const;

  bool isNew = false;  // until the notice has shown them
  StaffSkill::BattleScoreType BattleScoreType = StaffSkill::BattleScoreType::None;

 private:
  void InitSkill();
  void Grow(int& rank, int to, std::optional<engine::Vec3> flyPos);

  int id = 0;
  int workConfigId = 0;
  int staffId = 0;
  int name1 = 0;
  int name2 = 0;
  int resId = 0;
  int skill1 = 0;
  int skill2 = 0;
  bool isWork = false;
  int lv = 1;
  int _star = 0;
  int _score = 0;
  float _outboardScore = 0;

  // Not saved.
  bool _isBranchWork = false;
  bool _isUnlock = false;
  Skills _staffSkills;
  engine::List<IndivAttribute> _attrList;
  engine::OrderedMap<BranchStoreSkillType, int> _dispatchSkillMap;
};
