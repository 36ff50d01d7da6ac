/*
 * Runs bursts of icons from a start point to a target node. Play takes nodes from the pool and
 * records a flight for each; while the component is enabled, OnUpdate moves the flights, and one
 * that comes within _deadDistance goes back to the pool and is announced by an event. A flight
 * bursts out along its own random heading, may then stand still for its random wait, and turns
 * toward the target as time passes.
 */
#include "ui/rewards/FlyCell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/MsgType.h"
#include "framework/core/update/UpdateSystem.h"
#include "framework/util/widgets/EngineEx.h"

using engine::Node;
using engine::Vec3;

namespace {

float Pick(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

// Degrees from the positive x axis; straight left is -180.
float HeadingOf(Vec3 way) {
  // The sign is put back by hand from way.y: (-1, 1) gives 135 and (0, -1) gives -90.
  const float degrees = std::abs(std::atan2(way.y, way.x)) * engine::kRadToDeg;
  return way.y > 0 ? degrees : -degrees;
}

Vec3 WayLeft(const FlyCellData& flight) { return flight._endPos - flight.FlyObj->Position(); }

void SetIcon(Node& node, const std::string& icon) {
  if (const auto image = node.GetComponent<engine::Image>()) {
    EngineEx::SetSprite(image, icon);
  } else {
    EngineEx::SetSprite(node.GetComponent<engine::SpriteRenderer>(), icon);
  }
}

}  // namespace

void FlyCell::Describe(engine::Type<FlyCell>& type) {
  type.Field("_randomWait", &FlyCell::_randomWait)
      .Field("_randomAngle", &FlyCell::_randomAngle)
      .Field("_randomSpeed", &FlyCell::_randomSpeed)
      .Required("_curve", &FlyCell::_curve)
      .Field("_boomTime", &FlyCell::_boomTime)
      .Field("_deadDistance", &FlyCell::_deadDistance)
      .Field("rotate", &FlyCell::rotate)
      .Required("template", &FlyCell::template_)
      .Field("flyType", &FlyCell::flyType)
      .Field("_endSkewPos", &FlyCell::_endSkewPos)
      .Field("maxCount", &FlyCell::maxCount);
}

void FlyCell::Awake() { pool.CreatePool(template_); }

void FlyCell::OnEnable() { game::update().Add(this); }

void FlyCell::OnDisable() { game::update().Remove(this); }

void FlyCell::Play(Node& target, Vec3 start, const std::string& icon, int count) {
  const Vec3 end = target.Position() + _endSkewPos;
  // Caps the icons, not the gain: a count of 25 with the default maxCount sends 10.
  for (int i = 0; i < std::min(maxCount, count); ++i) {
    const engine::Ref<Node> node = pool.Spawn();
    // The random angle is added to the direct heading, so a pick of 30 toward a target straight
    // up, at 90, starts at 120.
    const float heading = Pick(_randomAngle) + HeadingOf(end - start);
    node->SetActive(true);
    node->SetPosition(start);
    node->SetLocalRotation(rotate ? heading : 0);
    SetIcon(*node, icon);
    _flyDatas.push_back({.FlyObj = node,
                         .EndFTransform = &target,
                         ._endPos = end,
                         ._randomAngle = heading,
                         ._randomSpeed = Pick(_randomSpeed),
                         ._randomWait = Pick(_randomWait)});
  }
}

void FlyCell::Kill() {
  while (Count() > 0) Remove(Count() - 1);
}

void FlyCell::OnUpdate() {
  // A listener may end other flights, hence the bound on every step.
  for (int i = Count() - 1; i >= 0; i = std::min(i, Count()) - 1) {
    Move(_flyDatas[i], engine::Time::DeltaTime());
    const Vec3 way = WayLeft(_flyDatas[i]);
    if (std::hypot(way.x, way.y) > _deadDistance) continue;

    // Copied first, because Remove erases the entry that holds it.
    const engine::Ref<Node> target = _flyDatas[i].EndFTransform;
    Remove(i);
    // Counted after the removal, so the last arrival sends ItemFlyOver in place of ItemFly.
    if (Count() > 0) {
      game::event().Send(MsgType::ItemFly, flyType, target);
    } else {
      game::event().Send(MsgType::ItemFlyOver, flyType, engine::Ref<FlyCell>(this));
    }
  }
}

void FlyCell::Move(FlyCellData& flight, float dt) const {
  Node& icon = *flight.FlyObj;
  const Vec3 way = WayLeft(flight);
  // t2 is the weight of the blend below. At 0 it keeps the random heading; at 0.5 a start of 90
  // with the target at 0 gives 45.
  if (flight.t > _boomTime) flight.t2 += dt;
  const float heading = engine::Lerp(flight._randomAngle, HeadingOf(way), flight.t2);
  if (rotate) icon.SetLocalRotation(heading);

  flight.t += dt;
  // A waiting icon stays put while t and t2 go on growing, so it sets off already turned toward
  // the target, at the curve's value for its age.
  if (flight.t > _boomTime && flight._randomWait > 0) {
    flight._randomWait -= dt;
    return;
  }

  const float step = _curve.Evaluate(flight.t) * flight._randomSpeed * dt;
  // Lands exactly on the end when one step would reach it; a fast icon could otherwise jump past
  // without coming within _deadDistance.
  if (std::hypot(way.x, way.y, way.z) <= step) return icon.SetPosition(flight._endPos);
  const float radians = heading * engine::kDegToRad;
  icon.SetPosition(icon.Position() + Vec3(std::cos(radians), std::sin(radians), 0) * step);
}

void FlyCell::Remove(int index) {
  const engine::Ref<Node> icon = _flyDatas[index].FlyObj;
  _flyDatas.erase(_flyDatas.begin() + index);
  pool.Recycle(icon);
  icon->SetActive(false);
}
