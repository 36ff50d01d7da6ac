/*
 * Moves the sprite's texture offset by each axis's speed every frame, starting from zero.
 */
#include "game/world/effects/ModifyMatOffset.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

float Scrolled(float offset, float speed) {
  // Takes off one whole picture once the offset passes 1, or -1 when moving backwards, keeping the
  // remainder: 0.95 at speed 0.5 for 0.2 seconds gives 1.05, then 0.05.
  offset += speed * engine::Time::DeltaTime();
  if (speed > 0) return offset > 1 ? offset - 1 : offset;
  return offset < -1 ? offset + 1 : offset;
}

}  // namespace

void ModifyMatOffset::Describe(engine::Type<ModifyMatOffset>& type) {
  type.Base<Component>().Field("xSpeed", &ModifyMatOffset::xSpeed).Field("ySpeed", &ModifyMatOffset::ySpeed);
}

void ModifyMatOffset::Start() {
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
  spriteRenderer->textureOffset = {0, 0};
}

void ModifyMatOffset::Update() {
  engine::Vec2& offset = spriteRenderer->textureOffset;
  offset = {Scrolled(offset.x, xSpeed), Scrolled(offset.y, ySpeed)};
}
