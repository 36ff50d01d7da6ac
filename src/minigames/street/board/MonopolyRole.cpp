/*
 * Walks the player's token over the ring and keeps the recorded walk in step with it. SetMoveStep
 * stores the roll, Update takes a step when isMoving is false, MoveTo tweens to the next square,
 * and RoleMoveEnd records the index and the steps left before the square pays or acts. Init clears
 * the map, so ResetToMap must follow it before the token can move; a walk restored by Init then
 * resumes without a new roll. The MonopolyFacing helpers choose view, mirroring and animation for
 * the token and the enemy figures alike.
 */
#include "minigames/street/board/MonopolyRole.h"

#include "data/config/GameDataHelp.h"
#include "data/save/GameData.h"
#include "data/save/records/StreetMapRecords.h"
#include "data/save/sections/SideGameSections.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/WorldFigure.h"
#include "engine/scene/Node.h"
#include "fmt/format.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/ui/controls/DragMoveXY.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/board/MonopolyCamera.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyGridEvent.h"
#include "minigames/street/board/MonopolyMap.h"
#include "online/analytics/Analytics.h"
#include "ui/hud/HudManager.h"

#include <cmath>

namespace MonopolyFacing {

DestinationDir GetRoleDir(engine::Vec3 position, engine::Vec3 target) {
  float dx = target.x - position.x;
  float dy = target.y - position.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Points that practically coincide count as no movement, which gives LeftF45. A level step also
  // takes the front view: from (0, 0) to (2, 0) is RightF45, to (2, 1) is RightB45.
  if (length <= 1e-5f) {
    dx = 0;
    dy = 0;
  }
  if (dy <= 0) return dx > 0 ? DestinationDir::RightF45 : DestinationDir::LeftF45;
  return dx > 0 ? DestinationDir::RightB45 : DestinationDir::LeftB45;
}

bool IsMirrored(DestinationDir dir) {
  return dir == DestinationDir::Left || dir == DestinationDir::LeftB45 || dir == DestinationDir::LeftF45;
}

const char* AnimationFor(DestinationDir dir, bool walking) {
  const bool front = dir == DestinationDir::LeftF45 || dir == DestinationDir::RightF45;
  if (walking) return front ? "move" : "move2";
  return front ? "idle" : "idle2";
}

}  // namespace MonopolyFacing

namespace {

constexpr int kFigureLayer = MonopolyGrid::kGridMonsterLayer;

// Dragging the board and the following camera exclude each other here: enabling one disables the
// other, so that they do not both move the view.
void SetFollow(bool follow) {
  MonopolyManager& street = MonopolyManager::Instance();
  if (const auto drag = street.dragMove()) drag->SetEnabled(!follow);
  if (const auto camera = street.MonopolyCamera()) camera->SetEnabled(follow);
}

}  // namespace

void MonopolyRole::Describe(engine::Type<MonopolyRole>& type) {
  type.Base<Component>()
      .Field("speedTime", &MonopolyRole::speedTime)
      .Field("ease", &MonopolyRole::ease)
      .Field("skeletonAnim", &MonopolyRole::skeletonAnim);
}

void MonopolyRole::Init(const engine::Shared<MonopolyMapData>& data) {
  _mapData = data;
  // A walk that the game's end cut off goes on from the last square it reached.
  stepCount = data ? data->WalkSteps() : 0;
  isMoving = false;
  isFront = true;
  gridIdx = data ? data->RoleIndex() : 0;
  map = nullptr;
  grid = nullptr;
  roleDir = DestinationDir::LeftF45;
  _isEnemyMove = false;
  MarkDestination(nullptr);
  if (skeletonAnim) skeletonAnim->mirrored = MonopolyFacing::IsMirrored(roleDir);
  PlayAnimation("idle");
}

void MonopolyRole::MarkDestination(engine::Ref<MonopolyGrid> square) {
  // Passing the marked square again skips the hide, and null just clears the mark, so at most one
  // square is marked through this method.
  if (_destination && _destination != square) _destination->ShowAsDestination(false);
  _destination = square;
  if (_destination) _destination->ShowAsDestination(true);
}

