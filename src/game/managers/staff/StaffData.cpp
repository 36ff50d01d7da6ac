/*
 * Keeps one staff member's saved record and works out what follows from it. Init rebuilds skills,
 * dispatch totals and attributes from staffId, lv and _star, so it has to run after loading and
 * after each change of level or star. Both kinds of growth pass through Grow, which changes the
 * rank, calls Init and reports the score gained by a member at work. UpLevel and UpStar check the
 * price before that, then save and send their events.
 */
#include "game/managers/staff/StaffData.h"

#include "data/config/GameDataHelp.h"
#include "data/config/rows/AttributeRows.h"
#include "data/config/rows/PersonRows.h"
#include "data/config/rows/StaffRows.h"
#include "data/config/rows/WorkRows.h"
#include "data/localization/LocalizationManager.h"
#include "data/save/GameData.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/progress/items/PropsManager.h"
#include "game/progress/levels/LevelManager.h"
#include "game/progress/tasks/TaskUtil.h"
#include "minigames/street/MonopolyManager.h"
#include "online/analytics/Analytics.h"

namespace {

GameDataHelp& Tables() { return GameDataHelp::Instance(); }

}  // namespace

// Skills, attributes and dispatch totals are left out because Init derives them; a loaded record
// has none of them until it has run.
void StaffData::Describe(engine::Type<StaffData>& type) {
  type.Field("isNew", &StaffData::isNew)
      .Field("id", &StaffData::id)
      .Field("workConfigId", &StaffData::workConfigId)
      .Field("staffId", &StaffData::staffId)
      .Field("name1", &StaffData::name1)
      .Field("name2", &StaffData::name2)
      .Field("resId", &StaffData::resId)
      .Field("skill1", &StaffData::skill1)
      .Field("skill2", &StaffData::skill2)
      .Field("isWork", &StaffData::isWork)
      .Field("lv", &StaffData::lv)
      .Field("_star", &StaffData::_star)
      .Field("_score", &StaffData::_score)
      .Field("_outboardScore", &StaffData::_outboardScore);
}

StaffData::StaffData(int recordId, const Korvel::StaffConfig& row) : id(recordId), staffId(row.id) { Init(); }

// The delegated constructor runs Init before the traits are stored. That order works because Init
// reads only staffId, lv and _star; it would fail if the skills came to depend on skill1 or
// skill2.
StaffData::StaffData(int recordId, const Korvel::StaffConfig& row, const Traits& traits) : StaffData(recordId, row) {
  resId = traits.resId;
  name1 = traits.name1;
  name2 = traits.name2;
  skill1 = traits.skill1;
  skill2 = traits.skill2;
}

// The row for staffId must exist, because InitSkill dereferences it; StaffManager tests this
// before it calls Init on a loaded record.
void StaffData::Init() {
  InitSkill();
  _attrList = StaffManager::GetStaffAttr(staffId, lv, _star);
}

// --- Who it is ---

engine::Ptr<const Korvel::StaffConfig> StaffData::StaffConfig() const { return Tables().GetStaffConfigById(staffId); }

engine::Ptr<const Korvel::PersonConfig> StaffData::PersonConfig() const {
  return Tables().GetPersonConfigById(ResId());
}

engine::Ptr<const Korvel::SkinConfig> StaffData::SkinConfig() const {
  const auto person = PersonConfig();
  return person ? Tables().GetSkinConfigById(person->skin[0]) : nullptr;
}

engine::Ptr<const Korvel::StaffLevelConfig> StaffData::StaffLevelCfg() const {
  // Level rows are found by attr_sub, not by staffId, so members whose rows share attr_sub share
  // one level table.
  return Tables().GetStaffLevelCfg(StaffConfig()->attr_sub, lv);
}

engine::Ptr<const Korvel::StaffStarConfig> StaffData::StaffStarCfg() const {
  return Tables().GetStaffStarCfg(staffId, _star);
}

engine::Ptr<const Korvel::StaffQualityConfig> StaffData::StaffQualityCfg() const {
  return Tables().GetStaffQualityConfigById(Quality());
}

