#include "engine/anim/Tweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/services/Random.h"
#include "engine/ui/Widget.h"

namespace engine::Tweens {
namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween Place(Node& node, Getter get, Setter set, Vec3 to, float duration) {
  return Property(node, get, set, to, duration);
}

// `value` is a field of `target`.
template <class T>
Tween Field(Object& target, T& value, T to, float duration) {
  return Property(
      target, [&value](Object&) { return value; }, [&value](Object&, T now) { value = now; }, to, duration);
}

Tween MoveAlong(int axis, Node& node, float to, float duration, bool snapping) {
  const auto get = [axis](Node& moved) { return moved.Position()[axis]; };
  const auto set = [axis, snapping](Node& moved, float value) {
    Vec3 position = moved.Position();
    position[axis] = snapping ? std::nearbyint(value) : value;
    moved.SetPosition(position);
  };
  return Property(node, get, set, to, duration);
}

// Sets a property to what `valueAt` makes of its first value and the tween's progress.
template <class ValueAt>
Tween Relative(Node& node, Getter get, Setter set, float duration, ValueAt valueAt) {
  return {node, duration, [&node, get, set, valueAt, from = std::optional<Vec3>()](float t) mutable {
            if (!from) from = (node.*get)();
            (node.*set)(valueAt(*from, t));
          }};
}

int SwingCount(int vibrato, float duration) { return std::max(2, ToInt(vibrato * duration)); }

// Swings a property out to each offset in turn, and back to where it began.
Tween Swing(Node& node, Getter get, Setter set, float duration, std::vector<Vec3> offsets) {
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  const auto valueAt = [offsets](Vec3 from, float t) {
    const int swings = static_cast<int>(offsets.size()) - 1;
    const float progress = Clamp01(t) * swings;
    const int swing = std::min(ToInt(progress), swings - 1);
    return from + Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, progress - swing));
  };
  return Relative(node, get, set, duration, valueAt).SetEase(Ease::Linear);
}

std::vector<Vec3> ShakeOffsets(const Shake& shake, float duration) {
  const int swings = SwingCount(shake.vibrato, duration);
  std::vector<Vec3> offsets;
  float degrees = Random::Side().Range(0.0f, 360.0f);
  for (int i = 0; i < swings - 1; ++i) {
    const float reach = shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / swings : 1);
    offsets.push_back(reach * Vec3(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad), 0));
    degrees += 180 + Random::Side().Range(-shake.randomness, shake.randomness);
  }
  return offsets;
}

}  // namespace

Tween Tint(Graphic& graphic, Color to, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Tint(SpriteRenderer& sprite, Color to, float duration) { return Field(sprite, sprite.color, to, duration); }

Tween Fade(Graphic& graphic, float to, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Fade(SpriteRenderer& sprite, float to, float duration) { return Field(sprite, sprite.color.a, to, duration); }

Tween Fade(CanvasGroup& group, float to, float duration) { return Field(group, group.alpha, to, duration); }

Tween Move(Node& node, Vec3 to, float duration) {
  return Place(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveX(Node& node, float to, float duration, bool snapping) { return MoveAlong(0, node, to, duration, snapping); }

Tween MoveY(Node& node, float to, float duration, bool snapping) { return MoveAlong(1, node, to, duration, snapping); }

Tween LocalMove(Node& node, Vec3 to, float duration) {
  return Place(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween AnchoredMove(Node& node, Vec2 to, float duration) {
  const auto get = [](Node& moved) { return moved.GetRect()->AnchoredPosition(); };
  const auto set = [](Node& moved, Vec2 position) { moved.GetRect()->SetAnchoredPosition(position); };
  return Property(node, get, set, to, duration);
}

Tween Scale(Node& node, Vec3 to, float duration) {
  return Place(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween LocalRotate(Node& node, Vec3 toDegrees, float duration) {
  return Relative(
      node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, duration, [to = toDegrees](Vec3 from, float t) {
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)) * t;
      });
}

Tween LocalRotateBy(Node& node, float degrees, float duration) {
  return Relative(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, duration,
                  [degrees](Vec3 from, float t) { return from + Vec3(0, 0, degrees * t); });
}

Tween PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(vibrato, duration);
  std::vector<Vec3> offsets;
  for (int i = 0; i < swings - 1; ++i) {
    offsets.push_back(punch * (1 - static_cast<float>(i) / swings) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Swing(node, &Node::LocalScale, &Node::SetLocalScale, duration, std::move(offsets));
}

Tween PunchScaleAfresh(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  Kill(node);
  node.SetLocalScale(Vec3(1));
  return PunchScale(node, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Node& node, float duration, const Shake& shake) {
  return Swing(node, &Node::LocalPosition, &Node::SetLocalPosition, duration, ShakeOffsets(shake, duration));
}

Tween ShakeRotation(Node& node, float duration, const Shake& shake) {
  std::vector<Vec3> offsets = ShakeOffsets(shake, duration);
  for (Vec3& offset : offsets) offset = {0, 0, offset.x};
  return Swing(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, duration, std::move(offsets));
}

Tween ShakeScale(Node& node, float duration, const Shake& shake) {
  return Swing(node, &Node::LocalScale, &Node::SetLocalScale, duration, ShakeOffsets(shake, duration));
}

}  // namespace engine::Tweens
