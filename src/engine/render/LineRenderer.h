#pragma once

#include "engine/core/List.h"
#include "engine/render/Renderer.h"

namespace engine {

// A band through a row of points. Points and widths are in the node's own space, or in the world's.
class LineRenderer : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  Rect WorldBounds() const override;
  void Draw(DrawList& list) override;

  List<Vec3> positions;
  bool useWorldSpace = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor;
  Color endColor;

 private:
  Affine Placement() const;
};

}  // namespace engine
