/*
 * Moves one enemy figure around the ring, one tween per step. SetMoveStep draws a hop and books
 * the enemy on its destination in the records before the figure moves; Update then spends
 * stepCount square by square, MoveTo tweens, and MoveEnd either leaves the next step to Update or
 * calls OnArrive. Init comes before ResetToMap, which places the figure by the gridIdx and isFront
 * that Init set. While a hop runs, grid is already the destination, but gridIdx is the square of
 * the current step.
 */
#include "minigames/street/board/MonopolyPlayer.h"

#include "data/config/GameDataHelp.h"
#include "data/save/records/StreetMapRecords.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/WorldFigure.h"
#include "engine/scene/Node.h"
#include "engine/services/Random.h"
#include "minigames/street/MonopolyGameController.h"
#include "minigames/street/MonopolyManager.h"
#include "minigames/street/MonopolyMapMgr.h"
#include "minigames/street/StreetTypes.h"
#include "minigames/street/board/MonopolyGrid.h"
#include "minigames/street/board/MonopolyMap.h"
#include "minigames/street/board/MonopolyRole.h"

namespace {

constexpr int kMaxHop = 6;

}  // namespace

void MonopolyPlayer::Describe(engine::Type<MonopolyPlayer>& type) {
  type.Base<Component>()
      .Field("speedTime", &MonopolyPlayer::speedTime)
      .Field("skeletonAnim", &MonopolyPlayer::skeletonAnim);
}

void MonopolyPlayer::Init(engine::Shared<MonopolyEnemyRole> enemy, const std::string& look, int ringIndex,
                          const std::string& act) {
  _enemyRole = std::move(enemy);
  _act = act;
  const int roleId = _enemyRole ? _enemyRole->RoleId() : 0;
  // The comparison needs the previous _roleId, so that field is overwritten only further down. A
  // figure set up again for the same role keeps its loaded look and just changes animation.
  if (skeletonAnim && roleId == _roleId && !skeletonAnim->LookName().empty()) {
    PlayAnimation(_act, true, 1);
  } else {
    ReloadSkeletonDataAsset(look);
  }
  stepCount = 0;
  _isMoving = false;
  isFront = true;
  _roleId = roleId;
  gridIdx = ringIndex;
  GetNode().SetActive(true);
  if (skeletonAnim) skeletonAnim->visible = true;
  SetPlayerDir(roleDir);
}

void MonopolyPlayer::ReloadSkeletonDataAsset(const std::string& look) {
  if (!skeletonAnim) return;
  const float speed = skeletonAnim->AnimationName().empty() ? 1 : skeletonAnim->Speed();
  if (!engine::Figure::HasLook(look)) {
    engine::Log::Error("SkeletonDataAsset Is Null ==> {}", look);
    return;
  }
  skeletonAnim->SetLook(look);
  skeletonAnim->Play(_act, true, speed);
}

float MonopolyPlayer::PlayAnimation(const std::string& name, bool loop, float speed) {
  if (!skeletonAnim || name.empty()) return 0;
  // Asking again for what already plays returns 0 and does not restart it, so the walk cycle runs
  // on from step to step.
  if (skeletonAnim->AnimationName() == name && skeletonAnim->Speed() == speed) return 0;
  if (!skeletonAnim->HasAnimation(name)) {
    skeletonAnim->Play("idle", true, speed);
    return 0;
  }
  return skeletonAnim->Play(name, loop, speed);
}

// Falls back from the configured sub_id to the square's own id, and without a square to the ring
// index plus one: gridIdx 4 gives 5.
int MonopolyPlayer::GridId() const {
  if (grid && grid->Cfg()) return grid->Cfg()->sub_id;
  return grid ? grid->GridId() : gridIdx + 1;
}

void MonopolyPlayer::SetMoveStep(int tokenIndex, bool forward) {
  if (stepCount > 0 || !_enemyRole || !_enemyRole->IsMove() || !_map) return;
  if (tokenIndex == gridIdx) return;
  const int count = _map->MoveableGridsCount();
  if (count == 0) return;
  _diceList.clear();
  // Collects the hop lengths that end on a free square, wrapping past the end of the ring: with 20
  // squares and gridIdx 17, i = 4 gives 21, so index 1. The start at index 0, the token's square,
  // occupied squares, rival squares and random events are left out.
  for (int i = 1; i <= kMaxHop; ++i) {
    int index = gridIdx + i;
    if (index >= count) index -= count;
    if (index == 0 || index == tokenIndex) continue;
    const auto square = _map->GetMoveableGrid(index);
    const auto record = square ? square->GridData() : nullptr;
    if (!record) continue;
    if (!record->RoleIdList().empty()) continue;
    if (record->BelongType() == MonopolyBelongType::Opponent) continue;
    if (record->Type() == static_cast<int>(MonopolyGrid::GridType::RandomEvent)) continue;
    _diceList.push_back(i);
  }
  const int steps = _diceList.empty() ? 0 : engine::Random::Pick(_diceList);
  stepCount = steps;
  isFront = forward;
  if (steps == 0) return;
  int destination = gridIdx + steps;
  if (destination >= count) destination -= count;
  // The enemy leaves one square's list and joins the other's before the save, so the records
  // already hold the end of the hop while the figure is still walking.
  if (const auto from = _map->GetMoveableGrid(gridIdx); from && from->GridData()) {
    from->GridData()->RoleIdList().Remove(_enemyRole);
  }
  grid = _map->GetMoveableGrid(destination);
  if (grid && grid->GridData()) grid->GridData()->RoleIdList().push_back(_enemyRole);
  MonopolyMapMgr::Instance().OnSave();
}