void MonopolyRole::ResetToMap(engine::Ref<MonopolyMap> newMap) {
  map = newMap;
  if (!map || map->MoveableGridsCount() == 0) return;
  const int count = map->MoveableGridsCount();
  int index = count - 1;
  if (isFront) index = gridIdx < count ? std::max(gridIdx, 0) : 0;
  gridIdx = index;
  grid = map->GetMoveableGrid(index);
  if (!grid) return;
  // A step still being tweened would go on moving the node after it is placed, so it is stopped
  // first.
  engine::Tweens::Kill(GetNode());
  GetNode().SetPosition(grid->GetNode().Position());
  grid->SetGridItemIconShow(false);
  if (const auto record = grid->GridData()) AddGridEvent(record, false);
  SetOrderLayer(grid->SortLayer() + kFigureLayer);
}

void MonopolyRole::SetMoveStep(int step, bool forward) {
  if (stepCount > 0) return;
  RemoveGridEvent();
  stepCount = step;
  isFront = forward;
  // The die is spent now, so the walk is written with it; each square reached is written with what it pays.
  if (_mapData) _mapData->SetWalkSteps(step);
  if (grid && grid->GridData()) {
    grid->GridData()->OnRestBattleWinState();
    grid->RefreshDuel();
  }
  if (grid) SetOrderLayer(grid->SortLayer() + kFigureLayer);
  MonopolyMapMgr::Instance().OnSave();
  // Where the walk ends shows before the token gets there.
  if (map && map->MoveableGridsCount() > 0 && step > 0) {
    const int count = map->MoveableGridsCount();
    // With 20 squares, a roll of 5 from index 17 marks (17 + 5) % 20 = 2. Backward walks stop at
    // the start instead of wrapping, as in Update: 3 steps back from index 1 marks 0.
    MarkDestination(map->GetMoveableGrid(forward ? (gridIdx + step) % count : std::max(gridIdx - step, 0)));
  }
}

void MonopolyRole::SetStartMoveState(bool moving) {
  // isMoving also serves as a hold: while it is true Update takes no step, so a roll can be set
  // before the walk may begin. Releasing it brings back the icon of the square under the token.
  isMoving = moving;
  if (!moving && grid) grid->SetGridItemIconShow(true);
}

void MonopolyRole::Halt() {
  // The map record keeps the walk as of the last square reached; the step under way is walked again next time.
  engine::Tweens::Kill(GetNode());
  // gridIdx may be one square ahead of the record here; Init reads the recorded index back.
  stepCount = 0;
  isMoving = false;
  MarkDestination(nullptr);
}

void MonopolyRole::Update() {
  if (stepCount <= 0 || isMoving || !map) return;
  const int count = map->MoveableGridsCount();
  if (count == 0) return;
  if (isFront) {
    gridIdx = gridIdx + 1 < count ? gridIdx + 1 : 0;
  } else {
    gridIdx = std::max(gridIdx - 1, 0);
  }
  // The step is counted off before the tween starts, so RoleMoveEnd sees 0 on the final square.
  --stepCount;
  MoveTo(map->GetMoveableGrid(gridIdx));
}

engine::List<engine::Vec2> MonopolyRole::WalkAhead() const {
  engine::List<engine::Vec2> squares;
  if (!map || !grid) return squares;
  squares.push_back(engine::Vec2(grid->GetNode().Position()));
  const int count = map->MoveableGridsCount();
  int index = gridIdx;
  for (int step = 0; step < stepCount && count > 0; ++step) {
    // Repeats Update's index rule on a local copy and must change along with it. During a step
    // grid is already the target, so the list begins there.
    index = isFront ? (index + 1 < count ? index + 1 : 0) : std::max(index - 1, 0);
    if (const auto square = map->GetMoveableGrid(index)) squares.push_back(engine::Vec2(square->GetNode().Position()));
  }
  return squares;
}