engine::Ptr<const Korvel::WorkConfig> StaffData::WorkCfg() const {
  return workConfigId > 0 ? Tables().GetWorkConfigById(workConfigId) : nullptr;
}

std::string StaffData::Name() const {
  using Korvel::LocalizationManager;
  const int name = StaffConfig()->name;
  if (name > 0) return LocalizationManager::GetString(name);
  return LocalizationManager::GetString(name1) + LocalizationManager::GetString(name2);
}

StaffJobType StaffData::JobType() const { return static_cast<StaffJobType>(StaffConfig()->job); }

int StaffData::Quality() const { return StaffConfig()->quality; }

// A single look in the row wins over the stored one; resId counts only when the row lists several
// or none.
int StaffData::ResId() const { return StaffConfig()->res_id.Count() == 1 ? StaffConfig()->res_id[0] : resId; }

const engine::List<std::string>& StaffData::States() const {
  return Tables().GetJobConfigById(StaffConfig()->job)->state;
}

// Work outweighs a branch post, which outweighs being hired; staffId only orders equals while row
// ids stay below 10000. Row 1203, hired and at work, gives 1011203; hired and in a branch, 111203.
int StaffData::Sort() const {
  return staffId + (isWork ? 1000000 : 0) + (_isBranchWork ? 100000 : 0) + (_isUnlock ? 10000 : 0);
}

void StaffData::SetWork(bool works, int workId) {
  isWork = works;
  workConfigId = workId;
}

// --- Growth ---

bool StaffData::IsMaxLevel() const { return lv >= StaffConfig()->levelmax; }

int StaffData::MaxStar() const { return Tables().GetMaxStarByStaffId(staffId); }

int StaffData::GetShardsNum() const { return StaffManager::GetShardsNum(StaffLevelCfg(), Quality()); }

// The reference is lv or _star itself, so the old score has to be taken before the assignment.
// Init comes before the second Score so that skills and attributes already match the new rank.
void StaffData::Grow(int& rank, int to, std::optional<engine::Vec3> flyPos) {
  const int scoreBefore = Score();
  rank = to;
  Init();
  if (isWork) LevelManager::Instance().SetLevelScore(ScoreType::Staff, Score() - scoreBefore, true, flyPos);
}

void StaffData::UpLevel(std::optional<engine::Vec3> flyPos) {
  if (IsMaxLevel()) return;
  // With zero extra levels, the price is that of the row for the present level, which pays for the
  // step to the next.
  const IntMap price = StaffManager::GetStaffUpLevelCost(*StaffConfig(), lv, 0);
  if (!PropsManager::Instance().CheckRewardNum(price, false, false, /*isOpenTipsPanel=*/true)) return;
  PropsManager::Instance().CostPropsList(price);
  OnUpLevel(lv + 1, flyPos);
  GameData::Instance().BookPurchase(fmt::format("staff {}", id), price.Get(PropsManager::ItemId::Cash));
  Analytics::game_stafflevel(id, lv);
  TaskUtil::Send(TaskType::HasLevelStaffCount, std::to_string(lv), 1);
}

// A level beyond the row's limit is cut back: 35 with a levelmax of 30 gives 30. No price is taken
// here.
void StaffData::OnUpLevel(int level, std::optional<engine::Vec3> flyPos) {
  Grow(lv, std::min(level, StaffConfig()->levelmax), flyPos);
  game::event().Send(MsgType::StaffUpLevel);
  StaffManager::Instance().SaveData();
  TaskUtil::Send(TaskType::StaffLevelUp);
}

void StaffData::UpStar() {
  if (IsMaxStar()) return;
  PropsManager& items = PropsManager::Instance();
  // Item and price are read before Grow, because StaffStarCfg follows _star: at star 2 this row
  // prices the step to star 3, and after Grow the lookup would give the next row.
  const int itemId = StaffStarCfg()->cost[0];
  const int price = StaffStarCfg()->cost[1];
  if (const int owned = items.GetPropsCount(itemId); owned < price) {
    return items.OnOpenTipsPanel(itemId, owned, ItemSource::ItemNotEnough);
  }
  Grow(_star, _star + 1, {});
  items.AddProps(itemId, -price);
  game::event().Send(MsgType::StaffUpStar);
  StaffManager::Instance().SaveData();
  Analytics::game_stafflevel(id, _star);
}

