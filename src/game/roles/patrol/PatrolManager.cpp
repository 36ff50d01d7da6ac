/*
 * Fills the street with passers-by from the config tables. Each row gets a generator, which waits,
 * picks a group and sends its members out one by one. A member is a pooled FixedPathPatrol that
 * borrows a customer role and runs a small flow to walk it along the path. Its last step removes
 * it from the generator and gives the role back.
 */
#include "game/roles/patrol/PatrolManager.h"

#include "data/config/ConfigMgr.h"
#include "data/config/rows/CustomerRows.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "framework/core/update/UpdateSystem.h"
#include "game/restaurant/guests/Customer.h"
#include "game/roles/RoleUtil.h"
#include "game/roles/patrol/PathMoveStates.h"

using Korvel::ConfigMgr;

namespace {

// In seconds, also waited after the last member of a group.
constexpr float kMemberInterval = 1;
constexpr int kFirstPath = 1;
constexpr int kShownPerson = 13;

}  // namespace

void PatrolManager::Describe(engine::Type<PatrolManager>& type) {
  type.Base<Component>().Field("isGenerator", &PatrolManager::isGenerator);
}

// This patrol gets no generator, so it is in no path's list and StopPlay does not remove it.
engine::Ref<FixedPathPatrol> PatrolManager::Show() {
  FixedPathPatrol* patrol = Core::Entity::Pop<FixedPathPatrol>();
  patrol->InitPath(kFirstPath, RoleUtil::TemplateOf(kShownPerson));
  return patrol;
}

void PatrolManager::Start() {
  InitPaths();
  if (isGenerator) StartPlay();
}

void PatrolManager::InitPaths() {
  // Ends the running routines and takes their passers-by away before the generators are dropped.
  StopPlay();
  paths.clear();
  for (const auto row : ConfigMgr::GetAll<Korvel::CustomerPassbyConfig>()) {
    paths.emplace_back(engine::MakeShared<FixedPathGenerator>())->Init(row, *this);
  }
}

void PatrolManager::StartPlay() {
  for (const auto& path : paths) path->StartPlay();
}

void PatrolManager::StopPlay() {
  for (const auto& path : paths) path->StopPlay();
}

void PatrolManager::FixedPathGenerator::Init(engine::Ptr<const Korvel::CustomerPassbyConfig> row,
                                             PatrolManager& owner) {
  cfg = row;
  manager = owner;
}

void PatrolManager::FixedPathGenerator::StartPlay() {
  if (cfg->passerby_group.empty()) return;
  if (cfg->path.Count() < 2 || cfg->cd.Count() < 2) {
    return engine::Log::Error("Passer-by path {} needs a point and two values of cd", cfg->id);
  }

  // Drawn in hundredths of a second: a cd of 2 and 5 gives a range of 200 to 500, and so a wait of
  // 2 to 5 seconds.
  const float delayTime = engine::Random::Range(100 * cfg->cd[0], 100 * cfg->cd[1]) * 0.01f;
  const int groupId = engine::Random::Pick(cfg->passerby_group);
  const auto groupConfig = ConfigMgr::Get<Korvel::PasserbyGroupConfig>(groupId);
  // The routine starts all the same. It sends nobody for a missing group, and with isGenerator set
  // it leads to another pick after the wait.
  if (!groupConfig) ConfigMgr::LogError<Korvel::PasserbyGroupConfig>(groupId);
  routine_.Stop();
  routine_ = manager->StartRoutine(CreateGroupPlayers(delayTime, groupConfig));
}

engine::Routine PatrolManager::FixedPathGenerator::CreateGroupPlayers(
    float delayTime, engine::Ptr<const Korvel::PasserbyGroupConfig> groupConfig) {
  co_await engine::WaitSeconds(delayTime);
  for (int index = 0; groupConfig && index < groupConfig->res_ID.Count(); ++index) {
    CreatePlayer(groupConfig->res_ID[index]);
    co_await engine::WaitSeconds(kMemberInterval);
  }
  // StartPlay stops whatever routine_ holds, which would be this very routine, still running. The
  // handle is emptied first.
  routine_ = {};
  if (manager->isGenerator) StartPlay();
}

void PatrolManager::FixedPathGenerator::CreatePlayer(int passerbyId) {
  const auto passerby = ConfigMgr::Get<Korvel::PasserbyConfig>(passerbyId);
  if (!passerby) return ConfigMgr::LogError<Korvel::PasserbyConfig>(passerbyId);

  FixedPathPatrol* patrol = Core::Entity::Pop<FixedPathPatrol>();
  // A patrol that cannot be set up is destroyed before it enters the list, so there is nothing to
  // remove from it.
  if (!patrol->InitPath(cfg->id, RoleUtil::TemplateOf(passerby->res_id))) return patrol->Destroy();
  partrols.push_back(patrol);
  patrol->SetGenerator(this);
  patrol->StartUp();
}

void PatrolManager::FixedPathGenerator::StopPlay() {
  routine_.Stop();
  // DestroyAndRemove takes the patrol out of partrols, so the loop runs over a list that has been
  // moved out and is not changed under it.
  for (const auto& patrol : std::exchange(partrols, {})) patrol->DestroyAndRemove();
}

void PatrolManager::FixedPathGenerator::Remove(FixedPathPatrol& patrol) { partrols.Remove(&patrol); }

bool FixedPathPatrol::InitPath(int pathId, const std::string& roleName) {
  path = RolePathHelp::Instance().GetPath(pathId);
  if (!_flow) CreateFlow();
  // Gives back the role of an earlier call and leaves the field null. The check below then covers
  // both a path without points and a missing template.
  DestroyRole();
  if (path && !path->empty()) role = RoleUtil::Instance().Get<Customer>(roleName);
  if (!role) return false;

  role->SetConfigData(nullptr);
  role->SetPosition(path->front().Position());
  role->Appear();
  return true;
}

// RoleMoveEndCheck either jumps back to RoleMoveState or finishes, which leaves RoleDestroyState
// for the end.
void FixedPathPatrol::CreateFlow() {
  _flow = Pop<Core::WorkFlow>();
  _flow->AddData<PathMoveBlackboard>()->pathPatrol = this;
  _flow->AddState<RoleMoveState>();
  _flow->AddState<RoleMoveEndCheck>();
  _flow->AddState<RoleDestroyState>();
}

void FixedPathPatrol::StartUp() {
  PathMoveBlackboard& board = *_flow->data.As<PathMoveBlackboard>();
  // The flow and its blackboard are reused, so the walk has to be set back to the first node.
  board.pathIndex = 0;
  board.path = path;
  board.role = role;
  game::update().Add(_flow.Get());
  _flow->Startup();
}

void FixedPathPatrol::DestroyAndRemove() {
  if (const auto source = std::exchange(generator, nullptr)) source->Remove(*this);
  Destroy();
}

// The flow leaves the update list and stops before its role goes, but the reference stays for the
// next InitPath.
void FixedPathPatrol::OnDestroy() {
  if (_flow) {
    game::update().Remove(_flow.Get());
    _flow->Stop();
  }
  DestroyRole();
}

void FixedPathPatrol::DestroyRole() {
  if (role) RoleUtil::Instance().Destroy(std::exchange(role, nullptr));
}
