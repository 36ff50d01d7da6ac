/*
 * Declares the lookups that lead from one widget to other components on its node, so that code
 * holding a single reference can reach the rest. Results can be null and need a test before use.
 */
#pragma once

#include "engine/core/Ref.h"

namespace engine {
// Forward declarations are enough for the signatures below and keep the component headers out of
// every file that includes this one. A caller that uses a returned component includes that
// component's own header.
class Animator;
class BoxCollider;
class Button;
class Canvas;
class ClipPlayer;
class Collider;
class Dropdown;
class Image;
class Label;
class ParticleSystem;
class ScrollView;
class Selectable;
class Slider;
class SpriteRenderer;
class TextInput;
class Toggle;
}  // namespace engine

// The other components on the node of a widget; null when it has none of the kind, or is not live.
namespace SelectableEx {

using engine::Ref;
using Widget = Ref<engine::Selectable>;

// True in the same case in which the lookups below return null without searching.
inline bool IsNull(Widget widget) { return !widget; }

Ref<engine::Button> asButton(Widget widget);
Ref<engine::Image> asImage(Widget widget);
Ref<engine::Image> AsRawImage(Widget widget);
Ref<engine::Label> asText(Widget widget);
Ref<engine::Canvas> asCanvas(Widget widget);
Ref<engine::Animator> asAnimator(Widget widget);
Ref<engine::ClipPlayer> asAnimation(Widget widget);
Ref<engine::BoxCollider> asBox(Widget widget);
Ref<engine::Collider> asCollider(Widget widget);
Ref<engine::BoxCollider> asBox2D(Widget widget);
Ref<engine::Collider> asCollider2D(Widget widget);
Ref<engine::ParticleSystem> asParticleSystem(Widget widget);
Ref<engine::TextInput> asInputField(Widget widget);
Ref<engine::Toggle> asToggle(Widget widget);
Ref<engine::Dropdown> asDropdown(Widget widget);
Ref<engine::Slider> asSlider(Widget widget);
Ref<engine::ScrollView> asScrollView(Widget widget);
Ref<engine::SpriteRenderer> asSpriteRenderer(Widget widget);

}  // namespace SelectableEx
