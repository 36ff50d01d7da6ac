/*
 * Turns a set of defaults into tweens on one property of a node. FindTargets must come first, then
 * Capture, which stores the starting value that Rewind, GoBack and relative moves rely on. Go,
 * GoBack and Wobble stop the running tweens before they start their own.
 */
#include "framework/ui/motion/Motion.h"

using engine::Node;
using engine::Tween;
using engine::Vec3;
namespace Tweens = engine::Tweens;

Motion Motion::OfColor() {
  Motion motion;
  motion.property_ = Property::Color;
  return motion;
}

Motion Motion::OfPosition() {
  Motion motion;
  motion.to = {0, -10, 0};
  return motion;
}

Motion Motion::OfOffset() {
  Motion motion;
  motion.relative_ = true;
  return motion;
}

Motion Motion::OfRotation() {
  Motion motion;
  motion.property_ = Property::Rotation;
  motion.to = {0, 0, -45};
  return motion;
}

Motion Motion::OfScale() {
  Motion motion;
  motion.property_ = Property::Scale;
  motion.from = Vec3(1);
  motion.to = Vec3(1.5f);
  motion.Duration = 0.2f;
  return motion;
}

Motion Motion::OfShake(Property property) {
  Motion motion;
  motion.property_ = property;
  motion.shakes_ = true;
  motion.Duration = 1;
  // A scale shake takes strength 1; position and rotation keep the default of 90.
  if (property == Property::Scale) motion.strength = 1;
  return motion;
}

void Motion::FindTargets(Node& own) {
  // The graphic is settled first because an unset target falls back to the graphic's node, and to
  // the own node only when there is no graphic. A colour motion needs a graphic from here on.
  if (!graphic) graphic = own.GetComponent<engine::Graphic>();
  if (!target) target = graphic ? graphic->GetNode() : own;
}

void Motion::Capture(const Node& own) {
  switch (property_) {
    case Property::Position: from = own.LocalPosition(); break;
    // Brings each angle into the range from 0 up to 360, so -45 is stored as 315.
    case Property::Rotation: from = glm::mod(target->EulerAngles(), 360.0f); break;
    case Property::Scale: from = own.LocalScale(); break;
    case Property::Color: fromColor = graphic->GetColor(); break;
  }
}

void Motion::Rewind(Node& own) const {
  switch (property_) {
    case Property::Position: return own.SetLocalPosition(from);
    case Property::Rotation: return target->SetEulerAngles(from);
    case Property::Scale: return own.SetLocalScale(from);
    case Property::Color: return graphic->SetColor(fromColor);
  }
}

// Colour tweens hang on the graphic and the others on the target, so a tint and a move do not stop
// each other, while a move and a scale of one target do.
void Motion::StopTweens() const { property_ == Property::Color ? Tweens::Kill(*graphic) : Tweens::Kill(*target); }

Tween Motion::Go() const {
  // The offset is added to the captured start, not to the present place: from y 100 with an offset
  // of -10 each run ends at 90, however often it is played.
  if (!shakes_) return GoTo(relative_ ? from + Offset : to, toColor);
  StopTweens();
  const auto shake = property_ == Property::Position   ? Tweens::ShakePosition
                     : property_ == Property::Rotation ? Tweens::ShakeRotation
                                                       : Tweens::ShakeScale;
  return shake(*target, Duration, {strength, vibrato, randomness, fadeOUt});
}

Tween Motion::GoTo(Vec3 value, engine::Color color) const {
  StopTweens();
  // A jump is a tween of zero seconds, so callers get a tween to chain on either way.
  const float seconds = IsTween ? Duration : 0;
  switch (property_) {
    case Property::Position: return Tweens::LocalMove(*target, value, seconds);
    case Property::Rotation: return Tweens::LocalRotate(*target, value, seconds);
    case Property::Scale: return Tweens::Scale(*target, value, seconds);
    case Property::Color: break;
  }
  return Tweens::Tint(*graphic, color, seconds);
}

Tween Motion::Wobble(Vec3 punch) const {
  constexpr float kSeconds = 0.4f, kElasticity = 5;
  constexpr int kVibrato = 10;
  StopTweens();
  // The stopped tween may have left any size behind; starting from 1 makes the punch swing around
  // the natural size.
  target->SetLocalScale(Vec3(1));
  return Tweens::PunchScale(*target, punch, kSeconds, kVibrato, kElasticity);
}
