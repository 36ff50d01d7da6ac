#pragma once

#include <optional>

#include "engine/anim/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class SpriteRenderer;

// How a shake goes: `vibrato` swings a second, each up to `randomness` degrees off the straight way back.
struct Shake {
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

// The usual tweens. Each starts from the value it finds at its first step. The target is the first argument; for
// whatever moves, turns or scales, that is the node.
namespace Tweens {

// Hands `set` the values from one to another.
template <class T>
Tween Value(const Object& target, T from, std::type_identity_t<T> to, float duration,
            std::type_identity_t<Delegate<void(T)>> set) {
  return {target, duration, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); }};
}

// Takes any property to a value: Property(slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.3f).
template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float duration) {
  return {target, duration, [&target, get, set, to, from = std::optional<T>()](float t) mutable {
            if (!from) from = std::invoke(get, target);
            std::invoke(set, target, t == 1 ? to : LerpUnclamped(*from, to, t));
          }};
}

Tween Tint(Graphic& graphic, Color to, float duration);
Tween Tint(SpriteRenderer& sprite, Color to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween Fade(SpriteRenderer& sprite, float to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);

// In the world. `snapping` keeps to whole units.
Tween Move(Node& node, Vec3 to, float duration);
Tween MoveX(Node& node, float to, float duration, bool snapping = false);
Tween MoveY(Node& node, float to, float duration, bool snapping = false);
Tween LocalMove(Node& node, Vec3 to, float duration);
// The anchored position of the node's rectangle.
Tween AnchoredMove(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, Vec3 to, float duration);
// The shortest way round on each axis.
Tween LocalRotate(Node& node, Vec3 toDegrees, float duration);
// By exactly this much, which may be several turns.
Tween LocalRotateBy(Node& node, float degrees, float duration);

// Springs out by `punch` and settles back. `elasticity`, from 0 to 1, is how far it swings past where it began.
Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// The same from the node's own size, for a punch that may come again before the last has settled: what still springs
// on the node stops, and the new punch starts from scale 1 rather than from mid-swing.
Tween PunchScaleAfresh(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
// These end where they began.
Tween ShakePosition(Node& node, float duration, const Shake& shake);
Tween ShakeRotation(Node& node, float duration, const Shake& shake);
Tween ShakeScale(Node& node, float duration, const Shake& shake);

}  // namespace Tweens
}  // namespace engine
