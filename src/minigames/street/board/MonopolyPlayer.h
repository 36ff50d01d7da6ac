#pragma once

#include "engine/core/List.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"
#include "minigames/street/board/MonopolyRole.h"

namespace engine {
class WorldFigure;
}
struct MonopolyEnemyRole;
class MonopolyGrid;
class MonopolyMap;

// An enemy figure standing on a square. When its enemy may walk it hops up to six squares after each lap of the token.
class MonopolyPlayer : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyPlayer>& type);

  void Init(engine::Shared<MonopolyEnemyRole> enemy, const std::string& look, int ringIndex, const std::string& act);
  // Keeps the present look, and logs, when `look` is unknown.
  void ReloadSkeletonDataAsset(const std::string& look);
  float PlayAnimation(const std::string& name, bool loop, float speed);
  // Chooses the hop after the token's walk ended on ring index `tokenIndex`, and moves the enemy's record at once.
  void SetMoveStep(int tokenIndex, bool forward);
  void ResetToMap(engine::Ref<MonopolyMap> newMap);
  void StartMove();
  void SetSortingOrder(int layer);

  int GridIdx() const { return gridIdx; }
  // The grid id of the square it stands on or walks to.
  int GridId() const;
  int RoleId() const { return _roleId; }
  int StepCount() const { return stepCount; }
  bool IsMoving() const { return _isMoving; }
  engine::Shared<MonopolyEnemyRole> EnemyRole() const { return _enemyRole; }

 private:
  void Update() override;
  void MoveTo(engine::Ref<MonopolyGrid> target);
  void MoveEnd();
  void OnArrive();
  void SetPlayerDir(DestinationDir dir);

  float speedTime = 0.3f;
  engine::Ref<engine::WorldFigure> skeletonAnim;
  DestinationDir roleDir = DestinationDir::LeftF45;
  int stepCount = 0;
  bool isFront = true;
  int gridIdx = 0;
  engine::Ref<MonopolyGrid> grid;
  bool _isMoving = false;
  engine::Ref<MonopolyMap> _map;
  engine::Shared<MonopolyEnemyRole> _enemyRole;
  int _roleId = 0;
  std::string _act = "idle";
  engine::List<int> _diceList;
};
