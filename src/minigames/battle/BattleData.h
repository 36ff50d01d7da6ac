#pragma once

#include <string>

#include "data/config/rows/BattleRows.h"
#include "data/config/rows/StaffRows.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "framework/core/entities/Entity.h"
#include "minigames/battle/BattleTypes.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine
namespace Core {
class VariableArrayTs;
}

namespace ECS {
class Entity_ECS;
}

namespace ECS::Battle {

class RoleComponent;
using RoleEntity = engine::Ref<Entity_ECS>;
using RoleList = engine::List<RoleEntity>;

// One character of a battle, as the rounds make it; copied into the role's RoleComponent.
struct RoleData {
  RoleType type = RoleType::None;  // the StaffConfig's job
  std::string res;                 // the PersonConfig `res` of the first look
  int quality = 0;
  float attack = 0;  // the role's score; 0 for rivals
  RoleEntity entity;
  bool isMyRole = false;
  int index = 0;
  int id = 0;  // StaffConfig id
  engine::Ptr<const Korvel::StaffConfig> cfg;
};

// A judge of the head-to-head flow.
struct JudgeData {
  RoleType type = RoleType::Judge;
  std::string res;
  RoleEntity entity;
  int id = 0;
};

// One of the three rounds: two of ours against two rivals, scored when it is made.
class RoundInfo {
 public:
  static constexpr const char* kCookingArena = "CookingArena";
  static constexpr const char* kEfficiencyArena = "EfficiencyArena";
  static constexpr const char* kExperienceArena = "ExperienceArena";

  explicit RoundInfo(BattleStyle roundStyle = BattleStyle::Cook) : style(roundStyle) {}

  // A tie goes to the player.
  bool isWin() const { return myScore >= enemyScore; }
  bool IsWin(bool isMy) const { return isMy ? myScore >= enemyScore : myScore < enemyScore; }
  // Empty for a style without an arena.
  std::string arenaName() const;

  // Makes the roles of both sides; an id of 0 or less is an empty seat. The rival's score is set afterwards.
  // `teamIds` are the six seats and `boost` 1 + the bought stimulate boost.
  void AddRole(const engine::List<int>& staffList, const engine::List<int>& enemyList, const engine::List<int>& teamIds,
               float boost);
  // A seated staff member scored for this round's style with the selected team and the bought boost.
  // `teamIds` are the seated staff, for the skills that act on the team.
  RoleData CreateData(int id, const engine::List<int>& teamIds, float boost) const;
  RoleData CreateEnemyData(int id) const;
  // One role of a side whose StaffConfig quality is `type`, drawn at random; null when there is none.
  engine::Ref<RoleComponent> GetRoleByType(int type, bool isOur) const;

  BattleStyle style = BattleStyle::Cook;
  RoleList Enemies;
  RoleList Ours;
  RoleList Roles;  // ours, then the rivals
  float myScore = 0;
  float enemyScore = 0;
  int round = 0;  // 1 to 3
};

// A pair of the head-to-head flow and how it ended.
class RoundData : public Core::Entity {
 public:
  engine::Ref<RoleComponent> winner;
  engine::Ref<RoleComponent> loser;
  int scrore = 0;

 protected:
  void OnDestroy() override;
};

// What one battle is fought with. It belongs to the context and is used again from battle to battle.
class BattleData {
 public:
  static constexpr int kJudgeCount = 6;

  void Init(const engine::List<int>& staff, engine::Ptr<const Korvel::StreetBattleConfig> cfg);
  void Clear();

  int roleIndex() const { return _roleIndex; }
  void SetRoleIndex(int index) { _roleIndex = index; }
  RoleEntity myRole() const;
  RoleEntity enemyRole() const;
  bool IsLastRole() const { return _roleIndex >= Ours.Count() - 1; }

