#pragma once

#include "engine/anim/Tweens.h"
#include "engine/ui/Widget.h"

enum class ScaleAnimation { Tween, Jelly };
ENGINE_ENUM_NAMES(ScaleAnimation, Tween, Jelly)

// One property of a node, the value it starts from and the one it goes to. The tween components and the pointer
// effects are each a set of defaults for this.
class Motion {
 public:
  enum class Property { Position, Rotation, Scale, Color };

  static Motion OfColor();
  static Motion OfPosition();
  // By `Offset` from where it starts.
  static Motion OfOffset();
  static Motion OfRotation();
  static Motion OfScale();
  static Motion OfShake(Property property);

  bool IsTween = true;  // false jumps to the end; shakes ignore it
  engine::Ref<engine::Graphic> graphic;
  engine::Ref<engine::Node> target;
  engine::Vec3 from, to;
  engine::Vec3 Offset{0, -10, 0};
  engine::Color fromColor, toColor{1, 0, 0, 1};
  float Duration = 0.1f;
  engine::Ease ease = engine::Ease::Linear;
  ScaleAnimation animationType = ScaleAnimation::Tween;
  float strength = 90;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOUt = true;

 protected:
  template <class T>
  static void DescribeMotion(engine::Type<T>& type) {
    type.Field("IsTween", &Motion::IsTween)
        .Field("graphic", &Motion::graphic)
        .Field("target", &Motion::target)
        .Field("from", &Motion::from)
        .Field("to", &Motion::to)
        .Field("Offset", &Motion::Offset)
        .Field("fromColor", &Motion::fromColor)
        .Field("toColor", &Motion::toColor)
        .Field("Duration", &Motion::Duration)
        .Field("ease", &Motion::ease)
        .Field("animationType", &Motion::animationType)
        .Field("strength", &Motion::strength)
        .Field("vibrato", &Motion::vibrato)
        .Field("randomness", &Motion::randomness)
        .Field("fadeOUt", &Motion::fadeOUt);
  }

  // What the template left unset is `own`'s.
  void FindTargets(engine::Node& own);
  // These two read and write the place and scale of `own`, but the turn of the target.
  void Capture(const engine::Node& own);
  void Rewind(engine::Node& own) const;

  // Each first stops what is running on the same object.
  engine::Tween Go() const;
  engine::Tween GoBack() const { return GoTo(from, fromColor); }
  engine::Tween Wobble(engine::Vec3 punch) const;
  void StopTweens() const;

 private:
  engine::Tween GoTo(engine::Vec3 value, engine::Color color) const;

  Property property_ = Property::Position;
  bool relative_ = false;
  bool shakes_ = false;
};
