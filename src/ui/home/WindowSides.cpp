/*
 * Widens its node's rectangle by half the difference between the window's reach and the screen's
 * width, checking for a change on every update.
 */
#include "ui/home/WindowSides.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/update/UpdateSystem.h"

void WindowSides::Describe(engine::Type<WindowSides>& type) { type.Base<UIBind>(); }

void WindowSides::OnEnable() {
  OnUpdate();
  game::update().Add(this);
}

void WindowSides::OnDisable() { game::update().Remove(this); }

// A window can be resized at any time.
void WindowSides::OnUpdate() {
  const float side = (engine::Screen::Reach().Width() - static_cast<float>(engine::Screen::kWidth)) / 2;
  const engine::Ref<engine::RectTransform> rect = GetNode().GetRect();
  // Without a rectangle `side_` keeps its old value, so the next update tries again.
  if (side == side_ || !rect) return;
  side_ = side;
  // With a reach 200 wider than the screen, the left offset is -100 and the right one 100; the
  // vertical offsets are kept.
  rect->SetOffsets({-side, rect->OffsetMin().y}, {side, rect->OffsetMax().y});
}