  // --- The head-to-head flow ---
  // Every seated staff member, scored by ability, and for each a rival of the same job who shares the row's `score`.
  void CreateRoles(const engine::List<int>& staff);
  // Six judges, each with the look of a guest drawn at random.
  void CreateJudges();
  // One of the row's rivals with the job of `cfg`, drawn at random; 0, with an error in the log, when none has it.
  int GetEnemyId(const Korvel::StaffConfig& cfg) const;
  RoleEntity GetRole(int index, bool isOur) const;
  engine::Ref<RoundData> GetRoundData(int index) const;
  // Won on points, or by the quick-time event that a close loss opens.
  bool IsHeadToHeadWon() const { return myScore >= enemyScore || success; }
  // A team's score as the screens show it: the sum of its members' scores, each shown without its fraction, so that
  // the total on the scoreboard and the result adds up from the pairs listed above it.
  static int64_t ShownTotal(const RoleList& team);
  // One member's score as the screens show it.
  static int64_t Shown(float score) { return static_cast<int64_t>(score); }

  engine::List<int> staffList;  // six seats: 0 and 1 fight round 1, 2 and 3 round 2, 4 and 5 round 3
  RoleList Enemies;             // the head-to-head flow's teams and its jury
  RoleList Ours;
  RoleList Judges;
  int _roleIndex = 0;
  float myScore = 100;
  float enemyScore = 80;
  float qtePercent = 0.9f;
  bool success = false;
  float timeMoveOut = 1;  // seconds of smoke where a role shows up
  float timeMoveIn = 1;
  engine::List<engine::Ref<RoundData>> roundDatas;  // one a pair
  engine::Ptr<const Korvel::StreetBattleConfig> streetCfg;
  engine::List<int> tempList;
  engine::Ref<engine::Camera> camera;  // projects the stage for the score pop-ups
};

// The rounds of the running battle; a data entity of the world.
class BattleRoundListData : public Core::Entity {
 public:
  // Null for a number that is not a round's.
  RoundInfo* GetRoundInfo(int roundNumber);
  RoundInfo* CurrentRound() { return GetRoundInfo(curRoundNumber); }
  // True when every round is the player's; true for no rounds.
  bool IsWin() const;
  void SetCurRoundIndex(int number) { curRoundNumber = number; }
  void ResetData() { rounds.clear(); }
  void AddRound(RoundInfo round) { rounds.push_back(std::move(round)); }

  engine::List<RoundInfo> rounds;
  int curRoundNumber = 0;

 protected:
  void OnDestroy() override;
};

class BattleRoundIndexData : public Core::Entity {
 public:
  bool IsBeyondMaxRounds() const { return roundIndex > maxRounds; }
  void AddRound() { ++roundIndex; }
  void SetRoundIndex(int index) { roundIndex = index; }
  void SetMaxRounds(int) {}  // three rounds it is

  int roundIndex = 1;
  int maxRounds = 3;

 protected:
  void OnDestroy() override { roundIndex = 1; }
};

class BattleSceneData : public Core::Entity {
 public:
  // A missing object is ignored.
  void SetSceneObj(engine::Ref<engine::Node> obj);

  std::string sceneName;
  bool isAwaitLoaded = true;
  engine::Ref<engine::Node> sceneObj;
  engine::Ref<Core::VariableArrayTs> sceneNodes;

 protected:
  void OnDestroy() override;
};

class BattleArenaData : public Core::Entity {
 public:
  engine::Ref<Core::VariableArrayTs> arenaNodes;

 protected:
  void OnDestroy() override { arenaNodes = nullptr; }
};

// Line-ups by style; nothing fills them yet.
class FormationData : public Core::Entity {
 public:
  struct Formation {
    BattleStyle style = BattleStyle::Cook;
    engine::List<int> staffList;
  };
  void Init() {}
  engine::List<Formation> formations;
};

// Seconds per job; nothing reads them.
struct RoleDefine {
  static constexpr float WashTime = 1, BillTime = 1, CookTime = 1, GreetTime = 1, WaiterTime = 1, PrepareFoodTime = 1,
                         JudgeTime = 1;
};

}  // namespace ECS::Battle
