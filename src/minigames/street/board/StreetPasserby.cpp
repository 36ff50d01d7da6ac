/*
 * Keeps a figure walking between two points in a loop of callbacks. Start waits out the first
 * delay, Walk starts a tween, the tween's end turns the direction round and starts a rest, and the
 * rest leads back into Walk. The drawing order is renewed on each step of the tween.
 */
#include "minigames/street/board/StreetPasserby.h"

#include "engine/anim/Tweens.h"
#include "engine/anim/WorldFigure.h"
#include "engine/scene/Node.h"
#include "minigames/street/board/MonopolyRole.h"

#include <cmath>

namespace {

// Drawing order from the height on the screen, as the board's squares have it.
int OrderAt(float y) { return static_cast<int>(std::lround(-y * 100)) + 2050; }

}  // namespace

void StreetPasserby::Describe(engine::Type<StreetPasserby>& type) {
  type.Base<Component>()
      .Field("to", &StreetPasserby::to)
      .Field("speed", &StreetPasserby::speed)
      .Field("rest", &StreetPasserby::rest)
      .Field("delay", &StreetPasserby::delay)
      .Field("body", &StreetPasserby::body);
}

void StreetPasserby::Start() {
  // The way back ends here, so it is taken before the first walk moves the node.
  _from = GetNode().LocalPosition();
  if (body) {
    body->Play("idle", true);
    // Lower on the screen draws in front: a height of 1.5 gives 1900, and -1.5 gives 2200.
    body->sortingOrder = OrderAt(GetNode().Position().y);
  }
  StartRoutine(WaitThenWalk(delay));
}

engine::Routine StreetPasserby::WaitThenWalk(float seconds) {
  co_await engine::WaitSeconds(seconds);
  Walk();
}

void StreetPasserby::Walk() {
  engine::Node& node = GetNode();
  const engine::Vec3 start = node.LocalPosition();
  const engine::Vec3 target = _outward ? engine::Vec3(to.x, to.y, start.z) : _from;
  const float distance = std::hypot(target.x - start.x, target.y - start.y);
  if (body) {
    const DestinationDir dir = MonopolyFacing::GetRoleDir(start, target);
    body->mirrored = MonopolyFacing::IsMirrored(dir);
    body->Play(MonopolyFacing::AnimationFor(dir, true), true);
  }
  // At a speed of 0.9, 4.5 units take 5 seconds. The floor keeps the duration above zero when both
  // ends coincide.
  engine::Tweens::LocalMove(node, target, std::max(distance / speed, 0.1f))
      .SetEase(engine::Ease::Linear)
      .OnUpdate({this, &StreetPasserby::OnStep})
      .OnComplete({this, &StreetPasserby::OnArrived});
}

void StreetPasserby::OnStep() {
  if (body) body->sortingOrder = OrderAt(GetNode().Position().y);
}

void StreetPasserby::OnArrived() {
  _outward = !_outward;
  if (body) body->Play("idle", true);
  StartRoutine(WaitThenWalk(rest));
}
