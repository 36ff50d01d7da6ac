#include "minigames/battle/BattleData.h"

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "engine/services/Random.h"
#include "framework/core/ecs/Entity_ECS.h"
#include "framework/core/tools/VariableArrayTs.h"
#include "game/managers/staff/StaffManager.h"
#include "game/managers/staff/StaffSkillMgr.h"
#include "minigames/battle/Roles.h"

namespace ECS::Battle {

namespace {

// The row of a roster record; a generated staff member's record id is not a row id.
engine::Ptr<const Korvel::StaffConfig> StaffRowOf(int id) {
  const auto record = StaffManager::Instance().GetStaffData(id);
  return Korvel::ConfigMgr::Get<Korvel::StaffConfig>(record ? record->StaffId() : id);
}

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
  const auto scoreType = static_cast<StaffSkill::BattleScoreType>(static_cast<int>(style) + 1);
  const int score =
      StaffManager::Instance().IsUnlock(id) ? StaffSkillMgr::GetStaffBattleScore(teamIds, id, scoreType) : 0;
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
    if (component && component->data.cfg && component->data.cfg->quality == type) found.push_back(component);
  }
  return found.empty() ? nullptr : engine::Random::Pick(found);
}

void BattleData::Init(const engine::List<int>& staff, engine::Ptr<const Korvel::StreetBattleConfig> cfg) {
  Clear();
  streetCfg = cfg;
  staffList.insert(staffList.end(), staff.begin(), staff.end());
}

void BattleData::Clear() {
  success = false;
  for (auto& round : roundDatas) {
    if (round) round->Destroy();
  }
  roundDatas.clear();
  staffList.clear();
  Enemies.clear();
  Ours.clear();
  Judges.clear();
  _roleIndex = 0;
}

RoleEntity BattleData::myRole() const {
  return _roleIndex >= 0 && _roleIndex < Ours.Count() ? Ours[_roleIndex] : RoleEntity{};
}

RoleEntity BattleData::enemyRole() const {
  return _roleIndex >= 0 && _roleIndex < Enemies.Count() ? Enemies[_roleIndex] : RoleEntity{};
}

RoundInfo* BattleRoundListData::GetRoundInfo(int roundNumber) {
  if (roundNumber < 1 || roundNumber > rounds.Count()) return nullptr;
  return &rounds[roundNumber - 1];
}

bool BattleRoundListData::IsWin() const {
  for (const RoundInfo& round : rounds) {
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
