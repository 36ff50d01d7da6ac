#include "engine/anim/UiFigure.h"

namespace engine {
namespace {

// In the pose's pixels: from under the shadow to the top of a chef's hat.
constexpr float kBelowFeet = 15;
constexpr float kFullHeight = 230;

}  // namespace

void UiFigure::Describe(Type<UiFigure>& type) {
  type.Base<Graphic>().AsNode().WithRect();
  DescribeFigure(type);
}

void UiFigure::Paint(DrawList& list, float alpha) {
  if (visible) Pose().Draw(list, PoseToWorld(), Faded(alpha));
}

Affine UiFigure::PoseToWorld() const {
  const Rect rect = GetRect().LocalRect();
  const float scale = rect.Height() / kFullHeight;
  return GetNode().LocalToWorld() * Affine::From({rect.Center().x, rect.min.y + kBelowFeet * scale}, 0, Vec2(scale));
}

}  // namespace engine