void MonopolyRole::MoveTo(engine::Ref<MonopolyGrid> target) {
  if (!target) return;
  isMoving = true;
  engine::Node& node = GetNode();
  roleDir = MonopolyFacing::GetRoleDir(node.Position(), target->GetNode().Position());
  if (skeletonAnim) skeletonAnim->mirrored = MonopolyFacing::IsMirrored(roleDir);
  // In front of both squares until the step ends, so that the square being left never covers the token.
  SetOrderLayer(std::max(grid ? grid->SortLayer() : 0, target->SortLayer()) + kFigureLayer);
  PlayAnimation(MonopolyFacing::AnimationFor(roleDir, true));
  // Changed only now because the layer chosen above still needs the square being left.
  grid = target;
  engine::Tweens::Kill(node);
  engine::Tweens::Move(node, target->GetNode().Position(), speedTime)
      .SetEase(ease)
      .OnComplete({this, &MonopolyRole::RoleMoveEnd});
}

void MonopolyRole::RoleMoveEnd() {
  isMoving = false;
  if (!grid) return;
  if (_mapData) {
    _mapData->SetRoleIndex(gridIdx);
    _mapData->SetWalkSteps(stepCount);
  }
  SetOrderLayer(grid->SortLayer() + kFigureLayer);
  if (gridIdx == 0) {
    // Remembers that the start was reached until the token next stops on a square that acts:
    // reaching index 0 with 3 steps left still lets the enemies move at the end of that walk.
    _isEnemyMove = true;
    // Passing the start pays it; stopping on it makes it act like any other square.
    if (stepCount > 0) grid->GetBoxReward();
  }
  if (stepCount > 0) {
    grid->PlayAnim();
    return;
  }
  MarkDestination(nullptr);
  if (grid->IsStayTrigger()) {
    grid->Interactive();
    grid->SetGridItemIconShow(false);
    if (_isEnemyMove || gridIdx == 0) {
      if (const auto controller = MonopolyManager::Instance().GameController()) {
        controller->SetMonopolyPlayerStep(gridIdx);
      }
      if (_mapData) _mapData->SetRandomRole(gridIdx);
    }
    if (const auto record = grid->GridData()) AddGridEvent(record, true);
    _isEnemyMove = false;
    PlayAnimation(MonopolyFacing::AnimationFor(roleDir, false));
    SetFollow(false);
    if (stepCount > 0) grid->PlayAnim();
  }
  // Sent for a finished walk whether or not the last square acts.
  game::event().Send(MsgType::MonopolyRoleMoveEnd);
}

void MonopolyRole::AddGridEvent(const engine::Shared<MonopolyGridData>& record, bool tip) {
  // The hint needs an unbeaten rival square with a positive battle id. One hint object is made on
  // first use and then only refreshed, until RemoveGridEvent drops it.
  if (!record || record->BelongType() != MonopolyBelongType::Opponent || record->IsBattleWin()) return;
  if (record->BattleId() <= 0) return;
  if (!_gridEvent) _gridEvent = HudManager::Instance().AddHud<MonopolyGridEvent>(&GetNode());
  if (!_gridEvent) return;
  _gridEvent->OnUpdate(record);
  if (tip) GameData::MonopolyData()->SetIsShowTipsHudItem(record->GridId(), true);
  if (const auto camera = MonopolyManager::Instance().MonopolyCamera()) _gridEvent->SetCam(camera->MapCamera());
}

void MonopolyRole::RemoveGridEvent() {
  if (!_gridEvent) return;
  HudManager::Instance().Remove(_gridEvent);
  _gridEvent = nullptr;
}

void MonopolyRole::OnBattleEnd(bool won) {
  if (!grid) return;
  const auto record = grid->GridData();
  if (!record) return;
  // The battle just fought, before a win moves the square on to its next one.
  const int battleId = record->BattleId();
  if (won) {
    record->AtkWin();
    RemoveGridEvent();
    grid->RefreshDuel();
  }
  // Logged for a loss too, where the hint stays up. Map 3 and battle 12 give "3,12".
  Analytics::game_monopoly_battle(fmt::format("{},{}", record->MapId(), battleId));
}

void MonopolyRole::SetOrderLayer(int layer) {
  if (skeletonAnim) skeletonAnim->sortingOrder = layer;
}

void MonopolyRole::PlayAnimation(const char* name) {
  if (!skeletonAnim) return;
  if (skeletonAnim->AnimationName() == name) return;
  skeletonAnim->Play(name, true);
}