// --- Scores ---

float StaffData::GetStaffScore() const { return StaffManager::GetStaffScore(staffId, lv, _star, {}, this); }

float StaffData::GetScore(FoodSubType type, int foodScore) const {
  const float dishScore = StaffManager::GetFoodScore(type, static_cast<float>(foodScore), staffId, lv);
  // Score is whole already, so only the dish part loses its fraction: 120 and 35.7 give 155.
  return std::trunc(static_cast<float>(Score()) + dishScore);
}

int StaffData::GetStaffBattleBaseScore() const { return StaffManager::GetBattleScoreTypeVal(this, BattleScoreType); }

void StaffData::InitScore() {
  _score = 0;
  for (const auto& slot : StaffManager::GetSlotAmounts(staffId, lv, _star, &Korvel::AttributeConfig::score)) {
    _score += engine::ToInt(slot.amount);
  }
  const auto star = StaffStarCfg();
  for (const int skillId : star ? star->skill : IntList{}) {
    if (const auto skill = Tables().GetStaffSkillConfigById(skillId)) _score += skill->score;
  }
}

// --- Skills ---

void StaffData::InitSkill() {
  IntList skillIds = StaffSkillMgr::GetSkillIds(*StaffConfig(), lv);
  if (const int special = StaffSkillMgr::GetSpecialSkillId(*StaffConfig(), lv); special > 0)
    skillIds.push_back(special);
  _staffSkills = StaffSkillMgr::CreateSkills(skillIds);
  _staffSkills.Append(StaffSkillMgr::GetStaffStarSkillList(staffId, _star));

  // InitSkill runs again at each growth; without clearing, the sums below would pile up on the old
  // ones.
  _dispatchSkillMap.clear();
  for (const auto& skill : GetStaffSkills(StaffSkill::SkillType::InvestDispatch)) {
    const Korvel::StaffSkillConfig& row = *skill->SkillConfig();
    // Skills with the same branch type add up: values 5 and 10 give 15. A value of zero makes no
    // entry, so it cannot make IsDispatchSkillToType true.
    if (row.parameter2 > 0) _dispatchSkillMap[static_cast<BranchStoreSkillType>(row.parameter1)] += row.parameter2;
  }
}

StaffData::Skills StaffData::GetStaffSkills(StaffSkill::SkillType skillType) const {
  if (skillType == StaffSkill::SkillType::None) return _staffSkills;  // each member's skills, in every frame
  return _staffSkills.Where([=](const auto& skill) { return skill->Type() == skillType; });
}

int StaffData::GetStaffSkillVal(StaffSkill::SkillType skillType) const {
  int sum = 0;
  for (const auto& skill : GetStaffSkills(skillType)) sum += skill->SkillConfig()->parameter1;
  return sum;
}

float StaffData::GetSkillIndivAttributeVal(StaffSkill::SkillScope scope) const {
  float sum = 0;
  for (const auto& skill : _staffSkills) {
    if (skill->Scope() != scope) continue;
    for (const auto& attribute : skill->IndivAttributes()) sum += attribute.Value();
  }
  return sum;
}

bool StaffData::GetUsePrepare(StaffSkill::SkillType skillType) {
  using enum StaffSkill::SkillTriggerType;
  return _staffSkills.Any([=](const auto& skill) {
    if (skill->Type() != skillType) return false;
    // Trigger only reads whether the skill is in use, while the two cases after it call UseSkill,
    // which may change the skill; so ask once per occasion and keep the answer.
    switch (skill->TriggerType()) {
      case Permanent: return true;
      case Trigger: return skill->IsUse();
      case TriggerOnce:
      case TriggerAddUses: return skill->UseSkill();
      default: return false;
    }
  });
}

float StaffData::OutboardRate(BranchStoreSkillType type) const {
  // The street's rate scales the summed skill value: 1.5 times 20 gives 30.
  return MonopolyManager::Instance().DispatchRate() * static_cast<float>(GetDispatchSkillAttrVal(type));
}
