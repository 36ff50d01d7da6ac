/*
 * Describes the sorting fields and finds the scale at which a renderer's design pixels reach the
 * world.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

void Sortable::Describe(Type<Sortable>& type) {
  type.Base<Component>().Field("sortingLayer", &Sortable::sortingLayer).Field("sortingOrder", &Sortable::sortingOrder);
}

Affine Renderer::PixelsToWorld() const {
  const Affine& world = GetNode().LocalToWorld();
  // The walk starts at the node itself, so a rect there or on any ancestor leaves the scale alone.
  for (const Node* node = &GetNode(); node; node = node->ParentNode()) {
    if (node->RectOrNull()) return world;
  }
  // Only the axes shrink; the origin is already a world position.
  return {world.x / Sprite::kPixelsPerUnit, world.y / Sprite::kPixelsPerUnit, world.origin};
}

}  // namespace engine
