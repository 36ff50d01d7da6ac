/*
 * Scrolls a strip of cells to the right or downwards. Update moves the content node, and once the
 * cell in `cur` has passed the far edge, ChangeCur puts it behind its successor, which is watched
 * next. The view's size is read once, in Start, and only the far edge is tested, so `speed` has to
 * be positive.
 */
#include "game/roles/movers/LoopMove.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"

using engine::Vec3;

void LoopMove::Describe(engine::Type<LoopMove>& type) {
  type.Base<Component>()
      .WithRect()
      .Field("speed", &LoopMove::speed)
      .Field("vertical", &LoopMove::_vertical)
      .Field("startOffset", &LoopMove::startOffset)
      .Field("cellSize", &LoopMove::cellSize)
      .Required("loopList", &LoopMove::loopList)
      .Action("Arrange", &LoopMove::Arrange);
}

void LoopMove::Start() {
  size = GetNode().GetOrAddComponent<engine::RectTransform>()->Size();
  UpdatePosList();
  _content = GetNode().Child(0);
  // Arrange puts the last cell furthest along the way of travel, so it is the first to leave.
  cur = loopList.back();
}

void LoopMove::Arrange() {
  for (int i = 0; i < loopList.Count(); ++i) {
    loopList[i]->SetLocalPosition(_vertical ? Vec3(0, startOffset - cellSize.y * i, 0)
                                            : Vec3(startOffset + cellSize.x * i, 0, 0));
  }
}

void LoopMove::UpdatePosList() {
  posList.clear();
  for (const auto& cell : loopList) posList.push_back(cell->LocalPosition());
}

engine::Ref<engine::Node> LoopMove::GetNext(engine::Ref<engine::Node> cell) const {
  return loopList[(loopList.IndexOf(cell) + 1) % loopList.Count()];
}

void LoopMove::ChangeCur(engine::Ref<engine::Node> preItem) {
  cur = GetNext(preItem);
  const Vec3 behind = _vertical ? Vec3(0, cellSize.y, 0) : Vec3(-cellSize.x, 0, 0);
  // Placed from the successor's position, not at a fixed one, so a frame's overshoot does not
  // change the spacing.
  if (preItem) preItem->SetLocalPosition(cur->LocalPosition() + behind);
}

void LoopMove::Update() {
  if (!cur) return;
  const Vec3 way = _vertical ? Vec3(0, -1, 0) : Vec3(1, 0, 0);
  _content->SetLocalPosition(_content->LocalPosition() + way * speed * engine::Time::DeltaTime());

  const Vec3 cell = _content->LocalPosition() + cur->LocalPosition();
  // The limit lies half a cell beyond the edge: with a view 100 wide and cells 20 wide, a cell is
  // moved once its position passes 110.
  if (_vertical ? cell.y + cellSize.y / 2 < -size.y : cell.x - cellSize.x / 2 > size.x) ChangeCur(cur);
}
