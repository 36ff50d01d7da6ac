/*
 * Looks up a component of a given kind on the node that a widget sits on. Each public function is
 * `Sibling` with one type filled in, and this file includes the headers that define those types,
 * which the declarations leave incomplete. Nothing is cached, so each call searches again.
 */
#include "framework/util/widgets/SelectableEx.h"

#include "engine/anim/Animator.h"
#include "engine/nav/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace SelectableEx {
namespace {

// `T` appears only in the result, so it cannot be deduced and each caller names it. The widget is
// tested before it is followed, which lets callers pass an empty one and test just the result.
template <class T>
Ref<T> Sibling(Widget widget) {
  return widget ? widget->GetComponent<T>() : nullptr;
}

}  // namespace

Ref<engine::Button> asButton(Widget widget) { return Sibling<engine::Button>(widget); }
Ref<engine::Image> asImage(Widget widget) { return Sibling<engine::Image>(widget); }
// Gives the same result as `asImage`: both names look for one component type.
Ref<engine::Image> AsRawImage(Widget widget) { return Sibling<engine::Image>(widget); }
Ref<engine::Label> asText(Widget widget) { return Sibling<engine::Label>(widget); }
Ref<engine::Canvas> asCanvas(Widget widget) { return Sibling<engine::Canvas>(widget); }
Ref<engine::Animator> asAnimator(Widget widget) { return Sibling<engine::Animator>(widget); }
// Looks for a `ClipPlayer`, whereas `asAnimator` looks for an `Animator`; a null from one says
// nothing about the other.
Ref<engine::ClipPlayer> asAnimation(Widget widget) { return Sibling<engine::ClipPlayer>(widget); }
Ref<engine::BoxCollider> asBox(Widget widget) { return Sibling<engine::BoxCollider>(widget); }
Ref<engine::Collider> asCollider(Widget widget) { return Sibling<engine::Collider>(widget); }
// The 2D names look for the same types as `asBox` and `asCollider`, so they do not tell flat
// colliders from others.
Ref<engine::BoxCollider> asBox2D(Widget widget) { return Sibling<engine::BoxCollider>(widget); }
Ref<engine::Collider> asCollider2D(Widget widget) { return Sibling<engine::Collider>(widget); }
Ref<engine::ParticleSystem> asParticleSystem(Widget widget) { return Sibling<engine::ParticleSystem>(widget); }
Ref<engine::TextInput> asInputField(Widget widget) { return Sibling<engine::TextInput>(widget); }
Ref<engine::Toggle> asToggle(Widget widget) { return Sibling<engine::Toggle>(widget); }
Ref<engine::Dropdown> asDropdown(Widget widget) { return Sibling<engine::Dropdown>(widget); }
Ref<engine::Slider> asSlider(Widget widget) { return Sibling<engine::Slider>(widget); }
Ref<engine::ScrollView> asScrollView(Widget widget) { return Sibling<engine::ScrollView>(widget); }
Ref<engine::SpriteRenderer> asSpriteRenderer(Widget widget) { return Sibling<engine::SpriteRenderer>(widget); }

}  // namespace SelectableEx
