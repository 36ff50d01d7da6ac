/*
 * Shows the carried good in one of two active states: held, when Follow places it above the
 * pointer, and flying, when Update glides it to `target`. Begin starts the first, Land turns it
 * into the second, and Settle ends the flight. Settle is the one place that calls onLanded, so a
 * landing is reported once, whether it came in time or was cut short.
 */
#include "minigames/market/MarketDragItem.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/util/widgets/EngineEx.h"

#include <algorithm>
#include <utility>

void MarketDragItem::Describe(engine::Type<MarketDragItem>& type) {
  type.Base<Component>()
      .Field("iconImg", &MarketDragItem::iconImg)
      .Field("flyTime", &MarketDragItem::flyTime)
      .Field("lift", &MarketDragItem::lift)
      .Field("heldScale", &MarketDragItem::heldScale);
}

void MarketDragItem::Begin(const std::string& icon, engine::Vec2 origin) {
  // The earlier flight's callback runs here, before the new icon and place are set.
  Settle();
  if (!iconImg) iconImg = GetComponentInChildren<engine::Image>(true);
  if (iconImg) EngineEx::SetSprite(iconImg, icon);
  from = origin;
  held = true;
  GetNode().SetActive(true);
  GetNode().SetLocalScale(engine::Vec3(heldScale, heldScale, 1));
  Place(origin + engine::Vec2(0, lift));
}

void MarketDragItem::Follow(engine::Vec2 pointer) {
  if (held) Place(pointer + engine::Vec2(0, lift));
}

void MarketDragItem::Land(engine::Vec2 to, std::function<void()> done) {
  if (flying) Settle();
  held = false;
  flying = true;
  elapsed = 0;
  start = engine::Vec2(GetNode().LocalPosition());
  target = to;
  onLanded = std::move(done);
  // A flight without length ends here, which also keeps Update from dividing by zero.
  if (flyTime <= 0) Settle();
}

void MarketDragItem::Settle() {
  if (!flying) return;
  flying = false;
  Place(target);
  GetNode().SetLocalScale(engine::Vec3(1, 1, 1));
  GetNode().SetActive(false);
  // The callback may start the next drag, so it is taken out first.
  std::function<void()> done = std::move(onLanded);
  onLanded = nullptr;
  if (done) done();
}

void MarketDragItem::Update() {
  if (!flying) return;
  elapsed += engine::Time::DeltaTime();
  const float t = std::clamp(elapsed / flyTime, 0.0f, 1.0f);
  if (t >= 1) {
    Settle();
    return;
  }
  // Out fast, in soft: the good snaps towards where it goes and settles there.
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  // At half the time eased is 1 - 0.125 = 0.875, so seven eighths of the way is already done.
  Place(start + (target - start) * eased);
  // The size follows the same curve down to 1, the value Settle sets, so landing shows no jump.
  const float scale = heldScale + (1 - heldScale) * eased;
  GetNode().SetLocalScale(engine::Vec3(scale, scale, 1));
}

void MarketDragItem::Place(engine::Vec2 pos) { GetNode().SetLocalPosition(pos); }