void MonopolyPlayer::ResetToMap(engine::Ref<MonopolyMap> newMap) {
  _map = newMap;
  if (!_map || _map->MoveableGridsCount() == 0) return;
  const int count = _map->MoveableGridsCount();
  int index = count - 1;
  // An index beyond this map's ring falls back to the start: gridIdx 25 on 20 squares becomes 0.
  // With isFront false the last square is taken whatever gridIdx was.
  if (isFront) index = gridIdx < count ? std::max(gridIdx, 0) : 0;
  gridIdx = index;
  grid = _map->GetMoveableGrid(index);
  if (!grid) return;
  GetNode().SetPosition(grid->GetNode().Position());
  SetSortingOrder(grid->GridMonsterLayer());
}

void MonopolyPlayer::StartMove() {
  if (stepCount > 0) _isMoving = false;
}

void MonopolyPlayer::SetSortingOrder(int layer) {
  if (skeletonAnim) skeletonAnim->sortingOrder = layer;
}

void MonopolyPlayer::Update() {
  if (stepCount <= 0 || _isMoving || !_map) return;
  const int count = _map->MoveableGridsCount();
  if (count == 0) return;
  gridIdx = isFront ? (gridIdx + 1 < count ? gridIdx + 1 : 0) : std::max(gridIdx - 1, 0);
  --stepCount;
  MoveTo(_map->GetMoveableGrid(gridIdx));
}

void MonopolyPlayer::MoveTo(engine::Ref<MonopolyGrid> target) {
  if (!target) return;
  _isMoving = true;
  engine::Node& node = GetNode();
  SetPlayerDir(MonopolyFacing::GetRoleDir(node.Position(), target->GetNode().Position()));
  // gridIdx has already advanced, so on a forward step the square being left is the one before it,
  // or the last one when gridIdx is 0. The higher layer of the two keeps the figure in front of
  // both.
  const auto from = _map->GetMoveableGrid(gridIdx == 0 ? _map->MoveableGridsCount() - 1 : gridIdx - 1);
  SetSortingOrder(std::max(from ? from->GridMonsterLayer() : 0, target->GridMonsterLayer()));
  PlayAnimation(MonopolyFacing::AnimationFor(roleDir, true), true, 1);
  engine::Tweens::Kill(node);
  engine::Tweens::Move(node, target->GetNode().Position(), speedTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete({this, &MonopolyPlayer::MoveEnd});
}

void MonopolyPlayer::MoveEnd() {
  _isMoving = false;
  if (const auto square = _map ? _map->GetMoveableGrid(gridIdx) : nullptr) SetSortingOrder(square->GridMonsterLayer());
  if (stepCount > 0) return;
  OnArrive();
}

void MonopolyPlayer::OnArrive() {
  PlayAnimation(MonopolyFacing::AnimationFor(roleDir, false), true, 1);
  const auto square = _map ? _map->GetMoveableGrid(gridIdx) : nullptr;
  const auto record = square ? square->GridData() : nullptr;
  if (!square || !record || !_enemyRole) return;
  // Only a Mischief enemy stopping on a neutral square that belongs to the player goes further.
  // Its gold becomes the first value of param1, or 0 when there is none, and a figure without gold
  // is handed back to the controller.
  if (square->Type() != MonopolyGrid::GridType::NeutralGrid || record->BelongType() != MonopolyBelongType::Player ||
      _enemyRole->Type() != static_cast<int>(EnumMonopolyRoleType::Mischief)) {
    return;
  }
  const auto cfg = square->Cfg();
  _enemyRole->SetGold(cfg && !cfg->param1.empty() ? cfg->param1[0] : 0);
  if (_enemyRole->Gold() <= 0) {
    if (const auto controller = MonopolyManager::Instance().GameController()) {
      controller->RecycleMonopolyPlayerItem(engine::Ref<MonopolyPlayer>(this));
    }
  }
}

void MonopolyPlayer::SetPlayerDir(DestinationDir dir) {
  roleDir = dir;
  if (skeletonAnim) skeletonAnim->mirrored = MonopolyFacing::IsMirrored(dir);
}
