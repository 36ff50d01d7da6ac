/*
 * Maps elapsed time to eased progress. Eased divides time by duration, answers the plain and
 * flashing eases itself and sends the others to OfFamily, which splits the ease into a family and
 * a form. In holds the accelerating shapes, and Out and InOut are built from it. Time is not
 * clamped, so shapes can be asked for values outside 0 to 1.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// From InSine to InOutBounce the eases come in threes: one accelerating shape, played in one of three forms.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
// OfFamily casts a remainder to this, so the order must match that of the eases within each three.
enum class Form { In, Out, InOut };
constexpr int kForms = 3;

struct Shape {
  Family family;
  // The amplitude for Elastic and the overshoot for Back; the others ignore it.
  float strength;
  float period;  // as a share of the stretch that the shape covers
};

float BounceOut(float t) {
  constexpr float kGravity = 7.5625f;
  const auto arc = [t](float centre, float floor) { return kGravity * (t - centre) * (t - centre) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
  // Below 1 the arcsine would be undefined.
  amplitude = std::max(amplitude, 1.0f);
  // Chosen so that the wave passes exactly through 1 at t = 1; with amplitude 1 it is a quarter
  // period.
  const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - phase) * 2 * kPi / period);
}

// The Out form is the In form turned round, except for Elastic, whose phase shift keeps its sign.
float ElasticOut(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.0f);
  const float phase = period / (2 * kPi) * std::asin(1 / amplitude);
  return amplitude * std::exp2(-10 * t) * std::sin((t - phase) * 2 * kPi / period) + 1;
}

float In(const Shape& shape, float t) {
  // Expo and Elastic do not quite reach 0 at the start: Expo would give 2^-10.
  if (t == 0 || t == 1) return t;
  switch (shape.family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    // Past the end, 1 - t * t turns negative and the root would be NaN.
    case Family::Circ: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Family::Elastic: return ElasticIn(t, shape.strength, shape.period);
    // Dips below 0 first: strength 1 at t = 0.25 gives -0.03125.
    case Family::Back: return t * t * ((shape.strength + 1) * t - shape.strength);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

float Out(const Shape& shape, float t) {
  if (shape.family == Family::Elastic && t != 0 && t != 1) return ElasticOut(t, shape.strength, shape.period);
  return 1 - In(shape, 1 - t);
}

float InOut(Shape shape, float t) {
  if (shape.family == Family::Back) shape.strength *= 1.525f;
  // Each half runs a whole shape at double speed and half height. For Quad, t = 0.25 gives 0.5 *
  // 0.5 / 2 = 0.125.
  return t < 0.5f ? In(shape, 2 * t) / 2 : (1 + Out(shape, 2 * t - 1)) / 2;
}

// Sweeps between start and end `sweeps` times, each sweep eased by `each`.
float Flash(Ease each, float t, float sweeps) {
  // Fractions of a sweep are dropped, and there is at least one. With 3 sweeps, t = 0.5 is at 1.5,
  // halfway back. An even number ends at the start value, an odd one at the end value.
  const float progress = t * std::max(1.0f, std::floor(sweeps));
  const float withinPair = std::fmod(progress, 2.0f);
  return Eased(each, withinPair <= 1 ? withinPair : 2 - withinPair);
}

float OfFamily(Ease ease, float t, float strength, float period) {
  // Index 5 gives 5 / 3 = 1, Quad, and 5 % 3 = 2, InOut.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto form = static_cast<Form>(index % kForms);
  // A period of 0 asks for the default.
  if (period == 0) period = form == Form::InOut ? 0.45f : 0.3f;
  const Shape shape{static_cast<Family>(index / kForms), strength, period};
  return form == Form::In ? In(shape, t) : form == Form::Out ? Out(shape, t) : InOut(shape, t);
}

}  // namespace

float Eased(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
  // A tween without length is already finished, and dividing by it is avoided.
  if (duration <= 0) return 1;
  const float t = time / duration;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Flash: return Flash(Ease::Linear, t, overshootOrAmplitude);
    case Ease::InFlash: return Flash(Ease::InQuad, t, overshootOrAmplitude);
    case Ease::OutFlash: return Flash(Ease::OutQuad, t, overshootOrAmplitude);
    case Ease::InOutFlash: return Flash(Ease::InOutQuad, t, overshootOrAmplitude);
    case Ease::INTERNAL_Zero: return 1;
    default: break;
  }
  const bool hasFamily = ease >= Ease::InSine && ease <= Ease::InOutBounce && ease != Ease::OutQuad;
  // OutQuad and values outside the families share the last formula, which equals 1 - (1 - t)^2:
  // 0.4375 at t = 0.25. The period arrives in units of time and becomes a share here.
  return hasFamily ? OfFamily(ease, t, overshootOrAmplitude, period / duration) : -t * (t - 2);
}

}  // namespace engine
