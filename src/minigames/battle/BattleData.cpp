/*
 * Turns staff and rival ids into role entities and keeps the state of the running battle. Both
 * flows go the same way: an id leads to a StaffConfig row, the row to a RoleData, and the RoleData
 * to an entity whose RoleComponent receives a copy. RoundInfo does this for the three rounds, and
 * BattleData does it for the head-to-head pairs and their jury. BattleData::Init has to come
 * before CreateRoles, which takes the rivals and their score from `streetCfg`.
 */
#include "minigames/battle/BattleData.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/rows/CustomerRows.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "game/restaurant/attributes/IndivAttribute.h"
#include "minigames/battle/HeadToHead.h"
#include "minigames/battle/Roles.h"
#include "minigames/battle/WorkBehaviours.h"

namespace ECS::Battle {

namespace {

// The row of a roster record; a generated staff member's record id is not a row id.
engine::Ptr<const Korvel::StaffConfig> StaffRowOf(int id) {
  const auto record = StaffManager::Instance().GetStaffData(id);
  // An id without a record is looked up as a row id itself.
  return Korvel::ConfigMgr::Get<Korvel::StaffConfig>(record ? record->StaffId() : id);
}

// Fills what both sides have in common and leaves the score and the side to the caller. Without a
// row only `id` is set, so the type stays None and the look empty.
RoleData BaseRoleData(int id, engine::Ptr<const Korvel::StaffConfig> cfg) {
  RoleData data;
  data.id = id;
  data.cfg = cfg;
  if (!cfg) return data;
  data.type = static_cast<RoleType>(cfg->job);
  if (!cfg->res_id.empty()) {
    if (const auto person = GameDataHelp::Instance().GetPersonConfigById(cfg->res_id[0])) data.res = person->res;
  }
  return data;
}

}  // namespace

std::string RoundInfo::arenaName() const {
  switch (style) {
    case BattleStyle::Cook: return kCookingArena;
    case BattleStyle::Efficiency: return kEfficiencyArena;
    case BattleStyle::Experience: return kExperienceArena;
  }
  return {};
}

void RoundInfo::AddRole(const engine::List<int>& staffList, const engine::List<int>& enemyList,
                        const engine::List<int>& teamIds, float boost) {
  Ours.clear();
  Enemies.clear();
  Roles.clear();
  myScore = 0;
  for (const int id : staffList) {
    if (id <= 0) continue;
    RoleData data = CreateData(id, teamIds, boost);
    data.isMyRole = true;
    const RoleEntity role = BattleFactory::CreateRole(data);
    // The factory gets the data to build from, and the component then gets its own copy; later
    // changes to `data` reach neither the role nor the score.
    role->Get<RoleComponent>()->data = data;
    Ours.push_back(role);
    Roles.push_back(role);
    myScore += data.attack;
  }
  enemyScore = 0;
  for (const int id : enemyList) {
    if (id <= 0) continue;
    RoleData data = CreateEnemyData(id);
    data.isMyRole = false;
    const RoleEntity role = BattleFactory::CreateEnemy(data);
    role->Get<RoleComponent>()->data = data;
    Enemies.push_back(role);
    Roles.push_back(role);
  }
}

RoleData RoundInfo::CreateData(int id, const engine::List<int>& teamIds, float boost) const {
  RoleData data = BaseRoleData(id, StaffRowOf(id));
  // The score type's number is the style's plus one, so the two enumerations have to keep the same
  // order.
  const auto scoreType = static_cast<StaffSkill::BattleScoreType>(static_cast<int>(style) + 1);
  const int score =
      StaffManager::Instance().IsUnlock(id) ? StaffSkillMgr::GetStaffBattleScore(teamIds, id, scoreType) : 0;
  // The fraction is cut off after the boost: a score of 101 with a boost of 1.5 gives 151.5 and is
  // stored as 151. A member who is not unlocked scores 0.
  data.attack = static_cast<float>(static_cast<int>(static_cast<float>(score) * boost));
  return data;
}

RoleData RoundInfo::CreateEnemyData(int id) const {
  return BaseRoleData(id, Korvel::ConfigMgr::Get<Korvel::StaffConfig>(id));
}

engine::Ref<RoleComponent> RoundInfo::GetRoleByType(int type, bool isOur) const {
  engine::List<engine::Ref<RoleComponent>> found;
  for (const RoleEntity& role : isOur ? Ours : Enemies) {
    const auto component = role ? role->Get<RoleComponent>() : nullptr;
    // A role without a row has no quality to compare and is passed over.
    if (component && component->data.cfg && component->data.cfg->quality == type) found.push_back(component);
  }
  return found.empty() ? nullptr : engine::Random::Pick(found);
}

void BattleData::Init(const engine::List<int>& staff, engine::Ptr<const Korvel::StreetBattleConfig> cfg) {
  // The seats are appended below, so the last battle's must be gone first. Clear does not touch
  // `streetCfg`, which is replaced here.
  Clear();
  streetCfg = cfg;
  staffList.insert(staffList.end(), staff.begin(), staff.end());
}

void BattleData::Clear() {
  success = false;
  for (auto& round : roundDatas) {
    // The pair records are entities taken with Pop, so they are destroyed before the list lets go
    // of them; roles and judges are only dropped from their lists.
    if (round) round->Destroy();
  }
  roundDatas.clear();
  staffList.clear();
  Enemies.clear();
  Ours.clear();
  Judges.clear();
  _roleIndex = 0;
}

namespace {

// The head-to-head flow's own behaviours, which the job factories leave out: the cheering of the waiting, the pair's
// report at the table and the result after the walk back.
void AddHeadToHeadBehaviours(const RoleEntity& role) {
  const auto manager = role->Get<BehaviourManager>();
  manager->AddBehaviour<Cheer>();
  manager->AddBehaviour<RoleReady>();
  manager->AddBehaviour<Win>();
  manager->AddBehaviour<Fail>();
}

RoleEntity CreateHeadToHeadRole(const RoleData& data) {
  const RoleEntity role = BattleFactory::CreateRole(data);
  if (!role) return role;
  role->Get<RoleComponent>()->data = data;
  AddHeadToHeadBehaviours(role);
  return role;
}

}  // namespace

// Builds our side first and then walks it to find each member a rival, so that the same index in
// Ours and Enemies names a pair. A round record is added with each of our roles for the same
// reason.
void BattleData::CreateRoles(const engine::List<int>& staff) {
  StaffSkillMgr::Instance().OnStartBattleSkill(staff);
  Ours.clear();
  Enemies.clear();
  Judges.clear();
  for (const int id : staff) {
    if (id <= 0) continue;
    RoleData data = BaseRoleData(id, StaffRowOf(id));
    // Without a roster record the attack stays 0, but the member still takes part.
    if (const auto record = StaffManager::Instance().GetStaffData(id)) {
      data.attack = StaffSkillMgr::Instance().GetBattleSkillVal(*record, IndivAttributeType::Ability);
    }
    data.isMyRole = true;
    if (const RoleEntity role = CreateHeadToHeadRole(data)) {
      Ours.push_back(role);
      roundDatas.push_back(Core::Entity::Pop<RoundData>());
    }
  }
  // The rivals share the row's score seat by seat: a team with empty seats meets fewer of them, not stronger ones.
  const float share = staff.empty() || !streetCfg ? 0 : static_cast<float>(streetCfg->score) / staff.Count();
  // With a row score of 600 and six seats, two of them 0, the share is 100 and the four rivals
  // bring 400 together. The loop walks a copy of the list, so nothing done to Ours while rivals
  // are made can disturb it.
  for (const RoleEntity& our : engine::List<RoleEntity>(Ours)) {
    const auto& cfg = our->Get<RoleComponent>()->data.cfg;
    // When no rival fits, the id is 0 and a role is still asked for, which keeps the later pairs
    // at their index.
    const int enemyId = cfg ? GetEnemyId(*cfg) : 0;
    RoleData data = BaseRoleData(enemyId, Korvel::ConfigMgr::Get<Korvel::StaffConfig>(enemyId));
    data.attack = share;
    data.isMyRole = false;
    if (const RoleEntity role = CreateHeadToHeadRole(data)) Enemies.push_back(role);
  }
}

int BattleData::GetEnemyId(const Korvel::StaffConfig& cfg) const {
  engine::List<int> found;
  for (const int id : streetCfg ? streetCfg->monster : engine::List<int>{}) {
    if (id <= 0) continue;
    const auto row = Korvel::ConfigMgr::Get<Korvel::StaffConfig>(id);
    if (!row) {
      engine::Log::Error("{} not found", id);
      continue;
    }
    // A rival listed twice in the row enters the draw twice.
    if (row->job == cfg.job) found.push_back(id);
  }
  if (found.empty()) {
    engine::Log::Error("StreetBattleConfig : {} Monster中找不到{}职业的对手", streetCfg ? streetCfg->id : 0, cfg.job);
    return 0;
  }
  return engine::Random::Pick(found);
}

void BattleData::CreateJudges() {
  Judges.clear();
  const auto guests = Korvel::ConfigMgr::GetAll<Korvel::CustomerConfig>();
  for (int i = 0; i < kJudgeCount; ++i) {
    JudgeData data;
    data.id = i;
    if (!guests.empty()) {
      const auto guest = engine::Random::Pick(guests);
      if (const auto person = GameDataHelp::Instance().GetPersonConfigById(guest->res_id)) data.res = person->res;
    }
    const RoleEntity judge = BattleFactory::CreateJudge(data);
    // A judge that cannot be made is left out, so Judges may be shorter than kJudgeCount and an id
    // need not equal the position in the list.
    if (!judge) continue;
    // The entity exists only now, so it is added to the data before the component gets its copy.
    data.entity = judge;
    judge->Get<JudgeComponent>()->data = data;
    Judges.push_back(judge);
  }
}

RoleEntity BattleData::GetRole(int index, bool isOur) const {
  const RoleList& side = isOur ? Ours : Enemies;
  return index >= 0 && index < side.Count() ? side[index] : RoleEntity{};
}

engine::Ref<RoundData> BattleData::GetRoundData(int index) const {
  return index >= 0 && index < roundDatas.Count() ? roundDatas[index] : nullptr;
}

int64_t BattleData::ShownTotal(const RoleList& team) {
  int64_t total = 0;
  for (const RoleEntity& role : team) {
    // Each score is cut before it is added: 10.6 and 10.6 count as 10 and 10, giving 20 rather
    // than 21.
    if (const auto component = role ? role->Get<RoleComponent>() : nullptr) total += Shown(component->data.attack);
  }
  return total;
}

// Null while Ours is empty, which is how SubBattleEnd tells that there is no pair to send back.
RoleEntity BattleData::myRole() const {
  return _roleIndex >= 0 && _roleIndex < Ours.Count() ? Ours[_roleIndex] : RoleEntity{};
}

RoleEntity BattleData::enemyRole() const {
  return _roleIndex >= 0 && _roleIndex < Enemies.Count() ? Enemies[_roleIndex] : RoleEntity{};
}

RoundInfo* BattleRoundListData::GetRoundInfo(int roundNumber) {
  if (roundNumber < 1 || roundNumber > rounds.Count()) return nullptr;
  // The pointer leads into `rounds` and must not be kept past ResetData or OnDestroy, which clear
  // the list.
  return &rounds[roundNumber - 1];
}

bool BattleRoundListData::IsWin() const {
  for (const RoundInfo& round : rounds) {
    // One lost round loses the battle whatever the sums are: 300 to 200, 150 to 150 and 90 to 100
    // is a defeat.
    if (!round.isWin()) return false;
  }
  return true;
}

void BattleRoundListData::OnDestroy() {
  rounds.clear();
  curRoundNumber = 0;
}

void BattleSceneData::SetSceneObj(engine::Ref<engine::Node> obj) {
  if (!obj) return;
  sceneObj = obj;
  sceneNodes = obj->GetComponent<Core::VariableArrayTs>();
}

void BattleSceneData::OnDestroy() {
  sceneName.clear();
  isAwaitLoaded = true;
  sceneObj = nullptr;
  sceneNodes = nullptr;
}

void RoundData::OnDestroy() {
  winner = nullptr;
  loser = nullptr;
  scrore = 0;
}

}  // namespace ECS::Battle
