#pragma once

#include "framework/core/flow/WorkFlow.h"
#include "framework/core/singletons/ComponentSingleton.h"
#include "game/roles/patrol/RolePathHelp.h"

namespace Korvel {
struct CustomerPassbyConfig;
struct PasserbyGroupConfig;
}  // namespace Korvel
class Customer;
class FixedPathPatrol;

// Keeps the street busy with people who walk past.
class PatrolManager : public Korvel::ComponentSingleton<PatrolManager> {
 public:
  // Sends group after group along one path, with a pause before each.
  class FixedPathGenerator : public engine::Object {
   public:
    void Init(engine::Ptr<const Korvel::CustomerPassbyConfig> row, PatrolManager& owner);
    void StartPlay();
    // Also takes everybody off the path.
    void StopPlay();
    void CreatePlayer(int passerbyId);
    void Remove(FixedPathPatrol& patrol);

   private:
    engine::Routine CreateGroupPlayers(float delayTime, engine::Ptr<const Korvel::PasserbyGroupConfig> groupConfig);

    engine::List<engine::Ref<FixedPathPatrol>> partrols;
    engine::Ptr<const Korvel::CustomerPassbyConfig> cfg;
    engine::Ref<PatrolManager> manager;
    engine::RoutineHandle routine_;
  };

  static void Describe(engine::Type<PatrolManager>& type);

  // One passer-by at the start of the first path, standing still until it is started up.
  static engine::Ref<FixedPathPatrol> Show();

  void InitPaths();
  void StartPlay();
  void StopPlay();

 protected:
  void Start() override;

 private:
  engine::List<engine::Shared<FixedPathGenerator>> paths;
  bool isGenerator = true;  // without it, each StartPlay sends one group to a path
};

// One passer-by: a role, and the flow that walks it to the end of its path.
class FixedPathPatrol : public Core::Entity {
 public:
  // False when the path has no point or the template is missing.
  bool InitPath(int pathId, const std::string& roleName);
  void StartUp();
  void DestroyAndRemove();
  void SetGenerator(engine::Ref<PatrolManager::FixedPathGenerator> source) { generator = source; }

 protected:
  void OnDestroy() override;

 private:
  void CreateFlow();
  void DestroyRole();

  engine::Ref<Core::WorkFlow> _flow;  // kept from one life to the next
  engine::Ptr<const RolePath> path;
  engine::Ref<Customer> role;
  engine::Ref<PatrolManager::FixedPathGenerator> generator;
};
