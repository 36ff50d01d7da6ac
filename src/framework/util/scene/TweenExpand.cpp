/*
 * Builds tweens for a sprite's colour or alpha and for a node's world x or y. The speed-based
 * functions measure the distance at the moment of the call, turn it into a duration with
 * TravelTime and pass that to a duration-based tween.
 */
#include "framework/util/scene/TweenExpand.h"

#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Korvel::TweenExpand {
namespace {

using engine::SpriteRenderer;
using engine::Tween;
namespace Tweens = engine::Tweens;

// The distance is unsigned, so both directions take positive time: from 2 to 8 at speed 3 is 2
// seconds. The speed has to be above zero.
float TravelTime(float from, float to, float speed) { return std::abs(to - from) / speed; }

}  // namespace

Tween DOColor(SpriteRenderer& target, engine::Color endValue, float duration) {
  const auto set = [](SpriteRenderer& sprite, engine::Color color) { sprite.color = color; };
  return Tweens::Property(target, &SpriteRenderer::color, set, endValue, duration);
}

Tween DOFade(SpriteRenderer& target, float endValue, float duration) {
  const auto get = [](SpriteRenderer& sprite) { return sprite.color.a; };
  // Writes only the alpha, so a change of red, green or blue during the fade is kept.
  const auto set = [](SpriteRenderer& sprite, float alpha) { sprite.color.a = alpha; };
  return Tweens::Property(target, get, set, endValue, duration);
}

Tween DOFadeE(SpriteRenderer& target, float endValue, float speed) {
  return DOFade(target, endValue, TravelTime(target.color.a, endValue, speed));
}

Tween DOMoveXE(engine::Node& target, float endValue, float speed, bool snapping) {
  return Tweens::MoveX(target, endValue, TravelTime(target.Position().x, endValue, speed), snapping);
}

Tween DOMoveYE(engine::Node& target, float endValue, float speed, bool snapping) {
  return Tweens::MoveY(target, endValue, TravelTime(target.Position().y, endValue, speed), snapping);
}

}  // namespace Korvel::TweenExpand
