#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Component.h"
#include "game/restaurant/facilities/Destination.h"

namespace engine {
class WorldFigure;
}
struct MonopolyEnemyRole;
class MonopolyGrid;
struct MonopolyGridData;
class MonopolyGridEvent;
class MonopolyMap;
struct MonopolyMapData;

namespace MonopolyFacing {
// Toward `target` from `position`: a front view when it lies below, a back view when above, mirrored to the left.
DestinationDir GetRoleDir(engine::Vec3 position, engine::Vec3 target);
bool IsMirrored(DestinationDir dir);
// "move" or "move2" when walking, "idle" or "idle2" when standing.
const char* AnimationFor(DestinationDir dir, bool walking);
}  // namespace MonopolyFacing

// The player's token: walks the ring square by square, pays the start when it passes it, makes the square it stops on
// act, then moves the enemy figures and shows the battle hint of an unbeaten rival square.
class MonopolyRole : public engine::Component {
 public:
  static void Describe(engine::Type<MonopolyRole>& type);

  void Init(const engine::Shared<MonopolyMapData>& data);
  void ResetToMap(engine::Ref<MonopolyMap> newMap);
  // Sets the steps of a roll; the walk starts once SetStartMoveState(false) releases the token.
  void SetMoveStep(int step, bool forward);
  void SetStartMoveState(bool moving);
  // The board has closed: the token stands still, and its walk goes on from the last square it reached at the next
  // visit, as after a game's end. No square acts while the board is closed.
  void Halt();
  void AddGridEvent(const engine::Shared<MonopolyGridData>& record, bool tip);
  void RemoveGridEvent();
  // A rival's challenge stands over the token.
  bool HasGridEvent() const { return static_cast<bool>(_gridEvent); }
  // The cooking battle of the square the token stands on has ended.
  void OnBattleEnd(bool won);
  void SetOrderLayer(int layer);

  bool IsMove() const { return isMoving; }
  int StepCount() const { return stepCount; }
  int GridIdx() const { return gridIdx; }
  engine::Ref<MonopolyGrid> Grid() const { return grid; }
  engine::Ref<MonopolyMap> Map() const { return map; }
  DestinationDir RoleDir() const { return roleDir; }
  // The middles of the square the token stands on or steps to, then of those its walk has still to reach, in order.
  engine::List<engine::Vec2> WalkAhead() const;

 private:
  void Update() override;
  void MoveTo(engine::Ref<MonopolyGrid> target);
  void RoleMoveEnd();
  void PlayAnimation(const char* name);

  float speedTime = 0.3f;
  engine::Ease ease = engine::Ease::InOutQuad;
  engine::Ref<engine::WorldFigure> skeletonAnim;
  int stepCount = 0;
  bool isMoving = false;
  bool isFront = true;
  engine::Ref<MonopolyMap> map;
  int gridIdx = 0;
  engine::Ref<MonopolyGrid> grid;
  DestinationDir roleDir = DestinationDir::LeftF45;
  bool _isEnemyMove = false;
  engine::Ref<MonopolyGridEvent> _gridEvent;
  engine::Ref<MonopolyGrid> _destination;  // ringed until the token stops on it
  void MarkDestination(engine::Ref<MonopolyGrid> square);
  engine::Shared<MonopolyMapData> _mapData;
};
