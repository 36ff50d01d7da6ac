#pragma once

#include "engine/anim/Tween.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

// Tweens of sprites and nodes. Those ending in E take a speed, in units a second, in place of a duration.
namespace Korvel::TweenExpand {

engine::Tween DOColor(engine::SpriteRenderer& target, engine::Color endValue, float duration);
engine::Tween DOFade(engine::SpriteRenderer& target, float endValue, float duration);
engine::Tween DOFadeE(engine::SpriteRenderer& target, float endValue, float speed);
// In the world. `snapping` keeps to whole units.
engine::Tween DOMoveXE(engine::Node& target, float endValue, float speed, bool snapping = false);
engine::Tween DOMoveYE(engine::Node& target, float endValue, float speed, bool snapping = false);

}  // namespace Korvel::TweenExpand
