#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Coarse bands of depth, back to front. They outrank sorting orders.
enum class SortingLayer { Background, Floor, Default, Effects, Overlay };
ENGINE_ENUM_NAMES(SortingLayer, Background, Floor, Default, Effects, Overlay)

// A component with a place in the drawing order: by layer, then by order, then from large z to small, then as in the
// hierarchy.
class Sortable : public Component {
 public:
  static void Describe(Type<Sortable>& type);

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

// Something that cameras draw. Its methods are called only for frames that are drawn, and must not change the graph.
class Renderer : public Sortable {
 public:
  // A box round all that it draws. What is out of view is not asked to draw.
  virtual Rect WorldBounds() const = 0;
  // Starts with no effect or clipping, and sets its own transform.
  virtual void Draw(DrawList& list) = 0;
  // True when it draws the renderers below its node itself, as a canvas does.
  virtual bool DrawsChildren() const { return false; }

 protected:
  // From design pixels about the node to the world. The interface is laid out in design pixels already.
  Affine PixelsToWorld() const;
};

// Makes the renderers at and below its node sort among themselves, and as one against all others.
class SortingGroup : public Sortable {};

}  // namespace engine
