#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The good in the player's hand: it rides under the pointer, a little lifted, and when let go it either settles
// on the shelf that takes it or flies back to the cell it came from.
class MarketDragItem : public engine::Component {
 public:
  static void Describe(engine::Type<MarketDragItem>& type);

  // Picks up a good drawn with `icon` from a point of the parent's plane.
  void Begin(const std::string& icon, engine::Vec2 from);
  // The pointer, in the parent's plane.
  void Follow(engine::Vec2 pointer);
  // Lets go: the good glides to `target` (the cell that takes it, or the one it came from), then hides and calls
  // `done`. Letting go again before it lands finishes the earlier flight first.
  void Land(engine::Vec2 target, std::function<void()> done);
  // Ends a flight at once, as if it had landed.
  void Settle();

  bool IsHeld() const { return held; }
  bool IsFlying() const { return flying; }
  engine::Vec2 From() const { return from; }
  float FlyTime() const { return flyTime; }

 private:
  void Update() override;
  void Place(engine::Vec2 pos);

  engine::Ref<engine::Image> iconImg;
  float flyTime = 0.14f;  // seconds of the glide to a shelf or back
  float lift = 24;        // design pixels above the pointer, so the finger does not hide the good
  float heldScale = 1.15f;

  bool held = false;
  bool flying = false;
  float elapsed = 0;
  engine::Vec2 from{};
  engine::Vec2 start{};
  engine::Vec2 target{};
  std::function<void()> onLanded;
};
